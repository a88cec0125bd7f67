/*
 * Exports short shows through exportVideo and judges the files from outside, with ffprobe for the
 * format and ffmpeg for decoded frames and sound. The main test composes the expected frames again
 * with the same compose function and a Timeline of its own, then compares them with what was
 * decoded. Further tests cancel an export, make it fail or deny it the folder, and each looks at
 * the folder's entries afterwards for leftovers. The last two tests call the helpers for the
 * page's rectangle and the container on plain values, with no encoding.
 */
#include "export/video/video_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

#include <unistd.h>

using namespace video;

namespace {
const QSize videoSize(640, 360);
constexpr int fps = 25;

// Red, green and blue pages, each with a white "picture" at its own place.
void paintPage(QPainter& painter, int slide)
{
    // Colour and place both depend on the slide: the white boxes start at x = 40, 220 and 400 and
    // are 160 wide, so they never overlap. A frame that shows the wrong slide therefore differs
    // clearly from the expected one.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    painter.fillRect(QRect(QPoint(0, 0), videoSize), colours[slide % 3]);
    painter.fillRect(QRect(40 + slide * 180, 100, 160, 120), Qt::white);
}

// Stills as the pages; a cross-fade lays the new page over the old one.
void compose(QImage& frame, const TimelinePosition& position)
{
    QPainter painter(&frame);
    // The old page is painted at full strength and the opacity is set only after it. At a progress
    // of 0.25 the result is a quarter of the new page over three quarters of the old one; with the
    // opacity set first, the frame's former content would shine through.
    if (position.inTransition()) {
        paintPage(painter, position.fromSlide);
        painter.setOpacity(position.transitionProgress);
    }
    paintPage(painter, position.slide);
}

const std::vector<TimelineSlide> redGreenBlue{{1000, "Kein"}, {2000, "Überblenden"}, {500, "Kein"}};

// One second of a 440 Hz tone, 44.1 kHz mono 16 bit: the export has to
// resample it, make it stereo and loop it.
QString writeTone(const QString& folder)
{
    constexpr int rate = 44100;
    QByteArray samples;
    for (int i = 0; i < rate; ++i) {
        // 440 whole periods fit into the second, so the tone joins itself without a jump when it
        // is looped.
        const qint16 v = qint16(std::lround(16000 * std::sin(2 * M_PI * 440 * i / rate)));
        char bytes[2];
        qToLittleEndian(v, bytes);
        samples.append(bytes, 2);
    }
    QByteArray wav;
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav += "RIFF";
    // The RIFF length counts all that follows its own field: the 44 bytes of header less the first
    // 8, plus 88200 bytes of samples.
    u32(quint32(36 + samples.size()));
    wav += "WAVEfmt ";
    u32(16);
    // PCM, one channel, then the sample rate, the bytes per second, the bytes per sample and the
    // bits per sample. These have to agree with how the samples were written above, or the tone
    // would be read at a wrong pitch or length.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(quint32(samples.size()));
    wav += samples;
    const QString path = QDir(folder).filePath(QStringLiteral("musik.wav"));
    QFile file(path);
    // An empty path tells the caller that the file could not be written completely. On success the
    // file is closed, and so flushed, when the function returns.
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        return {};
    return path;
}

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started, takes longer than two minutes or ends with an error gives
    // an empty result and a warning with its error output. Callers can't tell this from a program
    // that succeeded without output, so they check what they need themselves.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

QJsonObject probe(const QString& file)
{
    // If ffprobe fails, its empty output parses to an empty object. The values read from it are
    // then empty or 0, and the caller's comparisons fail instead of crashing.
    return QJsonDocument::fromJson(
               run(QStringLiteral("ffprobe"),
                   {"-v", "error", "-show_format", "-show_streams", "-of", "json", file}))
        .object();
}

QJsonObject streamOf(const QJsonObject& probed, const QString& type)
{
    // The first stream of the type wins. An empty object means that there is none, which is how
    // the test without music checks that the video is silent.
    for (const QJsonValue& stream : probed.value("streams").toArray()) {
        if (stream.toObject().value("codec_type").toString() == type)
            return stream.toObject();
    }
    return {};
}

// Frame number n of the video as decoded by ffmpeg.
QImage decodedFrame(const QString& file, int n)
{
    // The filter counts frames from 0, as Timeline::atFrame does in the test. The comma is escaped
    // because a bare one would separate two filters.
    const QByteArray raw =
        run(QStringLiteral("ffmpeg"),
            {"-v", "error", "-i", file, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(n),
             "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    // One frame is 640 x 360 x 3 = 691200 bytes. Any other amount, such as none for a frame past
    // the end, gives a null image that the caller reports.
    if (raw.size() != videoSize.width() * videoSize.height() * 3)
        return {};
    QImage image(videoSize, QImage::Format_RGB888);
    // Copied row by row because a QImage may pad its rows, while the raw output has none.
    for (int y = 0; y < videoSize.height(); ++y)
        memcpy(image.scanLine(y), raw.constData() + y * videoSize.width() * 3,
               size_t(videoSize.width()) * 3);
    return image;
}

double psnr(const QImage& a, const QImage& b)
{
    // Both images are brought to the same three bytes per pixel, since the expected one is
    // Format_RGB32 and its bytes lie differently. The two must have the same size: the loops run
    // over the first one's.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mse = sum / (double(x.width()) * x.height() * 3);
    // Equal images would divide by zero, so they get a fixed high value. The 35 dB asked for below
    // mean a mean square error of about 20.6, or some 4.5 steps of 255 per channel.
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// The sound as ffmpeg decodes it: mono 48 kHz samples.
std::vector<qint16> decodedSound(const QString& file)
{
    // Both channels are mixed into one, and the rate is fixed so that loudnessAt can turn seconds
    // into sample positions. A failed run gives no samples, and the length check then fails.
    const QByteArray raw =
        run(QStringLiteral("ffmpeg"), {"-v", "error", "-i", file, "-map", "0:a", "-ac", "1", "-ar",
                                       "48000", "-f", "s16le", "-"});
    std::vector<qint16> samples(size_t(raw.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    return samples;
}

// Root mean square over 0.1 s from a time, 0 past the end.
double loudnessAt(const std::vector<qint16>& samples, double seconds)
{
    // For 0.4 s this is sample 19200, and the window of 4800 samples ends at 24000. It holds 44
    // whole periods of the tone, so the result does not depend on where in a period it starts.
    const size_t first = size_t(seconds * 48000);
    const size_t count = 4800;
    if (first + count > samples.size())
        return 0;
    double sum = 0;
    for (size_t i = first; i < first + count; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / count);
}

QStringList entries(const QString& folder)
{
    // Hidden files are listed as well, so a temporary file with a leading dot would be noticed.
    // The order by name lets callers compare with a sorted list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool toolsThere()
{
    return !QStandardPaths::findExecutable("ffmpeg").isEmpty() &&
           !QStandardPaths::findExecutable("ffprobe").isEmpty();
}
} // namespace

// Each test works in a temporary folder of its own and sets the folder's content before the
// export, so the final listing can be compared exactly.
class VideoExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this first step fails, Qt Test runs none of the test functions, so a missing tool
        // is reported once and not as many odd failures.
        if (!toolsThere())
            QFAIL("ffmpeg and ffprobe are needed (scripts/install-deps installs them)");
    }

    void threeSlides_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("container");
        QTest::addColumn<QString>("music"); // the music file's type, "" for none
        QTest::addColumn<bool>("replacesOld");
        QTest::addColumn<QString>("formatName");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");
        // The format name is only looked for inside ffprobe's answer, which lists several related
        // names for one container, such as "matroska,webm".
        QTest::newRow("MP4 with WAV music")
            << "show.mp4" << int(Container::Mp4) << "wav" << false << "mp4"
            << "h264"
            << "aac";
        QTest::newRow("WebM with MP3 music")
            << "show.webm" << int(Container::WebM) << "mp3" << false << "webm"
            << "vp9"
            << "opus";
        QTest::newRow("MP4 without music, over an old file")
            << "show.mp4" << int(Container::Mp4) << "" << true << "mp4"
            << "h264"
            << "";
    }
    void threeSlides()
    {
        QFETCH(QString, fileName);
        QFETCH(int, container);
        QFETCH(QString, music);
        QFETCH(bool, replacesOld);
        QFETCH(QString, formatName);
        QFETCH(QString, videoCodec);
        QFETCH(QString, audioCodec);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        VideoSettings settings;
        settings.fileName = folder.filePath(fileName);
        settings.container = Container(container);
        settings.size = videoSize;
        settings.fps = fps;
        // Collects each file that may be in the folder at the end. With converted music both the
        // WAV file and the converted one stay there.
        QStringList expectedEntries{fileName};
        if (!music.isEmpty()) {
            settings.musicPath = writeTone(folder.path());
            QVERIFY(!settings.musicPath.isEmpty());
            expectedEntries << QStringLiteral("musik.wav");
            if (music != u"wav") {
                // A compressed file, made by a program that is not ours.
                const QString converted = folder.filePath("musik." + music);
                run(QStringLiteral("ffmpeg"), {"-v", "error", "-i", settings.musicPath, converted});
                QVERIFY(QFile::exists(converted));
                settings.musicPath = converted;
                expectedEntries << QFileInfo(converted).fileName();
            }
        }
        // The three bytes are no video, so an export that left the old file in place would fail at
        // the probing below.
        if (replacesOld) {
            QFile old(settings.fileName);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        int64_t lastDone = 0;
        int64_t lastTotal = 0;
        const ExportResult result =
            exportVideo(settings, redGreenBlue, compose, [&](int64_t done, int64_t total) {
                // The count has to rise by exactly one per call, starting at 1. A failing check
                // here leaves only the lambda: the test is marked as failed, but the export runs
                // on.
                QVERIFY(done == lastDone + 1);
                lastDone = done;
                lastTotal = total;
            });
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(lastDone, lastTotal);
        // 3.5 s x 25 = 87.5, rounded up to 88 frames.
        QCOMPARE(lastTotal, 88);

        // Nothing beside the video and the music: the temporary file is gone.
        expectedEntries.sort();
        QCOMPARE(entries(folder.path()), expectedEntries);

        const QJsonObject probed = probe(settings.fileName);
        QVERIFY(
            probed.value("format").toObject().value("format_name").toString().contains(formatName));
        const QJsonObject video = streamOf(probed, "video");
        QCOMPARE(video.value("codec_name").toString(), videoCodec);
        QCOMPARE(video.value("width").toInt(), videoSize.width());
        QCOMPARE(video.value("height").toInt(), videoSize.height());
        QCOMPARE(video.value("avg_frame_rate").toString(), QStringLiteral("25/1"));
        QCOMPARE(video.value("pix_fmt").toString(), QStringLiteral("yuv420p"));
        // 3.5 s, the fade inside slide 2's time, at whole frames: 88 / 25 s.
        const double duration =
            probed.value("format").toObject().value("duration").toString().toDouble();
        // The tolerance is one and a half frames of 40 ms, room for what the container and the
        // sound's blocks add or cut.
        QVERIFY2(qAbs(duration - 3.52) < 0.06, qPrintable(QString::number(duration)));

        const QJsonObject audio = streamOf(probed, "audio");
        if (audioCodec.isEmpty()) {
            QVERIFY(audio.isEmpty());
        } else {
            QCOMPARE(audio.value("codec_name").toString(), audioCodec);
            QCOMPARE(audio.value("channels").toInt(), 2);
            const std::vector<qint16> sound = decodedSound(settings.fileName);
            QVERIFY2(qAbs(double(sound.size()) / 48000 - 3.52) < 0.06,
                     qPrintable(QString::number(sound.size())));
            // The mono tone of amplitude 16000 (root mean square 11300)
            // goes to both sides at -3 dB, the usual pan law: about 8000.
            // After its first second it plays again (looped), and over the
            // last second it fades out.
            const double full = loudnessAt(sound, 0.4);
            QVERIFY2(full > 7000 && full < 9000, qPrintable(QString::number(full)));
            QVERIFY2(loudnessAt(sound, 1.6) > 0.8 * full, "the music is looped");
            // The fade runs from 2.52 s to 3.52 s. This window's middle, 3.02 s, is halfway
            // through it, so about half the loudness is left; the window at 3.41 s has its middle
            // at 3.46 s, where about 6 % is left.
            const double fading = loudnessAt(sound, 2.97);
            QVERIFY2(fading > 0.3 * full && fading < 0.7 * full,
                     qPrintable(QString::number(fading)));
            QVERIFY2(loudnessAt(sound, 3.41) < 0.15 * full, "faded out at the end");
        }

        // Frames at chosen times against what was composed for them.
        const Timeline timeline(redGreenBlue);
        // Frame 5 lies within the red page and 24 is its last; 35, 44 and 60 fall into slide 2's
        // time, which begins with the fade; 87 is the video's last frame, on the blue page. An
        // offset of one frame would show at 24.
        for (const int n : {5, 24, 35, 44, 60, 87}) {
            QImage expected(videoSize, QImage::Format_RGB32);
            // A new QImage has undefined pixels, so it gets a known ground before it is painted.
            expected.fill(Qt::black);
            compose(expected, timeline.atFrame(n, fps));
            const QImage decoded = decodedFrame(settings.fileName, n);
            QVERIFY2(!decoded.isNull(), qPrintable(QStringLiteral("frame %1").arg(n)));
            const double value = psnr(decoded, expected);
            QVERIFY2(value >= 35, qPrintable(QStringLiteral("frame %1: %2 dB").arg(n).arg(value)));
        }
    }

    void cancelHalfWay_data()
    {
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("new video") << false;
        QTest::newRow("an old video of that name stays") << true;
    }
    void cancelHalfWay()
    {
        QFETCH(bool, oldFile);
        QTemporaryDir folder;
        VideoSettings settings;
        settings.fileName = folder.filePath("show.mp4");
        settings.size = videoSize;
        settings.fps = fps;
        settings.musicPath = writeTone(folder.path());
        if (oldFile) {
            QFile old(settings.fileName);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        int64_t done = 0;
        int64_t total = 0;
        const ExportResult result = exportVideo(
            settings, redGreenBlue, compose,
            [&](int64_t d, int64_t t) {
                done = d;
                total = t;
            },
            [&] { return total > 0 && done >= total / 2; });
        QVERIFY(!result.ok);
        QVERIFY(result.cancelled);
        QVERIFY(!result.message.isEmpty());
        // Exactly 44 of 88 frames: the exporter has to ask after each frame and may not write
        // another once the answer is yes.
        QCOMPARE(done, total / 2);
        QStringList expected{QStringLiteral("musik.wav")};
        if (oldFile)
            expected.append(QStringLiteral("show.mp4"));
        // The old file may be replaced only by a complete video, so it has to be there still with
        // its three bytes, and no temporary file beside it.
        QCOMPARE(entries(folder.path()), expected);
        if (oldFile) {
            QFile old(settings.fileName);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("alt"));
        }
    }

    // Each failure says why, naming what it is about, and leaves nothing.
    void failures_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("music");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<int>>("displayMs");
        QTest::addColumn<QString>("named");
        QTest::newRow("folder is a file")
            << "datei.txt/show.mp4"
            << "" << videoSize << QList<int>{1000, 2000, 500} << "datei.txt";
        QTest::newRow("folder does not exist")
            << "fehlt/show.mp4"
            << "" << videoSize << QList<int>{1000, 2000, 500} << "fehlt";
        QTest::newRow("music file missing")
            << "show.mp4"
            << "weg.mp3" << videoSize << QList<int>{1000, 2000, 500} << "weg.mp3";
        QTest::newRow("music file holds no sound")
            << "show.mp4"
            << "datei.txt" << videoSize << QList<int>{1000, 2000, 500} << "datei.txt";
        QTest::newRow("size too small") << "show.mp4"
                                        << "" << QSize(8, 8) << QList<int>{1000} << "8 × 8";
        QTest::newRow("no slides") << "show.mp4"
                                   << "" << videoSize << QList<int>{} << "Dias";
        // 2 ms in all against 40 ms for one frame, so the show has slides but no frame to write.
        QTest::newRow("every slide too short for a frame")
            << "show.mp4"
            << "" << videoSize << QList<int>{1, 1} << "zu kurz";
    }
    void failures()
    {
        QFETCH(QString, target);
        QFETCH(QString, music);
        QFETCH(QSize, size);
        QFETCH(QList<int>, displayMs);
        QFETCH(QString, named);
        QTemporaryDir folder;
        {
            // The block closes the file before the export looks at it. It is there in each row, as
            // a folder that is none, as music without sound or just as the only entry that may
            // remain.
            QFile plain(folder.filePath("datei.txt"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write("kein Ton\n");
        }
        VideoSettings settings;
        settings.fileName = folder.filePath(target);
        settings.size = size;
        settings.fps = fps;
        if (!music.isEmpty())
            settings.musicPath = folder.filePath(music);
        std::vector<TimelineSlide> slides;
        for (const int ms : displayMs)
            slides.push_back({float(ms), QString()});
        bool composed = false;
        const ExportResult result = exportVideo(
            settings, slides, [&](QImage&, const TimelinePosition&) { composed = true; });
        QVERIFY(!result.ok);
        QVERIFY(!result.cancelled);
        QVERIFY2(result.message.contains(named), qPrintable(result.message));
        // Each of these failures has to be found before the first frame is composed, so that a
        // long show does not fail only after work was done.
        QVERIFY(!composed);
        QCOMPARE(entries(folder.path()), QStringList{"datei.txt"});
    }

    // Root writes into read-only folders, so this runs once more as an
    // ordinary user (see CMakeLists.txt).
    void readOnlyFolder()
    {
        if (geteuid() == 0)
            QSKIP("root may write into a read-only folder");
        QTemporaryDir folder;
        // The folder can still be entered and listed; only creating a file in it is refused.
        QVERIFY(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        VideoSettings settings;
        settings.fileName = folder.filePath("show.mp4");
        settings.size = videoSize;
        const ExportResult result = exportVideo(settings, redGreenBlue, compose);
        // The right to write is given back before the checks. A failing check leaves the function
        // at once, and the temporary folder could then not remove a file left in it.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains("show.mp4"), qPrintable(result.message));
        QCOMPARE(entries(folder.path()), QStringList{});
    }

    void pageInFrame_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("same shape")
            << QSize(1920, 1080) << QSize(1280, 720) << QRect(0, 0, 1280, 720);
        // The height decides: 1080 x 4 / 3 = 1440 wide, and (1920 - 1440) / 2 = 240 remain on each
        // side.
        QTest::newRow("4:3 in 16:9, bars left and right")
            << QSize(1024, 768) << QSize(1920, 1080) << QRect(240, 0, 1440, 1080);
        QTest::newRow("5:4 in 16:9")
            << QSize(1280, 1024) << QSize(1280, 720) << QRect(190, 0, 900, 720);
        // The width decides: 1280 x 1080 / 2560 = 540 high, and (720 - 540) / 2 = 90 remain above
        // and below.
        QTest::newRow("wider than the frame, bars above and below")
            << QSize(2560, 1080) << QSize(1280, 720) << QRect(0, 90, 1280, 540);
        // Without a screen there is no shape to keep, so the page fills the whole frame.
        QTest::newRow("no screen size") << QSize() << QSize(640, 360) << QRect(0, 0, 640, 360);
    }
    void pageInFrame()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, frame);
        QFETCH(QRect, expected);
        QCOMPARE(pageRectInFrame(screen, frame), expected);
    }

    void containerFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("container");
        QTest::newRow("mp4") << "a/b.mp4" << int(Container::Mp4);
        QTest::newRow("webm, capitals") << "Urlaub.WEBM" << int(Container::WebM);
        QTest::newRow("other") << "b.avi" << -1;
        QTest::newRow("none") << "video" << -1;
    }
    void containerFromName()
    {
        QFETCH(QString, name);
        QFETCH(int, container);
        const std::optional<Container> found = containerForFileName(name);
        // -1 stands for no container, both for an unknown extension and for a name without one.
        QCOMPARE(found ? int(*found) : -1, container);
    }
};

QTEST_MAIN(VideoExportTest)
#include "video_export_test.moc"
