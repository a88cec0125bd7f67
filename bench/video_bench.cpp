#include "bench.h"

#include "document/document.h"
#include "document/slide_motion.h"
#include "export/frames/show_frames.h"
#include "export/video/video_export.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <memory>

// video_export: a 20-slide show of large photos (each fitted to the screen
// and captioned, cross-fades between them) composed by the slide renderer
// as the program exports it, encoded at 1920 × 1080, 30 fps, MP4 with music,
// in seconds of encoding per minute of video. The floor feeds the same
// encoder settings the same number of frames prepared in memory, so the
// difference is what composing costs: decoding the photos at the size shown
// and painting the pages and transitions.
//
// The slides stand 1 s each (the fades then take 0.5 s), so that one run of
// the case stays near a minute; the ratio does not depend on the length.

namespace {
const QSize videoSize(1920, 1080);
constexpr int fps = 30;
constexpr int slideCount = 20;

QString writeMusic(const QString& folder)
{
    constexpr int rate = 48000;
    constexpr int seconds = 20;
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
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
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    wav += "data";
    u32(quint32(rate * seconds * 4));
    for (int i = 0; i < rate * seconds; ++i) {
        const auto v = quint16(qint16(std::lround(9000 * std::sin(2 * M_PI * 330 * i / rate))));
        u16(v);
        u16(v);
    }
    qToLittleEndian(quint32(wav.size() - 8), wav.data() + 4);
    const QString path = QDir(folder).filePath(QStringLiteral("musik.wav"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(wav);
    return path;
}

// Every photo fitted to the screen and centred, with a caption below it;
// moving, each pans and zooms 115 %, every other one the other way.
void fillShow(Document& document, const QStringList& photos, bool moving)
{
    for (int slot = 1; slot <= slideCount; ++slot) {
        const QString photo = photos[(slot - 1) % photos.size()];
        QImageReader reader(photo);
        reader.setAutoTransform(true);
        const QSize shown = reader.size().scaled(videoSize - QSize(0, 80), Qt::KeepAspectRatio);
        DiaRecord& dia = *document.Dias(slot);
        dia.PicturePath = photo;
        dia.PictureName = QFileInfo(photo).fileName();
        dia.Width = float(shown.width());
        dia.Height = float(shown.height());
        dia.Left = float((videoSize.width() - shown.width()) / 2);
        dia.Top = 10;
        dia.BackColor = QStringLiteral("0");
        dia.Duration = 1000;
        dia.Effect = QStringLiteral("Überblenden");
        DiaTextRecord& caption = *document.DiaTexts(slot);
        caption.Text = QStringLiteral("Foto %1").arg(slot);
        caption.FontName = QStringLiteral("Arial");
        caption.FontSize = 24;
        caption.ForeColor = QStringLiteral("16777215");
        caption.Alignment = QStringLiteral("Unten");
        caption.FontBold = caption.FontItalic = caption.FontUnderline = QStringLiteral("0");
        if (moving) {
            SlideMotion motion;
            motion.mode = SlideMotion::Mode::Custom;
            const QRectF wide(0, 0, 1, 1);
            const QRectF close(slot % 2 ? 0.13 : 0, 0.1, 1 / 1.15, 1 / 1.15);
            motion.start = slot % 2 ? wide : close;
            motion.end = slot % 2 ? close : wide;
            Slide slide(dia, caption);
            setMotion(slide, motion);
            dia.Extras = slide.dia().Extras;
        }
    }
    document.DiaCount = slideCount;
}

// The show both video cases export: six large photos with cross-fades and
// music, composed at the video's size, into a folder of its own.
struct BenchShow
{
    explicit BenchShow(bool moving = false)
    {
        settings.fileName = folder.filePath(QStringLiteral("show.mp4"));
        settings.size = videoSize;
        settings.fps = fps;
        settings.musicPath = writeMusic(folder.path());
        Document document;
        fillShow(document, bench::largePhotos(6), moving);
        frames =
            std::make_shared<const ShowFrames>(showOfDocument(document, videoSize), folder.path());
        slides = frames->timelineSlides();
    }

    QTemporaryDir folder;
    video::VideoSettings settings;
    std::shared_ptr<const ShowFrames> frames;
    std::vector<TimelineSlide> slides;
};

// The floor's encoding: the frames given by `frameAt` (nullptr: the same
// as before) fed to the export's encoder with its settings.
void encodeFrames(
    const video::VideoSettings& settings, const Timeline& timeline,
    const std::function<const QImage*(int64_t, const TimelinePosition&, int standing)>& frameAt)
{
    const int64_t total = timeline.frameCount(fps);
    QString unavailable;
    const std::unique_ptr<video::Encoder> made = video::makeEncoder(unavailable);
    if (!made)
        qFatal("%s", qPrintable(unavailable));
    video::Encoder& encoder = *made;
    if (!encoder.open(settings, total))
        qFatal("%s", qPrintable(encoder.errorString()));
    int standing = -1;
    for (int64_t k = 0; k < total; ++k) {
        const TimelinePosition position = timeline.atFrame(k, fps);
        if (const QImage* frame = frameAt(k, position, standing)) {
            encoder.setPicture(*frame);
            standing = position.inTransition() ? -1 : position.slide;
        }
        encoder.sendFrame();
    }
    if (!encoder.finish())
        qFatal("%s", qPrintable(encoder.errorString()));
}

void videoExport()
{
    const BenchShow show;
    const video::VideoSettings& settings = show.settings;
    const std::shared_ptr<const ShowFrames>& frames = show.frames;
    const std::vector<TimelineSlide>& slides = show.slides;
    const Timeline timeline(slides);
    const int64_t total = timeline.frameCount(fps);
    const double minutes = double(total) / fps / 60.0;

    const auto exportShow = [&] {
        const video::ExportResult result =
            video::exportVideo(settings, slides, videoFrameComposer(frames));
        if (!result.ok)
            qFatal("%s", qPrintable(result.message));
    };

    // The floor's frames, composed beforehand by the same composer: every
    // page, and the first transition's frames, played for every transition.
    std::vector<QImage> pages;
    for (int i = 0; i < slideCount; ++i)
        pages.push_back(frames->frame(i, videoSize));
    std::vector<QImage> fade;
    const video::ComposeFrame compose = videoFrameComposer(frames);
    for (int64_t k = 0; k < total; ++k) {
        const TimelinePosition position = timeline.atFrame(k, fps);
        if (!position.inTransition()) {
            if (!fade.empty())
                break;
            continue;
        }
        QImage frame(videoSize, QImage::Format_RGB32);
        frame.fill(Qt::black);
        compose(frame, position);
        fade.push_back(frame);
    }
    const auto encodePrepared = [&] {
        encodeFrames(
            settings, timeline,
            [&](int64_t k, const TimelinePosition& position, int standing) -> const QImage* {
                if (position.inTransition() && !fade.empty())
                    return &fade[size_t(k) % fade.size()];
                if (position.slide != standing)
                    return &pages[size_t(position.slide)];
                return nullptr;
            });
    };

    const std::vector<double> medians = bench::medianMsInTurns({exportShow, encodePrepared}, 3);
    bench::report(QStringLiteral("video_export"), medians[0] / 1000.0 / minutes,
                  QStringLiteral("s/min"));
    bench::report(QStringLiteral("video_export.floor"), medians[1] / 1000.0 / minutes,
                  QStringLiteral("s/min"));
}
} // namespace

KORMEL_BENCH("video_export", videoExport);

namespace {
// video_export_motion: the same show with every photo moving (pan and zoom
// 115 %), so every frame is composed afresh. The floor feeds the encoder
// the same number of frames prepared in memory by the same composer: one
// moving slide's frames over its time, each slide and transition alike.
void videoExportMotion()
{
    const BenchShow show(true);
    const Timeline timeline(show.slides);
    const int64_t total = timeline.frameCount(fps);
    const double minutes = double(total) / fps / 60.0;
    const auto exportShow = [&] {
        const video::ExportResult result =
            video::exportVideo(show.settings, show.slides, videoFrameComposer(show.frames));
        if (!result.ok)
            qFatal("%s", qPrintable(result.message));
    };
    // Slide 2's frames, its transition in included.
    std::vector<QImage> prepared;
    const video::ComposeFrame compose = videoFrameComposer(show.frames);
    for (int64_t k = 0; k < total; ++k) {
        const TimelinePosition position = timeline.atFrame(k, fps);
        if (position.slide < 1)
            continue;
        if (position.slide > 1)
            break;
        QImage frame(videoSize, QImage::Format_RGB32);
        frame.fill(Qt::black);
        compose(frame, position);
        prepared.push_back(frame);
    }
    const auto encodePrepared = [&] {
        encodeFrames(show.settings, timeline,
                     [&](int64_t k, const TimelinePosition&, int) -> const QImage* {
                         return &prepared[size_t(k) % prepared.size()];
                     });
    };
    const std::vector<double> medians = bench::medianMsInTurns({exportShow, encodePrepared}, 3);
    bench::report(QStringLiteral("video_export_motion"), medians[0] / 1000.0 / minutes,
                  QStringLiteral("s/min"));
    bench::report(QStringLiteral("video_export_motion.floor"), medians[1] / 1000.0 / minutes,
                  QStringLiteral("s/min"));
}
} // namespace

KORMEL_BENCH("video_export_motion", videoExportMotion);

namespace {
// video_export_memory: the same show exported at 1920 × 1080, the peak
// resident memory of the export above what was resident before, in MB.
// Beside it the frames the export must hold: the two composed pages and the
// frame being painted (32 bits a pixel) and the frames the encoder keeps in
// flight (12 bits a pixel).
void videoExportMemory()
{
    const BenchShow show;
    const video::VideoSettings& settings = show.settings;
    const std::shared_ptr<const ShowFrames>& frames = show.frames;
    const std::vector<TimelineSlide>& slides = show.slides;
    const double before = bench::residentMemoryMb();
    bench::resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    const video::ExportResult result =
        video::exportVideo(settings, slides, videoFrameComposer(frames));
    const double seconds = timer.elapsed() / 1000.0;
    if (!result.ok)
        qFatal("%s", qPrintable(result.message));
    const double peak = bench::peakMemoryMb() - before;
    const double pixels = double(videoSize.width()) * videoSize.height();
    const double held = (3 * pixels * 4 + video::encoderFramesInFlight() * pixels * 1.5) / 1e6;
    bench::report(QStringLiteral("video_export_memory"), peak, QStringLiteral("MB"));
    bench::report(QStringLiteral("video_export_memory.frames"), held, QStringLiteral("MB"));
    bench::report(QStringLiteral("video_export_memory.seconds"), seconds, QStringLiteral("s"));
}
} // namespace

KORMEL_BENCH("video_export_memory", videoExportMemory);
