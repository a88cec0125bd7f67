#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;
class QSettings;

// The program's own texts are German. Every other language the program speaks
// is a translation of them, and Qt's standard dialogs speak the same language
// as the rest of the program.
enum class InterfaceLanguage
{
    German,
    English,
    French,
    Spanish,
    Italian,
    Dutch,
    Polish,
    PortugueseBrazil,
    Czech,
    Swedish
};

struct InterfaceLanguageInfo
{
    InterfaceLanguage language;
    QString code;     // "pt_BR": the suffix of kormel_CODE.qm, the key in the settings
    QString name;     // in its own language, "Français", as the language menu lists it
    QString qtSuffix; // of Qt's own qtbase_SUFFIX.qm; empty where Debian ships none
};

// Every language, German first, in the order the language menu lists them.
const QList<InterfaceLanguageInfo>& interfaceLanguages();
const InterfaceLanguageInfo& languageInfo(InterfaceLanguage language);
std::optional<InterfaceLanguage> languageOfCode(const QString& code);

// The language for the desktop's languages, most wanted first (as
// QLocale::uiLanguages() gives them, "de-AT", "en-US", "fr"): the first that
// the program speaks (any Portuguese gets Brazil's), English when none is
// among them.
InterfaceLanguage interfaceLanguage(const QStringList& uiLanguages);

// The language of the system locale.
InterfaceLanguage systemInterfaceLanguage();

// The language the user chose in the language menu, kept in the settings;
// nothing when the program follows the system.
std::optional<InterfaceLanguage> chosenInterfaceLanguage(const QSettings& settings);
void chooseInterfaceLanguage(QSettings& settings, std::optional<InterfaceLanguage> language);

// The chosen language, else the system's.
InterfaceLanguage startInterfaceLanguage(const QSettings& settings);

// Whether the windows speak the desktop's language. They do: every window
// text goes through tr(), so a desktop that is not German gets the whole
// program, Qt's dialogs with it, in its language. Setting this to false keeps
// the windows German on every desktop, and only the command line's answers
// follow the desktop.
constexpr bool windowsFollowDesktopLanguage = true;

// The language of the windows on a desktop of the given language.
constexpr InterfaceLanguage windowLanguage(InterfaceLanguage desktop)
{
    return windowsFollowDesktopLanguage ? desktop : InterfaceLanguage::German;
}

// Installs the translators for the language on the running application: the
// program's texts in that language (none for German, the source language)
// and Qt's own texts in it where Debian ships them (Qt's source language is
// English). The translators belong to the application. Returns false when a
// translation cannot be loaded; the texts it would have changed then stay in
// their source language.
bool installTranslations(QCoreApplication& app, InterfaceLanguage language);

// Takes out and deletes what installTranslations() installed, so another
// language can follow.
void removeTranslations(QCoreApplication& app);
