/*
 * Feeds argument lists to CommandLine::parse and compares the StartRequest it returns: the action,
 * the files, the export and its options, the text to print and the exit code. Qt Test runs
 * initTestCase first, then calls each _data slot to fill a table and the slot of the same name
 * once per row. The tests pass one shared table of exports to the parser, so its options, its
 * messages and its help depend on that table as well as on the arguments. Expected messages are
 * mostly fragments, which leaves room for the text around them.
 */
#include "app/command_line.h"

#include <QDir>
#include <QTest>

// Test tables store their cells by meta type, so StartAction has to be known to that system before
// addColumn and QFETCH use it. The macro belongs at global scope, outside the namespace below.
Q_DECLARE_METATYPE(StartAction)

namespace {

// The exports of today, as the program's registry offers them.
const std::vector<CommandLineExportOption> exports{
    {QStringLiteral("video"), QStringLiteral("Schreibt ein Video."), false, true, false, {}},
    {QStringLiteral("web"), QStringLiteral("Schreibt eine Webseite."), true, false, false, {}},
    {QStringLiteral("pdf"), QStringLiteral("Schreibt ein PDF."), false, false, true, {}},
    // An export with an option of its own.
    {QStringLiteral("pack"), QStringLiteral("Packt die Show."), false, false, false,
     QStringLiteral("pack")},
};

// The export a command line names: "video" for --export-video, …
QString exportNamed(const QStringList& arguments)
{
    // The first argument that fits decides. The name is worked out from the arguments themselves,
    // so the rows need no column of their own for it.
    for (const QString& argument : arguments) {
        // The prefix is nine characters long, so mid(9) leaves just the name: "--export-web" gives
        // "web".
        if (argument.startsWith(QLatin1String("--export-")))
            return argument.mid(9);
        // This export brings its own option in the last field of its entry in the table, so there
        // is no prefix to cut off and the name is given outright.
        if (argument == u"--pack")
            return QStringLiteral("pack");
    }
    // Without an export option the name is empty, the same value parse() expects for a request
    // that is not an export.
    return {};
}

// A command line of the program with these arguments.
QStringList args(std::initializer_list<const char*> list)
{
    // The program's own path comes first, as in QCoreApplication::arguments(). The parser has to
    // skip it: args({}) must give an empty show, not one named after the program.
    QStringList result{QStringLiteral("/usr/bin/kormel")};
    // The literals are read as UTF-8, which matters for the row that writes a size with "×".
    for (const char* item : list)
        result.append(QString::fromUtf8(item));
    return result;
}
} // namespace

// Each group of options has its own table with just the columns it needs. The widest one,
// parse_data(), covers the general forms; notes, motion and remote are kept apart, so a new field
// there does not lengthen every row here.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The version row expects "Kormel 4.5.6", which is made of
    // these two values, so they have to be set before anything is parsed.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Kormel"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.6"));
    }

    void parse_data()
    {
        // Each row below streams its values in exactly this order and with these types; a new
        // column needs a value in every row. In the rows, a refused command line leaves show,
        // target, size and rate empty, even where the arguments held usable ones.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartAction>("action");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QSize>("videoSize");     // invalid: not given
        QTest::addColumn<int>("framesPerSecond"); // 0: not given
        QTest::addColumn<QString>("output");      // a part of the output
        QTest::addColumn<int>("exitCode");

        // A default QSize is -1 × -1 and so equals the QSize() that parse() puts in place of a
        // size that was not given.
        const QSize none;
        // Relative names are expected as absolute paths below the folder the test was started in,
        // so that folder is asked for and not written down.
        const QString cwd = QDir::currentPath();
        constexpr int usage = CommandLine::usageExitCode;

        QTest::newRow("nothing: an empty show") << args({}) << StartAction::Edit << QString()
                                                << QString() << none << 0 << QString() << 0;
        QTest::newRow("a show") << args({"/home/ute/Urlaub.dia"}) << StartAction::Edit
                                << "/home/ute/Urlaub.dia" << QString() << none << 0 << QString()
                                << 0;
        // The file need not exist: the name is only completed, from "Urlaub.dia" to the working
        // folder plus "/Urlaub.dia".
        QTest::newRow("a show from the working folder")
            << args({"Urlaub.dia"}) << StartAction::Edit << cwd + "/Urlaub.dia" << QString() << none
            << 0 << QString() << 0;
        // A URL becomes a local path with its escapes resolved: each %20 turns into a space.
        QTest::newRow("a file URL")
            << args({"file:///home/ute/Urlaub%20am%20See.dia"}) << StartAction::Edit
            << "/home/ute/Urlaub am See.dia" << QString() << none << 0 << QString() << 0;
        QTest::newRow("dots in the path")
            << args({"/home/ute/bilder/../Urlaub.dia"}) << StartAction::Edit
            << "/home/ute/Urlaub.dia" << QString() << none << 0 << QString() << 0;
        // The message names the second file, the first one too many, and the request does not keep
        // the first.
        QTest::newRow("two shows")
            << args({"/a.dia", "/b.dia"}) << StartAction::Fail << QString() << QString() << none
            << 0 << "Zu viele Angaben: „/b.dia“." << usage;
        // An empty argument is not the same as no argument: args({}) opens an empty show, while
        // args({""}) is refused.
        QTest::newRow("an empty file name")
            << args({""}) << StartAction::Fail << QString() << QString() << none << 0
            << "Ein leerer Dateiname bezeichnet keine Datei." << usage;

        QTest::newRow("play") << args({"--play", "/a.dia"}) << StartAction::Play << "/a.dia"
                              << QString() << none << 0 << QString() << 0;
        // Options and file names may come in either order; the result equals that of the row
        // before.
        QTest::newRow("play written after the show")
            << args({"/a.dia", "--play"}) << StartAction::Play << "/a.dia" << QString() << none << 0
            << QString() << 0;
        QTest::newRow("play without a show")
            << args({"--play"}) << StartAction::Fail << QString() << QString() << none << 0
            << "--play braucht eine Show-Datei." << usage;
        QTest::newRow("play with two files")
            << args({"--play", "/a.dia", "/b.dia"}) << StartAction::Fail << QString() << QString()
            << none << 0 << "Zu viele Angaben: „/b.dia“." << usage;

        QTest::newRow("video with size and rate")
            << args({"--export-video", "/a.dia", "/v/a.mp4", "--size", "1280x720", "--fps", "25"})
            << StartAction::Export << "/a.dia"
            << "/v/a.mp4" << QSize(1280, 720) << 25 << QString() << 0;
        // Size and rate stay unset here. The parser reports that nothing was given and does not
        // fill in values of its own.
        QTest::newRow("video with the defaults")
            << args({"--export-video", "/a.dia", "/v/a.mp4"}) << StartAction::Export << "/a.dia"
            << "/v/a.mp4" << none << 0 << QString() << 0;
        QTest::newRow("video size with a capital X and =")
            << args({"--export-video", "/a.dia", "/v/a.mp4", "--size=1920X1080"})
            << StartAction::Export << "/a.dia"
            << "/v/a.mp4" << QSize(1920, 1080) << 0 << QString() << 0;
        // "×" is accepted beside "x" and "X". It takes two bytes in UTF-8, so this row also
        // depends on args() decoding the literal properly.
        QTest::newRow("video size with a multiplication sign")
            << args({"--export-video", "/a.dia", "/v/a.mp4", "--size", "3840×2160", "--fps", "60"})
            << StartAction::Export << "/a.dia"
            << "/v/a.mp4" << QSize(3840, 2160) << 60 << QString() << 0;
        QTest::newRow("video without a target")
            << args({"--export-video", "/a.dia"}) << StartAction::Fail << QString() << QString()
            << none << 0 << "--export-video braucht eine Show-Datei und eine Zieldatei." << usage;
        QTest::newRow("video size too small")
            << args({"--export-video", "/a.dia", "/a.mp4", "--size", "8x8"}) << StartAction::Fail
            << QString() << QString() << none << 0 << "„8x8“ ist keine Bildgröße" << usage;
        // The height of 720 is accepted in the first video row, so it is the width alone that
        // makes this size fail.
        QTest::newRow("video size too large")
            << args({"--export-video", "/a.dia", "/a.mp4", "--size", "10000x720"})
            << StartAction::Fail << QString() << QString() << none << 0
            << "„10000x720“ ist keine Bildgröße" << usage;
        QTest::newRow("video size without a height")
            << args({"--export-video", "/a.dia", "/a.mp4", "--size", "1280"}) << StartAction::Fail
            << QString() << QString() << none << 0 << "„1280“ ist keine Bildgröße" << usage;
        // Only the option's name is looked for, so the wording of the message around it may
        // change.
        QTest::newRow("video size without a value")
            << args({"--export-video", "/a.dia", "/a.mp4", "--size"}) << StartAction::Fail
            << QString() << QString() << none << 0 << "size" << usage;
        // The rate has to lie between 1 and 120. As 0 can never be a valid rate, the table is free
        // to use it for "not given".
        QTest::newRow("video rate zero")
            << args({"--export-video", "/a.dia", "/a.mp4", "--fps", "0"}) << StartAction::Fail
            << QString() << QString() << none << 0
            << "„0“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis 120." << usage;
        // The whole value has to be a number; the leading 25 is not taken out of "25fps".
        QTest::newRow("video rate with a unit")
            << args({"--export-video", "/a.dia", "/a.mp4", "--fps", "25fps"}) << StartAction::Fail
            << QString() << QString() << none << 0 << "„25fps“ ist keine Bildrate" << usage;
        // The size itself is well formed. It is refused because the chosen export is not the one
        // whose entry in the table allows video options.
        QTest::newRow("size without video")
            << args({"--export-pdf", "/a.dia", "/a.pdf", "--size", "640x480"}) << StartAction::Fail
            << QString() << QString() << none << 0 << "--size gilt nur zusammen mit --export-video."
            << usage;
        QTest::newRow("rate while playing")
            << args({"--play", "/a.dia", "--fps", "30"}) << StartAction::Fail << QString()
            << QString() << none << 0 << "--fps gilt nur zusammen mit --export-video." << usage;

        QTest::newRow("web page") << args({"--export-web", "/a.dia", "/www/urlaub"})
                                  << StartAction::Export << "/a.dia"
                                  << "/www/urlaub" << none << 0 << QString() << 0;
        // The message asks for a folder where the video row asks for a file; the kind of target
        // follows from the export's entry in the table.
        QTest::newRow("web page without a folder")
            << args({"--export-web", "/a.dia"}) << StartAction::Fail << QString() << QString()
            << none << 0 << "--export-web braucht eine Show-Datei und einen Zielordner." << usage;
        QTest::newRow("pdf") << args({"--export-pdf", "Urlaub.dia", "Urlaub.pdf"})
                             << StartAction::Export << cwd + "/Urlaub.dia" << cwd + "/Urlaub.pdf"
                             << none << 0 << QString() << 0;
        QTest::newRow("pack") << args({"--pack", "Urlaub.dia", "Urlaub.kormel"})
                              << StartAction::Export << cwd + "/Urlaub.dia"
                              << cwd + "/Urlaub.kormel" << none << 0 << QString() << 0;
        QTest::newRow("pack without a file")
            << args({"--pack", "/a.dia"}) << StartAction::Fail << QString() << QString() << none
            << 0 << "--pack braucht eine Show-Datei und eine Zieldatei." << usage;
        // An export with an option of its own does not get the prefixed form as well, so
        // "--export-pack" counts as unknown.
        QTest::newRow("no --export-pack beside --pack")
            << args({"--export-pack", "/a.dia", "/a.kormel"}) << StartAction::Fail << QString()
            << QString() << none << 0 << "export-pack" << usage;
        QTest::newRow("pdf with three files")
            << args({"--export-pdf", "/a.dia", "/a.pdf", "/b.pdf"}) << StartAction::Fail
            << QString() << QString() << none << 0 << "Zu viele Angaben: „/b.pdf“." << usage;
        // The list in the message starts with --play and then follows the order of the exports
        // table, with "und" before the last. Adding, removing or moving an entry there changes
        // this text.
        QTest::newRow("two kinds of work at once")
            << args({"--play", "--export-pdf", "/a.dia", "/a.pdf"}) << StartAction::Fail
            << QString() << QString() << none << 0
            << "Nur eine der Angaben --play, --export-video, --export-web, --export-pdf und "
               "--pack ist auf einmal möglich."
            << usage;
        QTest::newRow("an unknown option")
            << args({"--vollbild", "/a.dia"}) << StartAction::Fail << QString() << QString() << none
            << 0 << "vollbild" << usage;
        // Nearly the same arguments as the row before, but another part of the output is checked:
        // the pointer to --help that follows a mistake.
        QTest::newRow("the way out of a mistake")
            << args({"--vollbild"}) << StartAction::Fail << QString() << QString() << none << 0
            << "„kormel --help“ zeigt, was möglich ist." << usage;

        QTest::newRow("help") << args({"--help"}) << StartAction::ShowHelp << QString() << QString()
                              << none << 0 << "--export-video" << 0;
        QTest::newRow("help, short") << args({"-h"}) << StartAction::ShowHelp << QString()
                                     << QString() << none << 0 << "--play" << 0;
        // Help wins over the show: the file name is dropped, and the exit code is 0 as for the
        // other requests for help.
        QTest::newRow("help beside a show")
            << args({"/a.dia", "--help"}) << StartAction::ShowHelp << QString() << QString() << none
            << 0 << "--export-pdf" << 0;
        QTest::newRow("version") << args({"--version"}) << StartAction::ShowVersion << QString()
                                 << QString() << none << 0 << "Kormel 4.5.6\n"
                                 << 0;
    }

    // --notes belongs to the export that writes notes.
    void notesOption_data()
    {
        // No column for the action: notesOption() derives it from the output, so a row with an
        // empty output has to be an accepted export.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withNotes");
        QTest::addColumn<QString>("output");
        const QString program = QStringLiteral("/usr/bin/kormel");
        QTest::newRow("pdf with notes")
            << QStringList{program, "--export-pdf", "/a.dia", "/a.pdf", "--notes"} << true
            << QString();
        QTest::newRow("pdf without")
            << QStringList{program, "--export-pdf", "/a.dia", "/a.pdf"} << false << QString();
        QTest::newRow("notes with the video")
            << QStringList{program, "--export-video", "/a.dia", "/a.mp4", "--notes"} << false
            << QStringLiteral("--notes gilt nur zusammen mit --export-pdf.");
        // The fragment stops before the export's name, unlike the row above, so this row does not
        // settle how the sentence ends.
        QTest::newRow("notes while playing")
            << QStringList{program, "--play", "/a.dia", "--notes"} << false
            << QStringLiteral("--notes gilt nur zusammen mit");
    }

    void notesOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withNotes);
        QFETCH(QString, output);
        const StartRequest request = CommandLine::parse(arguments, exports);
        QCOMPARE(request.withNotes, withNotes);
        // An expected message means the line was refused; no message means an export. For an
        // export the check after this one passes with any output, as every string contains the
        // empty one.
        QCOMPARE(request.action, output.isEmpty() ? StartAction::Export : StartAction::Fail);
        QVERIFY2(request.output.contains(output), qPrintable(request.output));
    }

    void parse()
    {
        // QFETCH finds a column by the variable's name and type, so both have to match the
        // addColumn calls in parse_data().
        QFETCH(QStringList, arguments);
        QFETCH(StartAction, action);
        QFETCH(QString, show);
        QFETCH(QString, target);
        QFETCH(QSize, videoSize);
        QFETCH(int, framesPerSecond);
        QFETCH(QString, output);
        QFETCH(int, exitCode);

        const StartRequest request = CommandLine::parse(arguments, exports);
        QCOMPARE(request.action, action);
        // For anything but an export the name has to be empty, including a refused line that did
        // contain an export option.
        QCOMPARE(request.exportName,
                 action == StartAction::Export ? exportNamed(arguments) : QString());
        QCOMPARE(request.exitCode, exitCode);
        // The empty case needs its own check: contains() with an empty string is true for any text
        // and would let an unexpected message pass.
        if (output.isEmpty())
            QVERIFY2(request.output.isEmpty(), qPrintable(request.output));
        else
            QVERIFY2(request.output.contains(output), qPrintable(request.output));
        QCOMPARE(request.show, show);
        QCOMPARE(request.target, target);
        // Size and rate are optional in the request. A missing one is turned into the table's mark
        // for "not given", an invalid QSize or 0, so one comparison serves both cases.
        QCOMPARE(request.videoSize.value_or(QSize()), videoSize);
        QCOMPARE(request.framesPerSecond.value_or(0), framesPerSecond);
    }

    // --motion auto moves every still slide, while playing and exporting only.
    void motionOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartAction>("action");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("output"); // a part of the output
        // Hides the args() above within this function. The program is called "kormel" here without
        // a folder, so the parser also meets a bare program name.
        const auto args = [](std::initializer_list<const char*> list) {
            QStringList result{QStringLiteral("kormel")};
            for (const char* item : list)
                result.append(QString::fromUtf8(item));
            return result;
        };
        QTest::newRow("play") << args({"--play", "/a.dia", "--motion", "auto"}) << StartAction::Play
                              << true << QString();
        // The option may stand before the export it applies to, here also joined to its value by
        // "=".
        QTest::newRow("video, written first")
            << args({"--motion=auto", "--export-video", "/a.dia", "/a.mp4"}) << StartAction::Export
            << true << QString();
        QTest::newRow("web page") << args({"--export-web", "/a.dia", "/www", "--motion", "auto"})
                                  << StartAction::Export << true << QString();
        QTest::newRow("not asked for") << args({"--export-pdf", "/a.dia", "/a.pdf"})
                                       << StartAction::Export << false << QString();
        // Opening a show to edit it is neither playing nor exporting, so the option is refused
        // rather than ignored.
        QTest::newRow("while editing")
            << args({"/a.dia", "--motion", "auto"}) << StartAction::Fail << false
            << "--motion gilt nur beim Vorführen (--play) und bei einem Export.";
        QTest::newRow("another word")
            << args({"--play", "/a.dia", "--motion", "keine"}) << StartAction::Fail << false
            << "„keine“ ist keine Bewegung: möglich ist „auto“.";
        QTest::newRow("no word") << args({"--play", "/a.dia", "--motion"}) << StartAction::Fail
                                 << false << "--motion";
    }
    void motionOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(StartAction, action);
        QFETCH(bool, automatic);
        QFETCH(QString, output);
        const StartRequest request = CommandLine::parse(arguments, exports);
        QCOMPARE(request.action, action);
        QCOMPARE(request.automaticMotion, automatic);
        // Accepted rows leave the output unchecked here; action and automaticMotion decide them.
        if (!output.isEmpty())
            QVERIFY2(request.output.contains(output), qPrintable(request.output));
    }

    // --remote ADDRESS:PORT beside --play; the address itself is the
    // server's to check.
    void remoteOption_data()
    {
        // An empty address marks a refused row, and its port of 0 is then only a filler. In an
        // accepted row 0 is a real value, as the second row shows.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("address"); // empty: refused
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("output");
        QTest::newRow("IPv4 and a port")
            << args({"--play", "/a.dia", "--remote", "192.168.1.20:8080"}) << "192.168.1.20" << 8080
            << QString();
        QTest::newRow("port 0: a free one")
            << args({"--play", "/a.dia", "--remote=127.0.0.1:0"}) << "127.0.0.1" << 0 << QString();
        // The brackets separate the address from the port and are not part of the result. 65535 is
        // the highest port there is.
        QTest::newRow("IPv6 in brackets")
            << args({"--play", "/a.dia", "--remote", "[fd00::5]:65535"}) << "fd00::5" << 65535
            << QString();
        const QString notAnAddress = QStringLiteral("ist keine Adresse mit Port");
        QTest::newRow("no port") << args({"--play", "/a.dia", "--remote", "192.168.1.20"})
                                 << QString() << 0 << notAnAddress;
        QTest::newRow("an empty port") << args({"--play", "/a.dia", "--remote", "192.168.1.20:"})
                                       << QString() << 0 << notAnAddress;
        // One above the highest port. Cut down to 16 bits it would become 0, which is itself
        // accepted, so the range has to be checked before the number is narrowed.
        QTest::newRow("a port too large")
            << args({"--play", "/a.dia", "--remote", "192.168.1.20:65536"}) << QString() << 0
            << notAnAddress;
        // The port has to consist of digits: "+80" is refused although 80 would be in range.
        QTest::newRow("a signed port") << args({"--play", "/a.dia", "--remote", "10.0.0.1:+80"})
                                       << QString() << 0 << notAnAddress;
        // Without brackets the line is ambiguous, since "fd00::5:80" is also a complete IPv6
        // address, so it is refused instead of split at the last colon.
        QTest::newRow("IPv6 without brackets")
            << args({"--play", "/a.dia", "--remote", "fd00::5:80"}) << QString() << 0
            << notAnAddress;
        QTest::newRow("no address")
            << args({"--play", "/a.dia", "--remote", ":80"}) << QString() << 0 << notAnAddress;
        QTest::newRow("without --play") << args({"/a.dia", "--remote", "127.0.0.1:80"}) << QString()
                                        << 0 << "--remote gilt nur zusammen mit --play.";
    }
    void remoteOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(QString, output);
        const StartRequest request = CommandLine::parse(arguments, exports);
        // Refused rows end here, since there is no address or port to compare.
        if (address.isEmpty()) {
            QCOMPARE(request.action, StartAction::Fail);
            QVERIFY2(request.output.contains(output), qPrintable(request.output));
            return;
        }
        QCOMPARE(request.action, StartAction::Play);
        // QVERIFY leaves the function when it fails, so the two lines below do not reach into an
        // empty optional.
        QVERIFY(request.remote.has_value());
        QCOMPARE(request.remote->address, address);
        // The port is converted to int because QCOMPARE wants both sides to be of the same type.
        QCOMPARE(int(request.remote->port), port);
    }

    // The help names every form of the command line, with the show and the
    // target it takes.
    void helpNamesEveryForm()
    {
        const StartRequest request =
            CommandLine::parse({QStringLiteral("kormel"), QStringLiteral("--help")}, exports);
        // Forms that take a value are listed with its placeholder, so renaming a placeholder fails
        // here too. The export forms appear because the exports table is passed in. A failure
        // prints the missing form and the whole help text.
        for (const char* form :
             {"--play", "--motion <auto>", "--remote <ADRESSE:PORT>", "--export-video",
              "--size <BREITExHÖHE>", "--fps <ANZAHL>", "--export-web", "--export-pdf", "--help",
              "--version", "[Show] [Ziel]"})
            QVERIFY2(request.output.contains(QString::fromUtf8(form)),
                     qPrintable(QStringLiteral("%1 fehlt in:\n%2").arg(form, request.output)));
    }
};

// Creates a QCoreApplication without the GUI parts, so the test runs without a display. The moc
// file is included after it because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
