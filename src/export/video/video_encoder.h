#pragma once

#include "encoder.h"

#include <memory>

namespace video {

// The encoder of the video module: FFmpeg's libraries (H.264 and AAC for
// MP4, VP9 and Opus for WebM).
class VideoEncoder final : public Encoder
{
public:
    VideoEncoder();
    ~VideoEncoder() override;
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    bool open(const VideoSettings& settings, int64_t totalFrames) override;
    bool setPicture(const QImage& picture) override;
    bool sendFrame() override;
    bool finish() override;
    void abort() override;
    int64_t framesSent() const override;
    QString errorString() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace video
