#pragma once

#include "player/remote_rules.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>
#include <memory>

// The phone remote's web server. Qt HTTP Server and Qt WebSockets live in a
// module of their own (kormel_remote), loaded when the user first asks for
// the remote, so a show that never uses it maps neither. What the server
// reports comes through callbacks, not signals, as for the music: the
// module carries its own copy of the program's classes.
//
// The server answers only requests under /CODE/, CODE being the run's
// one-time code: the page itself, the pictures of the slides, and a
// WebSocket at /CODE/ws through which a phone sends its commands and gets
// the show's state. Anything else gets an empty 404, whatever it asks.
class RemoteServer
{
public:
    virtual ~RemoteServer() = default;

    // Listens on each of the addresses (texts of IP addresses) at the same
    // port; port 0 lets the system choose a free one. A wildcard address
    // (0.0.0.0, ::) is refused. Returns why it cannot listen, in German, or
    // an empty text. A running server is stopped first; every start makes a
    // new code.
    virtual QString start(const QStringList& addresses, quint16 port) = 0;
    // Closes every phone's connection and stops listening.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The page's address on each address listened on, with the code.
    virtual QStringList pageAddresses() const = 0;
    // How many phones may be connected at once (at least 1).
    virtual void setMostPhones(int phones) = 0;
    virtual int phoneCount() const = 0;
    // Sends the show's state (a JSON object) to every phone, and to each
    // phone that connects later.
    virtual void setState(const QByteArray& json) = 0;

    // A checked command from a connected phone, within its rate.
    std::function<void(RemoteCommand command)> onCommand;
    // A phone connected or went away.
    std::function<void(int phones)> onPhonesChanged;
    // The picture of a slide for the page, as JPEG; empty when there is none.
    std::function<QByteArray(int slideNumber)> pictureOf;
};

// An address of this computer, as the remote's window lists it.
struct RemoteAddress
{
    QString text;
    QString interfaceName;
    // A private, link-local or loopback address: not reachable from
    // outside the local network. Only these are chosen unless the user
    // chooses otherwise.
    bool local = false;
    bool loopback = false;
};

// What the remote module gives the program.
class RemoteFactory
{
public:
    virtual ~RemoteFactory() = default;
    virtual std::unique_ptr<RemoteServer> createServer() = 0;
    // The IP addresses of the interfaces that are up, the local network's
    // first.
    virtual QList<RemoteAddress> addresses() = 0;
    // The text as a QR code: black modules on white with the quiet zone
    // around, `module` pixels each.
    virtual QImage qrCode(const QString& text, int module) = 0;
};

#define KORMEL_REMOTE_FACTORY_IID "org.kormel.RemoteFactory/1"
Q_DECLARE_INTERFACE(RemoteFactory, KORMEL_REMOTE_FACTORY_IID)

// The module's factory, loaded on the first call; nullptr when the module is
// not there, with why in `problem` (German). A program that links the
// remote itself (a test) hands it over with useBuiltInRemote().
RemoteFactory* remoteFactory(QString* problem = nullptr);
void useBuiltInRemote(RemoteFactory* factory);
