/*
 * Draws slides through the player, the video composer and the editor, and judges them by the
 * pixels that come out. Each test puts slides straight into the document of a fresh Stage and then
 * opens a player, builds ShowFrames or works the sorter. The entrance tests hand checkEntrance a
 * function from milliseconds to an image, so the player and the video must pass the very same
 * checks. The sorter test compares the session's show before and after its commands instead of
 * pixels.
 */
#include "document/caption_entrance.h"
#include "document/show_session.h"
#include "document/slide_layout.h"
#include "editor/slide_sorter.h"
#include "export/frames/show_frames.h"
#include "platform/picture_view.h"
#include "player_stage.h"
#include "render/timeline.h"
#include "window_controls.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Serves as the player's screen and as the video's frame size, so a point on the page has the same
// coordinates in both images.
const QSize screen(1024, 768);

// The brightest value of any pixel in `rect` of `image`, and how far down
// the lowest lit one stands (-1: none lit).
struct Lit
{
    int brightest = 0;
    int lowestRow = -1;
};
// Both bounds are inclusive, since QRect::bottom() and right() name the last row and column
// inside. The rectangle must lie within the image.
Lit litIn(const QImage& image, const QRect& rect)
{
    Lit lit;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const int value = qGray(image.pixel(x, y));
            lit.brightest = std::max(lit.brightest, value);
            // Pure blue has a qGray of 255 * 5 / 32 = 39, so the blue test pictures do not count
            // as lit. Rows run from top to bottom, so the last row stored is the lowest.
            if (value > 40)
                lit.lowestRow = y;
        }
    return lit;
}

// A black slide with a white caption of ten equal letters and the entrance.
void putCaptionSlide(Stage& stage, int slot, const QString& picture, CaptionEntrance entrance)
{
    StageSlide slide;
    slide.picture = picture;
    // Equal letters make the typed width follow the typed count: five of ten letters take half the
    // line.
    slide.text = QStringLiteral("MMMMMMMMMM");
    slide.fontSize = 28;
    slide.duration = 5000;
    stage.put(slot, slide);
    // The entrance is set on the document's record and not on the StageSlide, so it follows put.
    setCaptionEntrance(*stage.document().Dias(slot), entrance);
}

// The caption at 0, 300 and 600 ms as `frameAt` shows it, checked for its
// entrance against what the caption's own rectangle holds.
void checkEntrance(CaptionEntrance entrance, const QRect& caption,
                   const std::function<QImage(double ms)>& frameAt)
{
    // Below the caption too: rising, it starts lower down.
    const QRect region = caption.adjusted(-4, -4, 4, caption.height() + 4);
    // The checks below return from this helper only when they fail; the test that called it
    // carries on.
    const QImage start = frameAt(0);
    const QImage middle = frameAt(300);
    const QImage end = frameAt(600);
    // Each entrance under test begins with nothing of the caption visible.
    QCOMPARE(litIn(start, region).lowestRow, -1);
    const Lit settled = litIn(end, region);
    QVERIFY(settled.brightest > 230);
    // The entrance must be over by 600 ms: from there to 5000 ms nothing in the region may change.
    QCOMPARE(end.copy(region), frameAt(5000).copy(region));
    const Lit half = litIn(middle, region);
    switch (entrance) {
    case CaptionEntrance::Fade:
        // Half-way, white text over black should be a middling grey. The wide limits leave room
        // for smoothed letter edges, yet exclude both an unlit and a fully lit caption.
        QVERIFY2(half.brightest > 60 && half.brightest < 200,
                 qPrintable(QString::number(half.brightest)));
        // Fading changes the brightness only, so the letters already stand on their final row.
        QCOMPARE(half.lowestRow, settled.lowestRow);
        break;
    case CaptionEntrance::SlideUp:
        // Half-way up, the caption is still dimmed as well as lower than where it settles.
        QVERIFY(half.brightest < 200);
        QVERIFY2(half.lowestRow > settled.lowestRow,
                 qPrintable(QStringLiteral("%1 %2").arg(half.lowestRow).arg(settled.lowestRow)));
        break;
    case CaptionEntrance::Typewriter: {
        // Half the letters: the left third typed at full white, the right
        // third still empty.
        const int third = caption.width() / 3;
        // Five of ten letters are typed at 300 ms. Looking at the outer thirds keeps clear of the
        // middle, where the boundary between typed and untyped letters runs.
        QVERIFY(
            litIn(middle, QRect(caption.left(), caption.top(), third, caption.height())).brightest >
            230);
        QCOMPARE(
            litIn(middle, QRect(caption.right() - third, caption.top(), third, caption.height()))
                .lowestRow,
            -1);
        break;
    }
    case CaptionEntrance::None:
        QCOMPARE(middle.copy(region), end.copy(region));
        break;
    }
}

} // namespace

class RicherSlidesTest : public QObject
{
    Q_OBJECT

private slots:
    // Shared by the player and video tests, which cast the int back. None has no row, because
    // checkEntrance first demands an unlit caption.
    void entrance_data()
    {
        QTest::addColumn<int>("entrance");
        QTest::newRow("fade") << int(CaptionEntrance::Fade);
        QTest::newRow("from below") << int(CaptionEntrance::SlideUp);
        QTest::newRow("typewriter") << int(CaptionEntrance::Typewriter);
    }

    // The player times the entrance from the moment the slide is shown.
    void captionEntersInThePlayer_data() { entrance_data(); }
    void captionEntersInThePlayer()
    {
        QFETCH(int, entrance);
        Stage stage;
        stage.platform.screen = screen;
        // The player opens on a slide without an entrance, so the one under test begins only with
        // showSlideNow, after the clock has been replaced.
        putCaptionSlide(stage, 1, stage.picture("a.png", Qt::blue), CaptionEntrance::None);
        putCaptionSlide(stage, 2, stage.picture("b.png", Qt::blue), CaptionEntrance(entrance));
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        // Shared with the clock's lambda, which the player holds on to and which may outlive this
        // variable. Starting at 1000 catches a player that takes the clock's reading itself for
        // the time since the slide was shown.
        auto now = std::make_shared<qint64>(1000);
        player->setClock([now] { return *now; });
        player->showSlideNow(2);
        QCOMPARE(player->look().captionEntrance, CaptionEntrance(entrance));
        const qint64 shownAt = *now;
        checkEntrance(CaptionEntrance(entrance), player->look().captionRect, [&](double ms) {
            *now = shownAt + qint64(ms);
            // grab paints the window for the clock's present reading, so no real time has to pass.
            return player->grab().toImage().convertToFormat(QImage::Format_RGB32);
        });
        *now = shownAt + 300;
        // The clock has gone back from 5000 ms to 300 ms, so the state has to follow the clock's
        // reading. The 10 is the caption's letter count.
        QCOMPARE(player->captionState(), captionStateAt(CaptionEntrance(entrance), 300, 10));
    }

    // The video's frames show the entrance from the start of the slide's time.
    void captionEntersInTheVideo_data() { entrance_data(); }
    void captionEntersInTheVideo()
    {
        QFETCH(int, entrance);
        Stage stage;
        putCaptionSlide(stage, 1, stage.picture("a.png", Qt::blue), CaptionEntrance(entrance));
        const auto frames = std::make_shared<const ShowFrames>(
            showOfDocument(stage.document(), screen), stage.folder.path());
        const Timeline timeline(frames->timelineSlides());
        const video::ComposeFrame compose = videoFrameComposer(frames);
        // Frames count slides from 0, the document from 1: look(0) belongs to slot 1.
        checkEntrance(CaptionEntrance(entrance), frames->look(0).captionRect, [&](double ms) {
            QImage frame(screen, QImage::Format_RGB32);
            // A new QImage holds undefined pixels, so it is cleared before the composer draws.
            frame.fill(Qt::black);
            // The only slide lasts 5000 ms, so the last frame checkEntrance asks for lies at the
            // very end of the timeline and must still show the caption.
            compose(frame, timeline.at(ms));
            return frame;
        });
    }

    // The sorter's two commands: the chosen slides' pictures onto the first,
    // and back, each one undo step; more than four pictures are refused.
    void mergeAndSplitInTheSorter()
    {
        Stage stage;
        QStringList paths;
        for (int slot = 1; slot <= 6; ++slot) {
            StageSlide slide;
            slide.picture = stage.picture(QStringLiteral("%1.png").arg(slot), Qt::blue);
            stage.put(slot, slide);
            paths << slide.picture;
        }
        stage.document().DiaCount = 6;
        // The slots were written past the session, so it is told before its show is read.
        stage.program.session().notifyShowReplaced();
        ShowSession& session = stage.program.session();
        // A copy, kept to compare with the show after both undo steps.
        const Show original = session.show();
        SlideSorter* sorter = stage.program.showSorter();
        QVERIFY(sorter);
        auto* merge = sorter->findChild<QPushButton*>(QStringLiteral("mergeSlides"));
        auto* split = sorter->findChild<QPushButton*>(QStringLiteral("splitSlide"));
        QVERIFY(merge && split);

        // A single slide with a single picture offers nothing to merge and nothing to split.
        sorter->selectSlots({2});
        QVERIFY(!merge->isEnabled());
        QVERIFY(!split->isEnabled());
        sorter->selectSlots({2, 4});
        QVERIFY(merge->isEnabled());
        merge->click();
        QCOMPARE(session.show().count(), 5);
        // Slot 4 has gone into slot 2, leaving pictures 1, 2+4, 3, 5, 6. paths counts from 0, so
        // paths[3] is slot 4's picture.
        QCOMPARE(pictureCountOf(session.show().slide(2)->dia()), 2);
        QCOMPARE(session.show().slide(2)->dia().ExtraPictures.front().path, paths[3]);
        QCOMPARE(sorter->selectedSlots(), QList<int>{2});
        QVERIFY(split->isEnabled());

        // The merged slide's two and three more make five: refused with a message.
        sorter->selectSlots({1, 2, 3, 4});
        const qsizetype messages = stage.platform.messages.size();
        // A click on a disabled button does nothing, so the new message also shows that the button
        // stays enabled and the command itself refuses.
        merge->click();
        QCOMPARE(stage.platform.messages.size(), messages + 1);
        QCOMPARE(session.show().count(), 5);

        sorter->selectSlots({2});
        split->click();
        QStringList order;
        for (const Slide& slide : session.show().slides())
            order << slide.picturePath();
        // Splitting puts the second picture right behind the first, not back in its old place:
        // picture 4 now precedes picture 3.
        QCOMPARE(order, QStringList({paths[0], paths[1], paths[3], paths[2], paths[4], paths[5]}));
        // The first undo takes back the split (6 slides to 5), the second the merge. The refused
        // merge must have left no step of its own, or the second undo would not reach the
        // original.
        QVERIFY(session.undo());
        QCOMPARE(session.show().count(), 5);
        QVERIFY(session.undo());
        QVERIFY(session.show() == original);
    }

    // A slide of three pictures shows each in its cell, the background in
    // the margins, alike in the player, the video and the editor's page.
    void threePicturesInEveryOutput()
    {
        Stage stage;
        stage.platform.screen = screen;
        // Three different shapes, so the cells cannot all match their pictures' proportions.
        const QString red = stage.picture("rot.png", Qt::red, QSize(300, 200));
        const QString green = stage.picture("gruen.png", Qt::green, QSize(200, 300));
        const QString blue = stage.picture("blau.png", Qt::blue, QSize(100, 100));
        StageSlide slide;
        slide.picture = red;
        slide.left = 100;
        slide.top = 50;
        slide.width = 800;
        slide.height = 500;
        slide.back = QStringLiteral("16777215");
        stage.put(1, slide);
        // The slide's own picture comes first and the extra ones follow in the order appended,
        // which gives red, green, blue for the cells below.
        DiaRecord& dia = *stage.document().Dias(1);
        PictureLayer layer;
        layer.path = green;
        dia.ExtraPictures.append(layer);
        layer.path = blue;
        dia.ExtraPictures.append(layer);
        setSlideLayout(dia, SlideLayout{LayoutKind::LargeAndSmall, {}, {}});

        const QList<QRectF> cells =
            layoutCells(LayoutKind::LargeAndSmall, 3, QRectF(100, 50, 800, 500), 10);
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        // origin is the page point at the image's top left corner. For the editor's area at 100,
        // 50 the margin point 638, 300 is read at 538, 250.
        const auto check = [&](const QImage& page, QPoint origin, const char* where,
                               QColor margin = Qt::white) {
            for (qsizetype i = 0; i < cells.size(); ++i)
                QVERIFY2(page.pixelColor(cells[i].center().toPoint() - origin) == colours[i],
                         where);
            // The margin between the large and the small pictures.
            QCOMPARE(page.pixelColor(QPoint(638, 300) - origin), margin);
        };

        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(player->look().cells.size(), 3);
        check(player->grab().toImage(), QPoint(), "player");

        const auto frames = std::make_shared<const ShowFrames>(
            showOfDocument(stage.document(), screen), stage.folder.path());
        QImage frame(screen, QImage::Format_RGB32);
        videoFrameComposer(frames)(frame, TimelinePosition::still(0));
        check(frame, QPoint(), "video");
        check(frames->page(0, screen), QPoint(), "page");
        QCOMPARE(frames->cellFiles(0).size(), 3);

        player->close();
        // The slide was written straight into the document, so the editor's page is refreshed
        // before its image is read.
        stage.program.session().refreshPage();
        // This image covers only the picture area. Scaled to 800 × 500 it has one pixel per page
        // unit, so subtracting the area's corner is enough to find each cell.
        const QImage area =
            control<PictureView>(&stage.editor(), QStringLiteral("Image1"))->image();
        QVERIFY(!area.isNull());
        // The page's own colour shows through the margins there.
        check(area.scaled(800, 500), QPoint(100, 50), "editor", Qt::transparent);
    }
};

QTEST_MAIN(RicherSlidesTest)
#include "richer_slides_test.moc"
