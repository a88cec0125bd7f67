/*
 * Checks how slides with display times and transition words become a gapless run of video frames,
 * and which slide or blend belongs to a given frame. Each data row is turned into slides by
 * slidesOf, passed through buildTimeline and flattened by described into one short string, so a
 * whole timeline is compared at once. The frame lookups run against one fixed three-slide show.
 * Slides count from 0 in the strings and in the lookups.
 */
#include "export/video/video_timeline.h"

#include <QTest>

using namespace video;

namespace {
// Has no default branch, so a compiler that warns about unhandled enumerators can point out a new
// Effect here. Cut leaves the switch and gets C; still segments never ask for a letter.
QChar letterFor(Effect effect)
{
    switch (effect) {
    case Effect::CrossFade:
        return u'X';
    case Effect::Push:
        return u'P';
    case Effect::Wipe:
        return u'W';
    case Effect::Zoom:
        return u'Z';
    case Effect::Cut:
        break;
    }
    return u'C';
}

// "S0:25" is slide 1 standing for 25 frames, "X0>1:20" a cross-fade from
// slide 1 to slide 2 of 20 frames.
QString described(const std::vector<Segment>& timeline)
{
    QStringList parts;
    int64_t expectedFirst = 0;
    for (const Segment& s : timeline) {
        // Segments follow each other without gap or overlap.
        if (s.firstFrame != expectedFirst)
            parts << QStringLiteral("gap at %1").arg(s.firstFrame);
        // Moves on from the segment's own start, so one gap is reported once and not again for
        // each segment behind it. The extra entry makes the string differ from the expected one.
        expectedFirst = s.firstFrame + s.frames;
        if (s.kind == Segment::Kind::Still)
            parts << QStringLiteral("S%1:%2").arg(s.toSlide).arg(s.frames);
        else
            parts << QStringLiteral("%1%2>%3:%4")
                         .arg(letterFor(s.effect))
                         .arg(s.fromSlide)
                         .arg(s.toSlide)
                         .arg(s.frames);
    }
    return parts.join(u' ');
}

// The word list may be shorter than the times: value(i) gives an empty string past its end, which
// counts as a cut. The number of times alone decides how many slides there are.
std::vector<TimelineSlide> slidesOf(const QList<int>& times, const QStringList& words)
{
    std::vector<TimelineSlide> slides;
    for (qsizetype i = 0; i < times.size(); ++i)
        slides.push_back({times[i], words.value(i)});
    return slides;
}
} // namespace

class VideoTimelineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the _data slot first and then the slot of the same name once per row. The names
    // and types in QFETCH must match the columns.
    void effectWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("effect");
        QTest::newRow("Kein") << QStringLiteral("Kein") << int(Effect::Cut);
        QTest::newRow("Überblenden") << QStringLiteral("Überblenden") << int(Effect::CrossFade);
        QTest::newRow("Schieben") << QStringLiteral("Schieben") << int(Effect::Push);
        QTest::newRow("Wischen") << QStringLiteral("Wischen") << int(Effect::Wipe);
        QTest::newRow("Zoom") << QStringLiteral("Zoom") << int(Effect::Zoom);
        QTest::newRow("a foreign word") << QStringLiteral("Spirale") << int(Effect::Cut);
        QTest::newRow("empty") << QString() << int(Effect::Cut);
        QTest::newRow("kein") << QStringLiteral("kein") << int(Effect::Cut);
        // Matching is case-sensitive: the capitalised word gives CrossFade, this one falls back to
        // Cut.
        QTest::newRow("other letter case") << QStringLiteral("überblenden") << int(Effect::Cut);
    }
    void effectWords()
    {
        QFETCH(QString, word);
        QFETCH(int, effect);
        QCOMPARE(int(effectForWord(word)), effect);
    }

    // A transition lasts 800 ms, or half the display time of the slide it leads to if that is
    // shorter, and comes on top of that display time.
    void timeline_data()
    {
        QTest::addColumn<QList<int>>("displayMs");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QString>("expected");
        // 1000 ms, the 800 ms fade into slide 2, 2000 ms, 500 ms (4.3 s;
        // the last frame boundary 107.5 rounds up).
        QTest::newRow("three slides, one cross-fade")
            << QList<int>{1000, 2000, 500} << QStringList{"Kein", "Überblenden", "Kein"} << 25
            << "S0:25 X0>1:20 S1:50 S2:13";
        QTest::newRow("display time 0 stands five seconds")
            << QList<int>{0, 0} << QStringList{"", "Schieben"} << 25 << "S0:125 P0>1:20 S1:125";
        // Half of 600 ms is 300 ms. The boundaries 1000, 1300 and 1900 ms fall on frames 25, 32.5
        // and 47.5, rounded to 25, 33 and 48, which leaves 8 and 15 frames.
        QTest::newRow("half a short display time")
            << QList<int>{1000, 600} << QStringList{"Kein", "Zoom"} << 25 << "S0:25 Z0>1:8 S1:15";
        QTest::newRow("wipe at 30 fps")
            << QList<int>{2000, 2000} << QStringList{"", "Wischen"} << 30 << "S0:60 W0>1:24 S1:60";
        QTest::newRow("the first slide has nothing to come from")
            << QList<int>{1000} << QStringList{"Wischen"} << 30 << "S0:30";
        QTest::newRow("other words cut")
            << QList<int>{1000, 1000, 1000, 1000} << QStringList{"Kein", "", "kein", "Blitz"} << 10
            << "S0:10 S1:10 S2:10 S3:10";
        // The ends at 25.25, 50.5 and 75.75 frames round to 25, 51 and 76. Rounding each slide
        // alone would give 25 three times and lose a frame.
        QTest::newRow("rounded on the running time, no drift")
            << QList<int>{1010, 1010, 1010} << QStringList{} << 25 << "S0:25 S1:26 S2:25";
        // The fade of 1 ms and the slide of 2 ms both end at a boundary that still rounds to 25,
        // so neither gets a segment.
        QTest::newRow("too short for a frame is left out")
            << QList<int>{1000, 2} << QStringList{"", "Überblenden"} << 25 << "S0:25";
        QTest::newRow("no slides") << QList<int>{} << QStringList{} << 25 << "";
    }
    void timeline()
    {
        QFETCH(QList<int>, displayMs);
        QFETCH(QStringList, words);
        QFETCH(int, fps);
        QFETCH(QString, expected);
        QCOMPARE(described(buildTimeline(slidesOf(displayMs, words), fps)), expected);
    }

    // Progress is taken at the middle of a frame: (frame - first + 0.5) / frames. Frame 35 in the
    // fade that starts at 25 gives 10.5 / 20 = 0.525, so a fade never shows exactly 0 or 1. A
    // standing slide has from equal to to, Cut and progress 1.
    void frames_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("effect");
        QTest::addColumn<double>("progress");
        QTest::newRow("first frame") << 0 << 0 << 0 << int(Effect::Cut) << 1.0;
        QTest::newRow("last still frame of slide 1") << 24 << 0 << 0 << int(Effect::Cut) << 1.0;
        QTest::newRow("first fade frame") << 25 << 0 << 1 << int(Effect::CrossFade) << 0.025;
        QTest::newRow("middle of the fade") << 35 << 0 << 1 << int(Effect::CrossFade) << 0.525;
        QTest::newRow("last fade frame") << 44 << 0 << 1 << int(Effect::CrossFade) << 0.975;
        QTest::newRow("slide 2 stands") << 45 << 1 << 1 << int(Effect::Cut) << 1.0;
        QTest::newRow("last frame") << 107 << 2 << 2 << int(Effect::Cut) << 1.0;
        // A frame number beyond the end is answered with the last slide.
        QTest::newRow("past the end") << 500 << 2 << 2 << int(Effect::Cut) << 1.0;
    }
    void frames()
    {
        QFETCH(int, frame);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, effect);
        QFETCH(double, progress);
        const auto timeline =
            buildTimeline(slidesOf({1000, 2000, 500}, {"Kein", "Überblenden", "Kein"}), 25);
        // Ties the rows to the length of the show: with 108 frames, 107 is the last valid number.
        QCOMPARE(totalFrames(timeline), 108);
        const FrameRequest request = frameAt(timeline, frame);
        QCOMPARE(request.fromSlide, from);
        QCOMPARE(request.toSlide, to);
        QCOMPARE(int(request.effect), effect);
        QVERIFY2(qAbs(request.progress - progress) < 1e-9,
                 qPrintable(QString::number(request.progress)));
    }
};

QTEST_GUILESS_MAIN(VideoTimelineTest)
#include "video_timeline_test.moc"
