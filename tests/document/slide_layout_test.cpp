/*
 * Checks how a slide with several pictures is laid out, cropped, merged, split, saved and undone,
 * and how its caption enters. The helpers build slides and shows in memory. Layout, crop and
 * entrance functions are called directly with tables of values, while merging and splitting run on
 * whole shows, in one test through a session so that undo takes part. An edit returns a new show
 * or nothing, and the session takes it over only when it is applied. Qt Test runs each slot that
 * has a _data partner once per row, and the QFETCH names must match the columns declared there.
 */
#include "document/caption_entrance.h"
#include "document/show.h"
#include "document/show_companion.h"
#include "document/show_edits.h"
#include "document/show_file.h"
#include "document/show_session.h"
#include "document/slide_layout.h"

#include <QJsonObject>
#include <QTest>

namespace {

// Shared by showOf, the session and showFromFile, so that shows built by different routes refer to
// the same screen size.
const QSize screen(1000, 600);

// Builds a one-picture slide whose own place is the given rectangle. Without a text the caption
// becomes the path, so a test can tell from the caption which slide it came from.
Slide slideOf(const QString& path, const QRectF& place, const QString& text = QString())
{
    DiaRecord dia;
    dia.PicturePath = path;
    // The part after the last slash: "/b/1.jpg" gives "1.jpg".
    dia.PictureName = path.section(u'/', -1);
    dia.Left = float(place.left());
    dia.Top = float(place.top());
    dia.Width = float(place.width());
    dia.Height = float(place.height());
    dia.Duration = 3000;
    dia.Effect = QStringLiteral("Kein");
    DiaTextRecord caption;
    // An empty text cannot be asked for here, so an empty caption seen later must come from the
    // edit under test.
    caption.Text = text.isEmpty() ? path : text;
    caption.FontSize = 14;
    return Slide(dia, caption);
}

// Keeps the counter equal to the number of slides, the state that merging and splitting are
// expected to preserve.
Show showOf(const QList<Slide>& slides)
{
    Show show;
    show.setSlides(slides);
    show.setCounter(qint16(slides.size()));
    // A value beside the slides, there to show that a merge carries the rest of the show over.
    show.setMusicPath(QStringLiteral("C:\\Musik"));
    show.setScreen(screen);
    return show;
}

// Lists the paths in the order picturesOf gives them, the slide's first picture before its extra
// ones, so comparisons check order as well as content.
QStringList picturePathsOf(const Slide& slide)
{
    QStringList paths;
    for (const PictureLayer& layer : picturesOf(slide.dia()))
        paths << layer.path;
    return paths;
}

} // namespace

class SlideLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Every layout of every count on a wide and a tall area, margin 10.
    void cells_data()
    {
        // The kind travels as a plain int and is cast back to LayoutKind in cells().
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QList<QRectF>>("expected");
        // Chosen to divide evenly with a margin of 10: 610 leaves two parts of 300, and 300 leaves
        // two parts of 145. The tall area has the same lengths swapped.
        const QRectF wide(10, 20, 610, 300);
        const QRectF tall(0, 0, 300, 610);
        const auto row = [](const char* name, LayoutKind kind, int count, QRectF area,
                            QList<QRectF> cells) {
            QTest::newRow(name) << int(kind) << count << area << cells;
        };
        row("one picture fills the area", LayoutKind::Single, 1, wide, {wide});
        // The margin lies only between cells, not around them: (610 - 10) / 2 = 300, and the
        // second cell starts at 10 + 300 + 10 = 320.
        row("two side by side, wide", LayoutKind::SideBySide, 2, wide,
            {{10, 20, 300, 300}, {320, 20, 300, 300}});
        row("two side by side, tall", LayoutKind::SideBySide, 2, tall,
            {{0, 0, 145, 610}, {155, 0, 145, 610}});
        row("two above each other, wide", LayoutKind::Stacked, 2, wide,
            {{10, 20, 610, 145}, {10, 175, 610, 145}});
        row("two above each other, tall", LayoutKind::Stacked, 2, tall,
            {{0, 0, 300, 300}, {0, 310, 300, 300}});
        // Three cells have two gaps: 320 - 2 * 10 = 300, so each is 100 wide.
        row("three side by side", LayoutKind::SideBySide, 3, QRectF(0, 0, 320, 100),
            {{0, 0, 100, 100}, {110, 0, 100, 100}, {220, 0, 100, 100}});
        row("three above each other", LayoutKind::Stacked, 3, QRectF(0, 0, 100, 320),
            {{0, 0, 100, 100}, {0, 110, 100, 100}, {0, 220, 100, 100}});
        // The large cell gets two thirds of what the margin leaves: 600 splits into 400 and 200.
        // The small ones share the height, (300 - 10) / 2 = 145, the second starting at 20 + 145 +
        // 10 = 175. On a tall area the same split runs downwards.
        row("one large left, two small right, wide", LayoutKind::LargeAndSmall, 3, wide,
            {{10, 20, 400, 300}, {420, 20, 200, 145}, {420, 175, 200, 145}});
        row("one large on top, two small below, tall", LayoutKind::LargeAndSmall, 3, tall,
            {{0, 0, 300, 400}, {0, 410, 145, 200}, {155, 410, 145, 200}});
        // Cells are filled row by row, so the third picture is at the bottom left on wide and tall
        // areas alike.
        row("grid of four, wide", LayoutKind::Grid, 4, wide,
            {{10, 20, 300, 145}, {320, 20, 300, 145}, {10, 175, 300, 145}, {320, 175, 300, 145}});
        row("grid of four, tall", LayoutKind::Grid, 4, tall,
            {{0, 0, 145, 300}, {155, 0, 145, 300}, {0, 310, 145, 300}, {155, 310, 145, 300}});
        row("four side by side", LayoutKind::SideBySide, 4, QRectF(0, 0, 430, 50),
            {{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {330, 0, 100, 50}});
        // A kind that cannot hold the count gives an empty list here. Choosing a fitting kind
        // instead is left to layoutOf, tested further down.
        row("a grid holds no two", LayoutKind::Grid, 2, wide, {});
        row("one large, two small holds no four", LayoutKind::LargeAndSmall, 4, wide, {});
        row("five pictures have no layout", LayoutKind::SideBySide, 5, wide, {});
    }
    void cells()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QRectF, area);
        QFETCH(QList<QRectF>, expected);
        // The order of the cells counts too, as cell n belongs to picture n.
        QCOMPARE(layoutCells(LayoutKind(kind), count, area, 10), expected);
    }

    // The part shown fills the cell's proportions and stays inside the
    // picture however far the crop is moved.
    void crop_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSizeF>("cell");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QRectF>("expected");
        // The largest square in 400 x 200 is 200 x 200. Its centre at 0.5 * 400 = 200 puts the
        // left edge at 100.
        QTest::newRow("wide picture, square cell, middle")
            << QSizeF(400, 200) << QSizeF(50, 50) << QPointF(0.5, 0.5) << QRectF(100, 0, 200, 200);
        QTest::newRow("moved to the left edge")
            << QSizeF(400, 200) << QSizeF(50, 50) << QPointF(0, 0.5) << QRectF(0, 0, 200, 200);
        // A centre at 400 would put the left edge at 300; it is held at 400 - 200 = 200 so that
        // the crop ends with the picture.
        QTest::newRow("moved past the right edge stops at it")
            << QSizeF(400, 200) << QSizeF(50, 50) << QPointF(1, 0.5) << QRectF(200, 0, 200, 200);
        // A 2:1 cell takes the full width of 200 and a height of 100. The centre at 0.25 * 400 =
        // 100 puts the top at 50.
        QTest::newRow("tall picture, wide cell, a quarter down")
            << QSizeF(200, 400) << QSizeF(100, 50) << QPointF(0.5, 0.25) << QRectF(0, 50, 200, 100);
        // Nothing is cut off, so there is no room to move and the centre has no effect.
        QTest::newRow("same proportions shows it whole")
            << QSizeF(300, 200) << QSizeF(60, 40) << QPointF(0.9, 0.1) << QRectF(0, 0, 300, 200);
    }
    void crop()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSizeF, cell);
        QFETCH(QPointF, centre);
        QFETCH(QRectF, expected);
        QCOMPARE(cropRect(picture, cell, centre), expected);
    }

    // A stored kind that does not fit the slide's pictures (edited by hand,
    // or pictures removed elsewhere) falls back to the count's default.
    void storedLayoutIsChecked_data()
    {
        // Counts the pictures beyond the first: 1 means a slide of two, 3 a slide of four.
        QTest::addColumn<int>("extraPictures");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<int>("expected");
        const QRectF wide(0, 0, 800, 400), tall(0, 0, 400, 800);
        QTest::newRow("one picture is single whatever is stored")
            << 0 << "grid" << wide << int(LayoutKind::Single);
        QTest::newRow("kept") << 1 << "stacked" << wide << int(LayoutKind::Stacked);
        // A grid needs four pictures. For two, the default follows the longer side of the slide's
        // place: side by side when wide, stacked when tall.
        QTest::newRow("grid for two: side by side on a wide area")
            << 1 << "grid" << wide << int(LayoutKind::SideBySide);
        QTest::newRow("unknown word for two on a tall area")
            << 1 << "spiral" << tall << int(LayoutKind::Stacked);
        QTest::newRow("three default") << 2 << "" << wide << int(LayoutKind::LargeAndSmall);
        // Four pictures are one too many for this kind, so the default for four, the grid, is
        // used.
        QTest::newRow("four default") << 3 << "largeAndSmall" << wide << int(LayoutKind::Grid);
    }
    void storedLayoutIsChecked()
    {
        QFETCH(int, extraPictures);
        QFETCH(QString, stored);
        QFETCH(QRectF, area);
        QFETCH(int, expected);
        // layoutOf receives only the slide's record, so the area has to reach it as the slide's
        // own place.
        Slide slide = slideOf("/a.jpg", area);
        for (int i = 0; i < extraPictures; ++i) {
            PictureLayer extra;
            extra.path = QStringLiteral("/x%1.jpg").arg(i);
            slide.editDia().ExtraPictures.append(extra);
        }
        // Written as raw JSON instead of through setSlideLayout, so that kinds which do not fit
        // and unknown words can be stored.
        slide.setExtra(QStringLiteral("layout"), QJsonObject{{"kind", stored}});
        QCOMPARE(int(layoutOf(slide.dia()).kind), expected);
    }

    // Merging takes the chosen slides' pictures in show order onto the
    // first; splitting gives each back its own slide and place; each is one
    // undo step.
    void mergeAndSplitWithUndo()
    {
        const QRectF area(20, 20, 960, 480);
        const Show original = showOf(
            {slideOf("/1.jpg", {100, 50, 400, 300}), slideOf("/2.jpg", {10, 10, 200, 500}),
             slideOf("/3.jpg", {0, 0, 300, 200}), slideOf("/4.jpg", {5, 5, 600, 400}, "Ende")});
        ShowSession session;
        session.setScreen(screen);
        // This writes to the document directly, so the session must be told that the show was
        // replaced. Marking it unmodified afterwards makes this the state the last undo has to
        // return to.
        putShowIntoDocument(session.document(), original);
        session.notifyShowReplaced();
        session.setModified(false);

        // Out of order and with a page twice: the result must hold pictures 1 and 3 once each,
        // leaving three of the four slides.
        const auto merged = ShowEdits::mergeSlides(session.show(), {3, 1, 3}, area);
        QVERIFY(merged);
        QCOMPARE(merged->page, 1);
        QCOMPARE(merged->show.count(), 3);
        QCOMPARE(merged->show.counter(), qint16(3));
        const Slide& together = *merged->show.slide(1);
        QCOMPARE(picturePathsOf(together), QStringList({"/1.jpg", "/3.jpg"}));
        // The extra picture keeps the width of its former slide, 300, though the merged slide now
        // covers the whole area. The split needs it to restore the place.
        QCOMPARE(together.dia().ExtraPictures.front().width, 300.0f);
        QCOMPARE(QRectF(together.dia().Left, together.dia().Top, together.dia().Width,
                        together.dia().Height),
                 area);
        QCOMPARE(layoutOf(together.dia()).kind, LayoutKind::SideBySide);
        QCOMPARE(merged->show.slide(2)->picturePath(), QStringLiteral("/2.jpg"));
        QCOMPARE(merged->show.musicPath(), QStringLiteral("C:\\Musik"));

        // The merge only returned a new show; applying it changes the session and records the undo
        // step.
        QVERIFY(session.apply(QStringLiteral("Zusammenfassen"), merged->show));
        // A merged slide merged again with another keeps the first
        // picture's own place for the split.
        const auto again = ShowEdits::mergeSlides(session.show(), {1, 3}, area);
        QVERIFY(again);
        // After the first merge the pages hold 1 with 3, then 2, then 4, so page 3 is now /4.jpg.
        QCOMPARE(picturePathsOf(*again->show.slide(1)),
                 QStringList({"/1.jpg", "/3.jpg", "/4.jpg"}));
        // The kind is chosen afresh for three pictures, although the side by side of the first
        // merge could hold three as well.
        QCOMPARE(layoutOf(again->show.slide(1)->dia()).kind, LayoutKind::LargeAndSmall);
        QVERIFY(session.apply(QStringLiteral("Zusammenfassen"), again->show));

        const auto split = ShowEdits::splitSlide(session.show(), 1);
        QVERIFY(split);
        QCOMPARE(split->page, 1);
        QCOMPARE(split->show.count(), 4);
        QCOMPARE(split->show.counter(), qint16(4));
        QStringList order;
        for (const Slide& slide : split->show.slides())
            order << slide.picturePath();
        // The separated slides stay together where the merged one stood, so /2.jpg moves to the
        // end. A split is therefore not the reverse of a merge; only undo brings the original
        // order back.
        QCOMPARE(order, QStringList({"/1.jpg", "/3.jpg", "/4.jpg", "/2.jpg"}));
        const Slide& first = *split->show.slide(1);
        QCOMPARE(QRectF(first.dia().Left, first.dia().Top, first.dia().Width, first.dia().Height),
                 QRectF(100, 50, 400, 300));
        QCOMPARE(first.caption().Text, QStringLiteral("/1.jpg"));
        // With one picture left the layout entry must go too, otherwise the slide would still need
        // a companion file.
        QVERIFY(first.extra(QStringLiteral("layout")).isUndefined());
        QVERIFY(!first.needsCompanion());
        // The others get their own places back, the first slide's caption
        // style and no text of their own.
        const Slide& third = *split->show.slide(3);
        QCOMPARE(QRectF(third.dia().Left, third.dia().Top, third.dia().Width, third.dia().Height),
                 QRectF(5, 5, 600, 400));
        QVERIFY(third.caption().Text.isEmpty());
        QCOMPARE(third.caption().FontSize, 14.0f);
        QVERIFY(third.dia().ExtraPictures.isEmpty());

        QVERIFY(session.apply(QStringLiteral("Aufteilen"), split->show));
        QVERIFY(session.undo());
        // Three steps were applied, two merges and a split. The first undo returns to the second
        // merge, the next two to the original show, which counts as unmodified again.
        QVERIFY(session.show() == again->show);
        QVERIFY(session.undo());
        QVERIFY(session.undo());
        QVERIFY(session.show() == original);
        QVERIFY(!session.isModified());
    }

    void mergeAndSplitThatCannotBe_data()
    {
        // The text is only a key for the chain of comparisons in the test below; a new row needs
        // its own branch there, or it runs as the last one.
        QTest::addColumn<QString>("edit");
        QTest::newRow("merge one slide") << "merge {2}";
        QTest::newRow("merge pages without slides") << "merge {7, 9}";
        QTest::newRow("merge five pictures") << "merge all";
        QTest::newRow("split a slide of one picture") << "split 2";
        QTest::newRow("split past the show") << "split 9";
    }
    void mergeAndSplitThatCannotBe()
    {
        QFETCH(QString, edit);
        QList<Slide> slides;
        for (int i = 1; i <= 5; ++i)
            slides << slideOf(QStringLiteral("/%1.jpg").arg(i), {0, 0, 100, 100});
        const Show show = showOf(slides);
        const QRectF area(0, 0, 900, 500);
        std::optional<ShowEdits::Edited> edited;
        // The page is passed twice on purpose: a repeated page counts as one slide, and one slide
        // is nothing to merge.
        if (edit == "merge {2}")
            edited = ShowEdits::mergeSlides(show, {2, 2}, area);
        else if (edit == "merge {7, 9}")
            edited = ShowEdits::mergeSlides(show, {7, 9}, area);
        else if (edit == "merge all")
            edited = ShowEdits::mergeSlides(show, {1, 2, 3, 4, 5}, area);
        else if (edit == "split 2")
            edited = ShowEdits::splitSlide(show, 2);
        else
            edited = ShowEdits::splitSlide(show, 9);
        // An edit that cannot be done returns no value, not an unchanged show.
        QVERIFY(!edited);
    }

    // The layout, its crops and the extra pictures go through the companion;
    // the .dia alone keeps the first picture, and opened without its
    // companion the show is one picture a slide.
    void companionRoundTrip()
    {
        const Show plain =
            showOf({slideOf("/b/1.jpg", {0, 0, 400, 300}), slideOf("/b/2.jpg", {0, 0, 400, 300}),
                    slideOf("/b/3.jpg", {0, 0, 400, 300})});
        const auto merged = ShowEdits::mergeSlides(plain, {1, 2, 3}, QRectF(10, 10, 900, 500));
        QVERIFY(merged);
        // A copy is edited here; it reaches the show only through setSlide below.
        Slide slide = *merged->show.slide(1);
        SlideLayout layout = layoutOf(slide.dia());
        // Differs from the default for three pictures, one large and two small, so a layout lost
        // on the way cannot pass unnoticed.
        layout.kind = LayoutKind::Stacked;
        // One centre for each picture, in picture order, given as fractions of the picture's size.
        layout.crops = {QPointF(0.5, 0.5), QPointF(0.25, 1), QPointF(0, 0.75)};
        setSlideLayout(slide.editDia(), layout);
        setCaptionEntrance(slide.editDia(), CaptionEntrance::Typewriter);
        Show show = merged->show;
        show.setSlide(1, slide);

        const QByteArray dia = showFileBytes(show);
        // The companion is made from the full show together with the .dia bytes, and applying it
        // below takes the identity of those same bytes. Write the .dia first.
        const QByteArray companion = ShowCompanion::bytes(show, dia);
        QVERIFY(!companion.isEmpty());
        const std::optional<ShowFileContent> content = parseShowFile(dia);
        QVERIFY(content);
        const Show alone = showFromFile(*content, screen);
        QCOMPARE(alone.count(), 1);
        QCOMPARE(alone.slide(1)->picturePath(), QStringLiteral("/b/1.jpg"));
        QCOMPARE(pictureCountOf(alone.slide(1)->dia()), 1);
        QCOMPARE(layoutOf(alone.slide(1)->dia()).kind, LayoutKind::Single);
        QCOMPARE(captionEntranceOf(alone.slide(1)->dia()), CaptionEntrance::None);

        // Starts from the show as read without its companion, so everything compared below that
        // was missing there must come from the companion.
        const auto reading = ShowCompanion::apply(alone, ShowCompanion::identityOf(dia), companion);
        QVERIFY(reading);
        const Slide& back = *reading->show.slide(1);
        QCOMPARE(picturePathsOf(back), QStringList({"/b/1.jpg", "/b/2.jpg", "/b/3.jpg"}));
        QCOMPARE(layoutOf(back.dia()), layout);
        QCOMPARE(captionEntranceOf(back.dia()), CaptionEntrance::Typewriter);
    }

    // The caption's entrance over its first 600 ms.
    void entrance_data()
    {
        QTest::addColumn<int>("entrance");
        QTest::addColumn<double>("ms");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("lift");
        QTest::addColumn<int>("letters");
        const auto row = [](const char* name, CaptionEntrance entrance, double ms, double opacity,
                            double lift, int letters) {
            QTest::newRow(name) << int(entrance) << ms << opacity << lift << letters;
        };
        row("none at 0", CaptionEntrance::None, 0, 1, 0, 10);
        row("fade at 0", CaptionEntrance::Fade, 0, 0, 0, 10);
        row("fade at 300", CaptionEntrance::Fade, 300, 0.5, 0, 10);
        row("fade at 600", CaptionEntrance::Fade, 600, 1, 0, 10);
        row("slide up at 0", CaptionEntrance::SlideUp, 0, 0, 1, 10);
        // Halfway through, the opacity has risen evenly to 0.5, while the lift is already down to
        // 0.25, the square of the remaining half: the movement slows towards its end.
        row("slide up at 300", CaptionEntrance::SlideUp, 300, 0.5, 0.25, 10);
        row("slide up at 600", CaptionEntrance::SlideUp, 600, 1, 0, 10);
        row("typewriter at 0", CaptionEntrance::Typewriter, 0, 1, 0, 0);
        // 300 of 600 ms shows half of the 10 letters.
        row("typewriter at 300", CaptionEntrance::Typewriter, 300, 1, 0, 5);
        row("typewriter at 600", CaptionEntrance::Typewriter, 600, 1, 0, 10);
        row("before the slide counts as its start", CaptionEntrance::Fade, -50, 0, 0, 10);
        // The letter count must stop at the caption's length however large the time grows.
        row("long after", CaptionEntrance::Typewriter, 1e12, 1, 0, 10);
        row("infinite: settled", CaptionEntrance::SlideUp, qInf(), 1, 0, 10);
    }
    void entrance()
    {
        QFETCH(int, entrance);
        QFETCH(double, ms);
        QFETCH(double, opacity);
        QFETCH(double, lift);
        QFETCH(int, letters);
        // The last argument is the caption's length, which the expected letter counts in the rows
        // refer to.
        const CaptionState state = captionStateAt(CaptionEntrance(entrance), ms, 10);
        // QCOMPARE allows doubles a relative tolerance only, which is no help at 0: rows expecting
        // 0 need practically exact results.
        QCOMPARE(state.opacity, opacity);
        QCOMPARE(state.lift, lift);
        QCOMPARE(state.letters, qsizetype(letters));
    }
};

// Runs without a GUI application, so the functions tested here must not come to need one.
QTEST_GUILESS_MAIN(SlideLayoutTest)
#include "slide_layout_test.moc"
