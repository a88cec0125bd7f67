/*
 * Plays small shows in the player window and checks what a user would see: the slide on view, its
 * background, caption and picture, the transition, the timer and the music. A test fills the slots
 * of a Stage, opens the player through the editor's page box and causes events on its buttons,
 * keys or mouse. A step moves the position at once, but its picture may still be decoding, so
 * tests wait with untilShown before they look at the picture. Closing the show makes form3() null,
 * which is checked before the window is touched again.
 */
#include "platform/picture_view.h"
#include "player/playback_controller.h"
#include "player/show_music.h"
#include "player_stage.h"
#include "render/decode_ahead.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace {
// These two arrays run in parallel: entry i is the colour of slide i + 1 and the number that
// stands for it in the document. Red sits in the lowest byte, so 255 is red, 255 * 256 = 65280 is
// green and 255 * 65536 = 16711680 is blue.
const QColor backColors[] = {Qt::red, Qt::green, Qt::blue};
const QString backNumbers[] = {QStringLiteral("255"), QStringLiteral("65280"),
                               QStringLiteral("16711680")};

// Slides 1 to 3 with their own background and picture; display times 1500,
// 0 and 2500.5 ms.
void putThreeSlides(Stage& stage)
{
    // The values are picked for the timer tests: 0 is a slide without a time of its own, and
    // 2500.5, which a float holds exactly, shows how a half is rounded.
    const float durations[] = {1500, 0, 2500.5f};
    for (int i = 0; i < 3; ++i) {
        StageSlide slide;
        // Picture and background of a slide share one colour, so backColors[slide - 1] is the
        // expected value for both. Change one and the tests that compare both need the other
        // changed too.
        slide.picture = stage.picture(QStringLiteral("slide%1.png").arg(i + 1), backColors[i]);
        slide.back = backNumbers[i];
        slide.duration = durations[i];
        stage.put(i + 1, slide);
    }
}

QColor background(const PlayerWindow* player)
{
    // This is the composed look, not a pixel of the screen, so it already names the new slide
    // while a transition still plays.
    return player->look().background;
}

QColor centreOf(const QImage& image)
{
    // The test pictures carry a blue patch in their top-left corner; the centre lies outside it
    // and has the colour the picture was made with.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A step whose picture is not decoded yet keeps the slide before on view
// until it is: waits for the slide stepped to (or the end of the show).
void untilShown(const QPointer<PlayerWindow>& player)
{
    // Events are handled while this waits, so a finished decode can arrive. A step past the end
    // may delete the window meanwhile; the QPointer then turns null, which counts as done. On a
    // timeout the macro leaves only this helper: the test is marked as failed, but its caller runs
    // on.
    QTRY_VERIFY(!player || player->isShowingPosition());
}

// One event of the player, by name: how a user would cause it.
void act(PlayerWindow* player, const QString& event)
{
    // With the default slide the picture covers 200 to 320 across and 120 to 200 down, and the
    // caption stands close to it. This point is clear of both, so a click here is a click on the
    // page.
    const QPoint onBackground(700, 500);
    // A tick is handed straight to the controller, so the state table need not wait for the timer.
    // Esc is sent to the toggle, because the same key sent to the window itself does not close the
    // show. An unknown word fails the test instead of passing as an event that did nothing.
    if (event == u">>")
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
    else if (event == u"<<")
        control<QPushButton>(player, QStringLiteral("Command1"))->click();
    else if (event == u"X")
        control<QPushButton>(player, QStringLiteral("Command3"))->click();
    else if (event == u"toggle")
        control<QPushButton>(player, QStringLiteral("Check1"))->click();
    else if (event == u"tick")
        player->controller().tick();
    else if (event == u"Esc")
        QTest::keyClick(control<QPushButton>(player, QStringLiteral("Check1")), Qt::Key_Escape);
    else if (event == u"right")
        QTest::mouseClick(player, Qt::RightButton, {}, onBackground);
    else if (event == u"left")
        QTest::mouseClick(player, Qt::LeftButton, {}, onBackground);
    else if (event == u"picture right")
        QTest::mouseClick(player, Qt::RightButton, {}, player->look().pictureRect.center());
    else if (event == u"picture middle")
        QTest::mouseClick(player, Qt::MiddleButton, {}, player->look().pictureRect.center());
    else
        QFAIL(qPrintable(QStringLiteral("unknown event ") + event));
    // Waiting after each event lets the next one start from a slide that is on view, not from one
    // still being decoded.
    untilShown(player);
}
} // namespace

namespace {
// Three slides, each entered by the given word.
void putThreeWithWord(Stage& stage, const QString& word, float duration = 5000)
{
    // The slots must be filled first: a StageSlide has no field for the effect, so the word is
    // written into the records afterwards. The display times of putThreeSlides are replaced as
    // well; the default of 5000 ms is long enough for a transition of full length.
    putThreeSlides(stage);
    for (int slot = 1; slot <= 3; ++slot) {
        stage.program.document().Dias(slot)->Effect = word;
        stage.program.document().Dias(slot)->Duration = duration;
    }
}

// In the key lists of the table: one notch of the wheel.
constexpr int wheelDown = -1;
// Negative values cannot collide with a Qt::Key, so wheel turns and keys can share one list of
// int.
constexpr int wheelUp = -2;

// Sends one wheel event with an angle delta only, as a mouse without pixel deltas does; -120 is
// one notch down and 120 one notch up. sendEvent returns after the window has handled it, so the
// step has been taken by then.
void turnWheel(PlayerWindow* player, int angleY)
{
    const QPointF at(700, 500);
    QWheelEvent wheel(at, player->mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(player, &wheel);
}
} // namespace

// Qt Test calls initTestCase once before all tests, then runs a test once for each row of the
// function with the same name and "_data". Each run builds its own Stage, so documents, counters
// and windows do not carry over from row to row. A column is fetched by name and exact type; a
// column changed in one of the two functions must be changed in the other.
class PlayerTest : public QObject
{
    Q_OBJECT

private slots:
    // The music of this test's own copy, whose signals it can hear.
    void initTestCase() { useBuiltInMusic(&showMusicFactory()); }

    // The word of the slide being entered names what plays; every other
    // word cuts, exactly as before.
    void transitionByWord_data()
    {
        QTest::addColumn<QString>("word");
        // The kind travels as an int, so TransitionKind needs no metatype declaration here.
        QTest::addColumn<int>("kind");
        QTest::newRow("Kein") << "Kein" << int(TransitionKind::Cut);
        QTest::newRow("Überblenden") << "Überblenden" << int(TransitionKind::CrossFade);
        QTest::newRow("Schieben") << "Schieben" << int(TransitionKind::Push);
        QTest::newRow("Wischen") << "Wischen" << int(TransitionKind::Wipe);
        QTest::newRow("Zoom") << "Zoom" << int(TransitionKind::Zoom);
        QTest::newRow("foreign word") << "Dissolve" << int(TransitionKind::Cut);
        QTest::newRow("empty") << "" << int(TransitionKind::Cut);
        QTest::newRow("other letter case") << "kein" << int(TransitionKind::Cut);
    }
    void transitionByWord()
    {
        QFETCH(QString, word);
        QFETCH(int, kind);
        Stage stage;
        putThreeWithWord(stage, word);
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // The first slide has nothing to come from.
        QVERIFY(!player->isInTransition());
        // click() runs the connected handlers before it returns, so the position has moved
        // already; only the picture may still be on its way.
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        QCOMPARE(player->slideNumber(), 2.0);
        QCOMPARE(int(player->transitionKind()), kind);
        // This has to follow soon after the wait: with 5000 ms per slide the transition lasts 800
        // ms, and afterwards every word would look like a cut.
        QCOMPARE(player->isInTransition(), kind != int(TransitionKind::Cut));
        // The new slide is composed at once, whatever plays on the screen.
        QCOMPARE(background(player), backColors[1]);
        if (kind != int(TransitionKind::Cut))
            QTRY_VERIFY(!player->isInTransition());
        // Playing leaves the word in the document as it was, even one the player does not know,
        // such as "Dissolve".
        QCOMPARE(stage.program.document().Dias(2)->Effect, word);
    }

    // 800 ms, or half the entered slide's display time when that is shorter.
    void transitionLength_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<int>("length");
        QTest::newRow("long slide") << 5000.0f << 800;
        // The border between the two rules: half of 1600 is 800, so both give the same length.
        QTest::newRow("exactly twice") << 1600.0f << 800;
        QTest::newRow("short slide: half its time") << 600.0f << 300;
        // Half of 5 is 2.5, and a half goes to the even neighbour, 2; rounding up would give 3.
        QTest::newRow("half goes to even") << 5.0f << 2;
        // A time of 0 means that the slide has none, so it does not shorten the transition to half
        // of nothing.
        QTest::newRow("no display time of its own") << 0.0f << 800;
    }
    void transitionLength()
    {
        QFETCH(float, duration);
        QFETCH(int, length);
        Stage stage;
        putThreeWithWord(stage, QStringLiteral("Zoom"), duration);
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        // Makes sure that a transition was chosen at all, so that the length below is not one left
        // from a cut.
        QCOMPARE(int(player->transitionKind()), int(TransitionKind::Zoom));
        QCOMPARE(player->transitionMs(), length);
    }

    // A step during a transition shows its end at once and goes on: the
    // next transition starts from the slide that was coming in.
    void stepDuringATransition()
    {
        Stage stage;
        putThreeWithWord(stage, QStringLiteral("Überblenden"));
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // The spy must exist before the first step, because the counts below include the end of
        // the first transition.
        QSignalSpy ends(&player->transitionAnimator(), &TransitionAnimator::finished);
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        QVERIFY(player->isInTransition());
        // Proves that the second press really falls into the running transition; had it ended by
        // itself, the count of 1 below would say nothing about the step.
        QVERIFY(player->transitionAnimator().progress() < 1);
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        QCOMPARE(ends.size(), 1); // the first one was finished by the step
        QCOMPARE(player->slideNumber(), 3.0);
        QVERIFY(player->isInTransition());
        QCOMPARE(background(player), backColors[2]);
        // Back during the transition, then past the end: the show closes.
        control<QPushButton>(player, QStringLiteral("Command1"))->click();
        // Checked right after the click, with no events handled between: the step itself ends the
        // running transition and does not leave that to the animation's clock.
        QCOMPARE(ends.size(), 2);
        QCOMPARE(player->slideNumber(), 2.0);
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        // From slide 2 the first press goes to slide 3, the last filled slot, and the second goes
        // past it. Both come without a wait, so closing must also work in the middle of a
        // transition.
        QVERIFY(!stage.program.form3());
    }

    // Keys, remotes and the wheel, on the real window; focus on the toggle
    // as the player opens.
    void keysAndWheel_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<int>>("keys"); // keys, or wheelDown / wheelUp
        QTest::addColumn<bool>("open");
        // A double, because slideNumber() returns one and QCOMPARE wants the same type on both
        // sides. In rows where the show closes, this column and the two after it are fillers that
        // the test does not read.
        QTest::addColumn<double>("slide");
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("automatic");
        using Keys = QList<int>;
        QTest::newRow("Right") << "1" << Keys{Qt::Key_Right} << true << 2.0 << false << false;
        QTest::newRow("Down") << "1" << Keys{Qt::Key_Down} << true << 2.0 << false << false;
        QTest::newRow("Page Down")
            << "1" << Keys{Qt::Key_PageDown} << true << 2.0 << false << false;
        QTest::newRow("Space") << "1" << Keys{Qt::Key_Space} << true << 2.0 << false << false;
        QTest::newRow("Return") << "1" << Keys{Qt::Key_Return} << true << 2.0 << false << false;
        QTest::newRow("N") << "1" << Keys{Qt::Key_N} << true << 2.0 << false << false;
        QTest::newRow("Left") << "2" << Keys{Qt::Key_Left} << true << 1.0 << false << false;
        QTest::newRow("Up") << "2" << Keys{Qt::Key_Up} << true << 1.0 << false << false;
        QTest::newRow("Page Up") << "2" << Keys{Qt::Key_PageUp} << true << 1.0 << false << false;
        QTest::newRow("Backspace")
            << "2" << Keys{Qt::Key_Backspace} << true << 1.0 << false << false;
        QTest::newRow("P") << "3" << Keys{Qt::Key_P} << true << 2.0 << false << false;
        QTest::newRow("Left on slide 1 stays")
            << "1" << Keys{Qt::Key_Left} << true << 1.0 << false << false;
        QTest::newRow("Home") << "3" << Keys{Qt::Key_Home} << true << 1.0 << false << false;
        QTest::newRow("End") << "1" << Keys{Qt::Key_End} << true << 3.0 << false << false;
        QTest::newRow("Right on the last slide closes")
            << "3" << Keys{Qt::Key_Right} << false << 0.0 << false << false;
        QTest::newRow("B blacks") << "2" << Keys{Qt::Key_B} << true << 2.0 << true << false;
        QTest::newRow(". blacks") << "2" << Keys{Qt::Key_Period} << true << 2.0 << true << false;
        // Right only ends the black screen: the show stays on slide 2 instead of going on to 3.
        QTest::newRow("any key brings the slide back, nothing else")
            << "2" << Keys{Qt::Key_B, Qt::Key_Right} << true << 2.0 << false << false;
        // The same Esc closes the show when the slide is visible, as the row "Esc closes" has it;
        // here it is used up by the black screen.
        QTest::newRow("Esc while black only brings it back")
            << "2" << Keys{Qt::Key_B, Qt::Key_Escape} << true << 2.0 << false << false;
        QTest::newRow("A switches to automatic")
            << "1" << Keys{Qt::Key_A} << true << 1.0 << false << true;
        QTest::newRow("A twice: manual again")
            << "1" << Keys{Qt::Key_A, Qt::Key_A} << true << 1.0 << false << false;
        QTest::newRow("Esc closes")
            << "2" << Keys{Qt::Key_Escape} << false << 0.0 << false << false;
        QTest::newRow("a key of no meaning")
            << "2" << Keys{Qt::Key_Q} << true << 2.0 << false << false;
        QTest::newRow("wheel down: next")
            << "1" << Keys{wheelDown} << true << 2.0 << false << false;
        QTest::newRow("wheel up: previous")
            << "2" << Keys{wheelUp} << true << 1.0 << false << false;
    }
    void keysAndWheel()
    {
        QFETCH(QString, page);
        QFETCH(QList<int>, keys);
        QFETCH(bool, open);
        QFETCH(double, slide);
        QFETCH(bool, black);
        QFETCH(bool, automatic);
        Stage stage;
        putThreeSlides(stage);
        // Some rows close the show and may delete the window, so it is held by a QPointer, which
        // turns null when that happens.
        QPointer<PlayerWindow> player = stage.open(page);
        QVERIFY(player);
        // The keys below are sent to the toggle directly. This check ties that to real use: the
        // toggle has the focus after opening, so a user's keys arrive there too.
        QCOMPARE(player->focusWidget(), control<QPushButton>(player, QStringLiteral("Check1")));
        for (int key : keys) {
            if (key == wheelDown)
                turnWheel(player, -120);
            else if (key == wheelUp)
                turnWheel(player, 120);
            else
                QTest::keyClick(control<QPushButton>(player, QStringLiteral("Check1")),
                                Qt::Key(key));
        }
        untilShown(player);
        // Whether the show is open comes first; in a row that closes it, the window must not be
        // asked for anything further.
        QCOMPARE(stage.program.form3() != nullptr, open);
        if (!open)
            return;
        QCOMPARE(player->slideNumber(), slide);
        // Slides count from 1 and the colours from 0, so slide 2 is compared with backColors[1].
        QCOMPARE(background(player), backColors[int(slide) - 1]);
        QCOMPARE(player->isBlack(), black);
        QCOMPARE(control<QPushButton>(player, QStringLiteral("Check1"))->isChecked(), automatic);
    }

    // A burst of steps faster than the pictures decode: it ends on the slide
    // asked for last, shows each slide it passes at most once, and slides
    // passed over before their decode began are never decoded.
    // With one screen "Referentenansicht" changes nothing: the show plays
    // full screen alone, as it always has.
    void presenterViewWithOneScreen()
    {
        Stage stage;
        StageSlide slide;
        slide.picture = stage.picture(QStringLiteral("a.png"), Qt::red);
        stage.put(1, slide);
        stage.document().DiaCount = 1;
        auto* toggle = stage.editor().findChild<QAction*>(QStringLiteral("presenterViewAction"));
        QVERIFY(toggle);
        // trigger() does what choosing the menu entry does, so the check mark is set by the action
        // and not by the test.
        toggle->trigger();
        QVERIFY(toggle->isChecked());
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // The choice stays ticked, yet no presenter window is made while there is only one screen.
        QVERIFY(!stage.program.presenter());
        // The player takes the whole screen from its corner, just as it does without the choice.
        QCOMPARE(player->geometry(), QRect(QPoint(0, 0), stage.platform.screen));
        QVERIFY(player->findChildren<QWidget*>(QStringLiteral("presenterWindow")).isEmpty());
    }

    void burstEndsOnTheLastSlideAsked()
    {
        // Declared before the stage and therefore destroyed after it: a decode still waiting here
        // when the stage is torn down does not find its semaphore gone.
        QSemaphore slideTwoDecodes;
        Stage stage;
        // Eight different colours, one per slot, so the centre pixel alone tells which slide is on
        // view.
        const QColor colours[] = {Qt::red,     Qt::green, Qt::blue,      Qt::yellow,
                                  Qt::magenta, Qt::cyan,  Qt::darkGreen, Qt::gray};
        QStringList paths;
        for (int slot = 1; slot <= 8; ++slot) {
            StageSlide slide;
            slide.picture = stage.picture(QStringLiteral("b%1.png").arg(slot), colours[slot - 1]);
            paths << slide.picture;
            stage.put(slot, slide);
        }
        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // The decode of slide 2, the first one passed over, does not finish
        // until the burst has landed: it is never waited for.
        stage.platform.beforeLoad = [&slideTwoDecodes, held = paths[1]](const QString& path) {
            // Only the decode of slide 2 is held. It waits in its own thread, or the presses below
            // could not go on while it is stuck. The path is copied into the lambda, so the hook
            // does not depend on the list.
            if (path == held)
                slideTwoDecodes.acquire();
        };
        // A failed check returns early from the test; this guard then lets the held decode go
        // before the stage is destroyed, since locals end in reverse order. In a run without
        // failure it adds a second permit, which nobody needs and which does no harm.
        const auto letGo = qScopeGuard([&] { slideTwoDecodes.release(); });
        // Made after opening, so the first showing of slide 1 is not in the list. The signal's
        // first argument is the slide number.
        QSignalSpy shown(player.data(), &PlayerWindow::slideShown);
        // No event is handled between the presses, as when they pile up.
        for (int press = 0; press < 6; ++press)
            control<QPushButton>(player, QStringLiteral("Command2"))->click();
        // Six steps from slide 1 lead to 1 + 6 = 7. The position counts each press at once, though
        // no event was handled and no new picture could be shown yet.
        QCOMPARE(player->slideNumber(), 7.0);
        untilShown(player);
        // Index 6 is the colour of slot 7.
        QCOMPARE(centreOf(player->shownPicture()), colours[6]);
        QCOMPARE(stage.platform.loadsOf(paths[1]), 0); // still being decoded
        slideTwoDecodes.release();
        // How many passed slides come on view depends on timing, so their number is left open.
        // What is fixed: slide 7 is the last one shown and no number appears twice.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.last().at(0).toDouble(), 7.0);
        QList<double> slides;
        for (const QList<QVariant>& signal : shown) {
            QVERIFY2(!slides.contains(signal.at(0).toDouble()), "a slide was shown twice");
            slides << signal.at(0).toDouble();
        }
        // Lets the released decode and any others finish first; counts taken earlier could still
        // grow.
        stage.program.pictures().waitForIdle();
        // At most one, not exactly one: which of the passed slides were decoded depends on how far
        // the decoder had come.
        for (const QString& path : paths)
            QVERIFY(stage.platform.loadsOf(path) <= 1);
        // Slots 4 and 5 lie in the middle of the burst, passed before their decode could begin, so
        // here the count must be exactly 0. The other passed slots get only the looser check
        // above.
        QCOMPARE(stage.platform.loadsOf(paths[3]), 0);
        QCOMPARE(stage.platform.loadsOf(paths[4]), 0);
    }

    // While the show plays, its first and last slides are kept decoded:
    // Home and End show them at once, without a decode.
    void jumpsToTheEndsAreDecodedAhead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("slide");
        // Both rows jump to a slide that is not next to the starting one, from 2 to 6 and from 4
        // to 1. Decoding only the neighbours ahead would therefore not be enough to pass.
        QTest::newRow("End") << "2" << int(Qt::Key_End) << 6.0;
        QTest::newRow("Home") << "4" << int(Qt::Key_Home) << 1.0;
    }
    void jumpsToTheEndsAreDecodedAhead()
    {
        QFETCH(QString, page);
        QFETCH(int, key);
        QFETCH(double, slide);
        Stage stage;
        for (int slot = 1; slot <= 6; ++slot) {
            StageSlide plain;
            // Only the slide jumped to is green, so a green centre cannot come from the slide
            // before.
            plain.picture = stage.picture(QStringLiteral("e%1.png").arg(slot),
                                          slot == int(slide) ? Qt::green : Qt::red);
            stage.put(slot, plain);
        }
        PlayerWindow* player = stage.open(page);
        QVERIFY(player);
        // Events are handled on both sides of the wait: requests made from the event loop have to
        // start before it, and results posted back have to arrive after it. Without this the key
        // press could meet a decode that is still running.
        QCoreApplication::processEvents();
        stage.program.pictures().waitForIdle();
        QCoreApplication::processEvents();
        // Counted only now, when the work after opening is done; any decode caused by the key
        // press would then show as a difference at the end.
        const int loads = stage.platform.pictureLoads;
        QTest::keyClick(control<QPushButton>(player, QStringLiteral("Check1")), Qt::Key(key));
        QCOMPARE(player->slideNumber(), slide);
        // No untilShown here on purpose: it would hide a picture that arrives late.
        QVERIFY(player->isShowingPosition()); // shown within the key press
        QCOMPARE(centreOf(player->shownPicture()), QColor(Qt::green));
        QCOMPARE(stage.platform.pictureLoads, loads);
    }

    // A black screen is black, the buttons too; any key brings the slide
    // and the buttons back, the focus where it was.
    void blackScreenIsBlack()
    {
        Stage stage;
        putThreeSlides(stage);
        PlayerWindow* player = stage.open(QStringLiteral("2"));
        QVERIFY(player);
        QTest::keyClick(control<QPushButton>(player, QStringLiteral("Check1")), Qt::Key_B);
        QVERIFY(player->isBlack());
        // grab() paints the window together with its child widgets, so a button left visible would
        // show up as pixels that are not black.
        const QImage black = player->grab().toImage();
        // A null image has height 0; the loops below would run over nothing and pass.
        QVERIFY(!black.isNull());
        for (int y = 0; y < black.height(); ++y)
            for (int x = 0; x < black.width(); ++x)
                if (black.pixelColor(x, y) != QColor(Qt::black))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is not black").arg(x).arg(y)));

        // Space normally steps on. Here it only ends the black screen, so the show is still on
        // slide 2.
        QTest::keyClick(control<QPushButton>(player, QStringLiteral("Check1")), Qt::Key_Space);
        QVERIFY(!player->isBlack());
        QCOMPARE(player->slideNumber(), 2.0);
        for (QPushButton* button : {control<QPushButton>(player, QStringLiteral("Command1")),
                                    control<QPushButton>(player, QStringLiteral("Command2")),
                                    control<QPushButton>(player, QStringLiteral("Command3")),
                                    control<QPushButton>(player, QStringLiteral("Check1"))})
            QVERIFY(button->isVisible());
        QCOMPARE(player->focusWidget(), control<QPushButton>(player, QStringLiteral("Check1")));
        const QImage shown = player->grab().toImage();
        // A point on the page, away from picture, caption and buttons, so it shows the background
        // of slide 2.
        QCOMPARE(shown.pixelColor(600, 600), backColors[1]);
        // isVisible() alone does not prove that a button is painted, so the pixel in the middle of
        // the forward button has to differ from the background.
        QVERIFY(
            shown.pixelColor(
                control<QPushButton>(player, QStringLiteral("Command2"))->geometry().center()) !=
            backColors[1]);
    }

    // The show's music plays while the player is open and fades out when it
    // closes, without sound hardware too; it outlives the player.
    void musicPlaysLoopsAndFades()
    {
        Stage stage;
        putThreeSlides(stage);
        const QString tone = writeTestTone(stage.folder.path(), QStringLiteral("ton.wav"), 1000);
        QVERIFY(!tone.isEmpty());
        // The music is chosen before the show opens, because opening is what starts it.
        stage.program.session().setMusicPath(tone);
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // Works only with the music put in place by initTestCase; with any other type the cast to
        // a reference throws std::bad_cast and the test stops here.
        auto& music = dynamic_cast<ShowMusic&>(stage.program.music());
        QCOMPARE(music.source(), QUrl::fromLocalFile(tone));
        QCOMPARE(music.loops(), int(QMediaPlayer::Infinite));
        QCOMPARE(music.playbackState(), QMediaPlayer::PlayingState);
        // While the music plays, the editor's status text names the file. The second argument
        // prints the actual text when the check fails.
        QVERIFY2(
            control<QLabel>(stage.program.editor(), QStringLiteral("statusText"))
                ->text()
                .contains(tone),
            qPrintable(
                control<QLabel>(stage.program.editor(), QStringLiteral("statusText"))->text()));

        // Set up before the click, so that the signal cannot pass unheard.
        QSignalSpy stopped(&music, &ShowMusic::stopped);
        control<QPushButton>(player, QStringLiteral("Command3"))->click();
        QVERIFY(!stage.program.form3());
        // The player is gone but the music is still fading. It belongs to the program and not to
        // the window, so the reference above stays valid after closing.
        QVERIFY(music.isFadingOut());
        // Nothing plays any more, and the status bar no longer says so.
        QVERIFY2(
            !control<QLabel>(stage.program.editor(), QStringLiteral("statusText"))
                 ->text()
                 .contains(tone),
            qPrintable(
                control<QLabel>(stage.program.editor(), QStringLiteral("statusText"))->text()));
        // Ten seconds is an upper limit; the wait ends as soon as the signal comes.
        QVERIFY(stopped.wait(10000));
        QCOMPARE(music.playbackState(), QMediaPlayer::StoppedState);
    }

    // A show whose music file is gone plays in silence with one notice.
    void missingMusicStillPlays_data()
    {
        QTest::addColumn<QString>("musicPath");
        QTest::addColumn<bool>("notice");
        QTest::newRow("file gone") << "/nirgends/lied.mp3" << true;
        QTest::newRow("no music") << "" << false;
        // A path that names no music file counts as no music: the show plays without a notice,
        // unlike the first row, where a named file is missing.
        QTest::newRow("what exports write") << "C:\\Musik" << false;
    }
    void missingMusicStillPlays()
    {
        QFETCH(QString, musicPath);
        QFETCH(bool, notice);
        Stage stage;
        putThreeSlides(stage);
        // The path is written into the record of slide 1, before the show opens and looks for its
        // music.
        stage.program.document().Dias(1)->MusicPath = musicPath;
        // Taken before opening, so that the rows without a notice can prove that the text did not
        // change at all.
        const QString before =
            control<QLabel>(stage.program.editor(), QStringLiteral("statusText"))->text();
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        QCOMPARE(player->slideNumber(), 2.0);
        const QString status =
            control<QLabel>(stage.program.editor(), QStringLiteral("statusText"))->text();
        // The notice must name the file and say that the show runs without music; the full wording
        // is left free.
        if (notice)
            QVERIFY2(status.contains(QStringLiteral("lied.mp3")) &&
                         status.contains(QStringLiteral("ohne Musik")),
                     qPrintable(status));
        else
            QCOMPARE(status, before);
    }

    void stateTable_data()
    {
        QTest::addColumn<QString>("page");
        // These events only bring the player into the state the row starts from; the one in the
        // next column is the one being tested.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("open");
        QTest::addColumn<double>("slide");
        QTest::addColumn<bool>("automatic");
        // The timer's interval after the event. The test also derives from it whether the timer
        // runs: above 0 it must, at 0 it must not.
        QTest::addColumn<int>("interval");

        const QStringList none;
        // The player opens in manual mode, so one press of the toggle first makes a row an
        // automatic one.
        const QStringList automatic{QStringLiteral("toggle")};
        // Opening
        QTest::newRow("opens in manual mode on the editor's page")
            << "2" << none << "" << true << 2.0 << false << 0;
        // Only slots 1 to 3 are filled, so page 4 has no slide. With no events in the row, the
        // test goes straight to the question whether the show is open.
        QTest::newRow("opens on an empty slot: closed")
            << "4" << none << "" << false << 0.0 << false << 0;
        // Manual
        QTest::newRow("manual >>") << "1" << none << ">>" << true << 2.0 << false << 0;
        QTest::newRow("manual right release on the page")
            << "1" << none << "right" << true << 2.0 << false << 0;
        QTest::newRow("manual right release on the picture")
            << "1" << none << "picture right" << true << 2.0 << false << 0;
        QTest::newRow(">> on the last slide closes")
            << "3" << none << ">>" << false << 0.0 << false << 0;
        QTest::newRow("right release on the last slide closes")
            << "3" << none << "right" << false << 0.0 << false << 0;
        QTest::newRow("manual <<") << "2" << none << "<<" << true << 1.0 << false << 0;
        QTest::newRow("manual left release on the page")
            << "2" << none << "left" << true << 1.0 << false << 0;
        QTest::newRow("manual middle release on the picture")
            << "3" << none << "picture middle" << true << 2.0 << false << 0;
        QTest::newRow("<< on slide 1 stays on slide 1")
            << "1" << none << "<<" << true << 1.0 << false << 0;
        QTest::newRow("toggle on takes the slide's display time")
            << "1" << none << "toggle" << true << 1.0 << true << 1500;
        // The toggle goes down and stays down, but slide 2 has a time of 0, so there is nothing to
        // count and the timer stays off.
        QTest::newRow("toggle on a slide without display time: no ticks")
            << "2" << none << "toggle" << true << 2.0 << true << 0;
        QTest::newRow("manual X closes") << "1" << none << "X" << false << 0.0 << false << 0;
        // Automatic
        QTest::newRow("tick onto a slide without time keeps the interval")
            << "1" << automatic << "tick" << true << 2.0 << true << 1500;
        // Page 2 with the toggle on gives interval 0. Back to slide 1 sets 1500, forward to slide
        // 2 keeps it, and the tick then moves to slide 3, whose 2500.5 ms become 2500.
        QTest::newRow("tick takes the next slide's time, halves to even")
            << "2" << QStringList{"toggle", "<<", ">>"} << "tick" << true << 3.0 << true << 2500;
        QTest::newRow("tick on the last slide closes")
            << "3" << automatic << "tick" << false << 0.0 << false << 0;
        QTest::newRow("automatic >> steps by one")
            << "1" << automatic << ">>" << true << 2.0 << true << 1500;
        // The toggle on slide 3 sets 2500; slide 2 has no time of its own, so the interval stays.
        QTest::newRow("automatic << steps by one")
            << "3" << automatic << "<<" << true << 2.0 << true << 2500;
        QTest::newRow("automatic right release steps by one")
            << "1" << automatic << "right" << true << 2.0 << true << 1500;
        // Switching off not only stops the timer but also sets its interval back to 0, so no time
        // is left over for a later switch to automatic.
        QTest::newRow("toggle off: manual, no ticks")
            << "1" << automatic << "toggle" << true << 1.0 << false << 0;
        QTest::newRow("automatic X closes")
            << "1" << automatic << "X" << false << 0.0 << false << 0;
        QTest::newRow("automatic Esc on the toggle closes")
            << "1" << automatic << "Esc" << false << 0.0 << false << 0;
    }
    void stateTable()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, before);
        QFETCH(QString, event);
        QFETCH(bool, open);
        QFETCH(double, slide);
        QFETCH(bool, automatic);
        QFETCH(int, interval);

        Stage stage;
        putThreeSlides(stage);
        QPointer<PlayerWindow> player = stage.open(page);
        // In a row without events the player may rightly be null. Once there is an event to cause,
        // it has to be open.
        if (!event.isEmpty() || !before.isEmpty()) {
            QVERIFY(player);
            for (const QString& step : before)
                act(player, step);
            act(player, event);
        }

        QCOMPARE(stage.program.form3() != nullptr, open);
        if (!open)
            return;
        QCOMPARE(player->slideNumber(), slide);
        QCOMPARE(background(player), backColors[int(slide) - 1]);
        // The look says what was composed and this pixel what is on view; both must have reached
        // the new slide.
        QCOMPARE(centreOf(player->shownPicture()), backColors[int(slide) - 1]);
        QCOMPARE(control<QPushButton>(player, QStringLiteral("Check1"))->isChecked(), automatic);
        QCOMPARE(control<QTimer>(player, QStringLiteral("Timer1"))->interval(), interval);
        // A running timer with interval 0 would fire without pause, so 0 must always go with a
        // stopped timer.
        QCOMPARE(control<QTimer>(player, QStringLiteral("Timer1"))->isActive(), interval > 0);
    }

    // Mends: a page box without a slot behind it closes the player as an
    // empty slot does, before anything is read or shown.
    void startWithoutSlide_data()
    {
        // The rows go from a slot that is merely empty, through texts without a usable number, to
        // 1E30, a value that no int can hold.
        QTest::addColumn<QString>("page");
        QTest::newRow("empty slot after the show") << "4";
        QTest::newRow("page 0") << "0";
        QTest::newRow("letters only") << "abc";
        QTest::newRow("empty box") << "";
        QTest::newRow("negative") << "-3";
        QTest::newRow("beyond the captions") << "10001";
        QTest::newRow("beyond every slot") << "1E30";
    }
    void startWithoutSlide()
    {
        QFETCH(QString, page);
        Stage stage;
        putThreeSlides(stage);
        EditorWindow& editor = stage.program.editor();
        control<QLineEdit>(editor, QStringLiteral("Text1"))->setText(page);
        // Read back from the box instead of taken from the row, so that only a change made by the
        // start command counts and not what the box itself does with the text.
        const QString pageBox = control<QLineEdit>(editor, QStringLiteral("Text1"))->text();
        const QImage editorPicture =
            control<PictureView>(editor, QStringLiteral("Image1"))->image();
        // Both the editor's picture and the count are noted after the page was set; whatever the
        // editor loads for that page is already in them.
        const int loadsBefore = stage.platform.pictureLoads;

        QVERIFY(!stage.program.showForm3());
        QVERIFY(!stage.program.form3());
        QCOMPARE(control<QLineEdit>(editor, QStringLiteral("Text1"))->text(), pageBox);
        QCOMPARE(control<PictureView>(editor, QStringLiteral("Image1"))->image(), editorPicture);
        QCOMPARE(stage.platform.pictureLoads, loadsBefore);
        // A window marked with deleteLater() still exists until its deferred delete is handled.
        // Doing that now means that any player found below is one really left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<PlayerWindow*>(window));
    }

    // The editor's page box is read once: stepping or closing never writes it.
    void closingLeavesTheEditorAndReopeningStartsAfresh()
    {
        Stage stage;
        putThreeSlides(stage);
        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(player->focusWidget(), control<QPushButton>(player, QStringLiteral("Check1")));
        control<QPushButton>(player, QStringLiteral("Check1"))->click();
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        // The show is on slide 2 by now, yet the box still has the page it started from.
        QCOMPARE(control<QLineEdit>(stage.program.editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral("1"));
        control<QPushButton>(player, QStringLiteral("Command3"))->click();
        QVERIFY(!stage.program.form3());

        control<QLineEdit>(stage.program.editor(), QStringLiteral("Text1"))
            ->setText(QStringLiteral("2"));
        // Opened without the stage's helper, as the page has just been set above. The QPointer now
        // follows the new window.
        player = stage.program.showForm3();
        QVERIFY(player);
        QCOMPARE(player->slideNumber(), 2.0);
        // The first show ended in automatic mode with an interval of 1500 ms; neither may carry
        // over to the second.
        QVERIFY(!control<QPushButton>(player, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(control<QTimer>(player, QStringLiteral("Timer1"))->interval(), 0);
        QVERIFY(!control<QTimer>(player, QStringLiteral("Timer1"))->isActive());
    }

    // The document and the picture file are read at every step: a picture
    // rewritten on disk is shown as it is now.
    void eachStepReadsTheShowAgain()
    {
        Stage stage;
        putThreeSlides(stage);
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(centreOf(player->buffer()), QColor(Qt::red));

        const QString first = stage.program.document().Dias(1)->PicturePath;
        QVERIFY(QFile::remove(first));
        // The new file gets the old name, and the comparison makes sure that it has the same path
        // too. Only its content differs, so an answer kept by path alone would still be red.
        QCOMPARE(stage.picture(QFileInfo(first).fileName(), Qt::cyan, QSize(50, 30)), first);
        // Back on slide 1 stays there, but it is a step like any other and reads the slide again.
        control<QPushButton>(player, QStringLiteral("Command1"))->click(); // slide 1 again
        untilShown(player);
        QCOMPARE(centreOf(player->buffer()), QColor(Qt::cyan));

        // 65535 is 255 + 255 * 256, full red and full green, which makes yellow.
        stage.program.document().Dias(2)->BackColor = QStringLiteral("65535");
        stage.program.document().Dias(2)->Width = 30;
        stage.program.document().Dias(2)->Height = 90; // other proportions than the file
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        QCOMPARE(background(player), QColor(Qt::yellow));
        // The file is 64 by 40 and the slide now asks for 30 by 90: the picture is stretched to
        // the slide's own size, not fitted into it.
        QCOMPARE(player->look().pictureRect.size(), QSize(30, 90));
        QCOMPARE(player->buffer().size(), QSize(30, 90)); // decoded at the size shown
        QCOMPARE(player->shownPicture().size(), QSize(30, 90));
        QCOMPARE(player->look().pictureRect.topLeft(), QPoint(200, 120));
    }

    // Automatic mode may be on while no timer runs. That happens on a slide without a time; the
    // next slide that has one starts the advance, with no second press of the toggle.
    void toggleWithoutTimeThenStepStartsTheAdvance()
    {
        Stage stage;
        for (int i = 0; i < 3; ++i) {
            StageSlide slide;
            slide.picture = stage.picture(QStringLiteral("s%1.png").arg(i), backColors[i]);
            // Only the first slide has no time; 30 ms for the others keeps the test short.
            slide.duration = i == 0 ? 0 : 30;
            stage.put(i + 1, slide);
        }
        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        control<QPushButton>(player, QStringLiteral("Check1"))->click();
        QVERIFY(control<QPushButton>(player, QStringLiteral("Check1"))->isChecked());
        QVERIFY(!control<QTimer>(player, QStringLiteral("Timer1"))->isActive());
        // More than three times the 30 ms of the later slides, so a timer started by mistake with
        // their time would have moved the show by now.
        QTest::qWait(100);
        QVERIFY(player);
        QCOMPARE(player->slideNumber(), 1.0);

        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        QCOMPARE(player->slideNumber(), 2.0);
        QCOMPARE(control<QTimer>(player, QStringLiteral("Timer1"))->interval(), 30);
        // The timer carries the show through slide 3 and past its end.
        QTRY_VERIFY(!stage.program.form3());
        // One decode for each of the three pictures: neither decoding ahead nor the quick advance
        // loads one twice.
        QCOMPARE(stage.platform.pictureLoads, 3);
    }

    void intervalPerSlide_data()
    {
        // Says where the tested time takes effect: on the slide where the toggle is pressed, or on
        // the slide stepped to while automatic mode already runs.
        QTest::addColumn<bool>("byToggle");
        QTest::addColumn<float>("duration");
        QTest::addColumn<int>("interval");
        const float infinity = std::numeric_limits<float>::infinity();
        // 2.5 lies halfway between 2 and 3 and goes to 2, while 3.5 in the next row goes to 4. Two
        // rows are needed, as one alone would also fit plain rounding down or up.
        QTest::newRow("step: half goes down to even") << false << 2.5f << 2;
        QTest::newRow("step: half goes up to even") << false << 3.5f << 4;
        QTest::newRow("step: fraction") << false << 1234.4f << 1234;
        QTest::newRow("step: 0 keeps the interval before") << false << 0.0f << 700;
        QTest::newRow("step: negative keeps the interval before") << false << -5.0f << 700;
        // 3e9 ms is more than 2147483647, the largest int and so the longest interval a timer can
        // be given in that type.
        QTest::newRow("step: too long for a timer keeps it") << false << 3e9f << 700;
        QTest::newRow("step: not finite keeps it") << false << infinity << 700;
        QTest::newRow("toggle: half goes down to even") << true << 2.5f << 2;
        QTest::newRow("toggle: half goes up to even") << true << 1235.5f << 1236;
        // The same bad times as in the step rows, but here no earlier interval exists to be kept,
        // so the result is 0 and not 700.
        QTest::newRow("toggle: negative leaves it stopped") << true << -5.0f << 0;
        QTest::newRow("toggle: too long leaves it stopped") << true << 3e9f << 0;
    }
    void intervalPerSlide()
    {
        QFETCH(bool, byToggle);
        QFETCH(float, duration);
        QFETCH(int, interval);
        Stage stage;
        StageSlide first;
        first.picture = stage.picture(QStringLiteral("a.png"), Qt::red);
        // In the step rows slide 1 sets a known interval of 700 first, which makes "kept" visible.
        // In the toggle rows slide 1 itself carries the tested time.
        first.duration = byToggle ? duration : 700;
        StageSlide second = first;
        second.duration = duration;
        stage.put(1, first);
        stage.put(2, second);
        stage.put(3, first);

        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // Handlers are called directly: no event loop runs, so no tick comes
        // between the steps.
        control<QPushButton>(player, QStringLiteral("Check1"))->setChecked(true);
        if (!byToggle)
            click(player, QStringLiteral("Command2"));
        QCOMPARE(control<QTimer>(player, QStringLiteral("Timer1"))->interval(), interval);
        QCOMPARE(control<QTimer>(player, QStringLiteral("Timer1"))->isActive(), interval > 0);
    }

    // A step by hand in automatic mode gives the new slide the full time,
    // also when that slide has no time of its own and keeps the interval.
    void manualStepRestartsTheCountdown_data()
    {
        // Both rows arrive at slide 2, forward from 1 or back from 3, so the same checks fit
        // either direction.
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("page");
        QTest::newRow(">>") << QStringLiteral(">>") << QStringLiteral("1");
        QTest::newRow("left release on the page") << QStringLiteral("left") << QStringLiteral("3");
    }
    void manualStepRestartsTheCountdown()
    {
        QFETCH(QString, event);
        QFETCH(QString, page);
        Stage stage;
        StageSlide timed;
        timed.picture = stage.picture(QStringLiteral("a.png"), Qt::red);
        // Long enough that no tick comes while the test waits; the timer's
        // coarse accuracy (5 %) stays well below the wait.
        timed.duration = 10000;
        StageSlide untimed = timed;
        // Slide 2 has no time of its own, so its interval stays 10000. An unchanged interval is
        // just the case in which a restart could be forgotten.
        untimed.duration = 0;
        stage.put(1, timed);
        stage.put(2, untimed);
        stage.put(3, timed);

        PlayerWindow* player = stage.open(page);
        QVERIFY(player);
        control<QPushButton>(player, QStringLiteral("Check1"))->click();
        QVERIFY(control<QTimer>(player, QStringLiteral("Timer1"))->isActive());
        // About 8500 ms are left after this wait. A restarted timer has about 10000, and even 5 %
        // less is 9500, still clearly above; one that simply ran on would have no more than
        // before.
        QTest::qWait(1500);
        const int before = control<QTimer>(player, QStringLiteral("Timer1"))->remainingTime();
        QVERIFY(before < 10000);
        act(player, event);
        QCOMPARE(player->slideNumber(), 2.0);
        QCOMPARE(control<QTimer>(player, QStringLiteral("Timer1"))->interval(), 10000);
        QVERIFY(control<QTimer>(player, QStringLiteral("Timer1"))->isActive());
        QVERIFY2(control<QTimer>(player, QStringLiteral("Timer1"))->remainingTime() > before,
                 "the countdown went on");
    }

    // The caption takes its new font first and is placed with that size.
    void captionPlacedWithTheNewFont_data()
    {
        QTest::addColumn<QString>("alignment");
        QTest::newRow("under") << "Unten";
        QTest::newRow("over") << "Oben";
        QTest::newRow("right") << "Rechts";
        QTest::newRow("left") << "Links";
        // These last two rows name no known placement, so the caption keeps the position it had on
        // the slide before. The second also shows that upper and lower case matter.
        QTest::newRow("no placement word stays") << "Keine";
        QTest::newRow("another letter case stays") << "unten";
    }
    void captionPlacedWithTheNewFont()
    {
        QFETCH(QString, alignment);
        Stage stage;
        StageSlide small;
        small.picture = stage.picture(QStringLiteral("a.png"), Qt::red);
        small.fontSize = 8;
        // The first caption stands to the right of its picture, a place none of the placements
        // tested on slide 2 leads to, so "stays" can be told from "was placed".
        small.alignment = QStringLiteral("Rechts");
        StageSlide large = small;
        large.left = 300;
        large.top = 250;
        // Odd sizes put the middle of the picture on a half, 300 + 100.5 = 400.5, so the rounding
        // is tested as well.
        large.width = 201;
        large.height = 99;
        // Five times the size of the first font and a longer text: placing the caption by its old
        // width or height would miss the expected point by far.
        large.fontSize = 40;
        large.text = QStringLiteral("Ein langer Titel");
        large.alignment = alignment;
        stage.put(1, small);
        stage.put(2, large);

        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        const QPoint before = player->look().captionRect.topLeft();
        // The left edge of the picture plus its width plus a gap of 30 gives 350; the top is that
        // of the picture.
        QCOMPARE(before, QPoint(200 + 120 + 30, 120));
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);

        const SlideLook& look = player->look();
        QVERIFY(look.captionShown);
        QCOMPARE(look.captionFont.pointSizeF(), 40.0);
        // Sized to its text as a label is.
        QLabel label;
        // A label with the same font and text gives the expected size on any machine, so no pixel
        // numbers depend on the fonts installed.
        label.setFont(look.captionFont);
        label.setText(look.captionText);
        QCOMPARE(look.captionRect.size(), label.sizeHint());
        // Held as double, so that half of an odd width is not cut off before the rounding.
        const double w = look.captionRect.width();
        const double h = look.captionRect.height();
        // The answer for the rows whose word names no placement; the branches below replace it for
        // the others.
        QPoint expected = before;
        // Centred under the picture with a gap of 10, so the top is 250 + 99 + 10 = 359. For a
        // width of 300 the left edge would be 400.5 - 150 = 250.5, which nearbyint takes to the
        // even 250.
        if (alignment == u"Unten")
            expected = QPoint(int(std::nearbyint(300 + 201 / 2.0 - w / 2)), 250 + 99 + 10);
        else if (alignment == u"Oben")
            expected = QPoint(int(std::nearbyint(300 + 201 / 2.0 - w / 2)), int(250 - h));
        else if (alignment == u"Rechts")
            expected = QPoint(300 + 201 + 30, 250);
        else if (alignment == u"Links") // beyond the left edge: kept on the screen
            expected = QPoint(std::max(0, int(300 - w - 30)), 250);
        QCOMPARE(look.captionRect.topLeft(), expected);
    }

    void stylesFollowEachSlide_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("on");
        QTest::newRow("0 switches off") << "0" << false;
        QTest::newRow("False switches off") << "False" << false;
        QTest::newRow("-1 switches on") << "-1" << true;
        QTest::newRow("True switches on") << "True" << true;
        // Only the two ways to write "off" above switch a style off; a text that cannot be read as
        // a flag counts as on.
        QTest::newRow("a text that is no flag switches on") << "ja" << true;
    }
    void stylesFollowEachSlide()
    {
        QFETCH(QString, flag);
        QFETCH(bool, on);
        Stage stage;
        StageSlide styled;
        styled.picture = stage.picture(QStringLiteral("a.png"), Qt::red);
        // All styles are on before the step, so an "off" row passes only if the step takes them
        // away, not because they were off from the start.
        styled.bold = styled.italic = styled.underline = QStringLiteral("True");
        StageSlide next = styled;
        next.bold = next.italic = next.underline = flag;
        stage.put(1, styled);
        stage.put(2, next);
        stage.put(3, styled);

        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QVERIFY(player->look().captionFont.bold() && player->look().captionFont.italic() &&
                player->look().captionFont.underline());
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        QCOMPARE(player->look().captionFont.bold(), on);
        QCOMPARE(player->look().captionFont.italic(), on);
        QCOMPARE(player->look().captionFont.underline(), on);
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        // Slide 3 has the styles again: switching them off on slide 2 does not last beyond that
        // slide.
        QVERIFY(player->look().captionFont.bold());
    }

    // A bad number fails only its own step; the rest of the slide is shown.
    void badValuesFailTheirStepOnly()
    {
        Stage stage;
        StageSlide good;
        // The good slide goes first so that every value kept from it can be recognised on the
        // second one.
        good.picture = stage.picture(QStringLiteral("a.png"), Qt::red);
        good.back = QStringLiteral("65280");
        good.fore = QStringLiteral("255");
        good.fontSize = 20;
        StageSlide bad = good;
        bad.picture = stage.picture(QStringLiteral("b.png"), Qt::blue);
        bad.back = QStringLiteral("abc");
        bad.fore = QStringLiteral("rot");
        bad.fontSize = -3;
        // Width and left are bad while height and top are good, so one rectangle shows both the
        // kept and the new parts.
        bad.width = std::numeric_limits<float>::quiet_NaN();
        bad.height = 60;
        bad.left = 1e30f;
        bad.top = 300;
        bad.text = QStringLiteral("Zweites Dia");
        stage.put(1, good);
        stage.put(2, bad);

        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        QVERIFY(stage.program.form3());
        QCOMPARE(background(player), QColor(Qt::black)); // no leading number reads as 0
        // A text colour that cannot be read keeps the red of the slide before, unlike the
        // background above, which turns black.
        QCOMPARE(player->look().captionColor, QColor(Qt::red));
        QCOMPARE(player->look().captionFont.pointSizeF(), 20.0);
        QCOMPARE(player->look().captionText, QStringLiteral("Zweites Dia"));
        // Left 200 and width 120 are kept from the first slide in place of 1e30 and NaN; top 300
        // and height 60 are taken from the second.
        QCOMPARE(player->look().pictureRect, QRect(200, 300, 120, 60));
        QCOMPARE(centreOf(player->shownPicture()), QColor(Qt::blue));
    }

    void showFolderFallback_data()
    {
        // The columns tell where the picture is sought (the folder of the show file or the working
        // folder), what the document says about it, and which file really lies there. An empty
        // file name means that none does.
        QTest::addColumn<bool>("fromDialog");
        QTest::addColumn<QString>("storedPath");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("fileInFolder");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("bare name in the show folder") << true << "/gone/photo.png"
                                                      << "photo.png"
                                                      << "photo.png" << QColor(Qt::green);
        QTest::newRow("name in another letter case") << true << "/gone/photo.png"
                                                     << "photo.png"
                                                     << "Photo.PNG" << QColor(Qt::green);
        // With no name stored, the part after the last backslash is used, although this is no
        // separator on every platform the test may run on.
        QTest::newRow("no bare name: last part of a Windows path")
            << true << "C:\\Bilder\\photo.png"
            << ""
            << "photo.png" << QColor(Qt::green);
        // Red is the colour of the first slide: when no file is found, its picture stays but is
        // shown at the size of the new slide.
        QTest::newRow("nowhere: the previous picture at the new size") << true << "/gone/photo.png"
                                                                       << "photo.png"
                                                                       << "" << QColor(Qt::red);
        QTest::newRow("no show folder yet: the working folder") << false << "/gone/photo.png"
                                                                << "photo.png"
                                                                << "photo.png" << QColor(Qt::green);
        QTest::newRow("no show folder yet: another letter case")
            << false << "/gone/photo.png"
            << "photo.png"
            << "PHOTO.png" << QColor(Qt::green);
        QTest::newRow("no show folder yet: nowhere") << false << "/gone/photo.png"
                                                     << "photo.png"
                                                     << "" << QColor(Qt::red);
    }
    void showFolderFallback()
    {
        QFETCH(bool, fromDialog);
        QFETCH(QString, storedPath);
        QFETCH(QString, storedName);
        QFETCH(QString, fileInFolder);
        QFETCH(QColor, shown);
        Stage stage;
        // A folder apart from that of the stage, so that the picture can be found only by the
        // search and not beside the first slide's file.
        QTemporaryDir folder;
        if (!fileInFolder.isEmpty())
            writeTestPicture(folder.path(), fileInFolder, QSize(64, 40), Qt::green);
        // The show folder is the folder of the show file; while the show has
        // no file, pictures are sought in the working folder.
        const QString working = QDir::currentPath();
        // Only the folder part of this name matters for the search; the test itself writes no
        // show.dia.
        if (fromDialog)
            stage.program.session().setFileName(folder.filePath(QStringLiteral("show.dia")));
        else
            QDir::setCurrent(folder.path());
        // Confirms that the row really set up its case, with a show folder or without one, before
        // the result is judged.
        QCOMPARE(stage.program.editor().showFolder().isEmpty(), !fromDialog);

        StageSlide first;
        first.picture = stage.picture(QStringLiteral("first.png"), Qt::red);
        StageSlide missing = first;
        missing.picture = storedPath;
        missing.name = storedName;
        missing.width = 90;
        missing.height = 45;
        stage.put(1, first);
        stage.put(2, missing);

        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        untilShown(player);
        // The working folder belongs to the whole process and would change for later tests too. It
        // is put back only after the slide is shown, as the search needs it until then.
        QDir::setCurrent(working);
        // 90 by 45 is the size asked for by the second slide, so the step has been taken even
        // where the old picture stays.
        QCOMPARE(player->shownPicture().size(), QSize(90, 45));
        QCOMPARE(centreOf(player->shownPicture()), shown);
    }

    void escapeClosesOnlyFromTheControls_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc on <<") << "<<" << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on X") << "X" << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on the toggle") << "toggle" << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on >>") << ">>" << int(Qt::Key_Escape) << true;
        QTest::newRow("a letter on >>") << ">>" << int(Qt::Key_Q) << false;
        // In this row and the next the key goes to the window itself, and there Esc does nothing.
        // The player closes by Esc only from one of its buttons.
        QTest::newRow("Esc on the picture area") << "picture" << int(Qt::Key_Escape) << false;
        QTest::newRow("Esc on the caption") << "caption" << int(Qt::Key_Escape) << false;
    }
    void escapeClosesOnlyFromTheControls()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(bool, closes);
        Stage stage;
        putThreeSlides(stage);
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // The picture area and the caption are painted by the window itself.
        QWidget* widget =
            target == u"<<"       ? control<QPushButton>(player, QStringLiteral("Command1"))
            : target == u"X"      ? control<QPushButton>(player, QStringLiteral("Command3"))
            : target == u"toggle" ? control<QPushButton>(player, QStringLiteral("Check1"))
            : target == u">>"     ? control<QPushButton>(player, QStringLiteral("Command2"))
                                  : static_cast<QWidget*>(player);
        QTest::keyClick(widget, Qt::Key(key));
        // Looked at right after the key: closing happens within the key press and not some time
        // later.
        QCOMPARE(stage.program.form3() == nullptr, closes);
        if (!closes)
            QCOMPARE(player->slideNumber(), 1.0);
    }

    // Clicks on the caption or on a button are no page clicks.
    void clicksOnCaptionAndButtonsDoNotStep_data()
    {
        // The button is passed as an int and turned back into a Qt::MouseButton at the click.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::newRow("right on the caption") << "caption" << int(Qt::RightButton);
        QTest::newRow("left on the caption") << "caption" << int(Qt::LeftButton);
        QTest::newRow("right on >>") << ">>" << int(Qt::RightButton);
        QTest::newRow("middle on <<") << "<<" << int(Qt::MiddleButton);
        QTest::newRow("right on the toggle") << "toggle" << int(Qt::RightButton);
    }
    void clicksOnCaptionAndButtonsDoNotStep()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        Stage stage;
        putThreeSlides(stage);
        // The middle slide, so that a wrong step shows in either direction, as 1 or as 3; on slide
        // 1 a step back would go unnoticed.
        PlayerWindow* player = stage.open(QStringLiteral("2"));
        QVERIFY(player);
        QWidget* widget =
            target == u"caption" ? static_cast<QWidget*>(player)
            : target == u">>"    ? control<QPushButton>(player, QStringLiteral("Command2"))
            : target == u"<<"    ? control<QPushButton>(player, QStringLiteral("Command1"))
                                 : control<QPushButton>(player, QStringLiteral("Check1"));
        // For the caption the point is in window coordinates, since the window paints it; for a
        // button it is in the button's own.
        const QPoint point =
            target == u"caption" ? player->look().captionRect.center() : widget->rect().center();
        QTest::mouseClick(widget, Qt::MouseButton(button), {}, point);
        QVERIFY(stage.program.form3());
        QCOMPARE(player->slideNumber(), 2.0);
        // A right click on the toggle must not switch to automatic mode either.
        QVERIFY(!control<QPushButton>(player, QStringLiteral("Check1"))->isChecked());
    }
};

// Creates a QApplication, which the widgets in these tests need; the main function for tests
// without a GUI would not do here.
QTEST_MAIN(PlayerTest)
#include "player_test.moc"
