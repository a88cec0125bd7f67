#include "bench.h"

#include "export/video/video_export.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <map>

// video_export: a 20-slide show of large photos (3 s each, cross-fades
// between them) encoded at 1920 × 1080, 30 fps, MP4 with music, in seconds
// of encoding per minute of video. The floor feeds the same encoder settings
// the same number of frames prepared in memory, so the difference is what
// composing costs: decoding the photos and painting the transitions.
//
// Frames are composed here the way the slide renderer composes a page with
// one picture (decoded at the size shown, centred on black), as the engine
// takes its frames from whatever composes them.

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

// A page: the photo decoded at the size it is shown, centred on black.
QImage composedPage(const QString& photo)
{
    QImageReader reader(photo);
    reader.setAutoTransform(true);
    const QSize shown = reader.size().scaled(videoSize, Qt::KeepAspectRatio);
    reader.setScaledSize(shown);
    QImage page(videoSize, QImage::Format_RGB32);
    page.fill(Qt::black);
    QPainter painter(&page);
    painter.drawImage(
        QPoint((videoSize.width() - shown.width()) / 2, (videoSize.height() - shown.height()) / 2),
        reader.read());
    return page;
}

struct Composer
{
    QStringList photos;
    std::map<int, QImage> pages; // the two slides of the current transition

    const QImage& page(int slide)
    {
        auto found = pages.find(slide);
        if (found == pages.end()) {
            if (pages.size() >= 2)
                pages.erase(pages.begin());
            found = pages.emplace(slide, composedPage(photos[slide % photos.size()])).first;
        }
        return found->second;
    }

    void operator()(QImage& frame, const video::FrameRequest& request)
    {
        QPainter painter(&frame);
        painter.drawImage(0, 0, page(request.fromSlide));
        if (request.toSlide != request.fromSlide) {
            painter.setOpacity(request.progress);
            painter.drawImage(0, 0, page(request.toSlide));
        }
    }
};

void videoExport()
{
    QTemporaryDir folder;
    video::VideoSettings settings;
    settings.fileName = folder.filePath(QStringLiteral("show.mp4"));
    settings.size = videoSize;
    settings.fps = fps;
    settings.musicPath = writeMusic(folder.path());
    std::vector<video::TimelineSlide> slides;
    for (int i = 0; i < slideCount; ++i)
        slides.push_back({3000, QStringLiteral("Überblenden")});
    const std::vector<video::Segment> timeline = video::buildTimeline(slides, fps);
    const double minutes = double(video::totalFrames(timeline)) / fps / 60.0;
    const QStringList photos = bench::largePhotos(6);

    const auto exportShow = [&] {
        Composer composer{photos, {}};
        const video::ExportResult result = video::exportVideo(settings, slides, std::ref(composer));
        if (!result.ok)
            qFatal("%s", qPrintable(result.message));
    };

    // The floor's frames: every page composed, and one cross-fade's frames,
    // played for every transition.
    std::vector<QImage> pages;
    for (int i = 0; i < slideCount; ++i)
        pages.push_back(composedPage(photos[i % photos.size()]));
    std::vector<QImage> fade;
    for (const video::Segment& segment : timeline) {
        if (segment.kind != video::Segment::Kind::Transition)
            continue;
        Composer composer{photos, {}};
        for (int64_t k = 0; k < segment.frames; ++k) {
            QImage frame(videoSize, QImage::Format_RGB32);
            composer(frame, video::frameAt(timeline, segment.firstFrame + k));
            fade.push_back(frame);
        }
        break;
    }
    const auto encodePrepared = [&] {
        video::VideoEncoder encoder;
        if (!encoder.open(settings, video::totalFrames(timeline)))
            qFatal("%s", qPrintable(encoder.errorString()));
        for (const video::Segment& segment : timeline) {
            for (int64_t k = 0; k < segment.frames; ++k) {
                if (segment.kind == video::Segment::Kind::Transition)
                    encoder.setPicture(fade[size_t(k) % fade.size()]);
                else if (k == 0)
                    encoder.setPicture(pages[size_t(segment.toSlide)]);
                encoder.sendFrame();
            }
        }
        if (!encoder.finish())
            qFatal("%s", qPrintable(encoder.errorString()));
    };

    const std::vector<double> medians = bench::medianMsInTurns({exportShow, encodePrepared}, 3);
    bench::report(QStringLiteral("video_export"), medians[0] / 1000.0 / minutes,
                  QStringLiteral("s/min"));
    bench::report(QStringLiteral("video_export.floor"), medians[1] / 1000.0 / minutes,
                  QStringLiteral("s/min"));
}
} // namespace

KORMEL_BENCH("video_export", videoExport);
