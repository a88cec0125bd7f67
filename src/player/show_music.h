#pragma once

#include "document/show_edits.h"

#include <QList>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QUrl>

class Document;
class QAudioOutput;
class QVariantAnimation;

// "" and "C:\Musik" (what exports write for a show without music) mean that
// the show has no music.
bool isNoMusic(const QString& musicPath);

// The file a show's music path names: the path itself when it is a file,
// else a file of its bare name in the show folder (as for pictures, so an
// exported or copied show finds its music). Empty when there is none.
QString musicFile(const QString& musicPath, const QString& showFolder);

// The show's background music while the player is open: from the beginning,
// looped, faded out when the show ends. Without an audio device it plays
// silently and reports nothing; a file that is missing or cannot be played
// gives one notice and silence. Keep the object alive beyond the player
// window, or the fade-out is cut short.
class ShowMusic : public QObject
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
    bool start(const QString& musicPath, const QString& showFolder = {});
    // Fades out over fadeOutMs, then stops and reports stopped(). Nothing when
    // no music plays.
    void stop();
    // Silent at once, no fade (the program ends).
    void stopNow();

    // The file that plays, empty when none.
    QString playingFile() const { return m_file; }
    QUrl source() const;
    QMediaPlayer::PlaybackState playbackState() const;
    int loops() const;
    // 1 while playing, falling to 0 during the fade-out.
    float volume() const;
    bool isFadingOut() const;

    // For tests: the underlying player.
    QMediaPlayer* mediaPlayer() const { return m_player; }

signals:
    // A German text for the status bar.
    void notice(const QString& text);
    // After the fade-out, or at once for stopNow().
    void stopped();

private:
    void reportUnplayable(const QString& reason);
    void finishStop();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QVariantAnimation* m_fade = nullptr;
    QString m_file;
    bool m_noticeGiven = false;
};

// displayTimesForMusic() and fitDisplayTimesToMusic() are show edits:
// document/show_edits.h.

// Measures a music file's length without playing it, for "Anzeigedauer an
// Musik anpassen". Reports measured() or failed() once per measure().
class MusicLength : public QObject
{
    Q_OBJECT

public:
    explicit MusicLength(QObject* parent = nullptr);

    void measure(const QString& file);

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
