/*
 * Starts the built program as a child process on shows written into temporary folders, then checks
 * its exit status, its messages and what is left on disk. writeShow lays down the pictures and the
 * show file, and some tests then change that file's bytes, through setMusic or directly, before
 * the program starts. Qt Test runs each _data slot first and then calls the matching test once per
 * row in a folder of its own, so rows share no files. Videos that were written are measured from
 * outside with ffprobe.
 */
#include "document/show_file.h"
#include "test_pictures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/stat.h>

// `kormel --export-video|--export-web|--export-pdf` as a script runs it:
// without a display, progress on standard error, exit status 0 only with a
// complete file, and no file otherwise.

namespace {

// Two slides saved as a show made on Windows: the pictures are found beside
// the show file by their bare names.
QString writeShow(const QString& folder)
{
    Document document;
    // Slots count from 1, so slot 1 gets bild1.jpg and slot 2 gets bild2.jpg. The count set after
    // the loop has to agree with the number of slots filled here.
    for (int slot = 1; slot <= 2; ++slot) {
        const QString name = QStringLiteral("bild%1.jpg").arg(slot);
        writeTestPicture(folder, name, QSize(160, 120), slot == 1 ? Qt::yellow : Qt::cyan);
        DiaRecord& dia = *document.Dias(slot);
        dia.PictureName = name;
        dia.PicturePath = QStringLiteral("C:\\Bilder\\") + name;
        dia.Left = 40;
        dia.Top = 30;
        dia.Width = 160;
        dia.Height = 120;
        dia.BackColor = QStringLiteral("255");
        // signalsRemoveThePartFile looks for this number at a line end in the saved file and swaps
        // it for 600000. With another value here that replacement finds nothing, and the export
        // may be over before the signal is sent.
        dia.Duration = 400;
        dia.Effect = slot == 2 ? QStringLiteral("Schieben") : QStringLiteral("Kein");
        DiaTextRecord& caption = *document.DiaTexts(slot);
        caption.Text = QStringLiteral("Dia %1").arg(slot);
        caption.FontName = QStringLiteral("Arial");
        caption.FontSize = 12;
        caption.ForeColor = QStringLiteral("16777215");
        caption.Alignment = QStringLiteral("Unten");
        caption.FontBold = caption.FontItalic = caption.FontUnderline = QStringLiteral("0");
    }
    document.DiaCount = 2;
    const QString path = QDir(folder).filePath(QStringLiteral("urlaub.dia"));
    QFile file(path);
    // An empty path tells the caller that the show could not be opened or written. On success the
    // file is closed as it goes out of scope, so its bytes are on disk before the program is
    // started.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(showFileBytes(document, QSize(320, 240))) < 0)
        return {};
    return path;
}

// Returns ffprobe's description of the first video stream. If ffprobe fails or finds no video, the
// output holds no stream and the result is an empty object. Its width then reads as 0 and its rate
// as an empty text, so the comparisons in exports() fail instead of crashing.
QJsonObject videoStream(const QString& file)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-show_streams", "-select_streams", "v", "-of", "json", file});
    probe.waitForFinished(60000);
    return QJsonDocument::fromJson(probe.readAllStandardOutput())
        .object()
        .value("streams")
        .toArray()
        .first()
        .toObject();
}

// As a script on a machine without a desktop runs it.
QProcessEnvironment withoutADisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go as well: a test run that sets it for itself would otherwise pass
    // it on to the program and hide a dependence on a window system.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // The expected messages in the tables are German and contain umlauts and quotation marks, and
    // the output is decoded as UTF-8. Both settings keep the result independent of the language of
    // the machine running the test.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // A value left in the developer's shell must not reach the program, as musicThatCannotBeRead
    // checks that certain decoder lines are absent from standard error.
    environment.remove(QStringLiteral("KORMEL_FFMPEG_LOG"));
    return environment;
}

// The result of one finished run. The initial -1 stands for a run that did not end normally and
// matches none of the exit codes expected here, which are 0, 1 and 2.
struct Outcome
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the program ends, for at most three minutes. A failed start, a timeout or a crash
// all give the default Outcome with empty texts, so the caller's checks on messages and exit code
// fail. A program still running at that point is killed when the QProcess is destroyed.
Outcome runProgram(const QStringList& arguments)
{
    QProcess program;
    program.setProcessEnvironment(withoutADisplay());
    program.start(QStringLiteral(KORMEL_PROGRAM), arguments);
    if (!program.waitForFinished(180000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// A file that is missing or cannot be opened gives the same empty array as an empty file, so a
// comparison with expected content fails for it too.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The show's music, set in the show file.
bool setMusic(const QString& show, const QString& music)
{
    QByteArray bytes = bytesOf(show);
    // The music is the third line of the show file, in double quotes. In "a\r\nbb\r\n\"\"\r\n" the
    // first line end is at 1 and the second at 5, so third is 7 and end is 9, and the two quotes
    // between them are replaced. The file must have at least three lines ending in \r\n.
    const qsizetype third = bytes.indexOf("\r\n", bytes.indexOf("\r\n") + 2) + 2;
    const qsizetype end = bytes.indexOf("\r\n", third);
    bytes.replace(third, end - third, '"' + QFile::encodeName(music) + '"');
    // Opening for writing empties the file, so its old content has to be in memory before this
    // point.
    QFile file(show);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class CommandLineExportTest : public QObject
{
    Q_OBJECT

private slots:
    void mistakesWithoutADisplay_data();
    void mistakesWithoutADisplay();
    void targetsOfTheShowAreRefused_data();
    void targetsOfTheShowAreRefused();
    void musicThatCannotBeRead_data();
    void musicThatCannotBeRead();
    void signalsRemoveThePartFile_data();
    void signalsRemoveThePartFile();
    void pagesInTheFolder_data();
    void pagesInTheFolder();

    void initTestCase()
    {
        // A failure here stops the whole run before the first test, which is clearer than video
        // rows failing later on an empty stream description.
        if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
            QFAIL("ffprobe is needed (scripts/install-deps installs it)");
    }

    void exports_data()
    {
        QTest::addColumn<QStringList>("arguments"); // SHOW and TARGET are replaced
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");    // on standard error
        QTest::addColumn<QString>("written"); // inside the target, "" for the target itself
        QTest::newRow("video, size and rate")
            << QStringList{"--export-video", "SHOW", "TARGET", "--size", "320x180", "--fps", "10"}
            << "show.mp4" << 0 << "Video: 100 %"
            << "";
        // Without --fps the check at the end of exports() expects the default of 25 pictures a
        // second.
        QTest::newRow("video as WebM")
            << QStringList{"--export-video", "SHOW", "TARGET", "--size", "160x120"} << "show.webm"
            << 0 << "Video geschrieben"
            << "";
        QTest::newRow("web page") << QStringList{"--export-web", "SHOW", "TARGET"} << "seite" << 0
                                  << "Webseite: 2 von"
                                  << "index.html";
        QTest::newRow("pdf") << QStringList{"--export-pdf", "SHOW", "TARGET"} << "show.pdf" << 0
                             << "PDF: 2 von 2"
                             << "";
        QTest::newRow("folder copy")
            << QStringList{"--export-folder", "SHOW", "TARGET"} << "kopie" << 0 << "Geschrieben"
            << "urlaub.dia";
        QTest::newRow("video of an unknown format")
            << QStringList{"--export-video", "SHOW", "TARGET"} << "show.avi" << 1 << ".webm"
            << "";
        // The folder "fehlt" is not created beforehand. The row also checks that the program does
        // not create it, as the folder listing must stay as it was.
        QTest::newRow("video into a missing folder")
            << QStringList{"--export-video", "SHOW", "TARGET"} << "fehlt/show.mp4" << 1 << "fehlt"
            << "";
        QTest::newRow("video of no show") << QStringList{"--export-video", "fehlt.dia", "TARGET"}
                                          << "show.mp4" << 1 << "konnte nicht gelesen werden"
                                          << "";
        QTest::newRow("web page of no show") << QStringList{"--export-web", "fehlt.dia", "TARGET"}
                                             << "seite" << 1 << "konnte nicht gelesen werden"
                                             << "";
        QTest::newRow("pdf into a missing folder")
            << QStringList{"--export-pdf", "SHOW", "TARGET"} << "fehlt/show.pdf" << 1
            << "konnte nicht geschrieben werden"
            << "";
    }
    void exports()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, target);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(QString, written);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString show = writeShow(folder.path());
        QVERIFY(!show.isEmpty());
        const QString targetPath = folder.filePath(target);
        // Turns the placeholders of the row into paths in the temporary folder. A name such as
        // "fehlt.dia" falls to the last branch and becomes a full path too, so the missing show is
        // looked for there and not in the working directory.
        for (QString& argument : arguments) {
            if (argument == u"SHOW")
                argument = show;
            else if (argument == u"TARGET")
                argument = targetPath;
            else if (argument.endsWith(u".dia"))
                argument = folder.filePath(argument);
        }

        // As a script on a machine without a desktop runs it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KORMEL_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(180000));
        // Read before the exit status is checked, so that a crash is reported together with what
        // the program said.
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY2(err.contains(said), qPrintable(err));

        // Hidden entries are listed as well, because a part file left behind has a name that
        // begins with a dot and would go unnoticed otherwise.
        const QStringList left =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        QStringList expected{"bild1.jpg", "bild2.jpg", "urlaub.dia"};
        // A successful row adds its target as one entry at the top of the folder, so its name must
        // not contain a subfolder. Sorting then puts show.mp4 between bild2.jpg and urlaub.dia, as
        // in the listing.
        if (exitCode == 0)
            expected << target;
        expected.sort();
        QCOMPARE(left, expected);
        if (exitCode != 0)
            return;
        // For exports that write a folder the row names one file inside it, for example index.html
        // within "seite". For the others the target is the file itself.
        const QFileInfo file(written.isEmpty() ? targetPath : QDir(targetPath).filePath(written));
        QVERIFY(file.isFile());
        QVERIFY(file.size() > 0);
        if (target.endsWith(u".mp4") || target.endsWith(u".webm")) {
            const QJsonObject stream = videoStream(targetPath);
            // A successful video row must carry --size. Without it the index would be -1, value(0)
            // would give the option name, and the expected sides would both be 0. "320x180" splits
            // into 320 and 180.
            const int size = arguments.indexOf(QStringLiteral("--size"));
            const QStringList sides = arguments.value(size + 1).split(u'x');
            QCOMPARE(stream.value("width").toInt(), sides.value(0).toInt());
            QCOMPARE(stream.value("height").toInt(), sides.value(1).toInt());
            const int rate = arguments.indexOf(QStringLiteral("--fps"));
            // ffprobe gives the average rate as a fraction in text form, so --fps 10 is expected
            // as "10/1" and a missing option as "25/1".
            QCOMPARE(stream.value("avg_frame_rate").toString(),
                     (rate < 0 ? QStringLiteral("25") : arguments.value(rate + 1)) +
                         QStringLiteral("/1"));
        }
    }
};

// Every mistake on the command line is said on standard error with exit
// status 2, also where no window system could be started.
void CommandLineExportTest::mistakesWithoutADisplay_data()
{
    // The test creates neither a.dia nor a.mp4. The expected messages are about the arguments, so
    // the mistake has to be reported ahead of any complaint about a missing show.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "bogus";
    QTest::newRow("size 0x0") << QStringList{"--export-video", "a.dia", "a.mp4", "--size", "0x0"}
                              << "„0x0“ ist keine Bildgröße";
    // One below the lower limit of 16, and odd as well: the message about the range is the one
    // expected, not the one about even numbers.
    QTest::newRow("size 15x15")
        << QStringList{"--export-video", "a.dia", "a.mp4", "--size", "15x15"}
        << "„15x15“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit 16 bis 8192";
    QTest::newRow("size abc") << QStringList{"--export-video", "a.dia", "a.mp4", "--size", "abc"}
                              << "„abc“ ist keine Bildgröße";
    QTest::newRow("size 100000x100000")
        << QStringList{"--export-video", "a.dia", "a.mp4", "--size", "100000x100000"}
        << "„100000x100000“ ist keine Bildgröße";
    // Both sides lie within 16 to 8192, so being odd is the one thing wrong with this size.
    QTest::newRow("odd size")
        << QStringList{"--export-video", "a.dia", "a.mp4", "--size", "1281x721"}
        << "„1281x721“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen sein, etwa "
           "1280x720.";
    QTest::newRow("fps 0") << QStringList{"--export-video", "a.dia", "a.mp4", "--fps", "0"}
                           << "„0“ ist keine Bildrate";
    QTest::newRow("fps -5") << QStringList{"--export-video", "a.dia", "a.mp4", "--fps", "-5"}
                            << "„-5“ ist keine Bildrate";
    QTest::newRow("video without a target")
        << QStringList{"--export-video", "a.dia"}
        << "--export-video braucht eine Show-Datei und eine Zieldatei.";
    QTest::newRow("play file: naming nothing")
        << QStringList{"--play", "file:"} << "„file:“ nennt keine Datei.";
    // Starting Qt with the xcb platform and no display ends the process before it could say
    // anything. The row passes if the arguments are checked ahead of that.
    QTest::newRow("a toolkit option does not hide the mistake")
        << QStringList{"-platform", "xcb", "--bogus"} << "bogus";
}
void CommandLineExportTest::mistakesWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Outcome outcome = runProgram(arguments);
    QVERIFY2(outcome.err.contains(said), qPrintable(outcome.err));
    QVERIFY2(outcome.err.contains(u"--help"), qPrintable(outcome.err));
    // A script that reads standard output must not receive an error text as if it were a result.
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.exitCode, 2);
}

// No export writes over the show it exports: not the show file, its
// companion, one of its pictures or its music.
void CommandLineExportTest::targetsOfTheShowAreRefused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target");
    QTest::newRow("pdf over the show") << "--export-pdf"
                                       << "urlaub.dia";
    QTest::newRow("pdf over the companion") << "--export-pdf"
                                            << "urlaub.dia.json";
    QTest::newRow("video over a picture") << "--export-video"
                                          << "bild2.jpg";
    // The name has an ending that video accepts, so the refusal has to come from where the link
    // leads and not from the format.
    QTest::newRow("video over a link to the show") << "--export-video"
                                                   << "link.mp4";
    // The music file has the ending of a PDF for the same reason: nothing but its use in the show
    // speaks against this target.
    QTest::newRow("pdf over the music") << "--export-pdf"
                                        << "lied.pdf";
    QTest::newRow("folder copy over the show") << "--export-folder"
                                               << ".";
}
void CommandLineExportTest::targetsOfTheShowAreRefused()
{
    QFETCH(QString, option);
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QString show = writeShow(folder.path());
    QVERIFY(!show.isEmpty());
    // The temporary QFile creates an empty companion and closes it at the end of the statement.
    QFile(folder.filePath("urlaub.dia.json")).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(show, folder.filePath("link.mp4")));
    {
        QFile music(folder.filePath("lied.pdf"));
        QVERIFY(music.open(QIODevice::WriteOnly));
        music.write("Musik");
    }
    QVERIFY(setMusic(show, folder.filePath("lied.pdf")));
    // Taken after the show has received its music, as the comparison below is with the bytes the
    // program finds when it starts. The link is listed as a file too, and its content is that of
    // the show.
    QHash<QString, QByteArray> before;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        before.insert(name, bytesOf(folder.filePath(name)));

    const Outcome outcome = runProgram({option, show, folder.filePath(target)});
    QVERIFY2(outcome.err.contains(u"gehört zur Show selbst"), qPrintable(outcome.err));
    QCOMPARE(outcome.exitCode, 1);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(bytesOf(folder.filePath(it.key())), it.value());
    // The same number of files, hidden ones included, shows that no part file was left beside the
    // unchanged ones.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), before.size());
}

// Music the video cannot take is named with the reason in German, quickly
// and without the decoder's own lines.
void CommandLineExportTest::musicThatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    // Opening a FIFO for reading waits for a writer, and none comes here. A program that did so
    // would hang until runProgram gives up and returns -1 instead of the expected 1.
    QTest::newRow("a FIFO") << "fifo"
                            << "Das ist keine gewöhnliche Datei.";
    QTest::newRow("text named like music") << "text"
                                           << "keine Musikdatei, die Kormel lesen kann";
}
void CommandLineExportTest::musicThatCannotBeRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString show = writeShow(folder.path());
    const QString music = folder.filePath(QStringLiteral("lied.mp3"));
    if (kind == u"fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(music).constData(), 0600) == 0);
    } else {
        QFile file(music);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4000, 'x'));
    }
    QVERIFY(setMusic(show, music));
    const Outcome outcome = runProgram(
        {"--export-video", show, folder.filePath("show.mp4"), "--size", "160x120", "--fps", "5"});
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(said), qPrintable(outcome.err));
    // These are pieces of the decoder's own English output, which must not appear beside the
    // German reason.
    QVERIFY2(!outcome.err.contains(u"Invalid") && !outcome.err.contains(u"[mp3"),
             qPrintable(outcome.err));
    QVERIFY(!QFile::exists(folder.filePath("show.mp4")));
}

// Ctrl+C, a kill or a closed terminal end an export as its cancel does:
// the hidden part file goes, and the exit status says so.
void CommandLineExportTest::signalsRemoveThePartFile_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}
void CommandLineExportTest::signalsRemoveThePartFile()
{
    QFETCH(int, signalNumber);
    QTemporaryDir folder;
    const QString show = writeShow(folder.path());
    // Long enough to be stopped on the way.
    QByteArray bytes = bytesOf(show).replace("400\r\n", "600000\r\n");
    {
        QFile file(show);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Started directly and not through runProgram, which returns after the end: the signal needs
    // the process number while the export is still running.
    QProcess program;
    program.setProcessEnvironment(withoutADisplay());
    program.start(QStringLiteral(KORMEL_PROGRAM),
                  {"--export-video", show, folder.filePath("show.mp4"), "--size", "640x360"});
    QVERIFY(program.waitForStarted());
    QString err;
    // Waits for the first progress line, so that the signal arrives during the export. The text is
    // collected because it may come in pieces. If the program ends early the loop ends too, and
    // the check for the part file fails.
    while (!err.contains(u"Video: 0 %") && program.state() == QProcess::Running) {
        program.waitForReadyRead(1000);
        err += QString::fromUtf8(program.readAllStandardError());
    }
    const QStringList parts =
        QDir(folder.path())
            .entryList({QStringLiteral(".show.mp4.*.part")}, QDir::Files | QDir::Hidden);
    // Proves that there is something to remove, and leaves the test before parts.first() could be
    // called on an empty list.
    QCOMPARE(parts.size(), 1);
    QVERIFY(::kill(pid_t(program.processId()), signalNumber) == 0);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The exit status follows the shell's convention: 130 for SIGINT (2), 143 for SIGTERM (15) and
    // 129 for SIGHUP (1). NormalExit above means that the program ended by itself and was not
    // killed by the signal.
    QCOMPARE(program.exitCode(), 128 + signalNumber);
    QVERIFY(!QFile::exists(folder.filePath(parts.first())));
    QVERIFY(!QFile::exists(folder.filePath("show.mp4")));
}

// Without a window nobody can be asked: a page Kormel wrote is brought up to
// date, anyone else's page stays as it is.
void CommandLineExportTest::pagesInTheFolder_data()
{
    QTest::addColumn<bool>("ours");
    QTest::newRow("a page Kormel wrote") << true;
    QTest::newRow("someone else's page") << false;
}
void CommandLineExportTest::pagesInTheFolder()
{
    QFETCH(bool, ours);
    QTemporaryDir folder;
    const QString show = writeShow(folder.path());
    const QString page = folder.filePath(QStringLiteral("seite"));
    QVERIFY(QDir().mkpath(page));
    const QString index = QDir(page).filePath(QStringLiteral("index.html"));
    if (ours) {
        // The first export creates the page that the second one has to recognise. It also shows
        // that an existing but empty folder is accepted as a target.
        QCOMPARE(runProgram({"--export-web", show, page}).exitCode, 0);
    } else {
        QFile file(index);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<p>Meine Seite</p>");
    }
    const QByteArray before = bytesOf(index);
    const Outcome outcome = runProgram({"--export-web", show, page});
    QCOMPARE(outcome.exitCode, ours ? 0 : 1);
    if (ours) {
        QCOMPARE(bytesOf(index), before); // the same show gives the same page
        // The count is taken after two exports into the same folder, so it also shows that the
        // second run added no files of its own.
        QCOMPARE(QDir(page).entryList(QDir::Files).size(), 5);
    } else {
        QVERIFY2(outcome.err.contains(u"gibt es schon eine Webseite"), qPrintable(outcome.err));
        QCOMPARE(bytesOf(index), before);
        QCOMPARE(QDir(page).entryList(QDir::Files), QStringList{"index.html"});
    }
}

QTEST_MAIN(CommandLineExportTest)
#include "command_line_export_test.moc"
