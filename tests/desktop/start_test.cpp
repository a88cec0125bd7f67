// The real program's answers on its command line, in the desktop's language:
// help and version need no window system, and a desktop that is not German
// reads English. What the program does with a show named on its command line,
// and the language of its windows.

#include "app/command_line.h"
#include "app/program.h"
#include "app/translations.h"
#include "document/show_file.h"
#include "editor/main_window.h"
#include "editor/recent_shows.h"
#include "fake_platform.h"
#include "kormel_version.h"
#include "player/player.h"
#include "test_pictures.h"
#include "window_controls.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Lets the enum travel through QTest's data columns and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

// Under --play each kind ends differently in showOnTheCommandLine: TwoSlides starts the player,
// NoSlides gives a message about the show, and Missing gives the open failure.
enum class ShowFile
{
    TwoSlides, // two slides with pictures beside the show file
    NoSlides,  // a readable show without a slide
    Missing,   // no file of that name
};

// The show file of the kind in folder, and its path.
QString makeShowFile(const QTemporaryDir& folder, ShowFile kind)
{
    const QString path = folder.filePath(QStringLiteral("abend.dia"));
    // The path is returned all the same, because the test needs a name to put on the command line.
    if (kind == ShowFile::Missing)
        return path;
    Document show;
    show.initialiseSlots();
    if (kind == ShowFile::TwoSlides) {
        for (int slot = 1; slot <= 2; ++slot) {
            const QString name = QStringLiteral("bild%1.png").arg(slot);
            // The pictures are really written, in the size the slide records, so that the player
            // has something to load.
            writeTestPicture(folder.path(), name, QSize(64, 48));
            DiaRecord& dia = *show.Dias(slot);
            dia.PicturePath = folder.filePath(name);
            dia.PictureName = name;
            dia.Width = 64;
            dia.Height = 48;
            show.DiaTexts(slot)->Text = QStringLiteral("Dia %1").arg(slot);
        }
        show.DiaCount = 2;
    }
    QFile file(path);
    const QByteArray bytes = showFileBytes(show, QSize(1024, 768));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

// Comes after the unnamed namespace has closed, as the macro cannot be used inside it, and before
// the class whose data columns need it.
Q_DECLARE_METATYPE(ShowFile)

class StartTest : public QObject
{
    Q_OBJECT

private slots:
    void interfaceLanguage_data()
    {
        // The languages are in the user's order of preference. The first one that the program
        // speaks is expected to win, and the country after the hyphen does not count: de-CH gives
        // German as de-DE does.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<InterfaceLanguage>("language");

        QTest::newRow("German") << QStringList{"de-DE", "de"} << InterfaceLanguage::German;
        QTest::newRow("Swiss German") << QStringList{"de-CH"} << InterfaceLanguage::German;
        QTest::newRow("English") << QStringList{"en-US", "en"} << InterfaceLanguage::English;
        QTest::newRow("French") << QStringList{"fr-FR", "fr"} << InterfaceLanguage::French;
        QTest::newRow("Canadian French") << QStringList{"fr-CA"} << InterfaceLanguage::French;
        QTest::newRow("Spanish") << QStringList{"es-ES"} << InterfaceLanguage::Spanish;
        QTest::newRow("Italian") << QStringList{"it-IT"} << InterfaceLanguage::Italian;
        QTest::newRow("Dutch") << QStringList{"nl-BE"} << InterfaceLanguage::Dutch;
        QTest::newRow("Polish") << QStringList{"pl-PL"} << InterfaceLanguage::Polish;
        QTest::newRow("Portuguese of Brazil")
            << QStringList{"pt-BR"} << InterfaceLanguage::PortugueseBrazil;
        QTest::newRow("Portuguese of Portugal reads Brazil's")
            << QStringList{"pt-PT"} << InterfaceLanguage::PortugueseBrazil;
        QTest::newRow("Czech") << QStringList{"cs-CZ"} << InterfaceLanguage::Czech;
        QTest::newRow("Swedish") << QStringList{"sv-SE"} << InterfaceLanguage::Swedish;
        QTest::newRow("French, then German")
            << QStringList{"fr-FR", "fr", "de-DE", "de"} << InterfaceLanguage::French;
        // Neither ja-JP nor ja is spoken, so the search goes on to de-DE and does not stop at the
        // English fallback.
        QTest::newRow("Japanese, then German")
            << QStringList{"ja-JP", "ja", "de-DE", "de"} << InterfaceLanguage::German;
        // English counts as a language found and not merely as the fallback, so German after it is
        // not reached.
        QTest::newRow("Japanese, then English, then German")
            << QStringList{"ja", "en", "de"} << InterfaceLanguage::English;
        // C names no language, and the next row has none at all; both end at the English fallback.
        QTest::newRow("the C locale") << QStringList{"C"} << InterfaceLanguage::English;
        QTest::newRow("nothing known") << QStringList() << InterfaceLanguage::English;
    }

    void interfaceLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(InterfaceLanguage, language);
        // The leading :: is needed, because inside the class the plain name means the test slot.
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

        // With the line break in it, the expected part also fails when something follows the
        // version number on its line.
        const QString version =
            QStringLiteral("Kormel %1\n").arg(QLatin1String(KormelVersion::text));
        // Qt's own heading and ours, in the same language.
        const QStringList germanHelp{"Optionen:", "\n  --play ", "Führt die Show im Vollbild vor",
                                     "[Show] [Ziel]"};
        const QStringList englishHelp{"Options:", "\n  --play ",
                                      "Plays the show full screen from the first slide",
                                      "[show] [target]"};
        // With display false no window system can be reached, so the program has to give its
        // answer without opening a connection to one.
        QTest::newRow("version, without a display")
            << QStringList{"--version"} << "de_DE.UTF-8" << QString() << false << 0
            << QStringList{version};
        QTest::newRow("help in German, without a display")
            << QStringList{"--help"} << "de_DE.UTF-8" << QString() << false << 0 << germanHelp;
        QTest::newRow("help in English")
            << QStringList{"--help"} << "en_US.UTF-8" << QString() << false << 0 << englishHelp;
        QTest::newRow("help on a Japanese desktop is English")
            << QStringList{"-h"} << "ja_JP.UTF-8" << QString() << false << 0 << englishHelp;
        // LANGUAGE is a list separated by colons and goes before LANG. Japanese is not spoken, so
        // the second entry, de, decides.
        QTest::newRow("help on a Japanese desktop that takes German next")
            << QStringList{"--help"} << "ja_JP.UTF-8"
            << "ja:de" << false << 0 << germanHelp;
        // The last part is Qt's own description of --version; it shows that Qt's translation is
        // loaded along with the program's.
        QTest::newRow("help on a French desktop, Qt's texts with it")
            << QStringList{"--help"} << "fr_FR.UTF-8" << QString() << false << 0
            << QStringList{"Présente le diaporama en plein écran", "[diaporama] [cible]",
                           "Afficher les informations de version."};
        // Mistakes on the command line end with exit code 2, help and version with 0. A show that
        // cannot be played gives 1, as showOnTheCommandLine checks.
        QTest::newRow("a mistake in German")
            << QStringList{"--play"} << "de_DE.UTF-8" << QString() << true << 2
            << QStringList{"--play braucht eine Show-Datei.\n„kormel --help“ zeigt, was möglich "
                           "ist.\n"};
        QTest::newRow("a mistake in English")
            << QStringList{"--play"} << "en_US.UTF-8" << QString() << true << 2
            << QStringList{"--play needs a show file.\n“kormel --help” shows what is possible.\n"};
        // Of Qt's sentence just the option in quotes is compared; the hint after it is the
        // program's own text.
        QTest::newRow("an unknown option, in Qt's German")
            << QStringList{"--vollbild"} << "de_DE.UTF-8" << QString() << true << 2
            << QStringList{"'vollbild'", "„kormel --help“ zeigt, was möglich ist."};
        // -platform and its value belong to Qt, so the program's parser must not report them as an
        // unknown option.
        QTest::newRow("the window system's own options are not ours")
            << QStringList{"-platform", "offscreen", "--version"} << "en_US.UTF-8" << QString()
            << true << 0 << QStringList{version};
    }

    // Starts the built program as a process of its own, because the language and the window system
    // are taken from the environment at the start. Each row sets up that environment anew.
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(bool, display);
        QFETCH(int, exitCode);
        QFETCH(QStringList, parts);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL, LC_MESSAGES and LANGUAGE go before LANG, so values from the machine running the
        // test would override the row's. The last three would let the program find a window system
        // in rows that say there is none.
        for (const char* name :
             {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), lang);
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        // The offscreen plugin gives Qt a window system without a real display, so these rows also
        // run on a machine without a screen.
        if (display)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KORMEL_PROGRAM), arguments);
        // False also when the program could not be started, so the outputs below come from a
        // process that has ended.
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        // Checked ahead of the exit code, which has no meaning after a crash.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        // Both streams are searched as one text, so a row does not say on which of them a part is
        // expected. On failure the whole output is shown with the part.
        for (const QString& part : parts)
            QVERIFY2((out + err).contains(part),
                     qPrintable(part + QStringLiteral(" fehlt in:\n") + out + err));
        QCOMPARE(program.exitCode(), exitCode);
    }

    // `kormel SHOW` and `kormel --play SHOW` as the program carries them out.
    void showOnTheCommandLine_data()
    {
        QTest::addColumn<bool>("play"); // --play
        QTest::addColumn<ShowFile>("file");
        QTest::addColumn<std::optional<int>>("exitCode"); // nullopt: the program runs
        QTest::addColumn<bool>("editorShown");
        QTest::addColumn<bool>("playerShown");
        QTest::addColumn<int>("slides");
        QTest::addColumn<QString>("message"); // the start of the one message, or none

        // Just the start of the message: the test adds the path and a line break to it for a file
        // that does not exist.
        const QString openFailure = QStringLiteral("Die Datei konnte nicht geöffnet werden:\n");
        QTest::newRow("a show opens in the editor")
            << false << ShowFile::TwoSlides << std::optional<int>() << true << false << 2
            << QString();
        // Without --play a failed opening does not end the program: the editor stays with an empty
        // show after the message.
        QTest::newRow("a missing show: the open failure, and an empty show")
            << false << ShowFile::Missing << std::optional<int>() << true << false << 0
            << openFailure;
        QTest::newRow("--play plays from slide 1 without the editor")
            << true << ShowFile::TwoSlides << std::optional<int>() << false << true << 2
            << QString();
        QTest::newRow("--play of a missing show ends with the open failure")
            << true << ShowFile::Missing << std::optional(1) << false << false << 0 << openFailure;
        // The file itself can be read here, so the message differs from the open failure, while
        // the exit code is 1 in both cases.
        QTest::newRow("--play of a show without slides ends with a message")
            << true << ShowFile::NoSlides << std::optional(1) << false << false << 0
            << QStringLiteral("Die Show „");
    }

    // Runs in this process, unlike answers, so the windows and the document can be looked at.
    // CommandLine::parse turns the arguments into a request, Program::begin carries it out, and
    // the FakePlatform keeps the messages and questions.
    void showOnTheCommandLine()
    {
        QFETCH(bool, play);
        QFETCH(ShowFile, file);
        QFETCH(std::optional<int>, exitCode);
        QFETCH(bool, editorShown);
        QFETCH(bool, playerShown);
        QFETCH(int, slides);
        QFETCH(QString, message);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = makeShowFile(folder, file);
        // The first argument is the program's name, as in QCoreApplication::arguments().
        QStringList arguments{QStringLiteral("kormel")};
        if (play)
            arguments << QStringLiteral("--play");
        arguments << path;
        const StartRequest request = CommandLine::parse(arguments, {});
        QCOMPARE(request.action, play ? StartAction::Play : StartAction::Edit);

        FakePlatform platform;
        Program program(platform);
        // Without a value the program goes on running; a value is the code it is to end with.
        QCOMPARE(program.begin(request), exitCode);

        // The editor exists even under --play and is merely not visible, whereas form3() is null
        // as long as there is no player.
        QCOMPARE(program.editor().isVisible(), editorShown);
        QCOMPARE(program.form3() != nullptr, playerShown);
        QCOMPARE(int(program.document().DiaCount), slides);
        if (message.isEmpty()) {
            QCOMPARE(platform.messages.size(), 0);
        } else {
            QCOMPARE(platform.messages.size(), 1);
            // For a missing file the text has to begin with the failure, the path and a line
            // break. What comes after that is not compared.
            QVERIFY2(platform.messages[0].text.startsWith(
                         message + (file == ShowFile::Missing ? path + u'\n' : QString())),
                     qPrintable(platform.messages[0].text));
        }
        QVERIFY(platform.questions.isEmpty());
        // Opened from the command line, a show is a recent show like any other.
        const bool opened = file != ShowFile::Missing;
        // A show without slides counts as opened: its file was read and merely could not be
        // played, so it is listed too.
        QCOMPARE(RecentShows(platform.settings()).files().contains(path), opened);
        if (opened)
            QCOMPARE(program.document().CurrentFileName, path);
        if (editorShown && opened)
            QCOMPARE(program.editor().titleText(), QStringLiteral("Kormel [%1]").arg(path));

        // The rest is about the running player; the other rows are done here.
        if (!playerShown)
            return;
        PlayerWindow* player = program.form3();
        QVERIFY(player->isFullScreen());
        QCOMPARE(player->slideNumber(), 1.0);
        QVERIFY(!program.isQuitting());
        // However the player closes, the program ends with it.
        click(player, QStringLiteral("Command3"));
        // Objects given to deleteLater are destroyed by the event loop, and none is running here.
        // The pending deletions are therefore carried out by hand before isQuitting is asked. The
        // player may be gone afterwards, so its pointer must not be used below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(program.isQuitting());
    }

    // The windows speak one language, with Qt's dialogs: never a window in
    // English beside a dialog in German.
    void windowLanguage_data()
    {
        // The first column goes into windowLanguage and the second is what it has to return. In
        // both rows the two are the same.
        QTest::addColumn<InterfaceLanguage>("desktop");
        QTest::addColumn<InterfaceLanguage>("windows");

        QTest::newRow("German desktop") << InterfaceLanguage::German << InterfaceLanguage::German;
        QTest::newRow("English desktop")
            << InterfaceLanguage::English << InterfaceLanguage::English;
    }

    void windowLanguage()
    {
        QFETCH(InterfaceLanguage, desktop);
        QFETCH(InterfaceLanguage, windows);

        QCOMPARE(::windowLanguage(desktop), windows);
        // Installed in the running application, so texts fetched from here up to
        // removeTranslations are in the language under test.
        QVERIFY(installTranslations(*qApp, ::windowLanguage(desktop)));
        // Called for its text: the file does not exist, so the notice is returned although the
        // path was not added to the list. It stands for the program's own texts.
        const QString notice =
            RecentShows(platform().settings()).removeIfMissing(QStringLiteral("/nirgends/a.dia"));
        // Qt's standard buttons take their texts from this context, so it stands for the dialogs
        // that Qt provides.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        // Both texts are fetched before and compared after this, because a failing comparison
        // leaves the function and would keep the translations installed for the next row.
        removeTranslations(*qApp);

        if (windows == InterfaceLanguage::German) {
            QVERIFY2(notice.startsWith(QStringLiteral("Die Show „/nirgends/a.dia“ gibt es nicht")),
                     qPrintable(notice));
            QCOMPARE(cancel, QStringLiteral("Abbrechen"));
        } else {
            // The program's source texts are German, so an English translation that was not loaded
            // would show itself by this German beginning.
            QVERIFY2(!notice.startsWith(QStringLiteral("Die Show")), qPrintable(notice));
            QCOMPARE(cancel, QStringLiteral("Cancel"));
        }
        // Once removed, the source texts are back.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

private:
    // Made at the first call, when the application already exists, and then shared by the rows of
    // windowLanguage. It is no slot, so Qt Test does not run it as a test; showOnTheCommandLine
    // has a platform of its own for each row.
    FakePlatform& platform()
    {
        static FakePlatform platform;
        return platform;
    }
};

// Makes a QApplication, which the editor and player windows need and which windowLanguage uses as
// qApp.
QTEST_MAIN(StartTest)
#include "start_test.moc"
