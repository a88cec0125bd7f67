#pragma once

#include "document/show_edits.h"
#include "player/music_playback.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QList>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QUrl>

class Document;
class QAudioBuffer;
class QAudioDecoder;
class QAudioSink;
class QVariantAnimation;

// The decoded samples of a piece of music, read round and round: after its
// last sample comes its first, with nothing between, so the music loops
// without a gap. Filled while it is decoded; reading waits for nothing (what
// is not decoded yet reads as nothing) and wraps once it is complete.
class LoopedSound : public QIODevice
{
    Q_OBJECT

public:
    explicit LoopedSound(QObject* parent = nullptr);

    // Starts afresh with no samples; bytes per frame (all channels of one
    // sample) keep a wrap from splitting a frame. (Not named reset(), which
    // is QIODevice's own and would be hidden.)
    void restart(int bytesPerFrame);
    void append(const QByteArray& samples);
    // Everything is decoded: reading now wraps round.
    void complete();
    bool isComplete() const { return m_complete; }
    const QByteArray& samples() const { return m_samples; }
    // Bytes read since restart(), over every round.
    qint64 bytesRead() const { return m_read; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray m_samples;
    qint64 m_at = 0;
    qint64 m_read = 0;
    int m_bytesPerFrame = 1;
    bool m_complete = false;
};

// The show's background music while the player is open: from the beginning,
// looped without a gap (it is decoded into memory and played round and
// round), faded out when the show ends. Without an audio device it plays
// silently and reports nothing; a file that is missing or cannot be played
// gives one notice and silence. Keep the object alive beyond the player
// window, or the fade-out is cut short.
class ShowMusic : public QObject, public MusicPlayback
{
    Q_OBJECT

public:
    static constexpr int fadeOutMs = 1000;

    explicit ShowMusic(QObject* parent = nullptr);
    ~ShowMusic() override;

    // Plays the show's music from its beginning, looping; a fade-out still
    // running is cut off first. False when nothing plays: no music (no
    // notice), or a missing file (notice()). A file that turns out not to
    // play gives its notice() later, once.
    bool start(const QString& musicPath, const QString& showFolder = {}) override;
    // Fades out over fadeOutMs, then stops and reports stopped(). Nothing when
    // no music plays.
    void stop() override;
    // Silent at once, no fade (the program ends).
    void stopNow() override;

    // The file that plays, empty when none.
    QString playingFile() const override { return m_file; }
    QUrl source() const;
    QMediaPlayer::PlaybackState playbackState() const;
    // Always QMediaPlayer::Infinite: the music loops while the show runs.
    int loops() const;
    // 1 while playing, falling to 0 during the fade-out.
    float volume() const;
    bool isFadingOut() const;
    // Milliseconds played since start(), over every round; without an audio
    // device the time since the music was ready.
    qint64 position() const;
    // The music is decoded far enough to play.
    bool isReady() const { return m_ready; }
    // What plays, round and round.
    const LoopedSound& sound() const { return *m_sound; }

signals:
    // A German text for the status bar.
    void notice(const QString& text);
    // After the fade-out, or at once for stopNow().
    void stopped();
    void volumeChanged(float volume);

private:
    void takeBuffer();
    void beginPlaying();
    void setVolume(float volume);
    void reportUnplayable(const QString& reason);
    void finishStop();

    QAudioDecoder* m_decoder = nullptr;
    LoopedSound* m_sound = nullptr;
    QAudioSink* m_sink = nullptr;
    QVariantAnimation* m_fade = nullptr;
    QAudioFormat m_format;
    QElapsedTimer m_silentClock;
    QString m_file;
    float m_volume = 1.0f;
    bool m_playing = false;
    bool m_ready = false;
    bool m_noticeGiven = false;
};

// displayTimesForMusic() and fitDisplayTimesToMusic() are show edits:
// document/show_edits.h.

// Measures a music file's length without playing it, for "Anzeigedauer an
// Musik anpassen". Reports measured() or failed() once per measure().
class MusicLength : public QObject, public MusicMeasure
{
    Q_OBJECT

public:
    explicit MusicLength(QObject* parent = nullptr);

    void measure(const QString& file) override;

signals:
    void measured(qint64 milliseconds);
    // A German text for the status bar.
    void failed(const QString& text);

private:
    void conclude();
    void fail(const QString& reason);

    QMediaPlayer* m_player = nullptr;
    QString m_file;
    bool m_pending = false;
};

// The music of this library, as its module gives it to the program.
MusicFactory& showMusicFactory();
