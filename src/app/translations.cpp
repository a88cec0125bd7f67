#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

InterfaceLanguage interfaceLanguage(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::German)
            return InterfaceLanguage::German;
        if (language == QLocale::English)
            return InterfaceLanguage::English;
    }
    return InterfaceLanguage::English;
}

InterfaceLanguage systemInterfaceLanguage()
{
    return interfaceLanguage(QLocale::system().uiLanguages());
}

namespace {
const QString translatorName = QStringLiteral("kormelTranslation");
}

bool installTranslations(QCoreApplication& app, InterfaceLanguage language)
{
    auto* translator = new QTranslator(&app);
    translator->setObjectName(translatorName);
    const bool loaded =
        language == InterfaceLanguage::German
            ? translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"),
                               QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            : translator->load(QStringLiteral("kormel_en"), QStringLiteral(":/i18n"));
    if (!loaded) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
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
