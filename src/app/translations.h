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

// Whether the windows speak the desktop's language. They do: every window
// text goes through tr(), so a desktop that is not German gets the whole
// program, Qt's dialogs with it, in English. Setting this to false keeps the
// windows German on every desktop, and only the command line's answers follow
// the desktop.
constexpr bool windowsFollowDesktopLanguage = true;

// The language of the windows on a desktop of the given language.
constexpr InterfaceLanguage windowLanguage(InterfaceLanguage desktop)
{
    return windowsFollowDesktopLanguage ? desktop : InterfaceLanguage::German;
}

// Installs the translators for the language on the running application: for
// German, Qt's German texts; for English, the program's English texts (Qt's
// own are English already). The translators belong to the application.
// Returns false when a translation cannot be loaded; the texts it would have
// changed then stay in their source language.
bool installTranslations(QCoreApplication& app, InterfaceLanguage language);

// Takes out and deletes what installTranslations() installed, so another
// language can follow.
void removeTranslations(QCoreApplication& app);
