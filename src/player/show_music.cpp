/*
 * Decodes a music file into memory and plays it in a loop, and measures the length of a file. In
 * ShowMusic, start() sets the decoder going, takeBuffer() turns its buffers into 16-bit samples in
 * a LoopedSound, and beginPlaying() lets an audio sink pull from there. A stop runs through the
 * fade to finishStop(), while a failure goes through reportUnplayable(). The flags m_playing and
 * m_ready and an empty m_file make late decoder signals harmless. MusicLength instead lets a muted
 * media player load the file and reports the duration once.
 */
#include "show_music.h"

#include "document/document.h"
#include "document/picture_search.h"

#include <QAudio>
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

LoopedSound::LoopedSound(QObject* parent) : QIODevice(parent)
{
    // Unbuffered: what was read is what the device took, for position().
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void LoopedSound::restart(int bytesPerFrame)
{
    m_samples.clear();
    m_at = 0;
    m_read = 0;
    // At least 1, because complete() divides by it.
    m_bytesPerFrame = std::max(bytesPerFrame, 1);
    m_complete = false;
}

void LoopedSound::append(const QByteArray& samples)
{
    m_samples.append(samples);
    if (!samples.isEmpty())
        emit readyRead();
}

// With frames of 4 bytes, 1003 bytes are cut to 1000. The flag is set before readyRead(), so a
// reader that reacts at once can already wrap.
void LoopedSound::complete()
{
    // A cut frame at the end would shift every round after it.
    m_samples.chop(m_samples.size() % m_bytesPerFrame);
    m_complete = true;
    emit readyRead();
}

qint64 LoopedSound::bytesAvailable() const
{
    // Looped sound has no end, so a large constant stands for what is left; the rest of the
    // current round would shrink towards 0 before each wrap.
    if (m_complete && !m_samples.isEmpty())
        return std::numeric_limits<qint32>::max();
    return m_samples.size() - m_at + QIODevice::bytesAvailable();
}

// Copies in chunks up to the end of the samples and wraps if complete. With 10 bytes, m_at at 8
// and 6 wanted, it copies 2, wraps, copies 4 and leaves m_at at 4, while m_read grows by 6.
qint64 LoopedSound::readData(char* data, qint64 maxSize)
{
    qint64 given = 0;
    while (given < maxSize) {
        if (m_at >= m_samples.size()) {
            // Without the test for empty samples a completed but empty sound would loop here
            // forever.
            if (!m_complete || m_samples.isEmpty())
                break;
            m_at = 0; // the first sample follows the last
        }
        const qint64 chunk = std::min(maxSize - given, m_samples.size() - m_at);
        std::memcpy(data + given, m_samples.constData() + m_at, size_t(chunk));
        m_at += chunk;
        given += chunk;
    }
    m_read += given;
    return given;
}

qint64 LoopedSound::writeData(const char*, qint64)
{
    return -1;
}

namespace {
// Music plays once this much is decoded; the rest decodes far faster than
// it plays.
constexpr qint64 headStartUs = 1000000;
} // namespace

ShowMusic::ShowMusic(QObject* parent)
    : QObject(parent), m_decoder(new QAudioDecoder(this)), m_sound(new LoopedSound(this)),
      m_fade(new QVariantAnimation(this))
{
    connect(this, &ShowMusic::notice, this, [this](const QString& text) { tell(text); });
    connect(m_decoder, &QAudioDecoder::bufferReady, this, &ShowMusic::takeBuffer);
    connect(m_decoder, &QAudioDecoder::finished, this, [this] {
        // reportUnplayable() has cleared the file, so its notice is already out.
        if (m_file.isEmpty())
            return;
        m_sound->complete();
        // Decoding ended without an error but gave nothing, so there is no reason to pass on.
        // Otherwise this starts music shorter than the head start; for longer music beginPlaying()
        // returns at once.
        if (m_sound->samples().isEmpty())
            reportUnplayable({});
        else
            beginPlaying();
    });
    connect(m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this](QAudioDecoder::Error error) {
                if (error != QAudioDecoder::NoError)
                    reportUnplayable(m_decoder->errorString());
            });

    m_fade->setDuration(fadeOutMs);
    m_fade->setEndValue(0.0f);
    // The fade runs evenly in loudness as the ear hears it, not in the
    // output's linear gain, which would seem to hold and then drop at the end.
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        setVolume(QAudio::convertVolume(value.toFloat(), QAudio::LogarithmicVolumeScale,
                                        QAudio::LinearVolumeScale));
    });
    connect(m_fade, &QVariantAnimation::finished, this, &ShowMusic::finishStop);
}

ShowMusic::~ShowMusic() = default;

bool ShowMusic::start(const QString& musicPath, const QString& showFolder)
{
    // Stopping the animation midway does not emit finished(), so finishStop() is not run and
    // stopped() is not reported for the music cut off here.
    m_fade->stop();
    m_decoder->stop();
    // The sink reads from m_sound, so it has to go before the samples are cleared below.
    delete std::exchange(m_sink, nullptr);
    m_playing = false;
    m_ready = false;
    setVolume(1.0f);
    m_noticeGiven = false;
    m_file.clear();
    if (isNoMusic(musicPath))
        return false;
    const QString file = musicFile(musicPath, showFolder);
    if (file.isEmpty()) {
        m_noticeGiven = true;
        emit notice(tr("Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.")
                        .arg(QDir::toNativeSeparators(musicPath)));
        return false;
    }
    // The file and the flag are set before decoding starts, because reportUnplayable() ignores an
    // error without a file and beginPlaying() refuses without the flag.
    m_file = file;
    m_playing = true;
    // Decoded afresh every time: the file may have changed, and a file that
    // failed before reports again instead of staying silent.
    m_format = QAudioFormat();
    // The frame size is not known yet; takeBuffer() restarts the sound with the real one.
    m_sound->restart(1);
    m_decoder->setSource(QUrl::fromLocalFile(file));
    m_decoder->start();
    return true;
}

// The samples as 16-bit integers, whatever the decoder gives: half the
// memory of floats for a song held whole.
void ShowMusic::takeBuffer()
{
    const QAudioBuffer buffer = m_decoder->read();
    if (!buffer.isValid() || m_file.isEmpty())
        return;
    const QAudioFormat format = buffer.format();
    // start() left the format invalid, so the first buffer settles it. Rate and channels stay as
    // decoded; only the sample type changes.
    if (!m_format.isValid()) {
        m_format = format;
        m_format.setSampleFormat(QAudioFormat::Int16);
        m_sound->restart(m_format.bytesPerFrame());
    }
    if (format.sampleFormat() == QAudioFormat::Int16) {
        m_sound->append(QByteArray(buffer.constData<char>(), buffer.byteCount()));
    } else {
        const int bytesPerSample = format.bytesPerSample();
        // Counts the samples of all channels, which stay interleaved in the output.
        const qsizetype count = buffer.byteCount() / std::max(bytesPerSample, 1);
        QByteArray samples(count * 2, Qt::Uninitialized);
        auto* out = reinterpret_cast<qint16*>(samples.data());
        const char* in = buffer.constData<char>();
        for (qsizetype i = 0; i < count; ++i) {
            // Clamped because float audio may go beyond full scale and would overflow 16 bits; 1.0
            // becomes 32767 and -1.0 becomes -32767.
            const float value =
                std::clamp(format.normalizedSampleValue(in + i * bytesPerSample), -1.0f, 1.0f);
            out[i] = qint16(std::lround(value * 32767.0f));
        }
        m_sound->append(samples);
    }
    // For 48000 Hz stereo a frame has 4 bytes, so playing begins at 192000 bytes.
    if (!m_ready && m_format.durationForBytes(m_sound->samples().size()) >= headStartUs)
        beginPlaying();
}

void ShowMusic::beginPlaying()
{
    // Reached both from the head start and from the end of decoding; the second call must not
    // create another sink. Nor may music start that was stopped in the meantime.
    if (m_ready || !m_playing)
        return;
    // Set before the device is looked at, so silent playing also counts as ready and position()
    // has a clock to read.
    m_ready = true;
    m_silentClock.start();
    // Without an audio device the music plays into nothing; that is no error.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(m_format))
        return;
    m_sink = new QAudioSink(device, m_format, this);
    // A fade may already be running if stop() came before the music was ready, so the sink takes
    // the current volume.
    m_sink->setVolume(m_volume);
    m_sink->start(m_sound);
}

void ShowMusic::setVolume(float volume)
{
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (m_sink)
        m_sink->setVolume(volume);
    emit volumeChanged(volume);
}

void ShowMusic::stop()
{
    // A second call during the fade must not start it over.
    if (!m_playing || isFadingOut())
        return;
    // Starts from the current volume on the logarithmic scale; the handler in the constructor
    // converts back. From full volume the linear gain is down to about 0.15 half way.
    m_fade->setStartValue(
        QAudio::convertVolume(m_volume, QAudio::LinearVolumeScale, QAudio::LogarithmicVolumeScale));
    m_fade->start();
}

void ShowMusic::stopNow()
{
    if (!m_playing && !isFadingOut())
        return;
    m_fade->stop();
    // Called directly, since a fade stopped midway does not emit finished().
    finishStop();
}

QUrl ShowMusic::source() const
{
    return m_file.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_file);
}

QMediaPlayer::PlaybackState ShowMusic::playbackState() const
{
    return m_playing ? QMediaPlayer::PlayingState : QMediaPlayer::StoppedState;
}

int ShowMusic::loops() const
{
    return QMediaPlayer::Infinite;
}

float ShowMusic::volume() const
{
    return m_volume;
}

bool ShowMusic::isFadingOut() const
{
    return m_fade->state() == QAbstractAnimation::Running;
}

qint64 ShowMusic::position() const
{
    // No sink exists before beginPlaying() or without a usable device; then the clock counts, or 0
    // is given while the music is not ready.
    if (m_sink)
        return m_format.durationForBytes(m_sound->bytesRead()) / 1000;
    return m_ready ? m_silentClock.elapsed() : 0;
}

namespace {
// The toolkit's reasons end in a full stop; ours follow them.
QString withoutFullStop(QString reason)
{
    reason = reason.trimmed();
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}
} // namespace

void ShowMusic::reportUnplayable(const QString& text)
{
    const QString reason = withoutFullStop(text);
    if (m_file.isEmpty() || m_noticeGiven)
        return;
    m_noticeGiven = true;
    // Copied for the message before m_file is cleared. The state is reset before notice() goes
    // out, so a receiver already sees the music as stopped.
    const QString file = QDir::toNativeSeparators(m_file);
    m_fade->stop();
    m_decoder->stop();
    delete std::exchange(m_sink, nullptr);
    m_playing = false;
    m_ready = false;
    m_file.clear();
    emit notice(reason.isEmpty()
                    ? tr("Die Musik „%1“ kann nicht abgespielt werden. Die Show läuft ohne Musik.")
                          .arg(file)
                    : tr("Die Musik „%1“ kann nicht abgespielt werden: %2. Die Show läuft ohne "
                         "Musik.")
                          .arg(file, reason));
}

void ShowMusic::finishStop()
{
    m_decoder->stop();
    delete std::exchange(m_sink, nullptr);
    m_playing = false;
    m_ready = false;
    // Back to full for the next start. The sink is already gone, so this cannot be heard.
    setVolume(1.0f);
    emit stopped();
}

MusicLength::MusicLength(QObject* parent) : QObject(parent), m_player(new QMediaPlayer(this))
{
    connect(this, &MusicLength::measured, this, [this](qint64 milliseconds) {
        if (onMeasured)
            onMeasured(milliseconds);
    });
    connect(this, &MusicLength::failed, this, [this](const QString& text) {
        if (onFailed)
            onFailed(text);
    });
    // Without an output the pipeline has nowhere to go and fails before it
    // knows the length; a muted one is heard nowhere.
    auto* output = new QAudioOutput(this);
    output->setMuted(true);
    m_player->setAudioOutput(output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
                    conclude();
                else if (status == QMediaPlayer::InvalidMedia)
                    fail(m_player->errorString());
            });
    // The duration may become known only after the media is loaded; conclude() then did nothing at
    // the status change and gets its second chance here.
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        if (duration > 0 && m_player->mediaStatus() == QMediaPlayer::LoadedMedia)
            conclude();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                if (error != QMediaPlayer::NoError)
                    fail(text);
            });
}

void MusicLength::measure(const QString& file)
{
    m_file = file;
    m_pending = true;
    // Clearing the source first makes the player load again even when the same file is measured
    // twice in a row.
    m_player->setSource(QUrl());
    if (!QFileInfo(file).isFile()) {
        // Reports before measure() returns, with the message that gives no reason.
        fail(QString());
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(file));
}

void MusicLength::conclude()
{
    // Without a length yet the request stays pending, so a later duration or an error can still
    // settle it.
    if (!m_pending || m_player->duration() <= 0)
        return;
    m_pending = false;
    emit measured(m_player->duration());
}

void MusicLength::fail(const QString& text)
{
    const QString reason = withoutFullStop(text);
    // One broken file can arrive both as InvalidMedia and as an error; the first report ends the
    // request and the other is dropped.
    if (!m_pending)
        return;
    m_pending = false;
    const QString file = QDir::toNativeSeparators(m_file);
    emit failed(
        reason.isEmpty()
            ? tr("Die Länge der Musik „%1“ lässt sich nicht bestimmen.").arg(file)
            : tr("Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.").arg(file, reason));
}

namespace {
class ShowMusicFactory final : public MusicFactory
{
public:
    std::unique_ptr<MusicPlayback> createPlayback() override
    {
        // Created without a QObject parent, so the returned pointer is the sole owner.
        return std::make_unique<ShowMusic>();
    }
    std::unique_ptr<MusicMeasure> createMeasure() override
    {
        return std::make_unique<MusicLength>();
    }
};
} // namespace

MusicFactory& showMusicFactory()
{
    // Built on the first call and kept until the program ends, so the reference may be held.
    static ShowMusicFactory factory;
    return factory;
}
