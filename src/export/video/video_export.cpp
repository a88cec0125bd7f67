/*
 * Runs an export from the list of slides to the finished file, with helpers that place the page in
 * a frame and pick the container. exportVideo() builds a timeline, walks it frame by frame, has
 * compose paint where the picture may have changed, and passes the image to the encoder. The
 * encoder must be opened first and hold a picture before a frame is sent; finish() completes the
 * video, abort() drops it.
 */
#include "video_export.h"
#include "video_texts.h"

#include <QFileInfo>

namespace video {

QRect pageRectInFrame(QSize showScreen, QSize frame)
{
    if (showScreen.isEmpty())
        return QRect(QPoint(0, 0), frame);
    // A 1024 × 768 screen in a 1920 × 1080 frame becomes 1440 × 1080, with 240 black pixels on
    // either side.
    const QSize scaled = showScreen.scaled(frame, Qt::KeepAspectRatio);
    return QRect(
        QPoint((frame.width() - scaled.width()) / 2, (frame.height() - scaled.height()) / 2),
        scaled);
}

std::optional<Container> containerForFileName(const QString& fileName)
{
    // Only the part after the last dot counts: "show.mp4.webm" is WebM.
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
    const Timeline timeline(slides);
    const int64_t total = timeline.frameCount(settings.fps);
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
    int standing = -1; // the slide whose still the encoder holds
    for (int64_t done = 0; done < total;) {
        if (cancelRequested && cancelRequested())
            return stopped();
        const TimelinePosition position = timeline.atFrame(done, settings.fps);
        // A slide standing still is composed once and sent as identical
        // frames; a moving one is composed for every frame.
        const bool moving = slides[size_t(position.slide)].moving;
        if (position.inTransition() || position.slide != standing || moving) {
            frame.fill(Qt::black);
            if (compose)
                compose(frame, position);
            if (!encoder.setPicture(frame))
                return failed();
            // After a transition the encoder holds a mixed picture, so the slide's first still
            // frame must be composed anew.
            standing = position.inTransition() ? -1 : position.slide;
        }
        if (!encoder.sendFrame())
            return failed();
        ++done;
        if (progress)
            progress(done, total);
    }
    // Catches a cancel that came during the last frame, before finish() puts the file in place.
    if (cancelRequested && cancelRequested())
        return stopped();
    if (!encoder.finish())
        return failed();
    return {true, false, {}};
}

} // namespace video
