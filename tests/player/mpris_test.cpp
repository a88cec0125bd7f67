// The player as a media player on the session bus, driven by another
// program (gdbus) as media keys and desktop widgets drive it. CTest runs it
// inside a session bus of its own (dbus-run-session).
#include "player/mpris_service.h"
#include "player/playback_controller.h"
#include "player_stage.h"
#include "window_controls.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString service = QStringLiteral("org.mpris.MediaPlayer2.kormel");

// gdbus's answer; the event loop runs meanwhile, since it is the player in
// this very process that answers.
QString gdbus(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("gdbus"),
                  QStringList{QStringLiteral("call"), QStringLiteral("--session")} + arguments);
    // The text is returned as if it were gdbus's answer, so the caller's comparison fails and
    // shows it.
    if (!process.waitForStarted())
        return QStringLiteral("gdbus fehlt: scripts/install-deps ausführen");
    const QDeadlineTimer deadline(20000);
    // Waiting with waitForFinished() would block the event loop, the player could not answer, and
    // gdbus would wait in vain. The deadline of 20 seconds keeps a lost answer from hanging the
    // test.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(5);
    // Errors come on the second channel; joined to the answer, they show up in the failed
    // comparison. Trimming takes off gdbus's final line break.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
        .trimmed();
}

// A method without a result is answered with the empty tuple, "()", which is what the tests
// compare with.
QString callPlayer(const QString& method)
{
    return gdbus({QStringLiteral("--dest"), service, QStringLiteral("--object-path"),
                  QStringLiteral("/org/mpris/MediaPlayer2"), QStringLiteral("--method"),
                  QStringLiteral("org.mpris.MediaPlayer2.Player.") + method});
}

// Get answers with a variant, which gdbus prints in angle brackets inside a tuple of one:
// (<'Paused'>,).
QString busProperty(const QString& interface, const QString& name)
{
    return gdbus({QStringLiteral("--dest"), service, QStringLiteral("--object-path"),
                  QStringLiteral("/org/mpris/MediaPlayer2"), QStringLiteral("--method"),
                  QStringLiteral("org.freedesktop.DBus.Properties.Get"), interface, name});
}

QString playerProperty(const QString& name)
{
    return busProperty(QStringLiteral("org.mpris.MediaPlayer2.Player"), name);
}

// The question goes to the bus itself and not to the player, so it is answered even while no
// player is there.
QString nameHasOwner()
{
    return gdbus({QStringLiteral("--dest"), QStringLiteral("org.freedesktop.DBus"),
                  QStringLiteral("--object-path"), QStringLiteral("/org/freedesktop/DBus"),
                  QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                  service});
}

} // namespace

// The receiving slot is public because Qt Test takes private slots for test functions.
class MprisTest : public QObject
{
    Q_OBJECT

public slots:
    // What a desktop widget hears.
    void propertiesChanged(const QDBusMessage& message) { m_changes << message; }

private:
    // Filled whenever the listener connection delivers a signal and not cleared in between, so a
    // test looks at the last entry.
    QList<QDBusMessage> m_changes;

private slots:
    void initTestCase()
    {
        // Failing here stops the run with a clear reason, before the tests ask a bus that is not
        // there.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QFAIL("run inside dbus-run-session, as CTest does");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    // Next, Previous, PlayPause and Stop reach the show; the status and the
    // metadata follow it, and the name is given up when the show ends.
    void mediaKeysStepTheShow()
    {
        Stage stage;
        StageSlide slide;
        slide.picture = stage.picture(QStringLiteral("see.png"), Qt::blue);
        slide.name = QStringLiteral("see.png");
        slide.text = QStringLiteral("Am See\nzweite Zeile");
        slide.duration = 2500;
        stage.put(1, slide);
        // The same variable is filled again, so what is not set anew carries over: slides 2 and 3
        // keep the 2500 ms but have no text.
        slide.picture = stage.picture(QStringLiteral("berg.png"), Qt::green);
        slide.name = QStringLiteral("berg.png");
        slide.text.clear();
        stage.put(2, slide);
        stage.put(3, slide);
        stage.document().DiaCount = 3;

        // A connection of its own, apart from sessionBus(), receives the signals over the bus as
        // another program would.
        QDBusConnection listener =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("widget"));
        // The empty service name accepts any sender, so the listener can be connected before a
        // player has taken its name.
        QVERIFY(listener.connect(QString(), QStringLiteral("/org/mpris/MediaPlayer2"),
                                 QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"), this,
                                 SLOT(propertiesChanged(QDBusMessage))));

        QCOMPARE(nameHasOwner(), QStringLiteral("(false,)"));
        // The pointer turns null if closing deletes the window, which the check after Stop allows
        // for.
        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(nameHasOwner(), QStringLiteral("(true,)"));
        QCOMPARE(busProperty(QStringLiteral("org.mpris.MediaPlayer2"), QStringLiteral("Identity")),
                 QStringLiteral("(<'Kormel'>,)"));
        // A show that is stepped by hand counts as paused, not as stopped.
        QCOMPARE(playerProperty(QStringLiteral("PlaybackStatus")), QStringLiteral("(<'Paused'>,)"));
        QString metadata = playerProperty(QStringLiteral("Metadata"));
        QVERIFY2(metadata.contains(u"'xesam:trackNumber': <1>"), qPrintable(metadata));
        // The caption's first line alone is the title; "zweite Zeile" is left out.
        QVERIFY2(metadata.contains(u"'xesam:title': <'Am See'>"), qPrintable(metadata));
        // MPRIS counts in microseconds: 2500 ms × 1000 = 2500000.
        QVERIFY2(metadata.contains(u"'mpris:length': <int64 2500000>"), qPrintable(metadata));
        QVERIFY2(metadata.contains(u"see.png'"), qPrintable(metadata)); // the cover
        QCOMPARE(playerProperty(QStringLiteral("CanGoPrevious")), QStringLiteral("(<false>,)"));

        QCOMPARE(callPlayer(QStringLiteral("Next")), QStringLiteral("()"));
        // No waiting is needed: gdbus returns after the player has answered, and the step is done
        // by then.
        QCOMPARE(player->slideNumber(), 2.0);
        metadata = playerProperty(QStringLiteral("Metadata"));
        QVERIFY2(metadata.contains(u"'xesam:trackNumber': <2>"), qPrintable(metadata));
        // A slide without a caption is named by its picture.
        QVERIFY2(metadata.contains(u"'xesam:title': <'berg.png'>"), qPrintable(metadata));
        // The signal reaches the listener on its own connection, perhaps later than the reply to
        // Next, so this waits for it.
        QTRY_VERIFY(!m_changes.isEmpty());
        const QDBusMessage change = m_changes.last();
        // The first argument of PropertiesChanged names the interface whose properties changed.
        QCOMPARE(change.arguments().value(0).toString(),
                 QStringLiteral("org.mpris.MediaPlayer2.Player"));

        // The show now runs by itself with 2500 ms for slide 2. Pause has to arrive within that
        // time, or the show would step to slide 3 and Previous would end on slide 2 instead of 1.
        QCOMPARE(callPlayer(QStringLiteral("PlayPause")), QStringLiteral("()"));
        QVERIFY(player->controller().isAutomatic());
        QVERIFY(control<QPushButton>(player, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(playerProperty(QStringLiteral("PlaybackStatus")),
                 QStringLiteral("(<'Playing'>,)"));
        QCOMPARE(callPlayer(QStringLiteral("Pause")), QStringLiteral("()"));
        QVERIFY(!player->controller().isAutomatic());

        QCOMPARE(callPlayer(QStringLiteral("Previous")), QStringLiteral("()"));
        QCOMPARE(player->slideNumber(), 1.0);

        QCOMPARE(callPlayer(QStringLiteral("Stop")), QStringLiteral("()"));
        // The window may close only after Stop has been answered, and it may be hidden or deleted;
        // either will do.
        QTRY_VERIFY(!player || !player->isVisible());
        QCOMPARE(nameHasOwner(), QStringLiteral("(false,)"));
        QVERIFY(!stage.program.form3());
    }

    // Closing the player any other way gives the name up too, and the next
    // show takes it again.
    void closingThePlayerLeavesTheBus()
    {
        Stage stage;
        StageSlide slide;
        slide.picture = stage.picture(QStringLiteral("see.png"), Qt::blue);
        stage.put(1, slide);
        stage.document().DiaCount = 1;
        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(nameHasOwner(), QStringLiteral("(true,)"));
        // Unlike Stop above, this closes the show through the window's own button, without a call
        // over the bus.
        control<QPushButton>(player, QStringLiteral("Command3"))->click();
        QCOMPARE(nameHasOwner(), QStringLiteral("(false,)"));
        // Opening again shows that the name was really released and that a second player in the
        // same process can register it.
        player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(nameHasOwner(), QStringLiteral("(true,)"));
    }
};

QTEST_MAIN(MprisTest)
#include "mpris_test.moc"
