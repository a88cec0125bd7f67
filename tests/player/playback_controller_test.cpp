/*
 * Drives a PlaybackController with lists of command words and checks its state and signals,
 * without a window or pictures. For each row of commands_data(), commands() builds a fresh session
 * of three slides, attaches signal spies, starts the controller on the given page, passes the
 * words through command() and compares the outcome. Timer ticks are sent by hand there, which
 * keeps the rows independent of real time; the last test lets the real timer run.
 */
#include "document/show_session.h"
#include "player/playback_controller.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Slides 1 to 3 with display times 1500, 0 and 2500.5 ms; no picture is
// read, the controller only needs to know where slides stand.
void putThreeSlides(ShowSession& session)
{
    // 2500.5 is exact as a float, so rounding meets a true half: to even it gives 2500, while
    // rounding up would give 2501.
    const float durations[] = {1500, 0, 2500.5f};
    for (int slot = 1; slot <= 3; ++slot) {
        // Slots count from 1, the array from 0. Slot 4 stays empty, and reaching it is what ends
        // the show.
        DiaRecord& dia = *session.document().Dias(slot);
        dia.PicturePath = QStringLiteral("/bilder/%1.jpg").arg(slot);
        dia.Duration = durations[slot - 1];
    }
}

// Turns one word of a row into a call; "jump 3" carries its page after the five characters "jump
// ". An unknown word fails the row, but QFAIL returns from this helper alone, so the remaining
// words are still carried out.
void command(PlaybackController& controller, const QString& name)
{
    if (name == u"next")
        controller.next();
    else if (name == u"previous")
        controller.previous();
    else if (name == u"first")
        controller.first();
    else if (name == u"last")
        controller.last();
    else if (name.startsWith(u"jump "))
        controller.jumpTo(name.mid(5).toDouble());
    else if (name == u"tick")
        controller.tick();
    else if (name == u"auto")
        controller.setAutomatic(true);
    else if (name == u"manual")
        controller.setAutomatic(false);
    else if (name == u"black")
        controller.perform(PlayerAction::Black);
    else if (name == u"unblack")
        controller.perform(PlayerAction::Unblack);
    else if (name == u"toggle")
        controller.perform(PlayerAction::ToggleMode);
    else if (name == u"end")
        controller.perform(PlayerAction::End);
    else
        QFAIL(qPrintable(QStringLiteral("unknown command ") + name));
}
} // namespace

class PlaybackControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void commands_data()
    {
        QTest::addColumn<double>("page");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<double>("slide");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("black");
        QTest::addColumn<int>("shown"); // positionChanged, the start included

        using L = QStringList;
        QTest::newRow("start") << 2.0 << L{} << false << 2.0 << false << 0 << false << 1;
        // The slide number keeps the page asked for, 4, but no position is announced, so views are
        // not told to show an empty slot.
        QTest::newRow("start on an empty slot ends")
            << 4.0 << L{} << true << 4.0 << false << 0 << false << 0;
        QTest::newRow("start on page 0 ends")
            << 0.0 << L{} << true << 0.0 << false << 0 << false << 0;
        QTest::newRow("next") << 1.0 << L{"next"} << false << 2.0 << false << 0 << false << 2;
        // The number moves on to 4 although nothing is shown there; the single positionChanged is
        // the one from the start.
        QTest::newRow("next past the last slide ends")
            << 3.0 << L{"next"} << true << 4.0 << false << 0 << false << 1;
        QTest::newRow("previous") << 3.0 << L{"previous"} << false << 2.0 << false << 0 << false
                                  << 2;
        // The show does not go below slide 1, yet the position is announced a second time.
        QTest::newRow("previous on slide 1 shows slide 1 again")
            << 1.0 << L{"previous"} << false << 1.0 << false << 0 << false << 2;
        QTest::newRow("jump") << 1.0 << L{"jump 3"} << false << 3.0 << false << 0 << false << 2;
        QTest::newRow("jump to an empty slot ends")
            << 1.0 << L{"jump 7"} << true << 7.0 << false << 0 << false << 1;
        QTest::newRow("first") << 3.0 << L{"first"} << false << 1.0 << false << 0 << false << 2;
        QTest::newRow("last") << 1.0 << L{"last"} << false << 3.0 << false << 0 << false << 2;
        // Going black is no change of position, so the count stays at the one from the start.
        QTest::newRow("black") << 2.0 << L{"black"} << false << 2.0 << false << 0 << true << 1;
        QTest::newRow("black, then back")
            << 2.0 << L{"black", "unblack"} << false << 2.0 << false << 0 << false << 1;
        QTest::newRow("a step keeps the screen black")
            << 1.0 << L{"black", "next"} << false << 2.0 << false << 0 << true << 2;
        QTest::newRow("auto takes the slide's time")
            << 1.0 << L{"auto"} << false << 1.0 << true << 1500 << false << 1;
        // Slide 2 has a display time of 0: the mode is automatic, but the timer stays idle and the
        // show waits for a step by hand.
        QTest::newRow("auto on a slide without time: no ticks")
            << 2.0 << L{"auto"} << false << 2.0 << true << 0 << false << 1;
        QTest::newRow("toggle twice: manual again")
            << 1.0 << L{"toggle", "toggle"} << false << 1.0 << false << 0 << false << 1;
        // Slide 2 has no time of its own, so the 1500 ms of slide 1 go on and the show does not
        // get stuck there.
        QTest::newRow("tick onto a slide without time keeps the interval")
            << 1.0 << L{"auto", "tick"} << false << 2.0 << true << 1500 << false << 2;
        // Shows slides 2, 1, 2 and 3, hence four positions; the tick onto slide 3 takes its 2500.5
        // ms as 2500.
        QTest::newRow("tick takes the next slide's time, halves to even")
            << 2.0 << L{"auto", "previous", "next", "tick"} << false << 3.0 << true << 2500 << false
            << 4;
        // The end stops the timer and sets its interval to 0 but leaves the mode automatic.
        QTest::newRow("tick on the last slide ends")
            << 3.0 << L{"auto", "tick"} << true << 4.0 << true << 0 << false << 1;
        QTest::newRow("manual stops the timer")
            << 1.0 << L{"auto", "manual"} << false << 1.0 << false << 0 << false << 1;
        QTest::newRow("end") << 2.0 << L{"auto", "end"} << true << 2.0 << true << 0 << false << 1;
        // After the end neither the slide, the mode nor the black screen changes, and no further
        // signal is sent.
        QTest::newRow("nothing moves after the end")
            << 2.0 << L{"end", "next", "previous", "last", "black", "auto"} << true << 2.0 << false
            << 0 << false << 1;
    }
    void commands()
    {
        QFETCH(double, page);
        QFETCH(QStringList, commands);
        QFETCH(bool, ended);
        QFETCH(double, slide);
        QFETCH(bool, automatic);
        QFETCH(int, interval);
        QFETCH(bool, black);
        QFETCH(int, shown);
        ShowSession session;
        putThreeSlides(session);
        PlaybackController controller(session);
        // The spies must be attached before start(), which already announces a position or the
        // end.
        QSignalSpy positions(&controller, &PlaybackController::positionChanged);
        QSignalSpy ends(&controller, &PlaybackController::ended);
        QSignalSpy modes(&controller, &PlaybackController::modeChanged);
        QSignalSpy blacks(&controller, &PlaybackController::blackChanged);

        controller.start(page);
        for (const QString& name : commands)
            command(controller, name);

        QCOMPARE(controller.hasEnded(), ended);
        // The end is announced exactly once, even when more commands follow it.
        QCOMPARE(ends.size(), ended ? 1 : 0);
        QCOMPARE(controller.slideNumber(), slide);
        QCOMPARE(controller.isAutomatic(), automatic);
        QCOMPARE(controller.timer()->interval(), interval);
        // An active QTimer with interval 0 would fire on every pass of the event loop, so no
        // display time has to mean a stopped timer.
        QCOMPARE(controller.timer()->isActive(), interval > 0);
        QCOMPARE(controller.isBlack(), black);
        QCOMPARE(positions.size(), shown);
        // Left out for ended shows: after "next" on slide 3 the number is 4, but the last position
        // announced is 3.
        if (shown > 0 && !ended)
            QCOMPARE(positions.last().at(0).toDouble(), slide);
        // Views hear of the mode and the black screen as they change.
        if (!modes.isEmpty())
            QCOMPARE(modes.last().at(0).toBool(), automatic);
        // A show that finishes in manual mode has sent modeChanged only if it was switched back on
        // the way. "auto" after the end therefore has to stay silent.
        QCOMPARE(modes.isEmpty(), !automatic && !commands.contains(QStringLiteral("toggle")) &&
                                      !commands.contains(QStringLiteral("manual")));
        if (!blacks.isEmpty())
            QCOMPARE(blacks.last().at(0).toBool(), black);
        // The same for the black screen: without "unblack", a show that is not black at the finish
        // must not have sent blackChanged.
        QCOMPARE(blacks.isEmpty(), !black && !commands.contains(QStringLiteral("unblack")));
    }

    // The timer ticks the show on and ends it after its last slide.
    void timerPlaysToTheEnd()
    {
        ShowSession session;
        putThreeSlides(session);
        // Short times replace the three different ones, so the whole show takes about 60 ms.
        for (int slot = 1; slot <= 3; ++slot)
            session.document().Dias(slot)->Duration = 20;
        PlaybackController controller(session);
        QSignalSpy positions(&controller, &PlaybackController::positionChanged);
        QSignalSpy ends(&controller, &PlaybackController::ended);
        controller.start(1);
        controller.setAutomatic(true);
        // Runs the event loop the timer needs and returns as soon as the end is announced, or
        // fails after five seconds.
        QVERIFY(ends.wait(5000));
        // The start shows slide 1 and two ticks show slides 2 and 3; the third tick ends the show
        // without a position.
        QCOMPARE(positions.size(), 3);
        QVERIFY(!controller.timer()->isActive());
    }
};

// The controller needs an event loop for its timer but no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(PlaybackControllerTest)
#include "playback_controller_test.moc"
