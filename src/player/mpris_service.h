#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class PlaybackController;
class ShowSession;

// The playing show as a media player on the session bus (the MPRIS
// interface that media keys, desktop widgets and phone-link apps speak):
// Next and Previous step, Play, Pause and PlayPause switch automatic mode
// on and off, Stop ends the show; the metadata name the slide on view and
// its caption. Registered until the show ends or it is destroyed, under
// org.mpris.MediaPlayer2.kormel (or a name of its own per process when
// another Kormel already plays); without a session bus it does nothing.
class MprisService : public QObject
{
    Q_OBJECT

public:
    static constexpr char serviceBaseName[] = "org.mpris.MediaPlayer2.kormel";
    static constexpr char objectPath[] = "/org/mpris/MediaPlayer2";

    MprisService(PlaybackController& controller, const ShowSession& session,
                 QObject* parent = nullptr);
    ~MprisService() override;

    // The bus name taken; empty when none could be.
    QString serviceName() const { return m_serviceName; }

    // Raise: brings the player to the front.
    std::function<void()> onRaise;

    // --- What the two interfaces ask ----------------------------------------

    // "Playing" in automatic mode, "Paused" by hand, "Stopped" once ended.
    QString playbackStatus() const;
    // The slide on view: its number, caption (else the picture's name),
    // display time and the show's name.
    QVariantMap metadata() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    // Until the show has ended.
    bool canStep() const;

    void next();
    void previous();
    void play();
    void pause();
    void playPause();
    void stop();
    void raise();

private:
    // Leaves the bus: the name and the object go.
    void withdraw();
    // Tells the bus's listeners what changed on the player interface.
    void announce(const QStringList& properties);

    PlaybackController& m_controller;
    const ShowSession& m_session;
    QDBusConnection m_bus;
    QString m_serviceName;
    QVariantMap m_announced;
};
