#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

// "" and "C:\Musik" (what exports write for a show without music) mean that
// the show has no music.
bool isNoMusic(const QString& musicPath);

// The file a show's music path names: the path itself when it is a file,
// else a file of its bare name in the show folder (as for pictures, so an
// exported or copied show finds its music). Empty when there is none.
QString musicFile(const QString& musicPath, const QString& showFolder);

// The show's background music while the player is open. The media framework
// that plays it is a module of its own (kormel_music), loaded the first time
// music is to play, so a start maps none of it. What it reports comes
// through callbacks, not signals: the module carries its own copy of these
// classes, whose signals a connection made in the program would not find.
class MusicPlayback
{
public:
    virtual ~MusicPlayback() = default;

    // Plays the show's music from its beginning, looping. False when nothing
    // plays: no music (no notice), or music that cannot play (a notice, now
    // or once it turns out).
    virtual bool start(const QString& musicPath, const QString& showFolder = {}) = 0;
    // Fades out, then stops. Nothing when no music plays.
    virtual void stop() = 0;
    // Silent at once, no fade (the program ends).
    virtual void stopNow() = 0;
    // The file that plays, empty when none.
    virtual QString playingFile() const = 0;

    // A German text for the status bar.
    std::function<void(const QString& text)> onNotice;

protected:
    void tell(const QString& text) const
    {
        if (onNotice)
            onNotice(text);
    }
};

// Measures a music file's length without playing it, for "Anzeigedauer an
// Musik anpassen". Reports one of the two once per measure().
class MusicMeasure
{
public:
    virtual ~MusicMeasure() = default;

    virtual void measure(const QString& file) = 0;

    std::function<void(qint64 milliseconds)> onMeasured;
    // A German text for the status bar.
    std::function<void(const QString& text)> onFailed;
};

// What the music module gives the program.
class MusicFactory
{
public:
    virtual ~MusicFactory() = default;
    virtual std::unique_ptr<MusicPlayback> createPlayback() = 0;
    virtual std::unique_ptr<MusicMeasure> createMeasure() = 0;
};

#define KORMEL_MUSIC_FACTORY_IID "org.kormel.MusicFactory/1"
Q_DECLARE_INTERFACE(MusicFactory, KORMEL_MUSIC_FACTORY_IID)

// The module's music, loaded on first call; without the module, music that
// would play gives one notice and the show runs in silence. A program that
// links the music itself (a test) hands it over with useBuiltInMusic().
void useBuiltInMusic(MusicFactory* factory);
std::unique_ptr<MusicPlayback> createMusicPlayback();
std::unique_ptr<MusicMeasure> createMusicMeasure();
