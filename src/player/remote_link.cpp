/*
 * Carries commands from the phones to the PlaybackController and pushes the show's state back to
 * them as JSON. Signals from the session and the controller, a change in the number of phones and
 * a one-second timer all end in sendState(), which does nothing unless the server runs; so
 * follow() may come before or after start(). The server object is made at the first successful
 * factory lookup and outlives stop(), so a later start() reuses it with its callbacks.
 */
#include "remote_link.h"

#include "document/document.h"
#include "document/show.h"
#include "document/show_session.h"
#include "platform/platform.h"
#include "playback_controller.h"
#include "render/picture_source.h"
#include "render/slide_look.h"
#include "render/timeline.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

RemoteLink::RemoteLink(const ShowSession& session, Platform& platform, QObject* parent)
    : QObject(parent), m_session(session), m_platform(platform), m_clock(new QTimer(this))
{
    // The times move on the phone once a second.
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &RemoteLink::sendState);
    // The version goes up before the state is sent, so the phones hear the new number in the same
    // message that tells of the change.
    const auto forgetPictures = [this] {
        m_pictures.clear();
        ++m_pictureVersion;
        sendState();
    };
    connect(&session, &ShowSession::slidesChanged, this, forgetPictures);
    connect(&session, &ShowSession::showReplaced, this, forgetPictures);
}

RemoteLink::~RemoteLink() = default;

QString RemoteLink::start(const QStringList& addresses, quint16 port, int mostPhones)
{
    // When no factory is found nothing is kept, so the next start() looks for one again.
    if (!m_server) {
        QString problem;
        RemoteFactory* factory = remoteFactory(&problem);
        if (!factory)
            return problem;
        m_server = factory->createServer();
        m_server->onCommand = [this](RemoteCommand command) { carryOut(command); };
        m_server->onPhonesChanged = [this](int phones) {
            sendState();
            emit phonesChanged(phones);
        };
        m_server->pictureOf = [this](int slideNumber) { return pictureOf(slideNumber); };
    }
    m_server->setMostPhones(std::max(1, mostPhones));
    const QString problem = m_server->start(addresses, port);
    if (!problem.isEmpty())
        return problem;
    // Must follow a successful start, since sendState() drops everything before that; the state is
    // then set without waiting for the clock's first second.
    sendState();
    m_clock->start();
    emit runningChanged(true);
    return {};
}

void RemoteLink::stop()
{
    // The clock stops in any case, but the signals go out only if the server was running, so a
    // second stop() is silent.
    m_clock->stop();
    if (!m_server || !m_server->isRunning())
        return;
    m_server->stop();
    emit runningChanged(false);
    emit phonesChanged(0);
}

bool RemoteLink::isRunning() const
{
    return m_server && m_server->isRunning();
}

QStringList RemoteLink::pageAddresses() const
{
    return isRunning() ? m_server->pageAddresses() : QStringList();
}

int RemoteLink::phoneCount() const
{
    return isRunning() ? m_server->phoneCount() : 0;
}

void RemoteLink::follow(PlaybackController* controller)
{
    // Without this, a show followed earlier would go on restarting m_sinceSlide, and following the
    // same one twice would connect it twice. The QPointer is null once the controller is deleted.
    if (m_controller)
        m_controller->disconnect(this);
    m_controller = controller;
    if (controller) {
        m_sinceStart.start();
        m_sinceSlide.start();
        connect(controller, &PlaybackController::positionChanged, this, [this] {
            // Restarted before the state is built, so the new slide's time left doesn't lose the
            // time spent on the one before.
            m_sinceSlide.start();
            sendState();
        });
        for (auto signal : {&PlaybackController::blackChanged, &PlaybackController::modeChanged})
            connect(controller, signal, this, &RemoteLink::sendState);
        connect(controller, &PlaybackController::ended, this, &RemoteLink::sendState);
    }
    sendState();
}

void RemoteLink::carryOut(RemoteCommand command)
{
    PlaybackController* controller = m_controller;
    if (!controller || controller->hasEnded())
        return;
    switch (command) {
    case RemoteCommand::Next:
        controller->next();
        break;
    case RemoteCommand::Previous:
        controller->previous();
        break;
    case RemoteCommand::Black:
        controller->setBlack(!controller->isBlack());
        break;
    case RemoteCommand::End:
        controller->end();
        break;
    }
}

namespace {
std::optional<int> wholeSlide(double slideNumber)
{
    // Checked before the conversion, because turning NaN or a number too large for int into one is
    // undefined. The limits apply to the unrounded number: 0.7 gives no slide, while 3.4 gives 3.
    if (!std::isfinite(slideNumber) || slideNumber < 1 || slideNumber > Show::Capacity)
        return std::nullopt;
    return int(std::nearbyint(slideNumber));
}
} // namespace

QByteArray RemoteLink::state() const
{
    QJsonObject state;
    const Show& show = m_session.show();
    state.insert(QStringLiteral("count"), show.count());
    state.insert(QStringLiteral("version"), m_pictureVersion);
    const PlaybackController* controller = m_controller;
    // 0 stands for no usable slide; the fields from "slide" to "leftMs" are then left out of the
    // object.
    const int slide = controller ? wholeSlide(controller->slideNumber()).value_or(0) : 0;
    state.insert(QStringLiteral("playing"), controller != nullptr && !controller->hasEnded());
    state.insert(QStringLiteral("ended"), controller != nullptr && controller->hasEnded());
    if (controller && slide > 0) {
        state.insert(QStringLiteral("slide"), slide);
        state.insert(QStringLiteral("black"), controller->isBlack());
        state.insert(QStringLiteral("automatic"), controller->isAutomatic());
        if (const Slide* shown = show.slide(slide))
            state.insert(QStringLiteral("notes"), shown->extra(QStringLiteral("notes")).toString());
        state.insert(QStringLiteral("next"), show.slide(slide + 1) ? slide + 1 : 0);

        // The time left by the timeline: the rest of this slide's time and
        // the whole time of every slide after it.
        std::vector<TimelineSlide> slides;
        for (const Slide& each : show.slides())
            slides.push_back({each.dia().Duration, each.dia().Effect});
        const Timeline timeline(slides);
        qint64 left = 0;
        if (slide <= timeline.count()) {
            // The timeline counts from 0, slides from 1. With a total of 20000 ms, slide 2
            // starting at 5000 and 3000 ms gone on it, 12000 are left. A slide held longer than
            // all the remaining time stays at 0.
            const qint64 fromSlide = timeline.totalMs() - timeline.startMs(slide - 1);
            left = std::max<qint64>(0, fromSlide - m_sinceSlide.elapsed());
        }
        state.insert(QStringLiteral("elapsedMs"), double(m_sinceStart.elapsed()));
        state.insert(QStringLiteral("leftMs"), double(left));
    }
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

void RemoteLink::sendState()
{
    if (isRunning())
        m_server->setState(state());
}

// The slide composed on the show's screen, painted small, with its picture
// decoded at the small size only.
QByteArray RemoteLink::pictureOf(int slideNumber)
{
    if (const auto kept = m_pictures.constFind(slideNumber); kept != m_pictures.cend())
        return *kept;
    const Show& show = m_session.show();
    const Slide* slide = show.slide(slideNumber);
    if (!slide)
        return {};
    const QSize screen = show.screen().isValid() ? show.screen() : QSize(1024, 768);
    // Fits the screen into a square, so pictureWidth bounds the longer side: 1024x768 becomes
    // 480x360, and 768x1024 becomes 360x480.
    const QSize small = screen.scaled(pictureWidth, pictureWidth, Qt::KeepAspectRatio);
    QImage page(small, QImage::Format_RGB32);
    page.fill(Qt::black);
    // The look is laid out in full screen coordinates; the painter's scale below shrinks it, 480 /
    // 1024 = 0.46875 for a 1024 wide screen.
    const SlideLook look =
        composeSlideLook(startingSlideLook(screen), slide->dia(), slide->caption(), &page);
    const double scale = double(small.width()) / screen.width();
    // At least 1x1, since a very thin picture could otherwise round to a side of 0.
    const QSize pictureSize =
        (QSizeF(look.pictureRect.size()) * scale).toSize().expandedTo(QSize(1, 1));
    std::optional<LoadedPicture> picture =
        m_platform.loadPicture(slide->picturePath(), pictureSize);
    // The stored path failed, so the picture is looked for beside the show, or in the current
    // folder when the show has none. If that fails too, the slide is painted with a null image.
    if (!picture) {
        QString folder = m_session.showFolder();
        if (folder.isEmpty())
            folder = QStringLiteral(".");
        picture =
            m_platform.loadPicture(PictureSource::besideShow(slide->dia(), folder), pictureSize);
    }
    {
        // The block ends the painter before the page is encoded.
        QPainter painter(&page);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        paintSlide(painter, look, picture ? picture->image : QImage());
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPEG", 80);
    // A few slides' worth: the page asks for the one on view and the next.
    if (m_pictures.size() > 8)
        m_pictures.clear();
    // Inserted after the clearing, so the newest picture is always kept. The hash holds nine at
    // most: the tenth empties it and starts again at one.
    m_pictures.insert(slideNumber, jpeg);
    return jpeg;
}
