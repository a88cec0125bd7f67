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
