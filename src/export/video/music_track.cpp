/*
 * Decodes a music file into samples of a requested rate, format and layout, and repeats it for as
 * long as samples are asked for. open() builds the chain of demuxer, decoder, resampler and fifo
 * and must succeed before read(). read() lets decodeSome() fill the fifo until it holds enough,
 * and restart() takes the file back to its beginning. Every failure passes through fail(), which
 * keeps the message in m_error.
 */
#include "music_track.h"
#include "ffmpeg_texts.h"
#include "video_texts.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
}

namespace video {

MusicTrack::~MusicTrack()
{
    // These FFmpeg functions accept a null pointer for a part that was not made, so the same list
    // serves an open() that failed half way.
    av_audio_fifo_free(m_fifo);
    swr_free(&m_resampler);
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_format);
    av_packet_free(&m_packet);
    av_frame_free(&m_decoded);
    av_channel_layout_uninit(&m_outLayout);
}

bool MusicTrack::fail(const QString& reason)
{
    // The message names m_path, which is why open() sets it before its first check. The result is
    // false so that callers can return it directly.
    m_error = texts::musicUnreadable(m_path, reason);
    return false;
}

bool MusicTrack::open(const QString& path, int sampleRate, AVSampleFormat format,
                      const AVChannelLayout& layout)
{
    m_path = path;
    m_rate = sampleRate;
    m_outFormat = format;
    av_channel_layout_copy(&m_outLayout, &layout);
    const QFileInfo info(path);
    if (!info.exists())
        return fail(texts::fileMissing());
    // A FIFO or a device would be read without end: only regular files, as
    // for the pictures.
    if (!info.isFile())
        return fail(texts::notRegularFile());
    // "file:" keeps a name with a colon from being taken for a protocol.
    const QByteArray url = "file:" + QFile::encodeName(path);
    int error = avformat_open_input(&m_format, url.constData(), nullptr, nullptr);
    if (error == AVERROR_INVALIDDATA || error == AVERROR(EINVAL))
        return fail(texts::notMusic());
    if (error < 0)
        return fail(texts::ffmpegError(error));
    // Some formats do not give all stream parameters in their header, so FFmpeg reads ahead here
    // to find them before a stream is chosen.
    error = avformat_find_stream_info(m_format, nullptr);
    if (error == AVERROR_INVALIDDATA || error == AVERROR(EINVAL))
        return fail(texts::notMusic());
    if (error < 0)
        return fail(texts::ffmpegError(error));
    const AVCodec* codec = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec)
        return fail(texts::noAudioInFile());
    m_decoder = avcodec_alloc_context3(codec);
    if (!m_decoder)
        return fail(texts::ffmpegError(AVERROR(ENOMEM)));
    error = avcodec_parameters_to_context(m_decoder, m_format->streams[m_stream]->codecpar);
    if (error >= 0)
        error = avcodec_open2(m_decoder, codec, nullptr);
    if (error < 0)
        return fail(texts::ffmpegError(error));

    AVChannelLayout inLayout{};
    // Some files give only a number of channels and not their order. The resampler needs a real
    // layout, so the usual one is assumed: 2 channels become stereo.
    if (m_decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, m_decoder->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&inLayout, &m_decoder->ch_layout);
    error = swr_alloc_set_opts2(&m_resampler, &m_outLayout, m_outFormat, m_rate, &inLayout,
                                m_decoder->sample_fmt, m_decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    if (error >= 0)
        error = swr_init(m_resampler);
    if (error < 0)
        return fail(texts::ffmpegError(error));

    // Room for one second at first; av_audio_fifo_write enlarges the fifo when more is needed.
    m_fifo = av_audio_fifo_alloc(m_outFormat, m_outLayout.nb_channels, m_rate);
    m_packet = av_packet_alloc();
    m_decoded = av_frame_alloc();
    if (!m_fifo || !m_packet || !m_decoded)
        return fail(texts::ffmpegError(AVERROR(ENOMEM)));
    return true;
}

bool MusicTrack::restart()
{
    // A whole pass without a single sample would repeat forever in read(), so it ends as an error.
    if (m_samplesThisPass == 0)
        return fail(texts::noAudioInFile());
    m_samplesThisPass = 0;
    m_draining = false;
    const int error = av_seek_frame(m_format, m_stream, 0, AVSEEK_FLAG_BACKWARD);
    if (error < 0)
        return fail(texts::ffmpegError(error));
    // The drained decoder reports the end of the file until it is flushed, and it must not carry
    // old data past the seek.
    avcodec_flush_buffers(m_decoder);
    return true;
}

// Decodes and resamples one decoder frame into the fifo; at the end of the
// file, starts the file again. The resampler keeps its state across the
// loop, so the join has no gap.
bool MusicTrack::decodeSome()
{
    for (;;) {
        // Finished frames are fetched first; only when the decoder asks for more input (EAGAIN) is
        // another packet read.
        int error = avcodec_receive_frame(m_decoder, m_decoded);
        if (error == 0) {
            // An upper bound that includes samples the resampler still holds: 1024 samples from
            // 44100 to 48000 Hz make about 1115, plus those.
            const int room = swr_get_out_samples(m_resampler, m_decoded->nb_samples);
            uint8_t** out = nullptr;
            error = av_samples_alloc_array_and_samples(&out, nullptr, m_outLayout.nb_channels, room,
                                                       m_outFormat, 0);
            if (error < 0)
                return fail(texts::ffmpegError(error));
            const int converted = swr_convert(m_resampler, out, room,
                                              const_cast<const uint8_t**>(m_decoded->extended_data),
                                              m_decoded->nb_samples);
            av_frame_unref(m_decoded);
            if (converted > 0)
                error = av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(out), converted);
            // Both blocks, the samples and the array of channel pointers, are freed before the
            // error checks, so no return below leaks them.
            av_freep(&out[0]);
            av_freep(&out);
            if (converted < 0)
                return fail(texts::ffmpegError(converted));
            if (error < 0)
                return fail(texts::ffmpegError(error));
            m_samplesThisPass += converted;
            return true;
        }
        // restart() adds no samples itself; read() sees the fifo still short and calls again.
        if (error == AVERROR_EOF)
            return restart();
        if (error != AVERROR(EAGAIN))
            return fail(texts::ffmpegError(error));
        if (m_draining)
            return restart();
        error = av_read_frame(m_format, m_packet);
        if (error == AVERROR_EOF) {
            m_draining = true;
            // A null packet tells the decoder that no more input comes, so it releases the frames
            // it has held back.
            avcodec_send_packet(m_decoder, nullptr);
            continue;
        }
        if (error < 0)
            return fail(texts::ffmpegError(error));
        // Packets of other streams, such as a cover picture, are dropped with `error` still at
        // zero or above.
        if (m_packet->stream_index == m_stream)
            error = avcodec_send_packet(m_decoder, m_packet);
        av_packet_unref(m_packet);
        // A damaged packet is skipped, as players do.
        if (error < 0 && error != AVERROR_INVALIDDATA && error != AVERROR(EAGAIN))
            return fail(texts::ffmpegError(error));
    }
}

bool MusicTrack::read(AVFrame* frame, int samples)
{
    // With 500 samples in the fifo and 1024 wanted, a decoded 1115 make 1615; the 591 left over
    // serve the next call. The caller's frame must already have buffers for `samples` in the
    // output format.
    while (av_audio_fifo_size(m_fifo) < samples) {
        if (!decodeSome())
            return false;
    }
    return av_audio_fifo_read(m_fifo, reinterpret_cast<void**>(frame->extended_data), samples) ==
           samples;
}

} // namespace video
