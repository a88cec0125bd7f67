#pragma once

#include <QString>

#include <cstdint>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

struct AVFormatContext;
struct AVCodecContext;
struct SwrContext;
struct AVAudioFifo;
struct AVPacket;
struct AVFrame;

namespace video {

// A music file decoded and resampled to what the audio encoder takes, played
// in a loop for as long as samples are asked for.
class MusicTrack
{
public:
    MusicTrack() = default;
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;

    // Opens the file for samples in the given rate, format and channels.
    // On failure errorString() says why (in German).
    bool open(const QString& path, int sampleRate, AVSampleFormat format,
              const AVChannelLayout& layout);

    // Fills `samples` samples into the buffers of `frame` (already allocated
    // in the track's format), looping the music at its end.
    bool read(AVFrame* frame, int samples);

    QString errorString() const { return m_error; }

private:
    bool decodeSome();
    bool restart();
    bool fail(const QString& reason);

    QString m_path;
    QString m_error;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_decoder = nullptr;
    SwrContext* m_resampler = nullptr;
    AVAudioFifo* m_fifo = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_decoded = nullptr;
    int m_stream = -1;
    int m_rate = 0;
    AVSampleFormat m_outFormat = AV_SAMPLE_FMT_NONE;
    AVChannelLayout m_outLayout{};
    int64_t m_samplesThisPass = 0;
    bool m_draining = false;
};

} // namespace video
