/*
 * Checks the way from the command line's values to a finished video. settingsForCommandLine yields
 * either complete settings or a German complaint, and exportVideoFromCommandLine turns settings
 * into an exit status and text on a stream. The options rows exercise only the first function and
 * write no file. The exitStatus rows chain both, with a temporary file as the stream so that its
 * text can be read back, and a temporary folder around the target.
 */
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
    // The stream has just been written and stands at its end, so without going back to the start
    // the loop would read nothing.
    std::rewind(file);
    QByteArray text;
    char buffer[4096];
    // A read of 0 bytes, at the end or on an error, ends the loop; a longer text is gathered in
    // pieces of up to 4096 bytes.
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, qsizetype(n));
    return QString::fromLocal8Bit(text);
}

// Only 400 ms in all, about ten frames at 25 per second, which keeps the real encoding short.
const std::vector<TimelineSlide> twoSlides{{200, ""}, {200, "Wischen"}};

void paintGrey(QImage& frame, const TimelinePosition& position)
{
    // The temporary painter ends with this statement, so nothing still paints on the frame when
    // the caller goes on with it. Slide 0 gets hue 0, slide 1 hue 90.
    QPainter(&frame).fillRect(frame.rect(), QColor::fromHsv(position.slide * 90, 255, 255));
}
} // namespace

class VideoCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // What the command line has read (its own test checks how it reads the
    // text) becomes the settings, with the defaults for what is not given.
    void options_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("givenSize"); // invalid: not given
        QTest::addColumn<int>("givenFps");    // 0: not given
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("container");
        QTest::addColumn<QString>("complaint"); // empty: accepted
        QTest::newRow("defaults") << "a.mp4" << QSize() << 0 << QSize(1920, 1080) << 25
                                  << int(Container::Mp4) << "";
        QTest::newRow("size and frame rate")
            << "b.webm" << QSize(1280, 720) << 30 << QSize(1280, 720) << 30 << int(Container::WebM)
            << "";
        QTest::newRow("frame rate alone, capital extension")
            << "c.MP4" << QSize() << 60 << QSize(1920, 1080) << 60 << int(Container::Mp4) << "";
        QTest::newRow("size alone") << "c.webm" << QSize(3840, 2160) << 0 << QSize(3840, 2160) << 25
                                    << int(Container::WebM) << "";
        // Refused rows carry an invalid size and zeros as expected values; the test returns before
        // it would compare them.
        QTest::newRow("unknown format") << "d.avi" << QSize() << 0 << QSize() << 0 << 0 << "d.avi";
        // Each codec's level 5.2: H.264 counts 16 x 16 blocks, VP9 pixels.
        QTest::newRow("H.264 at its largest")
            << "a.mp4" << QSize(4096, 2304) << 0 << QSize(4096, 2304) << 25 << int(Container::Mp4)
            << "";
        // 4096 x 2304 is 256 x 144 = 36864 blocks and still accepted above; 16 lines more make 256
        // x 145 = 37120.
        QTest::newRow("H.264 one block row more")
            << "a.mp4" << QSize(4096, 2320) << 0 << QSize() << 0 << 0 << "für H.264 zu groß";
        // 512 x 64 = 32768 blocks: a large width alone is no reason to refuse.
        QTest::newRow("H.264 wide and low") << "a.mp4" << QSize(8192, 1024) << 0
                                            << QSize(8192, 1024) << 25 << int(Container::Mp4) << "";
        QTest::newRow("H.264 square beyond its level")
            << "a.mp4" << QSize(8192, 8192) << 0 << QSize() << 0 << 0 << "8192 × 8192";
        QTest::newRow("VP9 at ultra HD") << "a.webm" << QSize(3840, 2160) << 0 << QSize(3840, 2160)
                                         << 25 << int(Container::WebM) << "";
        // The same size passes as MP4 above, so the limit has to depend on the container: 9437184
        // pixels here against 8294400 at ultra HD.
        QTest::newRow("VP9 beyond its level")
            << "a.webm" << QSize(4096, 2304) << 0 << QSize() << 0 << 0 << "für VP9 zu groß";
    }
    void options()
    {
        QFETCH(QString, file);
        QFETCH(QSize, givenSize);
        QFETCH(int, givenFps);
        QFETCH(QSize, size);
        QFETCH(int, fps);
        QFETCH(int, container);
        QFETCH(QString, complaint);
        const auto parsed = settingsForCommandLine(
            file, givenSize.isValid() ? std::optional(givenSize) : std::nullopt,
            givenFps > 0 ? std::optional(givenFps) : std::nullopt);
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
        // The missing folder has to get through here, since only the export itself reports it.
        const auto parsed = settingsForCommandLine(folder.filePath(target), QSize(160, 90), 25);
        QVERIFY(std::holds_alternative<VideoSettings>(parsed));
        std::FILE* err = std::tmpfile();
        QVERIFY(err);
        const int result =
            exportVideoFromCommandLine(std::get<VideoSettings>(parsed), twoSlides, paintGrey, err);
        // Read before closing, because a tmpfile is deleted when it is closed; closed before the
        // checks, because a failing check leaves the function at once.
        const QString written = readBack(err);
        std::fclose(err);
        QCOMPARE(result, status);
        QVERIFY2(written.contains(said), qPrintable(written));
        const QFileInfo video(folder.filePath(target));
        // A failed export must not leave a file under the target's name either.
        QCOMPARE(video.exists(), status == 0);
        if (status == 0)
            QVERIFY(video.size() > 0);
    }
};

QTEST_MAIN(VideoCommandLineTest)
#include "video_command_line_test.moc"
