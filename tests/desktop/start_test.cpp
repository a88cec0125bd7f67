// The real program's answers on its command line, in the desktop's language:
// help and version need no window system, and a desktop that is not German
// reads English.

#include "app/translations.h"
#include "kormel_version.h"

#include <QProcess>
#include <QTest>

Q_DECLARE_METATYPE(InterfaceLanguage)

class StartTest : public QObject
{
    Q_OBJECT

private slots:
    void interfaceLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<InterfaceLanguage>("language");

        QTest::newRow("German") << QStringList{"de-DE", "de"} << InterfaceLanguage::German;
        QTest::newRow("Swiss German") << QStringList{"de-CH"} << InterfaceLanguage::German;
        QTest::newRow("English") << QStringList{"en-US", "en"} << InterfaceLanguage::English;
        QTest::newRow("French") << QStringList{"fr-FR", "fr"} << InterfaceLanguage::English;
        QTest::newRow("French, then German")
            << QStringList{"fr-FR", "fr", "de-DE", "de"} << InterfaceLanguage::German;
        QTest::newRow("French, then English, then German")
            << QStringList{"fr", "en", "de"} << InterfaceLanguage::English;
        QTest::newRow("the C locale") << QStringList{"C"} << InterfaceLanguage::English;
        QTest::newRow("nothing known") << QStringList() << InterfaceLanguage::English;
    }

    void interfaceLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(InterfaceLanguage, language);
        QCOMPARE(::interfaceLanguage(uiLanguages), language);
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lang");     // LANG
        QTest::addColumn<QString>("language"); // LANGUAGE, the GNU list of languages
        QTest::addColumn<bool>("display");     // false: no window system at all
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("parts"); // of standard output and standard error

        const QString version =
            QStringLiteral("Kormel %1\n").arg(QLatin1String(KormelVersion::text));
        // Qt's own heading and ours, in the same language.
        const QStringList germanHelp{"Optionen:", "\n  --play ", "Führt die Show im Vollbild vor",
                                     "[Show] [Ziel]"};
        const QStringList englishHelp{"Options:", "\n  --play ",
                                      "Plays the show full screen from the first slide",
                                      "[show] [target]"};
        QTest::newRow("version, without a display")
            << QStringList{"--version"} << "de_DE.UTF-8" << QString() << false << 0
            << QStringList{version};
        QTest::newRow("help in German, without a display")
            << QStringList{"--help"} << "de_DE.UTF-8" << QString() << false << 0 << germanHelp;
        QTest::newRow("help in English")
            << QStringList{"--help"} << "en_US.UTF-8" << QString() << false << 0 << englishHelp;
        QTest::newRow("help on a French desktop is English")
            << QStringList{"-h"} << "fr_FR.UTF-8" << QString() << false << 0 << englishHelp;
        QTest::newRow("help on a French desktop that takes German next")
            << QStringList{"--help"} << "fr_FR.UTF-8"
            << "fr:de" << false << 0 << germanHelp;
        QTest::newRow("a mistake in German")
            << QStringList{"--play"} << "de_DE.UTF-8" << QString() << true << 2
            << QStringList{"--play braucht eine Show-Datei.\n„kormel --help“ zeigt, was möglich "
                           "ist.\n"};
        QTest::newRow("a mistake in English")
            << QStringList{"--play"} << "en_US.UTF-8" << QString() << true << 2
            << QStringList{"--play needs a show file.\n“kormel --help” shows what is possible.\n"};
        QTest::newRow("an unknown option, in Qt's German")
            << QStringList{"--vollbild"} << "de_DE.UTF-8" << QString() << true << 2
            << QStringList{"'vollbild'", "„kormel --help“ zeigt, was möglich ist."};
        QTest::newRow("the window system's own options are not ours")
            << QStringList{"-platform", "offscreen", "--version"} << "en_US.UTF-8" << QString()
            << true << 0 << QStringList{version};
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(bool, display);
        QFETCH(int, exitCode);
        QFETCH(QStringList, parts);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), lang);
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        if (display)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KORMEL_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        for (const QString& part : parts)
            QVERIFY2((out + err).contains(part),
                     qPrintable(part + QStringLiteral(" fehlt in:\n") + out + err));
        QCOMPARE(program.exitCode(), exitCode);
    }
};

QTEST_GUILESS_MAIN(StartTest)
#include "start_test.moc"
