/*
 * Drives the motion tab of the slide dialog the way a user would and checks what ends up stored in
 * the slides. The helpers build a three-slide show, open the dialog on one page and wait until its
 * picture has been framed; the tests then set the mode box, drag frames with mouse events or
 * sample the preview, and read the slides back through motionOf. Frames are fractions of the
 * picture, from 0 to 1 on both axes. The show has to be in place before the dialog opens, and a
 * changed choice counts as stored only after the click on Command2.
 */
#include "dialogs/motion_frames.h"
#include "dialogs/slide_dialog.h"
#include "framing/framing_cache.h"
#include "test_program.h"
#include "window_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// previewPlaysTheFrames tells the quarters apart by these two colours. They differ by 170 in red
// and in blue, far more than the tolerance in near().
const QColor topLeft(200, 30, 30);
const QColor bottomRight(30, 30, 200);

// Quarters in four colours, a small bright disc in the lower right quarter.
QString quarterPicture(const QString& folder, const QString& name)
{
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 150, 100, topLeft);
    painter.fillRect(150, 0, 150, 100, QColor(30, 160, 30));
    painter.fillRect(0, 100, 150, 100, QColor(160, 160, 30));
    painter.fillRect(150, 100, 150, 100, bottomRight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Radius 12 around (240, 160) covers x 228 to 252 and y 148 to 172. automaticFramesKept
    // repeats these numbers, so a change here must be made there too.
    painter.drawEllipse(QPointF(240, 160), 12, 12);
    painter.end();
    // The file type follows from the name's suffix. With ".png" the colours survive unchanged,
    // which the pixel checks rely on.
    const QString path = folder + u'/' + name;
    image.save(path);
    return path;
}

// Both rectangles are fractions of the picture: QRectF(0.5, 0.5, 0.5, 0.5) is its lower right
// quarter whatever its pixel size.
SlideMotion custom(const QRectF& start, const QRectF& end)
{
    SlideMotion motion;
    motion.mode = SlideMotion::Mode::Custom;
    motion.start = start;
    motion.end = end;
    return motion;
}

// Each channel may be off by at most 11, which leaves room for scaling and smoothing in the
// preview.
bool near(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 12 &&
           std::abs(qGreen(pixel) - colour.green()) < 12 &&
           std::abs(qBlue(pixel) - colour.blue()) < 12;
}

} // namespace

class SlideMotionDialogTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestProgram> m_test;

    Document& document() { return m_test->document(); }
    // The page must exist, since the lookup's result is dereferenced unchecked. Pages count from
    // 1.
    const Slide& slide(int page) { return *m_test->program.session().show().slide(page); }

    // Three slides of the quarter picture, 300 × 200 on the page.
    void putShow()
    {
        // Picture and place are both 300 × 200, so on these slides a frame with the place's
        // proportions has equal width and height as fractions.
        for (int page = 1; page <= 3; ++page)
            putPicture(document(), page,
                       quarterPicture(m_test->folder.path(), QStringLiteral("%1.png").arg(page)),
                       QSizeF(300, 200));
        m_test->program.session().notifyShowReplaced();
    }
    // Writes a motion straight into the document, without the dialog. The motion is set on a copy
    // of the slide, and only the copy's Extras go back into the record, so its other fields stay
    // as they were. The session is told last, once the record is complete.
    void setSlideMotion(int page, const SlideMotion& motion)
    {
        Slide edited = slide(page);
        setMotion(edited, motion);
        document().Dias(page)->Extras = edited.dia().Extras;
        m_test->program.session().notifySlidesChanged();
    }
    SlideDialog* openEdit(int page)
    {
        // Page and edit mode are set before the form is shown, so that it opens on the wanted
        // slide.
        control<QLineEdit>(m_test->editor(), QStringLiteral("Text1"))
            ->setText(QString::number(page));
        document().EditMode = QStringLiteral("BA");
        SlideDialog* form = m_test->program.showForm1();
        auto* frames = form->findChild<MotionFrameEditor*>(QStringLiteral("motionFrames"));
        // The tab shows the picture once a worker has framed it.
        if (!QTest::qWaitFor([&] { return frames->hasPicture(); }))
            qWarning("the picture was not framed");
        // A timeout only warns, because QVERIFY leaves with a bare return and cannot be used in a
        // function that returns a pointer. The caller's own checks fail afterwards.
        return form;
    }
    // Turns to the tab "Bewegung" (under "Mehr"); false when there is none.
    static bool showMotionTab(SlideDialog* form)
    {
        auto* outer = form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("moreTabs"));
        if (!outer || !tabs)
            return false;
        outer->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("moreTab")));
        // The tab is found by its label, not by a fixed position, so tabs added before it do no
        // harm.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == QLatin1String("Bewegung")) {
                tabs->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }
    static QComboBox* modeBox(SlideDialog* form)
    {
        return form->findChild<QComboBox*>(QStringLiteral("motionMode"));
    }

private slots:
    // Runs before every test function and every data row, so no slide, dialog or undo step carries
    // over to the next.
    void init() { m_test = std::make_unique<TestProgram>(); }
    void cleanup() { m_test.reset(); }

    void choiceStored_data()
    {
        // Three modes, each for one slide and for all. The mode travels as an int because the box
        // keeps the same number as its item data, where findData looks it up.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("forAll");
        QTest::newRow("none, this slide") << int(SlideMotion::Mode::None) << false;
        QTest::newRow("none, all slides") << int(SlideMotion::Mode::None) << true;
        QTest::newRow("automatic, this slide") << int(SlideMotion::Mode::Automatic) << false;
        QTest::newRow("automatic, all slides") << int(SlideMotion::Mode::Automatic) << true;
        QTest::newRow("own, this slide") << int(SlideMotion::Mode::Custom) << false;
        QTest::newRow("own, all slides") << int(SlideMotion::Mode::Custom) << true;
    }
    // The choice reaches the edited slide, with "für alle Dias" every
    // slide, as one step that undo takes back whole.
    void choiceStored()
    {
        QFETCH(int, mode);
        QFETCH(bool, forAll);
        putShow();
        // Slide 3 starts with frames of its own while 1 and 2 have none. That shows whether the
        // choice spreads, and whether undo restores old frames instead of just clearing them.
        const SlideMotion before = custom(QRectF(0, 0, 0.5, 0.5), QRectF(0.5, 0.5, 0.5, 0.5));
        setSlideMotion(3, before);
        SlideDialog* form = openEdit(2);
        QVERIFY(showMotionTab(form));
        QCOMPARE(modeBox(form)->currentText(), QStringLiteral("Keine"));
        modeBox(form)->setCurrentIndex(modeBox(form)->findData(mode));
        form->findChild<QCheckBox*>(QStringLiteral("motionForAll"))->setChecked(forAll);
        click(form, QStringLiteral("Command2"));

        const auto chosen = SlideMotion::Mode(mode);
        QCOMPARE(motionOf(slide(2)).mode, chosen);
        QCOMPARE(motionOf(slide(1)).mode, forAll ? chosen : SlideMotion::Mode::None);
        // Slides 1 and 2 have the same place and picture size, so own frames given to all must
        // come out identical on both.
        if (forAll && chosen == SlideMotion::Mode::Custom)
            QCOMPARE(motionOf(slide(1)), motionOf(slide(2)));
        if (!forAll)
            QCOMPARE(motionOf(slide(3)), before);
        else if (chosen != SlideMotion::Mode::Custom)
            QCOMPARE(motionOf(slide(3)).mode, chosen);

        // A single undo has to bring back all three slides. It must succeed even in the row "none,
        // this slide", where slide 2 had no motion to begin with.
        QVERIFY(m_test->program.session().undo());
        QCOMPARE(motionOf(slide(1)).mode, SlideMotion::Mode::None);
        QCOMPARE(motionOf(slide(2)).mode, SlideMotion::Mode::None);
        QCOMPARE(motionOf(slide(3)), before);
    }

    // Own frames for all slides keep each slide's place's proportions, also
    // where a slide stretches an upright picture into a wide place.
    void ownFramesFitEachSlide()
    {
        putShow();
        QImage upright(200, 300, QImage::Format_RGB32);
        upright.fill(Qt::darkGreen);
        const QString path = m_test->folder.filePath(QStringLiteral("hoch.png"));
        QVERIFY(upright.save(path));
        DiaRecord& third = putPicture(document(), 3, path, QSizeF(300, 200));
        // The record now says 200 × 300 for the picture while its place stays 300 × 200, so equal
        // fractions no longer give the place's proportions.
        third.PictureWidth = 200;
        third.PictureHeight = 300;
        m_test->program.session().notifySlidesChanged();
        SlideDialog* form = openEdit(1);
        modeBox(form)->setCurrentIndex(modeBox(form)->findData(int(SlideMotion::Mode::Custom)));
        form->findChild<QCheckBox*>(QStringLiteral("motionForAll"))->setChecked(true);
        click(form, QStringLiteral("Command2"));
        const SlideMotion own = motionOf(slide(3));
        QCOMPARE(own.mode, SlideMotion::Mode::Custom);
        // Width over height must be 1.5 in pixels of the upright picture. A frame 0.9 wide and 0.4
        // high would do: 0.9 × 200 = 180 and 0.4 × 300 = 120. The second check keeps the adapted
        // frame inside the picture.
        for (const QRectF& frame : {own.start, own.end}) {
            // In picture pixels, as wide over high as the place's 300 × 200.
            QCOMPARE(qRound(1000 * frame.width() * 200 / (frame.height() * 300)), 1500);
            QVERIFY(QRectF(0, 0, 1, 1).contains(frame));
        }
        // Fitting a frame to another slide changes its size but keeps its centre.
        QCOMPARE(own.start.center(), motionOf(slide(1)).start.center());
    }

    // "Automatisch" frames the slide around its detail at once, keeping what
    // was found with the slide.
    void automaticFramesKept()
    {
        putShow();
        SlideDialog* form = openEdit(1);
        modeBox(form)->setCurrentIndex(modeBox(form)->findData(int(SlideMotion::Mode::Automatic)));
        click(form, QStringLiteral("Command2"));
        const SlideMotion motion = motionOf(slide(1));
        QVERIFY(motion.start != motion.end);
        // The white disc as fractions: 228 / 300 = 0.76 from the left, 148 / 200 = 0.74 from the
        // top, 0.08 wide and 0.12 high. Both frames must hold all of it.
        const QRectF disc(228.0 / 300, 148.0 / 200, 24.0 / 300, 24.0 / 200);
        QVERIFY(motion.start.contains(disc) && motion.end.contains(disc));
        const auto kept = Framing::keptFraming(slide(1));
        QVERIFY(kept);
        QCOMPARE(kept->first.size, QSize(300, 200));
    }

    // Dragging a corner resizes the frame in the place's proportions with
    // the opposite corner held; dragging inside moves it, never out of the
    // picture.
    void framesDragged()
    {
        putShow();
        SlideDialog* form = openEdit(1);
        QVERIFY(showMotionTab(form));
        modeBox(form)->setCurrentIndex(modeBox(form)->findData(int(SlideMotion::Mode::Custom)));
        auto* frames = form->findChild<MotionFrameEditor*>(QStringLiteral("motionFrames"));
        const QRectF area = frames->pictureArea();
        // Turns a fraction of the picture into a widget pixel. With an area starting at 10 and 300
        // wide, 0.5 becomes 160.
        const auto onScreen = [&](QPointF unit) {
            return QPoint(qRound(area.left() + unit.x() * area.width()),
                          qRound(area.top() + unit.y() * area.height()));
        };

        const QRectF start = frames->start();
        const QPoint corner = onScreen(start.topLeft());
        QTest::mousePress(frames, Qt::LeftButton, {}, corner);
        // The mouse moves 40 across but only 10 down; the frame must still keep its proportions,
        // so it cannot simply follow the pointer on both axes.
        QTest::mouseMove(frames, corner + QPoint(40, 10));
        QTest::mouseRelease(frames, Qt::LeftButton, {}, corner + QPoint(40, 10));
        const QRectF resized = frames->start();
        QVERIFY(resized.width() < start.width() - 0.05);
        // The place is 300 × 200 on the page.
        QCOMPARE(qRound(1000 * resized.width() * 300 / (resized.height() * 200)), 1500);
        // The upper left corner was dragged, so the right and bottom edges are the ones that must
        // not move.
        QVERIFY(std::abs(resized.right() - start.right()) < 1e-9);
        QVERIFY(std::abs(resized.bottom() - start.bottom()) < 1e-9);

        const QRectF end = frames->end();
        QTest::mousePress(frames, Qt::LeftButton, {}, onScreen(end.center()));
        // Far beyond the picture on both axes: the frame must stop at the lower right corner, with
        // its edges at 1.0 and its size unchanged.
        QTest::mouseMove(frames, onScreen(end.center()) + QPoint(1000, 1000));
        QTest::mouseRelease(frames, Qt::LeftButton, {},
                            onScreen(end.center()) + QPoint(1000, 1000));
        QCOMPARE(frames->end().size(), end.size());
        QCOMPARE(frames->end().right(), 1.0);
        QCOMPARE(frames->end().bottom(), 1.0);

        // Copies, taken before the mode changes, since the editor shows other frames while
        // "Automatisch" is chosen.
        const QRectF dragged[2] = {frames->start(), frames->end()};
        // A look at the automatic frames does not lose the own ones.
        modeBox(form)->setCurrentIndex(modeBox(form)->findData(int(SlideMotion::Mode::Automatic)));
        QVERIFY(frames->start() != dragged[0]);
        modeBox(form)->setCurrentIndex(modeBox(form)->findData(int(SlideMotion::Mode::Custom)));
        click(form, QStringLiteral("Command2"));
        const SlideMotion motion = motionOf(slide(1));
        QCOMPARE(motion.mode, SlideMotion::Mode::Custom);
        QCOMPARE(motion.start, dragged[0]);
        QCOMPARE(motion.end, dragged[1]);
    }

    // The slide's own frames come back into the dialog, and the preview
    // plays them: its first moment shows the start frame's part of the
    // picture, its last the end frame's.
    void previewPlaysTheFrames()
    {
        putShow();
        setSlideMotion(2, custom(QRectF(0, 0, 0.5, 0.5), QRectF(0.5, 0.5, 0.5, 0.5)));
        SlideDialog* form = openEdit(2);
        QCOMPARE(modeBox(form)->currentText(), QStringLiteral("Eigene"));
        QVERIFY(showMotionTab(form));
        auto* preview = form->findChild<MotionPreview*>(QStringLiteral("motionPreview"));
        QVERIFY(preview->isPlaying());
        preview->showMoment(0);
        QImage shown = preview->grab().toImage();
        // The start frame is the upper left quarter, so the middle of the preview lies well inside
        // that one colour.
        QVERIFY(near(shown.pixel(shown.width() / 2, shown.height() / 2), topLeft));
        preview->showMoment(1);
        shown = preview->grab().toImage();
        // Sampled a quarter of the way in, not in the middle, to stay clear of the white disc. If
        // the end frame fills the preview, this point is about (187, 125) in the picture, while
        // the disc begins at x 228.
        QVERIFY(near(shown.pixel(shown.width() / 4, shown.height() / 4), bottomRight));

        modeBox(form)->setCurrentIndex(modeBox(form)->findData(int(SlideMotion::Mode::None)));
        QVERIFY(!preview->isPlaying());
        QVERIFY(!form->findChild<MotionFrameEditor*>(QStringLiteral("motionFrames"))->isEnabled());
    }
};

// The tests need real widgets, so this main sets up a QApplication. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SlideMotionDialogTest)
#include "slide_motion_dialog_test.moc"
