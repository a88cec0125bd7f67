/*
 * Checks how slide times and effect words become a running time, a count of frames and a position
 * for any frame or moment. The _data slots hold the shows and the expected values; slidesOf()
 * builds the slides, and framesOf() asks the finished timeline for frame after frame and folds the
 * answers into one string. Slides count from 0 in the expected values, with -1 for no slide.
 */
#include "render/timeline.h"

#include <QTest>

#include <limits>

namespace {
QChar letterFor(TransitionKind kind)
{
    switch (kind) {
    case TransitionKind::CrossFade:
        return u'X';
    case TransitionKind::Push:
        return u'P';
    case TransitionKind::Wipe:
        return u'W';
    case TransitionKind::Zoom:
        return u'Z';
    case TransitionKind::Cut:
        break;
    }
    return u'C';
}

// The frames of a video as runs: "S0:25" is slide 1 standing for 25 frames,
// "X0>1:20" a cross-fade from slide 1 to slide 2 over 20 frames.
QString framesOf(const Timeline& timeline, int fps)
{
    QStringList runs;
    QString last;
    int length = 0;
    for (qint64 frame = 0; frame < timeline.frameCount(fps); ++frame) {
        const TimelinePosition at = timeline.atFrame(frame, fps);
        const QString run = at.inTransition() ? QStringLiteral("%1%2>%3")
                                                    .arg(letterFor(at.transition))
                                                    .arg(at.fromSlide)
                                                    .arg(at.slide)
                                              : QStringLiteral("S%1").arg(at.slide);
        // A run is written out when the next one differs. The length test keeps the first frame,
        // where last is still empty, from adding an empty run.
        if (run != last && length > 0) {
            runs << QStringLiteral("%1:%2").arg(last).arg(length);
            length = 0;
        }
        last = run;
        ++length;
    }
    if (length > 0)
        runs << QStringLiteral("%1:%2").arg(last).arg(length);
    return runs.join(u' ');
}

std::vector<TimelineSlide> slidesOf(const QList<float>& times, const QStringList& words)
{
    std::vector<TimelineSlide> slides;
    // value() gives an empty string past the end of the list, so a row may name fewer words than
    // times.
    for (qsizetype i = 0; i < times.size(); ++i)
        slides.push_back({times[i], words.value(i)});
    return slides;
}

// NaN compares false with every number, itself too, so a test such as ms < 0 does not catch it.
const float notANumber = std::numeric_limits<float>::quiet_NaN();
} // namespace

class TimelineTest : public QObject
{
    Q_OBJECT

private slots:
    void displayTime_data()
    {
        QTest::addColumn<float>("stored");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::newRow("whole") << 2000.0f << std::optional(2000);
        QTest::newRow("half to even, down") << 2.5f << std::optional(2);
        QTest::newRow("half to even, up") << 3.5f << std::optional(4);
        QTest::newRow("above 0 stands at least 1 ms") << 0.2f << std::optional(1);
        QTest::newRow("0 has no time of its own") << 0.0f << std::optional<int>();
        QTest::newRow("negative") << -500.0f << std::optional<int>();
        QTest::newRow("not a number") << notANumber << std::optional<int>();
        QTest::newRow("beyond any timer") << 1e30f << std::optional<int>();
    }
    void displayTime()
    {
        QFETCH(float, stored);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(displayTimeMs(stored), expected);
    }

    // The whole show as video frames: a transition plays at the start of the
    // slide it enters and takes its time from it, so the video lasts the sum
    // of the display times.
    void frames_data()
    {
        QTest::addColumn<QList<float>>("times");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("fps");
        QTest::addColumn<qint64>("totalMs");
        QTest::addColumn<QString>("expected");
        // At 25 fps a frame lasts 40 ms: 1000 ms are 25 frames, and the 2000 ms of the second
        // slide are 20 frames of fade (800 ms) and 30 of rest. The end at 3500 ms is frame 87.5,
        // counted as 88, which leaves 13 for the third slide.
        QTest::newRow("three slides, a cross-fade inside the second")
            << QList<float>{1000, 2000, 500} << QStringList{"Kein", "Überblenden", "Kein"} << 25
            << qint64(3500) << "S0:25 X0>1:20 S1:30 S2:13";
        QTest::newRow("0 ms stands five seconds, its transition the full 800 ms")
            << QList<float>{0, 0} << QStringList{"", "Schieben"} << 25 << qint64(10000)
            << "S0:125 P0>1:20 S1:105";
        // Half of 600 ms is 300, so the zoom ends at 1300 ms or frame 32.5, taken as 32: 7 frames
        // of zoom, then 8 more up to frame 40.
        QTest::newRow("a short slide: half its time in the transition")
            << QList<float>{1000, 600} << QStringList{"Kein", "Zoom"} << 25 << qint64(1600)
            << "S0:25 Z0>1:7 S1:8";
        QTest::newRow("wipe at 30 fps") << QList<float>{2000, 2000} << QStringList{"", "Wischen"}
                                        << 30 << qint64(4000) << "S0:60 W0>1:24 S1:36";
        QTest::newRow("the first slide has nothing to come from")
            << QList<float>{1000} << QStringList{"Wischen"} << 30 << qint64(1000) << "S0:30";
        QTest::newRow("other words cut")
            << QList<float>{1000, 1000, 1000, 1000} << QStringList{"Kein", "", "kein", "Blitz"}
            << 10 << qint64(4000) << "S0:10 S1:10 S2:10 S3:10";
        // The slides end at 1010, 2020 and 3030 ms, which is frame 25.25, 50.5 and 75.75, taken as
        // 25, 50 and 76. Rounding each slide's 25.25 by itself would give 75 frames and lose one.
        QTest::newRow("rounded on the running time, no drift")
            << QList<float>{1010, 1010, 1010} << QStringList{} << 25 << qint64(3030)
            << "S0:25 S1:25 S2:26";
        QTest::newRow("too short for a frame is left out")
            << QList<float>{1000, 2} << QStringList{"", "Überblenden"} << 25 << qint64(1002)
            << "S0:25";
        QTest::newRow("times no timer takes count as none")
            << QList<float>{-5, notANumber, 1e30f} << QStringList{} << 1 << qint64(15000)
            << "S0:5 S1:5 S2:5";
        QTest::newRow("no slides") << QList<float>{} << QStringList{} << 25 << qint64(0) << "";
    }
    void frames()
    {
        QFETCH(QList<float>, times);
        QFETCH(QStringList, words);
        QFETCH(int, fps);
        QFETCH(qint64, totalMs);
        QFETCH(QString, expected);
        const Timeline timeline(slidesOf(times, words));
        // The running time is checked apart from the frames, because they round it away: 1002 ms
        // and 1000 ms both give 25 frames at 25 fps.
        QCOMPARE(timeline.totalMs(), totalMs);
        QCOMPARE(framesOf(timeline, fps), expected);
    }

    // Single moments: how far the slide's time and its transition have gone,
    // before the start and from the end on.
    void positions_data()
    {
        QTest::addColumn<double>("ms");
        QTest::addColumn<int>("slide");
        QTest::addColumn<int>("from");
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("motion");
        QTest::addColumn<double>("fromMotion");
        // Slide 1 is on view for its 1000 ms and the 800 ms fade into
        // slide 2; its picture moves all that time.
        QTest::newRow("the start") << 0.0 << 0 << -1 << 1.0 << 0.0 << 1.0;
        QTest::newRow("before the start") << -300.0 << 0 << -1 << 1.0 << 0.0 << 1.0;
        QTest::newRow("half through slide 1") << 500.0 << 0 << -1 << 1.0 << 500.0 / 1800 << 1.0;
        QTest::newRow("slide 2 comes in") << 1000.0 << 1 << 0 << 0.0 << 0.0 << 1000.0 / 1800;
        // At 1400 ms the fade has done 400 of its 800 ms. Slide 2 has moved for 400 of 2000 ms,
        // 0.2, as the cut into slide 3 adds no time to its motion; slide 1 has moved for 1400 of
        // 1800.
        QTest::newRow("half through the fade") << 1400.0 << 1 << 0 << 0.5 << 0.2 << 1400.0 / 1800;
        QTest::newRow("the fade is over") << 1800.0 << 1 << -1 << 1.0 << 0.4 << 1.0;
        QTest::newRow("slide 3 cuts in") << 3000.0 << 2 << -1 << 1.0 << 0.0 << 1.0;
        QTest::newRow("the end") << 3500.0 << 2 << -1 << 1.0 << 1.0 << 1.0;
        QTest::newRow("past the end") << 1e9 << 2 << -1 << 1.0 << 1.0 << 1.0;
        QTest::newRow("not a time") << double(notANumber) << 2 << -1 << 1.0 << 1.0 << 1.0;
    }
    void positions()
    {
        QFETCH(double, ms);
        QFETCH(int, slide);
        QFETCH(int, from);
        QFETCH(double, progress);
        QFETCH(double, motion);
        QFETCH(double, fromMotion);
        const Timeline timeline(slidesOf({1000, 2000, 500}, {"Zoom", "Überblenden", "Kein"}));
        const TimelinePosition at = timeline.at(ms);
        QCOMPARE(at.slide, slide);
        QCOMPARE(at.fromSlide, from);
        // The fade into slide 2 is the one transition this show plays: the first slide's Zoom does
        // not run at the start, and Kein cuts.
        QCOMPARE(at.transition, from >= 0 ? TransitionKind::CrossFade : TransitionKind::Cut);
        QCOMPARE(at.transitionProgress, progress);
        QCOMPARE(at.motion, motion);
        QCOMPARE(at.fromMotion, fromMotion);
    }

    // A slide's picture moves on without a stop or a jump while the next
    // slide comes in: its motion runs on from the slide's own time into the
    // fade and ends when the fade does.
    void motionRunsThroughTheTransition()
    {
        const Timeline timeline(slidesOf({1000, 2000, 500}, {"Zoom", "Überblenden", "Kein"}));
        QCOMPARE(timeline.motionMs(0), 1800);
        QCOMPARE(timeline.motionMs(2), 500);
        // Steps of a 60th of a second, about 16.7 ms. An even motion gains 16.7 / 1800, about
        // 0.009, per step; standing still fails the first half of the check below, a gain of twice
        // that or more the second.
        const double step = 1000.0 / 60;
        // Slide 1 is still the current slide here, so its value is in motion; from 1000 ms on the
        // same picture is followed in fromMotion. A jump at the change from one to the other shows
        // up too.
        double before = timeline.at(1000 - step).motion;
        for (double ms = 1000; ms < 1800; ms += step) {
            const TimelinePosition at = timeline.at(ms);
            QVERIFY(at.inTransition());
            QVERIFY2(at.fromMotion > before && at.fromMotion - before < 2 * step / 1800,
                     qPrintable(QString::number(ms)));
            before = at.fromMotion;
        }
    }

    // Stepping by hand enters any slide with its own transition, the first
    // one too; the video's first slide stands at once all the same.
    void transitionInto()
    {
        // Half of 1000 ms gives the zoom 500; half of 1 ms rounds to 0, which makes a cut; a
        // stored 0 stands five seconds and gets the full 800.
        const Timeline timeline(slidesOf({1000, 1, 0}, {"Zoom", "Wischen", "Schieben"}));
        QCOMPARE(timeline.transitionInto(0).kind, TransitionKind::Zoom);
        QCOMPARE(timeline.transitionInto(0).durationMs, 500);
        QVERIFY(timeline.transitionInto(1).isCut()); // nothing to see in 1 ms
        QCOMPARE(timeline.transitionInto(2).kind, TransitionKind::Push);
        QCOMPARE(timeline.transitionInto(2).durationMs, 800);
        QVERIFY(!timeline.at(0).inTransition());
    }

    void empty()
    {
        const Timeline timeline({});
        QCOMPARE(timeline.at(0).slide, -1);
        QCOMPARE(timeline.frameCount(25), 0);
    }
};

// The tests draw nothing, so they run without a window system. The .moc file is included last
// because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TimelineTest)
#include "timeline_test.moc"
