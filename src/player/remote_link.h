#pragma once

#include "player/remote_server.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class PlaybackController;
class Platform;
class QTimer;
class ShowSession;

// The phone remote as the program runs it: the module's server, the show's
// state it tells the phones (slide, next slide, notes, the time gone and the
// time left by the timeline) and the commands it hears, carried out on the
// PlaybackController of the show that plays. Off until start(); it never
// starts by itself.
class RemoteLink : public QObject
{
    Q_OBJECT

public:
    RemoteLink(const ShowSession& session, Platform& platform, QObject* parent = nullptr);
    ~RemoteLink() override;

    // Listens on the addresses at the port (0: a free one). Returns why it
    // cannot, in German, or an empty text.
    QString start(const QStringList& addresses, quint16 port, int mostPhones = 1);
    void stop();
    bool isRunning() const;
    // The page's addresses, each with the run's code.
    QStringList pageAddresses() const;
    int phoneCount() const;

    // The show the phones step; nullptr while none plays (the page says so).
    void follow(PlaybackController* controller);

    // The state as the phones get it: a JSON object.
    QByteArray state() const;
    // A slide's small picture as the page shows it (JPEG); empty when the
    // show has no such slide.
    QByteArray pictureOf(int slideNumber);

    // The width of the slides' small pictures.
    static constexpr int pictureWidth = 480;

signals:
    void runningChanged(bool running);
    void phonesChanged(int phones);

private:
    void carryOut(RemoteCommand command);
    void sendState();

    const ShowSession& m_session;
    Platform& m_platform;
    std::unique_ptr<RemoteServer> m_server;
    QPointer<PlaybackController> m_controller;
    QTimer* m_clock = nullptr;
    // Since the show started, and since the slide on view came.
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceSlide;
    // The pictures asked for, until the show changes.
    QHash<int, QByteArray> m_pictures;
    // Changes whenever the pictures may have: the page asks afresh.
    int m_pictureVersion = 0;
};
