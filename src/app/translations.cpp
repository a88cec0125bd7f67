/*
 * Looks up the interface languages, picks one for the user and installs the translators for it.
 * One static table, interfaceLanguages(), answers all lookups by value, by code or by desktop
 * locale. startInterfaceLanguage() prefers the code kept in the settings and falls back to the
 * desktop's list. The translators hang on the application under one shared object name, by which
 * removeTranslations() finds them again. A change of language needs that removal first, or the old
 * translators stay installed beside the new ones.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

const QList<InterfaceLanguageInfo>& interfaceLanguages()
{
    // Debian's Qt translations have no Swedish; its dialogs stay English there.
    static const QList<InterfaceLanguageInfo> languages{
        {InterfaceLanguage::German, QStringLiteral("de"), QStringLiteral("Deutsch"),
         QStringLiteral("de")},
        {InterfaceLanguage::English, QStringLiteral("en"), QStringLiteral("English"), QString()},
        {InterfaceLanguage::French, QStringLiteral("fr"), QStringLiteral("Français"),
         QStringLiteral("fr")},
        {InterfaceLanguage::Spanish, QStringLiteral("es"), QStringLiteral("Español"),
         QStringLiteral("es")},
        {InterfaceLanguage::Italian, QStringLiteral("it"), QStringLiteral("Italiano"),
         QStringLiteral("it")},
        {InterfaceLanguage::Dutch, QStringLiteral("nl"), QStringLiteral("Nederlands"),
         QStringLiteral("nl")},
        {InterfaceLanguage::Polish, QStringLiteral("pl"), QStringLiteral("Polski"),
         QStringLiteral("pl")},
        {InterfaceLanguage::PortugueseBrazil, QStringLiteral("pt_BR"),
         QStringLiteral("Português (Brasil)"), QStringLiteral("pt_BR")},
        {InterfaceLanguage::Czech, QStringLiteral("cs"), QStringLiteral("Čeština"),
         QStringLiteral("cs")},
        {InterfaceLanguage::Swedish, QStringLiteral("sv"), QStringLiteral("Svenska"), QString()},
    };
    return languages;
}

const InterfaceLanguageInfo& languageInfo(InterfaceLanguage language)
{
    // The reference points into the static table, so callers may hold on to it. A value without an
    // entry gets the first one, German.
    for (const InterfaceLanguageInfo& info : interfaceLanguages())
        if (info.language == language)
            return info;
    return interfaceLanguages().first();
}

std::optional<InterfaceLanguage> languageOfCode(const QString& code)
{
    // The comparison is exact: "pt_BR" is found, "pt" and "de-AT" are not.
    for (const InterfaceLanguageInfo& info : interfaceLanguages())
        if (info.code == code)
            return info.language;
    return std::nullopt;
}

InterfaceLanguage interfaceLanguage(const QStringList& uiLanguages)
{
    // The desktop's order outranks the table's, and territories are ignored: for "da-DK", "fr-CA",
    // "en-US" the first matches nothing and the second gives French.
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Portuguese)
            return InterfaceLanguage::PortugueseBrazil;
        // QLocale turns a name it cannot read into the C locale, which must not count as a match;
        // the search goes on with the next name.
        for (const InterfaceLanguageInfo& info : interfaceLanguages())
            if (QLocale(info.code).language() == language && language != QLocale::C)
                return info.language;
    }
    return InterfaceLanguage::English;
}

InterfaceLanguage systemInterfaceLanguage()
{
    return interfaceLanguage(QLocale::system().uiLanguages());
}

namespace {
const QString translatorName = QStringLiteral("kormelTranslation");
const QString languageKey = QStringLiteral("language");

bool install(QCoreApplication& app, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    translator->setObjectName(translatorName);
    // A translator that failed to load is deleted at once, so none stays behind as a child of the
    // application.
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
} // namespace

std::optional<InterfaceLanguage> chosenInterfaceLanguage(const QSettings& settings)
{
    // A missing key reads as an empty text, which no entry has as its code, so the result is
    // "follow the system".
    return languageOfCode(settings.value(languageKey).toString());
}

void chooseInterfaceLanguage(QSettings& settings, std::optional<InterfaceLanguage> language)
{
    if (language)
        settings.setValue(languageKey, languageInfo(*language).code);
    else
        settings.remove(languageKey);
}

InterfaceLanguage startInterfaceLanguage(const QSettings& settings)
{
    return chosenInterfaceLanguage(settings).value_or(systemInterfaceLanguage());
}

bool installTranslations(QCoreApplication& app, InterfaceLanguage language)
{
    const InterfaceLanguageInfo& info = languageInfo(language);
    bool loaded = true;
    // French loads qtbase_fr and kormel_fr, German only qtbase_de, Swedish only kormel_sv. A
    // skipped file does not count as a failure.
    if (!info.qtSuffix.isEmpty()) {
        loaded = install(app, QStringLiteral("qtbase_") + info.qtSuffix,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // install() stands before "&& loaded" so that it runs even when Qt's file failed. Qt asks the
    // translator installed last first, so the program's texts win over Qt's.
    if (language != InterfaceLanguage::German)
        loaded =
            install(app, QStringLiteral("kormel_") + info.code, QStringLiteral(":/i18n")) && loaded;
    return loaded;
}

void removeTranslations(QCoreApplication& app)
{
    const QList<QTranslator*> translators =
        app.findChildren<QTranslator*>(translatorName, Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
