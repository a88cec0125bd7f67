// The program without its video module (FFmpeg's encoders): it starts, plays
// and says that the video export is not available, in the window and on the
// real program's command line, and it has not mapped FFmpeg.
#include "export/video/video_export.h"
#include "export/video_export_window.h"
#include "player/player.h"
#include "test_program.h"
#include "window_controls.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString unavailable = QStringLiteral("Der Video-Export ist nicht verfügbar");

// A show of one slide with a picture beside it, written as the file format
// stands (so the test does not depend on how the program writes it).
QString writeShow(const QString& folder, const QString& picture)
{
    const QString path = QDir(folder).filePath(QStringLiteral("abend.dia"));
    const QString name = QFileInfo(picture).fileName();
    const QStringList items = {"1024",
                               "768",
                               "\"C:\\Musik\"",
                               '"' + picture + '"',
                               "10",
                               "10",
                               "\"0\"",
                               "64",
                               "48",
                               "1",
                               "2000",
                               "\"Kein\"",
                               "\"Dia 1\"",
                               "12",
                               "\"16777215\"",
                               "\"Unten\"",
                               "\"Arial\"",
                               "12",
                               "0",
                               "0",
                               "0",
                               '"' + name + '"'};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(items.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return path;
}

bool maps(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}
} // namespace

class VideoModuleTest : public QObject
{
    Q_OBJECT

    QTemporaryDir noModules; // where the program is told to look for its modules

private slots:
    void initTestCase()
    {
        QVERIFY(noModules.isValid());
        qputenv("KORMEL_MODULE_DIR", noModules.path().toLocal8Bit());
    }

    void playsAndSaysTheExportIsNotAvailable()
    {
        TestProgram t;
        const QString show = writeShow(t.folder.path(), t.picture("bild.png"));
        QVERIFY(t.program.play(show));
        PlayerWindow* player = t.program.form3();
        QVERIFY(player);
        QVERIFY(!player->shownPicture().isNull());

        // The window says why, and writes nothing.
        VideoExportWindow* window = t.program.showVideoExport();
        QVERIFY(window);
        auto* file = window->findChild<QLineEdit*>(QStringLiteral("fileEdit"));
        QVERIFY(file);
        file->setText(t.folder.filePath(QStringLiteral("abend.mp4")));
        t.platform.messages.clear();
        click(window, QStringLiteral("exportButton"));
        QCOMPARE(t.platform.messages.size(), 1);
        QVERIFY2(t.platform.messages[0].text.contains(unavailable),
                 qPrintable(t.platform.messages[0].text));
        QVERIFY2(t.platform.messages[0].text.contains("kormel_video.so"),
                 qPrintable(t.platform.messages[0].text));
        QVERIFY(!QFile::exists(t.folder.filePath(QStringLiteral("abend.mp4"))));

        // Nothing of FFmpeg came in meanwhile.
        QVERIFY(!maps("libavcodec"));
        QVERIFY(!maps("libavformat"));
    }

    // The program itself, on its own in a folder without the module.
    void programWithoutTheModule()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("kormel"));
        QVERIFY(QFile::copy(QStringLiteral(KORMEL_PROGRAM), program));
        const QString picture = folder.filePath(QStringLiteral("bild.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
        const QString show = writeShow(folder.path(), picture);
        const QString video = folder.filePath(QStringLiteral("abend.mp4"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("KORMEL_MODULE_DIR"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(program, {QStringLiteral("--export-video"), show, video});
        QVERIFY(run.waitForFinished(60000));
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(err.contains(unavailable), qPrintable(err));
        QVERIFY(!QFile::exists(video));
    }
};

QTEST_MAIN(VideoModuleTest)
#include "video_module_test.moc"
