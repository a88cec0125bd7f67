#include "export/video/video_command_line.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace video;

namespace {
// What was written to a stream standing in for standard error.
QString readBack(std::FILE* file)
{
    std::rewind(file);
    QByteArray text;
    char buffer[4096];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, qsizetype(n));
    return QString::fromLocal8Bit(text);
}

const std::vector<TimelineSlide> twoSlides{{200, ""}, {200, "Wischen"}};

void paintGrey(QImage& frame, const FrameRequest& request)
{
    QPainter(&frame).fillRect(frame.rect(), QColor::fromHsv(request.toSlide * 90, 255, 255));
}
} // namespace

class VideoCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void options_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("container");
        QTest::addColumn<QString>("complaint"); // empty: accepted
        QTest::newRow("defaults") << "a.mp4" << QStringList{} << QSize(1920, 1080) << 25
                                  << int(Container::Mp4) << "";
        QTest::newRow("size and frame rate")
            << "b.webm" << QStringList{"--size", "1280x720", "--fps", "30"} << QSize(1280, 720)
            << 30 << int(Container::WebM) << "";
        QTest::newRow("multiplication sign, capital extension")
            << "c.MP4" << QStringList{"--fps", "60", "--size", "3840×2160"} << QSize(3840, 2160)
            << 60 << int(Container::Mp4) << "";
        QTest::newRow("unknown format") << "d.avi" << QStringList{} << QSize() << 0 << 0 << "d.avi";
        QTest::newRow("size without height")
            << "a.mp4" << QStringList{"--size", "1280x"} << QSize() << 0 << 0 << "1280x";
        QTest::newRow("size too small")
            << "a.mp4" << QStringList{"--size", "8x8"} << QSize() << 0 << 0 << "8x8";
        QTest::newRow("frame rate 0")
            << "a.mp4" << QStringList{"--fps", "0"} << QSize() << 0 << 0 << "„0“";
        QTest::newRow("frame rate not a number")
            << "a.mp4" << QStringList{"--fps", "viele"} << QSize() << 0 << 0 << "viele";
        QTest::newRow("value missing")
            << "a.mp4" << QStringList{"--fps"} << QSize() << 0 << 0 << "--fps";
        QTest::newRow("unknown option")
            << "a.mp4" << QStringList{"--speed", "2"} << QSize() << 0 << 0 << "--speed";
        // Each codec's level 5.2: H.264 counts 16 x 16 blocks, VP9 pixels.
        QTest::newRow("H.264 at its largest")
            << "a.mp4" << QStringList{"--size", "4096x2304"} << QSize(4096, 2304) << 25
            << int(Container::Mp4) << "";
        QTest::newRow("H.264 one block row more") << "a.mp4" << QStringList{"--size", "4096x2320"}
                                                  << QSize() << 0 << 0 << "für H.264 zu groß";
        QTest::newRow("H.264 wide and low") << "a.mp4" << QStringList{"--size", "8192x1024"}
                                            << QSize(8192, 1024) << 25 << int(Container::Mp4) << "";
        QTest::newRow("H.264 square beyond its level")
            << "a.mp4" << QStringList{"--size", "8192x8192"} << QSize() << 0 << 0 << "8192 × 8192";
        QTest::newRow("VP9 at ultra HD") << "a.webm" << QStringList{"--size", "3840x2160"}
                                         << QSize(3840, 2160) << 25 << int(Container::WebM) << "";
        QTest::newRow("VP9 beyond its level") << "a.webm" << QStringList{"--size", "4096x2304"}
                                              << QSize() << 0 << 0 << "für VP9 zu groß";
    }
    void options()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QFETCH(int, fps);
        QFETCH(int, container);
        QFETCH(QString, complaint);
        const auto parsed = settingsFromCommandLine(file, options);
        if (!complaint.isEmpty()) {
            QVERIFY(std::holds_alternative<QString>(parsed));
            QVERIFY2(std::get<QString>(parsed).contains(complaint),
                     qPrintable(std::get<QString>(parsed)));
            return;
        }
        QVERIFY(std::holds_alternative<VideoSettings>(parsed));
        const VideoSettings& settings = std::get<VideoSettings>(parsed);
        QCOMPARE(settings.fileName, file);
        QCOMPARE(settings.size, size);
        QCOMPARE(settings.fps, fps);
        QCOMPARE(int(settings.container), container);
        QVERIFY(settings.musicPath.isEmpty());
    }

    void exitStatus_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("complete") << "show.mp4" << 0 << "100 %";
        QTest::newRow("folder missing") << "fehlt/show.mp4" << 1 << "fehlt";
    }
    void exitStatus()
    {
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const auto parsed =
            settingsFromCommandLine(folder.filePath(target), {"--size", "160x90", "--fps", "25"});
        QVERIFY(std::holds_alternative<VideoSettings>(parsed));
        std::FILE* err = std::tmpfile();
        QVERIFY(err);
        const int result =
            exportVideoFromCommandLine(std::get<VideoSettings>(parsed), twoSlides, paintGrey, err);
        const QString written = readBack(err);
        std::fclose(err);
        QCOMPARE(result, status);
        QVERIFY2(written.contains(said), qPrintable(written));
        const QFileInfo video(folder.filePath(target));
        QCOMPARE(video.exists(), status == 0);
        if (status == 0)
            QVERIFY(video.size() > 0);
    }
};

QTEST_MAIN(VideoCommandLineTest)
#include "video_command_line_test.moc"
