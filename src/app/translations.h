#pragma once

#include <QStringList>

class QCoreApplication;

// The program's own texts are German. A desktop in another language gets the
// English translation, and Qt's standard dialogs speak the same language as
// the rest of the program.
enum class InterfaceLanguage
{
    German,
    English
};

// The language for the desktop's languages, most wanted first (as
// QLocale::uiLanguages() gives them, "de-AT", "en-US", "fr"): the first that
// is German or English, English when neither is among them.
InterfaceLanguage interfaceLanguage(const QStringList& uiLanguages);

// The language of the system locale.
InterfaceLanguage systemInterfaceLanguage();

// Installs the translators for the language on the running application: for
// German, Qt's German texts; for English, the program's English texts (Qt's
// own are English already). The translators belong to the application.
// Returns false when a translation cannot be loaded; the texts it would have
// changed then stay in their source language.
bool installTranslations(QCoreApplication& app, InterfaceLanguage language);
