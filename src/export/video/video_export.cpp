#include "video_export.h"
#include "video_texts.h"

#include <QFileInfo>

namespace video {

QRect pageRectInFrame(QSize showScreen, QSize frame)
{
    if (showScreen.isEmpty())
        return QRect(QPoint(0, 0), frame);
    const QSize scaled = showScreen.scaled(frame, Qt::KeepAspectRatio);
    return QRect(
        QPoint((frame.width() - scaled.width()) / 2, (frame.height() - scaled.height()) / 2),
        scaled);
}

std::optional<Container> containerForFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"mp4")
        return Container::Mp4;
    if (suffix == u"webm")
        return Container::WebM;
    return std::nullopt;
}

ExportResult exportVideo(const VideoSettings& settings, const std::vector<TimelineSlide>& slides,
                         const ComposeFrame& compose, const ProgressCallback& progress,
                         const CancelCallback& cancelRequested)
{
    if (slides.empty())
        return {false, false, texts::noSlides()};
    if (settings.fps < 1)
        return {false, false, texts::invalidFrameRate(settings.fps)};
    const std::vector<Segment> timeline = buildTimeline(slides, settings.fps);
    const int64_t total = totalFrames(timeline);
    if (total == 0)
        return {false, false, texts::tooShort()};

    QString unavailable;
    const std::unique_ptr<Encoder> made = makeEncoder(unavailable);
    if (!made)
        return {false, false, unavailable};
    Encoder& encoder = *made;
    if (!encoder.open(settings, total))
        return {false, false, encoder.errorString()};
    const auto failed = [&] { return ExportResult{false, false, encoder.errorString()}; };
    const auto stopped = [&] {
        encoder.abort();
        return ExportResult{false, true, texts::cancelled()};
    };

    QImage frame(encodedSize(settings.size), QImage::Format_RGB32);
    int64_t done = 0;
    for (const Segment& segment : timeline) {
        const bool still = segment.kind == Segment::Kind::Still;
        for (int64_t k = 0; k < segment.frames; ++k) {
            if (cancelRequested && cancelRequested())
                return stopped();
            // A still is composed once and sent as identical frames.
            if (!still || k == 0) {
                frame.fill(Qt::black);
                const FrameRequest request =
                    still ? FrameRequest{segment.toSlide, segment.toSlide, Effect::Cut, 1.0}
                          : FrameRequest{segment.fromSlide, segment.toSlide, segment.effect,
                                         transitionProgress(k, segment.frames)};
                if (compose)
                    compose(frame, request);
                if (!encoder.setPicture(frame))
                    return failed();
            }
            if (!encoder.sendFrame())
                return failed();
            ++done;
            if (progress)
                progress(done, total);
        }
    }
    if (cancelRequested && cancelRequested())
        return stopped();
    if (!encoder.finish())
        return failed();
    return {true, false, {}};
}

} // namespace video
