#include "document/show_file.h"
#include "test_pictures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// `kormel --export-video|--export-web|--export-pdf` as a script runs it:
// without a display, progress on standard error, exit status 0 only with a
// complete file, and no file otherwise.

namespace {

// Two slides saved as a show made on Windows: the pictures are found beside
// the show file by their bare names.
QString writeShow(const QString& folder)
{
    Document document;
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
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(showFileBytes(document, QSize(320, 240))) < 0)
        return {};
    return path;
}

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

} // namespace

class CommandLineExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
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
        QTest::newRow("video of an unknown format")
            << QStringList{"--export-video", "SHOW", "TARGET"} << "show.avi" << 1 << ".webm"
            << "";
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
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY2(err.contains(said), qPrintable(err));

        const QStringList left =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        QStringList expected{"bild1.jpg", "bild2.jpg", "urlaub.dia"};
        if (exitCode == 0)
            expected << target;
        expected.sort();
        QCOMPARE(left, expected);
        if (exitCode != 0)
            return;
        const QFileInfo file(written.isEmpty() ? targetPath : QDir(targetPath).filePath(written));
        QVERIFY(file.isFile());
        QVERIFY(file.size() > 0);
        if (target.endsWith(u".mp4") || target.endsWith(u".webm")) {
            const QJsonObject stream = videoStream(targetPath);
            const int size = arguments.indexOf(QStringLiteral("--size"));
            const QStringList sides = arguments.value(size + 1).split(u'x');
            QCOMPARE(stream.value("width").toInt(), sides.value(0).toInt());
            QCOMPARE(stream.value("height").toInt(), sides.value(1).toInt());
            const int rate = arguments.indexOf(QStringLiteral("--fps"));
            QCOMPARE(stream.value("avg_frame_rate").toString(),
                     (rate < 0 ? QStringLiteral("25") : arguments.value(rate + 1)) +
                         QStringLiteral("/1"));
        }
    }
};

QTEST_MAIN(CommandLineExportTest)
#include "command_line_export_test.moc"
