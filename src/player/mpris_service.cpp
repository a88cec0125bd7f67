/*
 * Puts the running show on the session bus as a media player. Two adaptors hold the D-Bus side and
 * forward to MprisService, which reads the playback state from the controller and the slide data
 * from the session, and hands commands to the controller. In the other direction the controller's
 * signals are turned into PropertiesChanged messages by announce(). A non-empty m_serviceName
 * marks the time on the bus: the constructor connects the signals only after a name was taken, and
 * withdraw() clears it.
 */
#include "mpris_service.h"

#include "document/show_session.h"
#include "playback_controller.h"
#include "render/photo_facts.h"
#include "render/picture_source.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileInfo>
#include <QUrl>

namespace {

// Sent as the first argument of PropertiesChanged, so it must equal the interface name in
// PlayerAdaptor's class info; otherwise listeners would assign the changes to another interface.
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// org.mpris.MediaPlayer2: who the player is.
class RootAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)

public:
    // The service is the parent, so Qt deletes the adaptor with it and finds the adaptor among its
    // children when the object is exported.
    explicit RootAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), m_service(service)
    {}
    // Quitting belongs to the editor; the show ends by Stop.
    bool canQuit() const { return false; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Kormel"); }
    QString desktopEntry() const { return QStringLiteral("kormel"); }
    QStringList none() const { return {}; }

public slots:
    void Raise() { m_service->raise(); }
    void Quit() {}

private:
    MprisService* m_service;
};

// org.mpris.MediaPlayer2.Player: the show as a playlist that plays by itself
// in automatic mode.
class PlayerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ one WRITE ignore)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ one WRITE ignore)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ one)
    Q_PROPERTY(double MaximumRate READ one)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canStep)
    Q_PROPERTY(bool CanPause READ canStep)
    Q_PROPERTY(bool CanSeek READ no)
    // The interface keeps this one fixed for the life of the player.
    Q_PROPERTY(bool CanControl READ yes)

public:
    explicit PlayerAdaptor(MprisService* service)
        : QDBusAbstractAdaptor(service), m_service(service)
    {}
    QString playbackStatus() const { return m_service->playbackStatus(); }
    QVariantMap metadata() const { return m_service->metadata(); }
    double one() const { return 1.0; }
    // A slide show has neither speed nor loudness of its own to set.
    void ignore(double) {}
    // Constant, in keeping with CanSeek being false and with the empty Seek and SetPosition slots.
    qlonglong position() const { return 0; }
    bool no() const { return false; }
    bool yes() const { return true; }
    bool canGoNext() const { return m_service->canGoNext(); }
    bool canGoPrevious() const { return m_service->canGoPrevious(); }
    bool canStep() const { return m_service->canStep(); }

public slots:
    void Next() { m_service->next(); }
    void Previous() { m_service->previous(); }
    void Pause() { m_service->pause(); }
    void PlayPause() { m_service->playPause(); }
    void Stop() { m_service->stop(); }
    void Play() { m_service->play(); }
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}

signals:
    void Seeked(qlonglong position);

private:
    MprisService* m_service;
};

} // namespace

MprisService::MprisService(PlaybackController& controller, const ShowSession& session,
                           QObject* parent)
    : QObject(parent), m_controller(controller), m_session(session),
      m_bus(QDBusConnection::sessionBus())
{
    // Both adaptors must exist before registerObject(), which by default exports the adaptors of
    // the object rather than its own slots. They are children of this object and need no delete.
    new RootAdaptor(this);
    new PlayerAdaptor(this);
    // Returning here, or at the next failure, leaves the service name empty and the controller's
    // signals unconnected, so nothing is announced and withdraw() has nothing to undo.
    if (!m_bus.isConnected())
        return;
    // The object goes up before the name, so a client that reacts to the name appearing already
    // finds something at the path.
    if (!m_bus.registerObject(QLatin1String(objectPath), this))
        return;
    // A second Kormel playing at the same time gets a name of its own, as
    // the interface asks of players that run more than once.
    const QString base = QLatin1String(serviceBaseName);
    // Process 4711, for example, would ask for org.mpris.MediaPlayer2.kormel.instance4711.
    const QString instance =
        base + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    // The plain name is tried first, and the loop stops at the first one granted, so one process
    // holds a single name.
    for (const QString& name : {base, instance}) {
        if (m_bus.registerService(name)) {
            m_serviceName = name;
            break;
        }
    }
    // With neither name granted, the object is taken down again, because withdraw() would skip it
    // while the name is empty.
    if (m_serviceName.isEmpty()) {
        m_bus.unregisterObject(QLatin1String(objectPath));
        return;
    }
    // A step changes more than the metadata: going from slide 1 to slide 2 also turns
    // CanGoPrevious from false to true.
    connect(&m_controller, &PlaybackController::positionChanged, this, [this] {
        announce({QStringLiteral("Metadata"), QStringLiteral("CanGoNext"),
                  QStringLiteral("CanGoPrevious")});
    });
    connect(&m_controller, &PlaybackController::modeChanged, this,
            [this] { announce({QStringLiteral("PlaybackStatus")}); });
    // The show has ended when the player closes: from then on nothing is
    // there to control.
    connect(&m_controller, &PlaybackController::ended, this, [this] {
        // The controller sets its ended flag before it emits the signal, so these values are read
        // as "Stopped" and false. They must go out before withdraw() gives up the name and the
        // object.
        announce({QStringLiteral("PlaybackStatus"), QStringLiteral("CanGoNext"),
                  QStringLiteral("CanGoPrevious"), QStringLiteral("CanPlay"),
                  QStringLiteral("CanPause")});
        withdraw();
    });
}

MprisService::~MprisService()
{
    // Does nothing if the show has already ended, since the name was cleared then.
    withdraw();
}

void MprisService::withdraw()
{
    if (m_serviceName.isEmpty())
        return;
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(QLatin1String(objectPath));
    m_serviceName.clear();
}

QString MprisService::playbackStatus() const
{
    // Asked first because ending leaves the automatic flag as it was; a show that ended in
    // automatic mode would otherwise still report "Playing".
    if (m_controller.hasEnded())
        return QStringLiteral("Stopped");
    return m_controller.isAutomatic() ? QStringLiteral("Playing") : QStringLiteral("Paused");
}

QVariantMap MprisService::metadata() const
{
    // No slot leaves both records null, which leads to the same NoTrack answer as an unoccupied
    // slide. That path is the one MPRIS reserves for having no current track.
    const auto slot = m_controller.slot();
    const Document& document = m_session.document();
    const DiaRecord* dia = slot ? document.Dias(*slot) : nullptr;
    const DiaTextRecord* caption = slot ? document.DiaTexts(*slot) : nullptr;
    if (!dia || !caption || !dia->isOccupied()) {
        return {
            {QStringLiteral("mpris:trackid"),
             QVariant::fromValue(QDBusObjectPath("/org/mpris/MediaPlayer2/TrackList/NoTrack"))}};
    }
    QVariantMap data;
    // The id is built from the slot number, so clients can tell one slide from the next: slot 3
    // becomes /de/kormel/Slide/3.
    data.insert(
        QStringLiteral("mpris:trackid"),
        QVariant::fromValue(QDBusObjectPath(QStringLiteral("/de/kormel/Slide/%1").arg(*slot))));
    data.insert(QStringLiteral("xesam:trackNumber"), int(*slot));
    // A title has a single line, so just the caption's first line is used. If that line is blank,
    // the picture's file name takes its place, even when later lines have text.
    const QString line = shownCaptionText(caption->Text, *dia, m_session.showFolder())
                             .section(u'\n', 0, 0)
                             .trimmed();
    data.insert(QStringLiteral("xesam:title"),
                line.isEmpty() ? QFileInfo(dia->PicturePath).fileName() : line);
    const QString show = m_session.fileName();
    if (!show.isEmpty())
        data.insert(QStringLiteral("xesam:album"), QFileInfo(show).completeBaseName());
    // MPRIS expects microseconds, hence the factor: a Duration of 5000 is sent as 5000000. The
    // cast comes first so that the product is formed in 64 bits. A value below 1 leaves the length
    // out.
    if (dia->Duration >= 1)
        data.insert(QStringLiteral("mpris:length"), qlonglong(dia->Duration) * 1000);
    // The slide's picture as the cover a desktop widget shows.
    QString picture = dia->PicturePath;
    // The stored path wins while it names a file; otherwise the picture is sought through the show
    // folder. An empty result leaves out the cover.
    if (!QFileInfo(picture).isFile())
        picture = PictureSource::besideShow(*dia, m_session.showFolder());
    // The path is made absolute because the client reading the URL does not share this process's
    // working folder.
    if (!picture.isEmpty())
        data.insert(QStringLiteral("mpris:artUrl"),
                    QUrl::fromLocalFile(QFileInfo(picture).absoluteFilePath()).toString());
    return data;
}

bool MprisService::canStep() const
{
    return !m_controller.hasEnded();
}

// Past the last slide the show ends, as ">>" ends it.
bool MprisService::canGoNext() const
{
    return canStep();
}

bool MprisService::canGoPrevious() const
{
    // The bound matches the controller's previous(), which does not count down from slide 1.
    return canStep() && m_controller.slideNumber() > 1;
}

void MprisService::next()
{
    m_controller.next();
}

void MprisService::previous()
{
    m_controller.previous();
}

void MprisService::play()
{
    // The controller ignores a mode it already has, so a repeated Play neither restarts the
    // countdown nor sends another announcement.
    m_controller.setAutomatic(true);
}

void MprisService::pause()
{
    m_controller.setAutomatic(false);
}

void MprisService::playPause()
{
    m_controller.setAutomatic(!m_controller.isAutomatic());
}

void MprisService::stop()
{
    // The controller's ended signal leads back to the constructor's handler, which announces the
    // stop and leaves the bus.
    m_controller.end();
}

void MprisService::raise()
{
    // A Raise from the bus is dropped silently while no callback is set.
    if (onRaise)
        onRaise();
}

void MprisService::announce(const QStringList& properties)
{
    // Values are read now, not when the change happened, so callers must announce after the state
    // has changed. A name without a branch below is skipped without notice; a new property needs
    // its own branch.
    QVariantMap changed;
    for (const QString& name : properties) {
        if (name == u"Metadata")
            changed.insert(name, metadata());
        else if (name == u"PlaybackStatus")
            changed.insert(name, playbackStatus());
        else if (name == u"CanGoNext")
            changed.insert(name, canGoNext());
        else if (name == u"CanGoPrevious")
            changed.insert(name, canGoPrevious());
        else if (name == u"CanPlay" || name == u"CanPause")
            changed.insert(name, canStep());
    }
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(objectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the new values and the list of invalidated names, which
    // stays empty because the values are sent along. The message is built by hand since Qt's
    // adaptors do not send it when a property changes.
    signal << playerInterface << changed << QStringList();
    m_bus.send(signal);
}

#include "mpris_service.moc"
