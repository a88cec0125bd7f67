/*
 * Serves a remote control page to phones over HTTP and WebSocket and hands their commands to the
 * owner. For each chosen address a Doorway accepts connections and passes them to the HTTP side or
 * the socket server of one Listener, which lives for one run and holds that run's code and phones.
 * Page, pictures and socket all lie under the code in the path. HttpRemoteServer keeps what
 * outlasts a run, the state and the phone limit, and gives it to each new Listener.
 * HttpRemoteFactory creates servers, lists the computer's addresses and draws QR codes.
 */
#include "remote_http.h"

#include <QAbstractHttpServer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <qrencode.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The page's texts and the server's messages.
class RemotePage
{
    // Gives tr() to code outside any QObject. The class name is the translation context, so
    // renaming the class would detach the existing translations.
    Q_DECLARE_TR_FUNCTIONS(RemotePage)
};

// What a page request under /CODE/ names, the code itself checked.
struct PagePath
{
    bool codeMatches = false;
    bool slashAfterCode = false;
    QString rest; // what follows "/CODE/"
};

// Cuts the path at its second slash: "/abc/slide/3" gives the code "abc" and the rest "slide/3".
// "/abc" and "/abc/" both leave the rest empty, and slashAfterCode alone tells them apart.
PagePath splitPath(const QString& path, const QByteArray& code)
{
    PagePath result;
    if (!path.startsWith(u'/'))
        return result;
    const qsizetype slash = path.indexOf(u'/', 1);
    // Without a second slash the length is -1, which takes everything to the end.
    const QString given = path.mid(1, slash < 0 ? -1 : slash - 1);
    result.codeMatches = sameCode(given.toLatin1(), code);
    result.slashAfterCode = slash >= 0;
    if (slash >= 0)
        result.rest = path.mid(slash + 1);
    return result;
}

// Every answer: nothing is kept, the address with its code goes to no other
// site, and the page reaches nothing but this server.
void answer(QHttpServerResponder& responder, QHttpServerResponder::StatusCode status,
            const QByteArray& type, const QByteArray& body = {}, const QByteArray& location = {})
{
    // The responder writes in the order of the calls, so the status line has to come first and the
    // body last.
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", type);
    // Tells the browser where the body ends on a connection that stays open; an empty body is
    // announced as 0.
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Content-Security-Policy",
                          "default-src 'none'; img-src 'self'; style-src 'unsafe-inline'; "
                          "script-src 'unsafe-inline'; connect-src 'self'; base-uri 'none'; "
                          "form-action 'none'; frame-ancestors 'none'");
    if (!location.isEmpty())
        responder.writeHeader("Location", location);
    responder.writeBody(body);
}

using Status = QHttpServerResponder::StatusCode;

// Takes the connections of one address and sorts them by their first
// request: a WebSocket handshake goes to the phones' socket server, every
// other request to the HTTP server. (The HTTP server's own hand-over of
// upgrades does not take a browser's handshake in every Qt version.)
class Doorway : public QTcpServer
{
public:
    Doorway(QWebSocketServer& sockets, QObject* parent) : QTcpServer(parent), m_sockets(sockets) {}

protected:
    // Takes the place of QTcpServer's own handling, which would offer the connection at once. Here
    // it is offered only after sort() has seen a complete request head.
    void incomingConnection(qintptr handle) override
    {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { sort(socket); });
        // Until it is sorted a socket belongs to this doorway, which must dispose of it;
        // afterwards its new owner does.
        connect(socket, &QTcpSocket::disconnected, this, [socket] {
            if (socket->property(sortedKey).isNull())
                socket->deleteLater();
        });
        // A connection that never finishes its request is not kept.
        QTimer::singleShot(headTimeoutMs, socket, [socket] {
            // The timer hangs on the socket and not on the doorway, so it survives the disconnect
            // in sort(). The property tells it that the connection has found its owner in the
            // meantime.
            if (socket->property(sortedKey).isNull())
                socket->abort();
        });
    }

private:
    static constexpr const char* sortedKey = "kormelSorted";
    static constexpr qint64 largestHead = 8192;
    static constexpr int headTimeoutMs = 10000;

    void sort(QTcpSocket* socket)
    {
        // Peeking leaves the bytes in the socket, so that the new owner can read the request from
        // its start.
        const QByteArray head = socket->peek(largestHead);
        const qsizetype end = head.indexOf("\r\n\r\n");
        // An incomplete head waits for the next readyRead, which looks at everything from the
        // beginning again. If 8192 bytes hold no blank line, the connection is dropped.
        if (end < 0) {
            if (head.size() >= largestHead)
                socket->abort();
            return;
        }
        // Must come before the hand-over: otherwise data arriving later would bring the same
        // socket here again.
        socket->disconnect(this);
        socket->setProperty(sortedKey, true);
        // Only the part before the blank line is examined, so nothing in a body can pass for a
        // header.
        if (isWebSocketHandshake(head.left(end)))
            m_sockets.handleConnection(socket);
        else
            addPendingConnection(socket);
        // What was read already is read again by its new owner.
        QMetaObject::invokeMethod(
            socket, [socket] { emit socket->readyRead(); }, Qt::QueuedConnection);
    }

    // The first Upgrade line decides, with name and value compared regardless of case. Splitting
    // at the line feed leaves a carriage return on each line, which trimmed() removes.
    static bool isWebSocketHandshake(const QByteArray& head)
    {
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 &&
                line.left(colon).trimmed().compare("upgrade", Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed().compare("websocket", Qt::CaseInsensitive) == 0;
        }
        return false;
    }

    QWebSocketServer& m_sockets;
};

// One run of the server: its code, its sockets, its phones. Stopping the
// server deletes it, which closes everything it opened.
class Listener : public QAbstractHttpServer
{
public:
    // Each run fetches a code of its own, from which start() builds the page addresses.
    Listener(RemoteServer& owner, int mostPhones)
        : m_owner(owner), m_code(newRemoteCode()), m_mostPhones(mostPhones)
    {
        // Gives hear() the running time by which the rate limit judges commands; a change of the
        // system clock does not disturb it.
        m_clock.start();
        connect(&m_sockets, &QWebSocketServer::newConnection, this, &Listener::admitPhones);
    }

    ~Listener() override { closePhones(); }

    void closePhones()
    {
        // Later: the phone whose message is being heard may be among them.
        for (Phone& phone : m_phones) {
            // Disconnected first, because closing could otherwise call forget(), which erases from
            // m_phones while this loop walks over it.
            phone.socket->disconnect(this);
            phone.socket->close(QWebSocketProtocol::CloseCodeGoingAway);
            // Released from its owner, so that clearing the list does not delete the socket on the
            // spot.
            phone.socket.release()->deleteLater();
        }
        m_phones.clear();
    }

    const QByteArray& code() const { return m_code; }

    // Closes every connection and stops listening now; deleted later.
    void stopAndDeleteLater()
    {
        closePhones();
        // Closing now and not at deletion frees the ports at once: start() stops the old run and
        // may listen at the same port right after.
        for (QTcpServer* server : servers())
            server->close();
        deleteLater();
    }
    QWebSocketServer& sockets() { return m_sockets; }
    int phoneCount() const { return int(m_phones.size()); }
    // A lower limit applies to the next admission; phones already connected stay.
    void setMostPhones(int phones) { m_mostPhones = phones; }

    void setState(const QByteArray& json)
    {
        // Kept for phones that connect later, which get it on admission.
        m_state = json;
        for (Phone& phone : m_phones)
            phone.socket->sendTextMessage(QString::fromUtf8(json));
    }

protected:
    // Answers each request itself and so returns true on every path. The code is tested first,
    // then the missing slash, the page and the slide pictures.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        QHttpServerResponder responder = makeResponder(request, socket);
        const PagePath path = splitPath(request.url().path(), m_code);
        // A wrong code and a method other than GET get the same answer as an unknown page.
        if (!path.codeMatches || request.method() != QHttpServerRequest::Method::Get) {
            answer(responder, Status::NotFound, "text/plain");
            return true;
        }
        // From "/CODE" a browser would resolve "ws" to "/ws"; from "/CODE/" it becomes "/CODE/ws".
        if (!path.slashAfterCode) {
            // The page's own pictures and socket are named relative to it.
            answer(responder, Status::Found, "text/plain", {}, "/" + m_code + "/");
            return true;
        }
        if (path.rest.isEmpty()) {
            answer(responder, Status::Ok, "text/html; charset=utf-8", remotePage());
            return true;
        }
        // The number starts after the six characters of "slide/". "slide/3" asks the owner for
        // slide 3, while "slide/0", "slide/x" and a slide without a picture end in the 404 below.
        if (path.rest.startsWith(u"slide/")) {
            bool isNumber = false;
            const int slide = path.rest.mid(6).toInt(&isNumber);
            const QByteArray picture = isNumber && slide > 0 && m_owner.pictureOf
                                           ? m_owner.pictureOf(slide)
                                           : QByteArray();
            if (!picture.isEmpty()) {
                answer(responder, Status::Ok, "image/jpeg", picture);
                return true;
            }
        }
        answer(responder, Status::NotFound, "text/plain");
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override
    {

        QHttpServerResponder responder = makeResponder(request, socket);
        answer(responder, Status::NotFound, "text/plain");
    }

private:
    struct Phone
    {
        // Owned here, but released to deleteLater() when a phone goes, since one of the socket's
        // own signals may still be running.
        std::unique_ptr<QWebSocket> socket;
        // Counted per phone, so one that sends too fast does not use up another's allowance.
        CommandRateLimit rate;
    };

    void admitPhones()
    {
        // Several handshakes may be waiting by the time the signal is handled.
        while (m_sockets.hasPendingConnections()) {
            std::unique_ptr<QWebSocket> socket(m_sockets.nextPendingConnection());
            if (!socket)
                continue;
            const PagePath path = splitPath(socket->requestUrl().path(), m_code);
            // The rest must be exactly "ws". Code and origin are tested before the limit, so that
            // only a phone with the right address learns that the place is taken.
            if (!path.codeMatches || path.rest != u"ws" || !sameOrigin(*socket)) {
                // Nothing said: without the code there is nothing to learn.
                refuse(std::move(socket), QString());
                continue;
            }
            // Phones admitted earlier in this same loop count too.
            if (phoneCount() >= m_mostPhones) {
                // A phone with the code is told why, so its page can say so.
                refuse(std::move(socket), QStringLiteral("busy"));
                continue;
            }
            QWebSocket* phone = socket.get();
            // QWebSocket itself ends a connection that exceeds these sizes, so the limits are set
            // before messages are listened to.
            phone->setMaxAllowedIncomingMessageSize(quint64(largestRemoteMessage));
            phone->setMaxAllowedIncomingFrameSize(quint64(largestRemoteMessage));
            connect(phone, &QWebSocket::textMessageReceived, this,
                    [this, phone](const QString& message) { hear(phone, message); });
            connect(phone, &QWebSocket::disconnected, this, [this, phone] { forget(phone); });
            // Entered in the list before the owner is told, so that the count includes the new
            // phone. From here on the raw pointer serves, as the list owns the socket.
            m_phones.push_back({std::move(socket), {}});
            if (!m_state.isEmpty())
                phone->sendTextMessage(QString::fromUtf8(m_state));
            if (m_owner.onPhonesChanged)
                m_owner.onPhonesChanged(phoneCount());
        }
    }

    // Closed as the protocol closes, so the reason reaches the phone; gone
    // once the phone has let go, or with the run.
    void refuse(std::unique_ptr<QWebSocket> socket, const QString& reason)
    {
        QWebSocket* refused = socket.release();
        // With the run as its parent, a refused socket is deleted with it even if the phone never
        // lets go.
        refused->setParent(this);
        connect(refused, &QWebSocket::disconnected, refused, &QObject::deleteLater);
        if (reason.isEmpty()) {
            refused->close(QWebSocketProtocol::CloseCodePolicyViolated);
            return;
        }
        // The reason is put into the JSON without escaping, so it must contain no quotes or
        // backslashes.
        refused->sendTextMessage(QStringLiteral("{\"refused\":\"%1\"}").arg(reason));
        refused->flush();
        // The pause gives the message time to arrive before the close. With the socket as its
        // context, the timer does not fire once the socket is gone.
        QTimer::singleShot(100, refused, [refused, reason] {
            refused->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
        });
    }

    // A page of another site that a phone's browser shows must not reach
    // the remote through it, even were it to learn the address.
    static bool sameOrigin(const QWebSocket& socket)
    {
        const QString origin = socket.origin();
        // Browsers send an origin with their handshake; a client without one has no page whose
        // origin could be compared.
        if (origin.isEmpty())
            return true;
        const QUrl from(origin);
        const QUrl to = socket.requestUrl();
        // A browser leaves the default port out of the origin, so a missing port counts as 80 on
        // both sides.
        return from.host() == to.host() && from.port(80) == to.port(80);
    }

    void hear(QWebSocket* phone, const QString& message)
    {
        // What is not a command is dropped before the rate limit sees it and uses up no allowance.
        const auto command = remoteCommand(message.toUtf8());
        if (!command)
            return;
        const auto found = std::find_if(m_phones.begin(), m_phones.end(), [phone](const Phone& p) {
            return p.socket.get() == phone;
        });
        if (found == m_phones.end() || !found->rate.admit(m_clock.elapsed()))
            return;
        // Comes last because the owner may stop the server from within this call, which empties
        // m_phones and makes the entry found above invalid.
        if (m_owner.onCommand)
            m_owner.onCommand(*command);
    }

    void forget(QWebSocket* phone)
    {
        const auto found = std::find_if(m_phones.begin(), m_phones.end(), [phone](const Phone& p) {
            return p.socket.get() == phone;
        });
        if (found == m_phones.end())
            return;
        // This runs inside the socket's own disconnected signal, so the socket may only be deleted
        // after that has returned.
        found->socket.release()->deleteLater();
        m_phones.erase(found);
        // Told after the erasure, so that the count no longer includes the phone.
        if (m_owner.onPhonesChanged)
            m_owner.onPhonesChanged(phoneCount());
    }

    RemoteServer& m_owner;
    // Does not listen itself; its connections come from the doorways through handleConnection().
    QWebSocketServer m_sockets{QStringLiteral("Kormel"), QWebSocketServer::NonSecureMode};
    QByteArray m_code;
    int m_mostPhones = 1;
    QByteArray m_state;
    QElapsedTimer m_clock;
    std::vector<Phone> m_phones;
};

bool isWildcard(const QHostAddress& address)
{
    return address == QHostAddress(QHostAddress::AnyIPv4) ||
           address == QHostAddress(QHostAddress::AnyIPv6) ||
           address == QHostAddress(QHostAddress::Any);
}

QString hostInAddress(const QHostAddress& address)
{
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        return u'[' + address.toString() + u']';
    return address.toString();
}

class HttpRemoteServer final : public RemoteServer
{
public:
    ~HttpRemoteServer() override { stop(); }

    // Returns an empty string on success and otherwise the message for the user. Since the old run
    // is stopped first, a failed start leaves the server stopped.
    QString start(const QStringList& addresses, quint16 port) override
    {
        stop();
        if (addresses.isEmpty())
            return RemotePage::tr(
                "Keine Adresse gewählt, an der die Fernbedienung erreichbar wäre.");
        // Held locally until every address is listening. An early return deletes it together with
        // the doorways already opened, so there is no half-started run.
        auto listener = std::make_unique<Listener>(*this, m_mostPhones);
        QStringList pages;
        for (const QString& text : addresses) {
            const QHostAddress address(text);
            if (address.isNull())
                return RemotePage::tr("„%1“ ist keine IP-Adresse.").arg(text);
            if (isWildcard(address))
                return RemotePage::tr(
                           "Die Fernbedienung lauscht nur an einzelnen Adressen, nicht an "
                           "allen zugleich (%1).")
                    .arg(text);
            auto* socket = new Doorway(listener->sockets(), listener.get());
            // With port 0 the system picks a free port for the first address; each further address
            // must then get that same port, or the start fails.
            if (!socket->listen(address, port))
                return RemotePage::tr("Die Fernbedienung kann an %1, Port %2 nicht lauschen: %3")
                    .arg(text)
                    .arg(port)
                    .arg(socket->errorString());
            // Every address at the same port: the first one's, when it was free.
            port = socket->serverPort();
            // bind() expects a server that is already listening, so it follows listen().
            listener->bind(socket);
            pages << QStringLiteral("http://%1:%2/%3/")
                         .arg(hostInAddress(address))
                         .arg(port)
                         .arg(QString::fromLatin1(listener->code()));
        }
        m_listener = std::move(listener);
        m_pages = pages;
        // A state set while no run existed reaches the new one here.
        if (!m_state.isEmpty())
            m_listener->setState(m_state);
        return {};
    }

    void stop() override
    {
        // A phone's own command may end the show and so stop the server:
        // the run goes once that command has returned.
        if (m_listener)
            m_listener.release()->stopAndDeleteLater();
        // Running state and addresses are reset at once, although the run itself lives on until
        // the event loop deletes it.
        m_pages.clear();
    }

    bool isRunning() const override { return m_listener != nullptr; }
    QStringList pageAddresses() const override { return m_pages; }

    void setMostPhones(int phones) override
    {
        // Values below 1 count as 1, and the limit is kept for the next run.
        m_mostPhones = std::max(1, phones);
        if (m_listener)
            m_listener->setMostPhones(m_mostPhones);
    }
    int phoneCount() const override { return m_listener ? m_listener->phoneCount() : 0; }

    void setState(const QByteArray& json) override
    {
        m_state = json;
        if (m_listener)
            m_listener->setState(json);
    }

private:
    std::unique_ptr<Listener> m_listener;
    QStringList m_pages;
    int m_mostPhones = 1;
    QByteArray m_state;
};

// 10/8, 172.16/12, 192.168/16 and the link-local and loopback ranges;
// unique local and link-local IPv6.
bool isLocalNetwork(const QHostAddress& address)
{
    if (address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast())
        return true;
    bool isIPv4 = false;
    const quint32 ip = address.toIPv4Address(&isIPv4);
    if (!isIPv4)
        return false;
    // Compares the leading 8, 12 and 16 bits. For 172.16/12 the value is 172 × 16 + 1 = 2753:
    // 172.20 gives 2752 + 1 and matches, 172.32 gives 2752 + 2 and does not.
    return (ip >> 24) == 10 || (ip >> 20) == ((172U << 4) | 1U) ||
           (ip >> 16) == ((192U << 8) | 168U);
}

class HttpRemoteFactory final : public RemoteFactory
{
public:
    std::unique_ptr<RemoteServer> createServer() override
    {
        return std::make_unique<HttpRemoteServer>();
    }

    QList<RemoteAddress> addresses() override
    {
        QList<RemoteAddress> result;
        for (const QNetworkInterface& each : QNetworkInterface::allInterfaces()) {
            // An interface that is down or not running offers no address a phone could reach.
            if (!each.flags().testFlag(QNetworkInterface::IsUp) ||
                !each.flags().testFlag(QNetworkInterface::IsRunning))
                continue;
            for (const QNetworkAddressEntry& entry : each.addressEntries()) {
                const QHostAddress ip = entry.ip();
                // A link-local IPv6 address needs its interface named in the
                // address, which a phone's browser cannot take.
                if (ip.protocol() == QAbstractSocket::IPv6Protocol && ip.isLinkLocal())
                    continue;
                RemoteAddress address;
                address.text = QHostAddress(ip.toString()).toString();
                address.interfaceName = each.humanReadableName();
                address.local = isLocalNetwork(ip);
                address.loopback = ip.isLoopback();
                result << address;
            }
        }
        // The local network first, the computer itself last.
        std::stable_sort(result.begin(), result.end(),
                         [](const RemoteAddress& a, const RemoteAddress& b) {
                             // Loopback is asked first, because isLocalNetwork() counts it as
                             // local as well. The stable sort keeps the system's order within a
                             // rank.
                             const auto rank = [](const RemoteAddress& x) {
                                 return x.loopback ? 2 : x.local ? 0 : 1;
                             };
                             return rank(a) < rank(b);
                         });
        return result;
    }

    QImage qrCode(const QString& text, int module) override
    {
        const QByteArray bytes = text.toUtf8();
        // Version 0 lets the library choose the smallest code that holds the text. It returns null
        // when encoding fails, and the caller then gets a null image.
        QRcode* code = QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M);
        if (!code)
            return {};
        // The QR standard asks for a light border of four modules, which scanners need to find the
        // code.
        constexpr int quietZone = 4;
        // A code 25 modules wide drawn at 4 pixels per module gives (25 + 8) × 4 = 132 pixels.
        const int side = (code->width + 2 * quietZone) * module;
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The block around it ends the painter before the image is returned.
            QPainter painter(&image);
            for (int y = 0; y < code->width; ++y) {
                for (int x = 0; x < code->width; ++x) {
                    // The modules lie row by row, one byte each, and only the lowest bit says
                    // whether a module is dark.
                    if (code->data[y * code->width + x] & 1)
                        painter.fillRect((x + quietZone) * module, (y + quietZone) * module, module,
                                         module, Qt::black);
                }
            }
        }
        // The library allocated the code, so it has to be released by the library's own function.
        QRcode_free(code);
        return image;
    }
};

} // namespace

RemoteFactory& remoteHttpFactory()
{
    // Built on the first call and kept until the program ends; callers share it and must not
    // delete it.
    static HttpRemoteFactory factory;
    return factory;
}

QByteArray remotePage()
{
    QFile file(QStringLiteral(":/remote/remote_page.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The texts are translated anew for each request. The placeholders in "slideOf" are not filled
    // in here but sent to the page as they stand.
    QJsonObject texts{
        {QStringLiteral("title"), RemotePage::tr("Fernbedienung")},
        {QStringLiteral("next"), RemotePage::tr("Weiter")},
        {QStringLiteral("previous"), RemotePage::tr("Zurück")},
        {QStringLiteral("black"), RemotePage::tr("Schwarz")},
        {QStringLiteral("end"), RemotePage::tr("Ende")},
        {QStringLiteral("current"), RemotePage::tr("Jetzt")},
        {QStringLiteral("nextSlide"), RemotePage::tr("Als Nächstes")},
        {QStringLiteral("lastSlide"), RemotePage::tr("Das letzte Dia")},
        {QStringLiteral("slideOf"), RemotePage::tr("Dia %1 von %2")},
        {QStringLiteral("elapsed"), RemotePage::tr("Seit Beginn")},
        {QStringLiteral("left"), RemotePage::tr("Noch")},
        {QStringLiteral("noNotes"), RemotePage::tr("Keine Notizen")},
        {QStringLiteral("connecting"), RemotePage::tr("Verbinde …")},
        {QStringLiteral("waiting"), RemotePage::tr("Die Vorführung hat noch nicht begonnen.")},
        {QStringLiteral("ended"), RemotePage::tr("Die Vorführung ist zu Ende.")},
        {QStringLiteral("blackNow"), RemotePage::tr("Der Bildschirm ist schwarz.")},
        {QStringLiteral("disconnected"), RemotePage::tr("Die Verbindung ist getrennt.")},
        {QStringLiteral("busy"), RemotePage::tr("Ein anderes Telefon ist schon verbunden.")},
    };
    // "<" written as an escape, so no text can end the script element.
    QByteArray json = QJsonDocument(texts).toJson(QJsonDocument::Compact);
    // In JSON this character occurs only inside strings, where the escape reads back as the same
    // character.
    json.replace("<", "\\u003c");
    QByteArray page = file.readAll();
    page.replace("/*TEXTS*/", json);
    return page;
}
