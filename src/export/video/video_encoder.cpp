/*
 * Encodes pictures and, if wanted, music into an MP4 or WebM file through FFmpeg. open() sets up
 * the streams and writes the header to a temporary file; setPicture() then converts an image, and
 * sendFrame() encodes it as often as it is called, followed by the music up to the same moment.
 * finish() drains the encoders and puts the file in its place. The calls share one Private object,
 * whose fail() keeps the first message and frees everything, so after an error frames are refused
 * until open() succeeds again. A plugin class at the end hands out the encoders.
 */
#include "video_encoder.h"
#include "ffmpeg_texts.h"
#include "music_track.h"
#include "video_texts.h"

#include "document/safe_write.h"

#include <QObject>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>

namespace video {

namespace {
// Samples per second for each channel. The audio encoder's time base is 1/audioRate, so its
// timestamps are sample positions.
constexpr int audioRate = 48000;
// The libraries' own lines (x264's statistics, a demuxer's complaint about
// a file) are not for the user's terminal: every failure is reported in the
// program's words. KORMEL_FFMPEG_LOG set to anything lets them through, for
// finding out why.
void quietLibraries()
{
    if (qEnvironmentVariableIsEmpty("KORMEL_FFMPEG_LOG"))
        av_log_set_level(AV_LOG_QUIET);
}

// Constant quality per level. The x264 and VP9 scales differ; these give
// about the same look for slides (flat areas, photos, text).
const char* crfFor(Container container, Quality quality)
{
    // In both scales a lower number means better quality and a larger file. High leaves the switch
    // and takes the values of the last line.
    switch (quality) {
    case Quality::Low:
        return container == Container::Mp4 ? "28" : "40";
    case Quality::Medium:
        return container == Container::Mp4 ? "23" : "33";
    case Quality::High:
        break;
    }
    return container == Container::Mp4 ? "18" : "24";
}

// Float samples in the layout the encoder takes (planar first), so the fade
// can be applied to the samples as they are sent.
AVSampleFormat floatFormatFor(const AVCodec* codec)
{
    // Planar float wins wherever it stands in the list, interleaved float is kept as second
    // choice. Without a list or a float format the result is NONE, and openAudio() reports the
    // encoder as missing.
    AVSampleFormat found = AV_SAMPLE_FMT_NONE;
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == AV_SAMPLE_FMT_FLTP)
            return *f;
        if (*f == AV_SAMPLE_FMT_FLT)
            found = *f;
    }
    return found;
}

QByteArray urlFor(const QString& path)
{
    // "file:" keeps a name with a colon from being taken for a protocol.
    return "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
}
} // namespace

// The state of one video. The codec contexts, frames, packet and scaler are owned here and freed
// by release(); the two streams belong to output and go with it.
struct VideoEncoder::Private
{
    VideoSettings settings;
    // What encodedSize() makes of settings.size; codec, picture and scaler use this one.
    QSize size;
    // The absolute path of the finished file, also named in messages; the muxer itself writes to
    // the temporary file.
    QString target;
    std::unique_ptr<SafeTemporaryFile> temporary;
    QString error;

    AVFormatContext* output = nullptr;
    AVCodecContext* videoCodec = nullptr;
    AVStream* videoStream = nullptr;
    AVCodecContext* audioCodec = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* audioFrame = nullptr;
    AVPacket* packet = nullptr;
    MusicTrack music;

    // As announced to open(); the length of the music is computed from it.
    int64_t totalFrames = 0;
    // Number of the next picture in units of 1/fps, and so also the count framesSent() returns.
    int64_t nextPts = 0;
    // Both audio positions count samples per channel: where the music ends, and the next one to
    // encode.
    int64_t audioTotal = 0;
    int64_t audioSent = 0;
    int audioFrameSize = 0;
    bool havePicture = false;
    // True from the written header until release(); setPicture(), sendFrame() and finish() return
    // false outside that span.
    bool open = false;

    ~Private() { release(); }

    // Returns false so that callers can write "return fail(...)". They must leave at once, since
    // the codecs, streams and frames are gone afterwards; the message outlives them.
    bool fail(const QString& message)
    {
        if (error.isEmpty())
            error = message;
        release();
        return false;
    }

    // Frees everything; the temporary file goes with its object.
    void release()
    {
        // May run repeatedly, as every pointer freed here ends up null. sendAudioUpTo() relies on
        // that: a null audioCodec means a video without music, also when the previous one had
        // some.
        open = false;
        // avformat_free_context() does not close the file, so this comes first, and also before
        // the temporary file is dropped.
        if (output && output->pb)
            avio_closep(&output->pb);
        avformat_free_context(output);
        output = nullptr;
        avcodec_free_context(&videoCodec);
        avcodec_free_context(&audioCodec);
        sws_freeContext(scaler);
        scaler = nullptr;
        av_frame_free(&picture);
        av_frame_free(&audioFrame);
        av_packet_free(&packet);
        temporary.reset();
    }

    bool openVideo();
    bool openAudio();
    bool writePackets(AVCodecContext* codec, AVStream* stream);
    bool sendAudioUpTo(int64_t samples);
};

// Needs output and size to be set. Creates the encoder, its stream and the one picture buffer that
// setPicture() fills again and again.
bool VideoEncoder::Private::openVideo()
{
    const bool mp4 = settings.container == Container::Mp4;
    const char* name = mp4 ? "libx264" : "libvpx-vp9";
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec)
        return fail(texts::encoderMissing(QString::fromLatin1(name)));
    videoCodec = avcodec_alloc_context3(codec);
    if (!videoCodec)
        return fail(texts::encodingFailed(texts::ffmpegError(AVERROR(ENOMEM))));
    videoCodec->width = size.width();
    videoCodec->height = size.height();
    // One tick is one picture, so a pts is the picture's number: at 25 fps, pts 50 is two seconds
    // in.
    videoCodec->time_base = {1, settings.fps};
    videoCodec->framerate = {settings.fps, 1};
    videoCodec->pix_fmt = AV_PIX_FMT_YUV420P;
    // A key frame every few seconds keeps seeking quick on a television.
    videoCodec->gop_size = settings.fps * 4;
    // These four values only label the colours; setPicture() converts the pixels to match.
    videoCodec->color_range = AVCOL_RANGE_MPEG;
    videoCodec->colorspace = AVCOL_SPC_BT709;
    videoCodec->color_primaries = AVCOL_PRI_BT709;
    videoCodec->color_trc = AVCOL_TRC_BT709;
    // Such containers store the codec's headers once for the whole stream. The flag must be set
    // before the encoder is opened, which is when those headers are made.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        videoCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(videoCodec->priv_data, "crf", crfFor(settings.container, settings.quality), 0);
    if (mp4) {
        av_opt_set(videoCodec->priv_data, "preset", "fast", 0);
        // x264 keeps a whole frame with its half-pixel planes (about 13
        // bytes a pixel) for each frame thread and each frame it looks
        // ahead; its defaults (1.5 threads a core, 30 frames ahead) held
        // 0.8 GB at 1080p on 15 cores.
        videoCodec->thread_count = x264Threads();
        av_opt_set_int(videoCodec->priv_data, "rc-lookahead", x264Lookahead, 0);
    } else {
        videoCodec->bit_rate = 0; // constant quality, no bit rate target
        av_opt_set(videoCodec->priv_data, "deadline", "good", 0);
        av_opt_set_int(videoCodec->priv_data, "cpu-used", 4, 0);
        av_opt_set_int(videoCodec->priv_data, "row-mt", 1, 0);
    }
    int result = avcodec_open2(videoCodec, codec, nullptr);
    if (result < 0)
        return fail(texts::encodingFailed(texts::ffmpegError(result)));
    videoStream = avformat_new_stream(output, nullptr);
    if (!videoStream)
        return fail(texts::encodingFailed(texts::ffmpegError(AVERROR(ENOMEM))));
    // Copied after avcodec_open2(), because the headers in extradata exist only in the opened
    // encoder.
    result = avcodec_parameters_from_context(videoStream->codecpar, videoCodec);
    if (result < 0)
        return fail(texts::encodingFailed(texts::ffmpegError(result)));
    // A proposal: the muxer may choose another time base when the header is written, which is why
    // writePackets() rescales.
    videoStream->time_base = videoCodec->time_base;
    videoStream->avg_frame_rate = videoCodec->framerate;

    picture = av_frame_alloc();
    if (!picture)
        return fail(texts::encodingFailed(texts::ffmpegError(AVERROR(ENOMEM))));
    picture->format = videoCodec->pix_fmt;
    picture->width = size.width();
    picture->height = size.height();
    picture->color_range = videoCodec->color_range;
    picture->colorspace = videoCodec->colorspace;
    picture->color_primaries = videoCodec->color_primaries;
    picture->color_trc = videoCodec->color_trc;
    // Format and dimensions must be set before this call, which works out the planes from them.
    result = av_frame_get_buffer(picture, 0);
    if (result < 0)
        return fail(texts::encodingFailed(texts::ffmpegError(result)));
    return true;
}

// Sets up encoder, stream, music source and one reusable frame, in that order: the music needs the
// encoder's format and layout, and the frame its frame size, known once it is open.
bool VideoEncoder::Private::openAudio()
{
    const char* name = settings.container == Container::Mp4 ? "aac" : "libopus";
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec)
        return fail(texts::encoderMissing(QString::fromLatin1(name)));
    const AVSampleFormat format = floatFormatFor(codec);
    if (format == AV_SAMPLE_FMT_NONE)
        return fail(texts::encoderMissing(QString::fromLatin1(name)));
    audioCodec = avcodec_alloc_context3(codec);
    if (!audioCodec)
        return fail(texts::encodingFailed(texts::ffmpegError(AVERROR(ENOMEM))));
    audioCodec->sample_rate = audioRate;
    audioCodec->sample_fmt = format;
    av_channel_layout_default(&audioCodec->ch_layout, 2);
    audioCodec->bit_rate = settings.container == Container::Mp4 ? 160000 : 128000;
    audioCodec->time_base = {1, audioRate};
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        audioCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(audioCodec, codec, nullptr);
    if (result < 0)
        return fail(texts::encodingFailed(texts::ffmpegError(result)));
    audioStream = avformat_new_stream(output, nullptr);
    if (!audioStream)
        return fail(texts::encodingFailed(texts::ffmpegError(AVERROR(ENOMEM))));
    result = avcodec_parameters_from_context(audioStream->codecpar, audioCodec);
    if (result < 0)
        return fail(texts::encodingFailed(texts::ffmpegError(result)));
    audioStream->time_base = audioCodec->time_base;

    // The music is delivered in the encoder's own rate, format and layout, so read() can fill
    // audioFrame directly.
    if (!music.open(settings.musicPath, audioRate, format, audioCodec->ch_layout))
        return fail(music.errorString());

    // An encoder that takes frames of any length reports 0; the music is then cut into pieces of
    // 1024 samples.
    audioFrameSize = audioCodec->frame_size > 0 ? audioCodec->frame_size : 1024;
    audioFrame = av_frame_alloc();
    if (!audioFrame)
        return fail(texts::encodingFailed(texts::ffmpegError(AVERROR(ENOMEM))));
    audioFrame->format = format;
    audioFrame->sample_rate = audioRate;
    av_channel_layout_copy(&audioFrame->ch_layout, &audioCodec->ch_layout);
    audioFrame->nb_samples = audioFrameSize;
    result = av_frame_get_buffer(audioFrame, 0);
    if (result < 0)
        return fail(texts::encodingFailed(texts::ffmpegError(result)));
    // The music lasts as long as the pictures: 100 frames at 25 fps give 100 * 48000 / 25 = 192000
    // samples, four seconds. Multiplying first keeps the rounding below one sample.
    audioTotal = totalFrames * audioRate / settings.fps;
    return true;
}

// Moves everything the encoder has ready into the file. Called after each frame sent and once more
// after the flush in finish().
bool VideoEncoder::Private::writePackets(AVCodecContext* codec, AVStream* stream)
{
    for (;;) {
        int result = avcodec_receive_packet(codec, packet);
        // Both are the normal end: EAGAIN asks for another frame, EOF says the flushed encoder is
        // empty. An encoder that looks ahead may give no packet at all for the first frames.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return fail(texts::encodingFailed(texts::ffmpegError(result)));
        // From the encoder's ticks to the muxer's. If the stream counts milliseconds, picture 3 at
        // 25 fps becomes 120.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Puts the packets of both streams in order of time. It takes over the data and leaves the
        // packet blank, ready for the next round.
        result = av_interleaved_write_frame(output, packet);
        if (result < 0)
            return fail(texts::cannotWrite(target, texts::ffmpegError(result)));
    }
}

// Encodes music up to a sample position (whole encoder frames; the last one
// may be short), fading out over the last second of the video.
bool VideoEncoder::Private::sendAudioUpTo(int64_t samples)
{
    if (!audioCodec)
        return true;
    samples = std::min(samples, audioTotal);
    // Whether the last frame may be shorter than the others; if not, it is filled up with silence
    // below.
    const bool smallLastFrame = audioCodec->codec->capabilities &
                                (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE);
    // A video shorter than a second fades over its whole length.
    const int64_t fadeLength = std::min<int64_t>(audioRate, audioTotal);
    const int channels = audioCodec->ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(audioCodec->sample_fmt);
    // Before the end only full frames go out: with 1024 samples a frame and a limit of 1920, one
    // is sent and 896 samples wait for the next call. Once the limit is the end of the music, the
    // second condition sends the remainder too.
    while (audioSent + audioFrameSize <= samples ||
           (samples == audioTotal && audioSent < audioTotal)) {
        const int count = int(std::min<int64_t>(audioFrameSize, audioTotal - audioSent));
        audioFrame->nb_samples = audioFrameSize;
        // The encoder may still hold the buffer of the previous round; the frame then gets one of
        // its own before it is overwritten.
        int result = av_frame_make_writable(audioFrame);
        if (result < 0)
            return fail(texts::encodingFailed(texts::ffmpegError(result)));
        if (!music.read(audioFrame, count))
            return fail(music.errorString());
        // Falls in a straight line: with a fade of 48000 samples and 24000 left the gain is 0.5,
        // and the last sample, with 1 left, is almost silent.
        const auto gain = [&](int i) {
            const int64_t left = audioTotal - (audioSent + i);
            return left >= fadeLength ? 1.0f : float(double(left) / double(fadeLength));
        };
        // Passes over frames that end before the fade starts. In the frame where it starts, gain()
        // gives 1 up to that point.
        if (audioTotal - audioSent - count < fadeLength) {
            for (int i = 0; i < count; ++i) {
                const float g = gain(i);
                for (int c = 0; c < channels; ++c) {
                    // Planar formats have a buffer per channel; otherwise the channels alternate
                    // in one buffer, so sample i of channel c is at i * channels + c.
                    if (planar)
                        reinterpret_cast<float*>(audioFrame->extended_data[c])[i] *= g;
                    else
                        reinterpret_cast<float*>(audioFrame->data[0])[i * channels + c] *= g;
                }
            }
        }
        if (count < audioFrameSize && !smallLastFrame) {
            av_samples_set_silence(audioFrame->extended_data, count, audioFrameSize - count,
                                   channels, audioCodec->sample_fmt);
        } else {
            audioFrame->nb_samples = count;
        }
        audioFrame->pts = audioSent;
        result = avcodec_send_frame(audioCodec, audioFrame);
        if (result < 0)
            return fail(texts::encodingFailed(texts::ffmpegError(result)));
        // Counts the music without the added silence, so it ends exactly at audioTotal and the
        // loop stops.
        audioSent += count;
        if (!writePackets(audioCodec, audioStream))
            return false;
    }
    return true;
}

VideoEncoder::VideoEncoder() : d(std::make_unique<Private>()) {}

VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::open(const VideoSettings& settings, int64_t totalFrames)
{
    // An encoder can be used again; a video left unfinished is dropped here together with its
    // temporary file.
    d->release();
    d->error.clear();
    d->settings = settings;
    d->size = encodedSize(settings.size);
    d->totalFrames = totalFrames;
    d->nextPts = 0;
    d->audioSent = 0;
    d->audioTotal = 0;
    d->havePicture = false;
    quietLibraries();

    // The encoded size is tested, but the message names the size that was asked for.
    if (d->size.width() < 16 || d->size.height() < 16)
        return d->fail(texts::invalidSize(settings.size.width(), settings.size.height()));
    if (const QString problem = frameLimitProblem(settings.container, d->size); !problem.isEmpty())
        return d->fail(problem);
    // Later steps divide by the frame rate, so zero must not get past this point.
    if (settings.fps < 1 || settings.fps > 240)
        return d->fail(texts::invalidFrameRate(settings.fps));

    const QFileInfo target(settings.fileName);
    d->target = target.absoluteFilePath();
    if (!target.absoluteDir().exists())
        return d->fail(texts::folderMissing(target.absolutePath()));
    // Made after the settings are checked, so a refused size or rate creates no file. The target
    // is not replaced before commit() in finish().
    d->temporary = std::make_unique<SafeTemporaryFile>(d->target);
    if (const std::optional<QString> reason = d->temporary->create())
        return d->fail(texts::cannotCreate(d->target, *reason));
    const QByteArray url = urlFor(d->temporary->fileName());

    // Named outright, so the choice does not depend on the temporary file's extension.
    const char* muxer = settings.container == Container::Mp4 ? "mp4" : "webm";
    int result = avformat_alloc_output_context2(&d->output, nullptr, muxer, url.constData());
    if (result < 0 || !d->output)
        return d->fail(texts::encodingFailed(texts::ffmpegError(result)));
    d->packet = av_packet_alloc();
    if (!d->packet)
        return d->fail(texts::encodingFailed(texts::ffmpegError(AVERROR(ENOMEM))));
    // The streams must exist before the header is written. Both functions have already called
    // fail() when they return false.
    if (!d->openVideo())
        return false;
    if (!settings.musicPath.isEmpty() && !d->openAudio())
        return false;

    result = avio_open(&d->output->pb, url.constData(), AVIO_FLAG_WRITE);
    if (result < 0)
        return d->fail(texts::cannotCreate(d->target, texts::ffmpegError(result)));
    AVDictionary* options = nullptr;
    // The index at the front: the video starts playing while it streams in.
    if (settings.container == Container::Mp4)
        av_dict_set(&options, "movflags", "+faststart", 0);
    result = avformat_write_header(d->output, &options);
    // The muxer leaves options it did not recognise in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    if (result < 0)
        return d->fail(texts::cannotWrite(d->target, texts::ffmpegError(result)));
    d->open = true;
    return true;
}

bool VideoEncoder::setPicture(const QImage& source)
{
    if (!d->open)
        return false;
    // Qt's RGB32 and FFmpeg's AV_PIX_FMT_RGB32 both mean 32-bit pixels in the machine's byte
    // order, so the scaler can read the image's memory directly.
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return d->fail(texts::encodingFailed(texts::ffmpegError(AVERROR(EINVAL))));
    // Returns the same scaler while the image size stays the same and builds a new one when it
    // changes.
    d->scaler = sws_getCachedContext(d->scaler, image.width(), image.height(), AV_PIX_FMT_RGB32,
                                     d->size.width(), d->size.height(), AV_PIX_FMT_YUV420P,
                                     SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!d->scaler)
        return d->fail(texts::encodingFailed(texts::ffmpegError(AVERROR(EINVAL))));
    // RGB is full range; the video is BT.709 in TV range, as it is tagged.
    int* inverse = nullptr;
    int* table = nullptr;
    int sourceRange = 0;
    int destinationRange = 0;
    int brightness = 0;
    int contrast = 0;
    int saturation = 0;
    // Read first so that the source table, brightness, contrast and saturation can be passed back
    // unchanged.
    sws_getColorspaceDetails(d->scaler, &inverse, &sourceRange, &table, &destinationRange,
                             &brightness, &contrast, &saturation);
    // The 1 marks the source as full range, the 0 the result as limited. Without this call the
    // scaler would use its default matrix, and the colours would not fit the BT.709 tags.
    sws_setColorspaceDetails(d->scaler, inverse, 1, sws_getCoefficients(SWS_CS_ITU709), 0,
                             brightness, contrast, saturation);
    // The encoder may still hold the previous picture for its look-ahead; writing into that buffer
    // would change frames already sent.
    int result = av_frame_make_writable(d->picture);
    if (result < 0)
        return d->fail(texts::encodingFailed(texts::ffmpegError(result)));
    const uint8_t* planes[] = {image.constBits()};
    const int strides[] = {int(image.bytesPerLine())};
    sws_scale(d->scaler, planes, strides, 0, image.height(), d->picture->data,
              d->picture->linesize);
    d->havePicture = true;
    return true;
}

bool VideoEncoder::sendFrame()
{
    if (!d->open || !d->havePicture)
        return false;
    // A standing slide is sent repeatedly with the same pixels; only the timestamp moves on.
    d->picture->pts = d->nextPts++;
    const int result = avcodec_send_frame(d->videoCodec, d->picture);
    if (result < 0)
        return d->fail(texts::encodingFailed(texts::ffmpegError(result)));
    if (!d->writePackets(d->videoCodec, d->videoStream))
        return false;
    // nextPts already includes the picture just sent, so the music follows to its end: 1920
    // samples after the first picture at 25 fps. Going step by step keeps both streams close
    // together for the muxer.
    return d->sendAudioUpTo(d->nextPts * audioRate / d->settings.fps);
}

bool VideoEncoder::finish()
{
    if (!d->open)
        return false;
    // A null frame marks the end: the encoder gives out the pictures it held back and takes no
    // more.
    int result = avcodec_send_frame(d->videoCodec, nullptr);
    if (result < 0)
        return d->fail(texts::encodingFailed(texts::ffmpegError(result)));
    if (!d->writePackets(d->videoCodec, d->videoStream))
        return false;
    if (d->audioCodec) {
        // Sends what was left waiting for a full frame, before the audio encoder is flushed in
        // turn.
        if (!d->sendAudioUpTo(d->audioTotal))
            return false;
        result = avcodec_send_frame(d->audioCodec, nullptr);
        if (result < 0)
            return d->fail(texts::encodingFailed(texts::ffmpegError(result)));
        if (!d->writePackets(d->audioCodec, d->audioStream))
            return false;
    }
    // Completes the file while it is still open. For MP4 this is also when the index is moved to
    // the front.
    result = av_write_trailer(d->output);
    if (result < 0)
        return d->fail(texts::cannotWrite(d->target, texts::ffmpegError(result)));
    // Closing writes out what is still buffered, so a full disk may show only here; it must
    // succeed before the file is put in place. It also nulls pb, so release() does not close it
    // twice.
    result = avio_closep(&d->output->pb);
    if (result < 0)
        return d->fail(texts::cannotWrite(d->target, texts::ffmpegError(result)));

    // The temporary file was made private to us; the video is an ordinary
    // file like any other the user saves, and replaces an existing one in
    // one step.
    if (const std::optional<QString> reason =
            d->temporary->commit(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return d->fail(texts::cannotWrite(d->target, *reason));
    d->release();
    return true;
}

// Sets no message, unlike fail(); errorString() stays as it was.
void VideoEncoder::abort()
{
    d->release();
}

int64_t VideoEncoder::framesSent() const
{
    return d->nextPts;
}

QString VideoEncoder::errorString() const
{
    return d->error;
}

} // namespace video

namespace {
// The module's root object, which QPluginLoader hands to the program.
class VideoModule : public QObject, public video::EncoderFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KORMEL_VIDEO_ENCODER_FACTORY_IID)
    Q_INTERFACES(video::EncoderFactory)

public:
    // The caller owns the encoder, but its code lives in this module, which must stay loaded as
    // long as the encoder exists.
    std::unique_ptr<video::Encoder> createEncoder() override
    {
        return std::make_unique<video::VideoEncoder>();
    }
};
} // namespace

#include "video_encoder.moc"
