/*
 * Checks how slide transitions are chosen, timed, painted and run. A slide's word picks a kind,
 * its display time limits the duration, paintTransition() draws one frame from the old and the new
 * page at a progress between 0 and 1, and TransitionAnimator moves such a progress on over time.
 * The painting tests look at single pixels of a small canvas; the animator tests record its
 * signals in spies and compare their number and values.
 */
#include "document/document.h"
#include "document/show_file.h"
#include "render/transition.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

Q_DECLARE_METATYPE(TransitionKind)

namespace {
// A page of two halves, so that a pixel tells which part of which page it is.
QImage halves(QColor left, QColor right)
{
    QImage image(100, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 50, 50, left);
    painter.fillRect(50, 0, 50, 50, right);
    return image;
}

const QColor oldLeft(255, 0, 0), oldRight(255, 255, 0); // red | yellow
const QColor newLeft(0, 0, 255), newRight(0, 255, 255); // blue | cyan
const QColor outside(0, 128, 0);                        // the canvas around the target
// Pages are 100 × 50 and the target is 200 × 100, so an unmoved page shows its column (x - 20) / 2
// at canvas column x: 60 gives 20 in the left half, 180 gives 80 in the right one.
const QRect target(20, 10, 200, 100);

// Compares channel by channel with some tolerance, as blending rounds: half of 255 may come out as
// 127 or 128.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

class TransitionTest : public QObject
{
    Q_OBJECT

private slots:
    void effectWords_data();
    void effectWords();
    void fiveWordsForTheDialogs();
    void duration_data();
    void duration();

    void frame_data();
    void frame();
    void missingPageDrawsTheOther();

    void animatorRunsToTheEnd();
    void stepDuringTransitionFinishesIt();
    void startWhileRunningFinishesTheFirst();
    void zeroDurationEndsAtOnce();
};

// What plays for a slide's word, and that the word goes back into the show
// file exactly as it came.
void TransitionTest::effectWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<TransitionKind>("kind");
    QTest::newRow("Kein") << QStringLiteral("Kein") << TransitionKind::Cut;
    QTest::newRow("Überblenden") << QStringLiteral("Überblenden") << TransitionKind::CrossFade;
    QTest::newRow("Schieben") << QStringLiteral("Schieben") << TransitionKind::Push;
    QTest::newRow("Wischen") << QStringLiteral("Wischen") << TransitionKind::Wipe;
    QTest::newRow("Zoom") << QStringLiteral("Zoom") << TransitionKind::Zoom;
    QTest::newRow("a word from elsewhere") << QStringLiteral("Spirale") << TransitionKind::Cut;
    QTest::newRow("empty") << QString() << TransitionKind::Cut;
    QTest::newRow("kein") << QStringLiteral("kein") << TransitionKind::Cut;
    // Case counts. The kein above cannot show that by itself, as a known and an unknown word would
    // both end in a cut there; zoom can.
    QTest::newRow("zoom") << QStringLiteral("zoom") << TransitionKind::Cut;
}

void TransitionTest::effectWords()
{
    QFETCH(QString, word);
    QFETCH(TransitionKind, kind);
    QCOMPARE(transitionKind(word), kind);
    // 5000 ms is long enough for the full 800 ms, so the kind is not lost to a duration of 0,
    // which would make it a cut.
    QCOMPARE(transitionFor(word, 5000).kind, kind);

    // A round trip: the word goes into slide 1, the show into bytes, the bytes into a second,
    // fresh document. Saving that one must give the same bytes, which also catches a change
    // elsewhere in the file. Both documents use the same screen size, so it cannot be the cause of
    // a difference.
    auto document = std::make_unique<Document>();
    DiaRecord& dia = *document->Dias(1);
    dia.PicturePath = QStringLiteral("/bilder/a.jpg");
    dia.PictureName = QStringLiteral("a.jpg");
    dia.Effect = word;
    const QByteArray bytes = showFileBytes(*document, QSize(1024, 768));
    const std::optional<ShowFileContent> content = parseShowFile(bytes);
    QVERIFY(content);
    auto back = std::make_unique<Document>();
    applyShowFile(*back, *content, QSize(1024, 768));
    QCOMPARE(back->Dias(1)->Effect, word);
    QCOMPARE(showFileBytes(*back, QSize(1024, 768)), bytes);
}

void TransitionTest::fiveWordsForTheDialogs()
{
    const QStringList words = transitionWords();
    QCOMPARE(words.size(), 5);
    QCOMPARE(words.first(), QStringLiteral("Kein"));
    QList<TransitionKind> kinds;
    for (const QString& word : words)
        kinds << transitionKind(word);
    QCOMPARE(kinds, (QList<TransitionKind>{TransitionKind::Cut, TransitionKind::CrossFade,
                                           TransitionKind::Push, TransitionKind::Wipe,
                                           TransitionKind::Zoom}));
}

void TransitionTest::duration_data()
{
    QTest::addColumn<float>("displayTime");
    QTest::addColumn<int>("expected");
    QTest::newRow("long slide") << 5000.0f << 800;
    QTest::newRow("exactly twice 800") << 1600.0f << 800;
    QTest::newRow("short slide: half") << 1000.0f << 500;
    // The limit is half the display time, rounded half to even: 1001 gives 500.5 and so 500, 1003
    // gives 501.5 and so 502, and the 1 below gives 0.5 and so 0.
    QTest::newRow("half of an odd time, to even (down)") << 1001.0f << 500;
    QTest::newRow("half of an odd time, to even (up)") << 1003.0f << 502;
    QTest::newRow("very short") << 1.0f << 0;
    QTest::newRow("no display time") << 0.0f << 800;
    QTest::newRow("negative") << -300.0f << 800;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 800;
    QTest::newRow("beyond any timer") << 1e30f << 800;
}

void TransitionTest::duration()
{
    QFETCH(float, displayTime);
    QFETCH(int, expected);
    QCOMPARE(transitionDurationMs(displayTime), expected);
    const TransitionPlan plan = transitionFor(QStringLiteral("Überblenden"), displayTime);
    if (expected == 0) {
        QVERIFY(plan.isCut()); // nothing to see in 0 ms
        QCOMPARE(plan.durationMs, 0);
    } else {
        QCOMPARE(plan.kind, TransitionKind::CrossFade);
        QCOMPARE(plan.durationMs, expected);
    }
    QCOMPARE(transitionFor(QStringLiteral("Kein"), displayTime).durationMs, 0);
}

// Pixels of one frame: the old page red | yellow, the new one blue | cyan,
// both half the target's size (so they are stretched), the target away
// from the canvas's corner.
void TransitionTest::frame_data()
{
    QTest::addColumn<TransitionKind>("kind");
    QTest::addColumn<qreal>("progress");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    using K = TransitionKind;
    const QColor purple(128, 0, 128);
    QTest::newRow("cut shows the new page at once") << K::Cut << 0.0 << QPoint(60, 60) << newLeft;
    QTest::newRow("cross-fade at 0") << K::CrossFade << 0.0 << QPoint(60, 60) << oldLeft;
    QTest::newRow("cross-fade half-way: purple") << K::CrossFade << 0.5 << QPoint(60, 60) << purple;
    QTest::newRow("cross-fade at 1") << K::CrossFade << 1.0 << QPoint(60, 60) << newLeft;
    // Half-way the old page's right half stands on the left, the new page's
    // left half on the right.
    QTest::newRow("push: old page moved out to the left")
        << K::Push << 0.5 << QPoint(60, 60) << oldRight;
    // At 0.5 both pages have moved 100 pixels to the left: x = 180 is 60 pixels into the new page,
    // its column 30 and so its left half. The x = 10 of the next row lies left of the target,
    // where the old page would show without clipping.
    QTest::newRow("push: new page comes in from the right")
        << K::Push << 0.5 << QPoint(180, 60) << newLeft;
    QTest::newRow("push: nothing beyond the target") << K::Push << 0.5 << QPoint(10, 60) << outside;
    QTest::newRow("wipe: uncovered on the left") << K::Wipe << 0.5 << QPoint(60, 60) << newLeft;
    QTest::newRow("wipe: still covered on the right")
        << K::Wipe << 0.5 << QPoint(180, 60) << oldRight;
    // Half-way the new page is 100 × 50 around the centre (120, 60).
    QTest::newRow("zoom: new page in the middle, left part")
        << K::Zoom << 0.5 << QPoint(90, 60) << newLeft;
    // The small page spans x from 70 to 170 and y from 35 to 85, so 90 and 150 fall into its two
    // halves and (40, 20) lies outside it.
    QTest::newRow("zoom: new page in the middle, right part")
        << K::Zoom << 0.5 << QPoint(150, 60) << newRight;
    QTest::newRow("zoom: old page around it") << K::Zoom << 0.5 << QPoint(40, 20) << oldLeft;
    QTest::newRow("zoom at 1 fills the target") << K::Zoom << 1.0 << QPoint(40, 20) << newLeft;
    QTest::newRow("progress beyond 1 counts as 1") << K::Wipe << 3.0 << QPoint(180, 60) << newRight;
    QTest::newRow("progress below 0 counts as 0")
        << K::CrossFade << -1.0 << QPoint(60, 60) << oldLeft;
}

void TransitionTest::frame()
{
    QFETCH(TransitionKind, kind);
    QFETCH(qreal, progress);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);

    QImage canvas(240, 120, QImage::Format_RGB32);
    canvas.fill(outside);
    QPainter painter(&canvas);
    paintTransition(painter, kind, halves(oldLeft, oldRight), halves(newLeft, newRight), progress,
                    target);
    painter.end();
    const QColor seen = canvas.pixelColor(at);
    QVERIFY2(near(seen, expected, 3),
             qPrintable(QStringLiteral("%1 instead of %2").arg(seen.name(), expected.name())));
}

void TransitionTest::missingPageDrawsTheOther()
{
    QImage canvas(240, 120, QImage::Format_RGB32);
    canvas.fill(outside);
    QPainter painter(&canvas);
    // With the old page missing, the new one is drawn in its full colour; blending it in at 0.2
    // would let the green canvas through.
    paintTransition(painter, TransitionKind::CrossFade, QImage(), halves(newLeft, newRight), 0.2,
                    target);
    QCOMPARE(canvas.pixelColor(60, 60), newLeft);
    // The page left over also stays in place: a push at 0.7 would shift it by 140 pixels and show
    // its yellow half at x = 60. The canvas still holds the blue page from the first call, so red
    // proves that this call painted.
    paintTransition(painter, TransitionKind::Push, halves(oldLeft, oldRight), QImage(), 0.7,
                    target);
    QCOMPARE(canvas.pixelColor(60, 60), oldLeft);
    painter.end();
}

void TransitionTest::animatorRunsToTheEnd()
{
    TransitionAnimator animator;
    QSignalSpy progress(&animator, &TransitionAnimator::progressChanged);
    QSignalSpy finished(&animator, &TransitionAnimator::finished);
    // The spies are connected before the start, so they miss no signal. wait() returns as soon as
    // finished comes; the 10 seconds are just the limit for a slow machine.
    animator.start(120);
    QVERIFY(animator.isRunning());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!animator.isRunning());
    QCOMPARE(animator.progress(), 1.0);

    QVERIFY(progress.size() >= 2);
    qreal before = 0;
    for (const QList<QVariant>& change : progress) {
        const qreal value = change.first().toReal();
        QVERIFY(value >= before && value <= 1);
        before = value;
    }
    QCOMPARE(before, 1.0);
}

// A step during a transition finishes it at once: progress 1, one finished,
// and no frames after it.
void TransitionTest::stepDuringTransitionFinishesIt()
{
    TransitionAnimator animator;
    QSignalSpy progress(&animator, &TransitionAnimator::progressChanged);
    QSignalSpy finished(&animator, &TransitionAnimator::finished);
    // A minute is far longer than the test takes, so the end can come from finish() alone. Waiting
    // for a progress above 0 makes sure that the transition is really under way.
    animator.start(60000);
    QTRY_VERIFY(animator.progress() > 0);
    animator.finish();
    QVERIFY(!animator.isRunning());
    QCOMPARE(animator.progress(), 1.0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(progress.last().first().toReal(), 1.0);

    const qsizetype frames = progress.size();
    animator.finish(); // nothing more to finish
    // The event loop runs for a while, so that a timer still going would send its frame and be
    // counted.
    QTest::qWait(100);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(progress.size(), frames);
}

void TransitionTest::startWhileRunningFinishesTheFirst()
{
    TransitionAnimator animator;
    QSignalSpy finished(&animator, &TransitionAnimator::finished);
    QSignalSpy progress(&animator, &TransitionAnimator::progressChanged);
    animator.start(60000);
    animator.start(60000);
    // The first transition is finished inside the second start(), as no event loop runs in
    // between. A slot connected to finished must therefore expect to be called from within
    // start().
    QCOMPARE(finished.size(), 1);
    QVERIFY(animator.isRunning());
    QCOMPARE(animator.progress(), 0.0);
    // The first one ended at 1, the second began at 0.
    QList<qreal> values;
    for (const QList<QVariant>& change : progress)
        values << change.first().toReal();
    QCOMPARE(values, (QList<qreal>{1.0, 0.0}));
}

void TransitionTest::zeroDurationEndsAtOnce()
{
    TransitionAnimator animator;
    QSignalSpy finished(&animator, &TransitionAnimator::finished);
    // Nothing waits here: the end and its signal both come within start(), before it returns.
    animator.start(0);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!animator.isRunning());
    QCOMPARE(animator.progress(), 1.0);
}

QTEST_MAIN(TransitionTest)
#include "transition_test.moc"
