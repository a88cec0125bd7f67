#include "player_stage.h"
#include "window_controls.h"

#include <QDBusConnection>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

// Stands in for the desktop's screensaver service.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList reasons;
    QList<uint> given;
    QList<uint> released;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        // A call without an application name leaves no reason behind, so the comparison of reasons
        // fails.
        if (!application.isEmpty())
            reasons << reason;
        // Cookies run 100, 101 and so on, counted from the calls recorded since the last clearing.
        given << uint(100 + given.size());
        return given.last();
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

// While the player is open the screen must not blank; it lets go on closing.
class ScreenSaverTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("no dbus-daemon to run a session bus");
        // Without forking, the daemon stays this process's child and can be killed at the end. It
        // prints its address on standard output, where it is read below.
        m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY(m_bus.canReadLine());
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        // The service gets a named connection of its own, apart from the shared session-bus
        // connection.
        QDBusConnection service =
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("service"));
        QVERIFY(service.isConnected());
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_service,
                                       QDBusConnection::ExportAllSlots));
    }
    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished();
    }
    void init()
    {
        // Starts the cookies at 100 again and keeps the counts to one test row.
        m_service.reasons.clear();
        m_service.given.clear();
        m_service.released.clear();
    }

    void heldWhileOpen_data()
    {
        QTest::addColumn<bool>("waitForAnswer");
        QTest::newRow("closed after the service answered") << true;
        QTest::newRow("closed before the service answered") << false;
    }
    void heldWhileOpen()
    {
        QFETCH(bool, waitForAnswer);
        Stage stage;
        StageSlide slide;
        slide.picture = stage.picture(QStringLiteral("a.png"), Qt::red);
        stage.put(1, slide);
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // In the other row the player closes without waiting for the cookie. The release must
        // still follow once the answer arrives.
        if (waitForAnswer) {
            QTRY_COMPARE(m_service.given.size(), 1);
            QCOMPARE(m_service.reasons, QStringList{QStringLiteral("Dia-Show läuft")});
            QVERIFY(m_service.released.isEmpty());
        }
        control<QPushButton>(player, QStringLiteral("Command3"))->click();
        QTRY_COMPARE(m_service.released.size(), 1);
        QCOMPARE(m_service.released, m_service.given);
    }

    void nothingHeldWhenThePlayerClosesAtOnce()
    {
        Stage stage;
        // No player opens, so nothing may have been asked for.
        QVERIFY(!stage.open(QStringLiteral("1"))); // empty show
        // A player that opens afterwards is the first to ask.
        StageSlide slide;
        slide.picture = stage.picture(QStringLiteral("a.png"), Qt::red);
        stage.put(1, slide);
        QVERIFY(stage.open(QStringLiteral("1")));
        QTRY_COMPARE(m_service.given.size(), 1);
        // Cookie 100 is the first one handed out, so the failed opening made no request before
        // this one.
        QCOMPARE(m_service.given, QList<uint>{100});
    }

private:
    QProcess m_bus;
    FakeScreenSaver m_service;
};

QTEST_MAIN(ScreenSaverTest)
#include "screensaver_test.moc"
