#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <QtPlugin>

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
inline QSize encodedSize(QSize requested)
{
    return {requested.width() & ~1, requested.height() & ~1};
}

// Frames in flight in the H.264 encoder: eight threads keep a 1080p video
// near the speed of all cores, ten frames ahead keep the rate control good
// for slides, which change seldom.
constexpr int x264Lookahead = 10;
int x264Threads();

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
// The encoders are FFmpeg's, in the video module (VideoEncoder).
class Encoder
{
public:
    virtual ~Encoder() = default;

    // `totalFrames` fixes the video's length: the music is cut and faded
    // to it.
    virtual bool open(const VideoSettings& settings, int64_t totalFrames) = 0;

    // Takes a new picture (any size is scaled to the video size; RGB32 at
    // the video size is converted without scaling) …
    virtual bool setPicture(const QImage& picture) = 0;
    // … and sends it as the next frame. Sending the same picture again
    // costs no conversion: a still stretch is a run of identical frames.
    virtual bool sendFrame() = 0;

    // Flushes the encoders, writes the file's index and renames it to the
    // target.
    virtual bool finish() = 0;
    // Stops and removes the temporary file.
    virtual void abort() = 0;

    virtual int64_t framesSent() const = 0;
    virtual QString errorString() const = 0;
};

// What the video module offers the program.
class EncoderFactory
{
public:
    virtual ~EncoderFactory() = default;
    virtual std::unique_ptr<Encoder> createEncoder() = 0;
};

// An encoder of the video module, which is loaded on first use; nothing when
// the module is missing, and `whyNot` says so in German.
std::unique_ptr<Encoder> makeEncoder(QString& whyNot);

} // namespace video

#define KORMEL_VIDEO_ENCODER_FACTORY_IID "org.kormel.Kormel.VideoEncoderFactory/1"
Q_DECLARE_INTERFACE(video::EncoderFactory, KORMEL_VIDEO_ENCODER_FACTORY_IID)
