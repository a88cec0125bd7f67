#include "show_music.h"

#include "document/document.h"
#include "document/picture_search.h"

#include <QAudio>
#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QVariantAnimation>

#include <algorithm>
#include <limits>

bool isNoMusic(const QString& musicPath)
{
    return musicPath.isEmpty() || musicPath == u"C:\\Musik";
}

QString musicFile(const QString& musicPath, const QString& showFolder)
{
    if (isNoMusic(musicPath))
        return {};
    const QFileInfo stored(musicPath);
    if (stored.isFile())
        return stored.absoluteFilePath();
    if (showFolder.isEmpty())
        return {};
    return pictureInShowFolder(showFolder, QString(), musicPath);
}

ShowMusic::ShowMusic(QObject* parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this)),
      m_fade(new QVariantAnimation(this))
{
    // Without an audio device the output plays into nothing; that is no error.
    m_player->setAudioOutput(m_output);
    m_player->setLoops(QMediaPlayer::Infinite);

    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                if (error != QMediaPlayer::NoError)
                    reportUnplayable(text);
            });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia)
                    reportUnplayable(m_player->errorString());
            });

    m_fade->setDuration(fadeOutMs);
    m_fade->setEndValue(0.0f);
    // The fade runs evenly in loudness as the ear hears it, not in the
    // output's linear gain, which would seem to hold and then drop at the end.
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_output->setVolume(QAudio::convertVolume(value.toFloat(), QAudio::LogarithmicVolumeScale,
                                                  QAudio::LinearVolumeScale));
    });
    connect(m_fade, &QVariantAnimation::finished, this, &ShowMusic::finishStop);
}

ShowMusic::~ShowMusic() = default;

bool ShowMusic::start(const QString& musicPath, const QString& showFolder)
{
    m_fade->stop();
    m_player->stop();
    m_output->setVolume(1.0f);
    m_noticeGiven = false;
    m_file.clear();
    if (isNoMusic(musicPath)) {
        m_player->setSource(QUrl());
        return false;
    }
    const QString file = musicFile(musicPath, showFolder);
    if (file.isEmpty()) {
        m_player->setSource(QUrl());
        m_noticeGiven = true;
        emit notice(tr("Die Musik „%1“ wurde nicht gefunden. Die Show läuft ohne Musik.")
                        .arg(QDir::toNativeSeparators(musicPath)));
        return false;
    }
    m_file = file;
    // Loaded afresh every time: the file may have changed, and a file that
    // failed before reports again instead of staying silent.
    m_player->setSource(QUrl());
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
    return true;
}

void ShowMusic::stop()
{
    if (m_player->playbackState() != QMediaPlayer::PlayingState || isFadingOut())
        return;
    m_fade->setStartValue(QAudio::convertVolume(m_output->volume(), QAudio::LinearVolumeScale,
                                                QAudio::LogarithmicVolumeScale));
    m_fade->start();
}

void ShowMusic::stopNow()
{
    if (m_player->playbackState() == QMediaPlayer::StoppedState && !isFadingOut())
        return;
    m_fade->stop();
    finishStop();
}

QUrl ShowMusic::source() const
{
    return m_player->source();
}

QMediaPlayer::PlaybackState ShowMusic::playbackState() const
{
    return m_player->playbackState();
}

int ShowMusic::loops() const
{
    return m_player->loops();
}

float ShowMusic::volume() const
{
    return m_output->volume();
}

bool ShowMusic::isFadingOut() const
{
    return m_fade->state() == QAbstractAnimation::Running;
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
    const QString file = QDir::toNativeSeparators(m_file);
    m_fade->stop();
    m_player->stop();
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
    m_player->stop();
    m_output->setVolume(1.0f);
    emit stopped();
}

MusicLength::MusicLength(QObject* parent) : QObject(parent), m_player(new QMediaPlayer(this))
{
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
    m_player->setSource(QUrl());
    if (!QFileInfo(file).isFile()) {
        fail(QString());
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(file));
}

void MusicLength::conclude()
{
    if (!m_pending || m_player->duration() <= 0)
        return;
    m_pending = false;
    emit measured(m_player->duration());
}

void MusicLength::fail(const QString& text)
{
    const QString reason = withoutFullStop(text);
    if (!m_pending)
        return;
    m_pending = false;
    const QString file = QDir::toNativeSeparators(m_file);
    emit failed(
        reason.isEmpty()
            ? tr("Die Länge der Musik „%1“ lässt sich nicht bestimmen.").arg(file)
            : tr("Die Länge der Musik „%1“ lässt sich nicht bestimmen: %2.").arg(file, reason));
}
