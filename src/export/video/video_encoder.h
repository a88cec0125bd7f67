#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace video {

enum class Container
{
    Mp4,
    WebM
}; // MP4: H.264 + AAC; WebM: VP9 + Opus
enum class Quality
{
    Low,
    Medium,
    High
};

struct VideoSettings
{
    QString fileName; // the finished video
    Container container = Container::Mp4;
    QSize size{1280, 720}; // odd sides are rounded down to even ones (4:2:0 needs even)
    int fps = 25;
    Quality quality = Quality::Medium;
    // The show's music, looped or cut to the video's length and faded out
    // over its last second. Empty: the video has no audio stream.
    QString musicPath;
};

// The size frames are composed and encoded at.
QSize encodedSize(QSize requested);

// How many frames the H.264 encoder holds at most (its threads and the
// frames it looks ahead), each at least 12 bits a pixel.
int encoderFramesInFlight();

// The largest frames a codec's level 5.2 admits, the highest level that
// players and televisions commonly decode; larger videos would also need
// gigabytes while they are encoded. H.264 counts 16 x 16 blocks (36864 of
// them, each side at most sqrt(8 x 36864) blocks), VP9 counts pixels.
struct FrameLimit
{
    qint64 pixels;
    int side;
    QSize example; // a usual 16:9 size within the limit
};
FrameLimit frameLimitFor(Container container);
// Whether frames of this encoded size are within the container's codec's limit.
bool withinFrameLimit(Container container, QSize size);
// Why the video cannot be that large (German), or empty when it can.
QString frameLimitProblem(Container container, QSize size);

// Writes one video file: frames are handed over as images, the music is
// encoded alongside. Everything goes to a temporary file in the target's
// folder that finish() renames to the target; a destroyed or aborted encoder
// removes it, so a failure never leaves a partial video (and an existing
// file of the target's name stays as it was until finish() replaces it).
class VideoEncoder
{
public:
    VideoEncoder();
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // `totalFrames` fixes the video's length: the music is cut and faded
    // to it.
    bool open(const VideoSettings& settings, int64_t totalFrames);

    // Takes a new picture (any size is scaled to the video size; RGB32 at
    // the video size is converted without scaling) …
    bool setPicture(const QImage& picture);
    // … and sends it as the next frame. Sending the same picture again
    // costs no conversion: a still stretch is a run of identical frames.
    bool sendFrame();

    // Flushes the encoders, writes the file's index and renames it to the
    // target.
    bool finish();
    // Stops and removes the temporary file.
    void abort();

    int64_t framesSent() const;
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace video
