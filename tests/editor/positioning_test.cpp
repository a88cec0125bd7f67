/*
 * Checks how the picture is placed by a mouse press on the page or on the picture, and by
 * centring. The page box decides which slide is meant, so each test fills a show and turns to a
 * page before it acts. An accepted placement has three results that must agree: the slide record
 * takes the new corner, the picture widget moves there, and the caption follows according to its
 * alignment. Where there is nothing to place, record and widgets must stay as they were. In a
 * filled show the slides start at 200, 100 with a size of 160 x 120, which is where most of the
 * expected numbers come from.
 */
#include "editor_fixture.h"
#include "window_controls.h"

#include <QPushButton>
#include <QTest>

class PositioningTest : public QObject
{
    Q_OBJECT

private slots:
    void clickOnFreePage_data();
    void clickOnFreePage();
    void clickInsidePicture_data();
    void clickInsidePicture();
    void placingWithoutSlot_data();
    void placingWithoutSlot();
    void clicksOnControlsDoNotPlace_data();
    void clicksOnControlsDoNotPlace();
    void pageWithoutCaptionSlot_data();
    void pageWithoutCaptionSlot();
    void centring_data();
    void centring();
    void placeSurvivesPageTurn();
};

void PositioningTest::clickOnFreePage_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<bool>("captionMoves");
    QTest::newRow("left button, Rechts") << int(Qt::LeftButton) << "Rechts" << true;
    QTest::newRow("right button") << int(Qt::RightButton) << "Rechts" << true;
    QTest::newRow("middle button") << int(Qt::MiddleButton) << "Rechts" << true;
    // The picture still moves in this row and the next; it is the caption that stays, because the
    // alignment gives no position.
    QTest::newRow("lower case alignment") << int(Qt::LeftButton) << "links" << false;
    QTest::newRow("empty alignment") << int(Qt::LeftButton) << "" << false;
}

void PositioningTest::clickOnFreePage()
{
    QFETCH(int, button);
    QFETCH(QString, alignment);
    QFETCH(bool, captionMoves);
    EditorFixture f;
    f.addShow(3);
    f.document().DiaTexts(3)->Alignment = alignment;
    f.turnTo(QStringLiteral("3"));
    EditorWindow& e = f.editor();
    const QPoint captionBefore = control<QLabel>(e, QStringLiteral("text"))->pos();

    // The press alone places the picture; no release follows. The point is relative to the page
    // widget and becomes the picture's upper left corner.
    QTest::mousePress(control<QWidget>(e, QStringLiteral("page")), Qt::MouseButton(button), {},
                      QPoint(100, 50));

    const DiaRecord& dia = *f.document().Dias(3);
    QCOMPARE(dia.Left, 100.f);
    QCOMPARE(dia.Top, 50.f);
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->pos(), QPoint(100, 50));
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->size(), QSize(160, 120));
    // For "Rechts" the caption starts 30 beyond the right edge: 100 + 160 + 30 = 290, level with
    // the picture's top.
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->pos(),
             captionMoves ? QPoint(100 + 160 + 30, 50) : captionBefore);
    // The neighbouring slide must keep its place; only the slide named in the page box changes.
    QCOMPARE(f.document().Dias(2)->Left, 200.f);
}

// The corner moves to the point pressed inside the picture.
void PositioningTest::clickInsidePicture_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void PositioningTest::clickInsidePicture()
{
    QFETCH(int, button);
    EditorFixture f;
    f.addShow(3);
    // A reference into the document, so the checks after the press read the changed record.
    DiaRecord& dia = *f.document().Dias(2);
    dia.Left = 100;
    dia.Top = 50;
    f.turnTo(QStringLiteral("2"));
    EditorWindow& e = f.editor();

    // This point is relative to the picture, not to the page. The old corner has to be added: 100
    // + 20 = 120 and 50 + 10 = 60.
    QTest::mousePress(control<PictureView>(e, QStringLiteral("Image1")), Qt::MouseButton(button),
                      {}, QPoint(20, 10));

    QCOMPARE(dia.Left, 120.f);
    QCOMPARE(dia.Top, 60.f);
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->pos(), QPoint(120, 60));
    // "Unten": centred below the picture.
    const double captionLeft =
        120 + 160 / 2.0 - control<QLabel>(e, QStringLiteral("text"))->width() / 2.0;
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->pos(),
             QPoint(rounded<int>(captionLeft).value(), 60 + 120 + 10));
}

// Neither a click nor centring places anything while the page box names no
// slot.
void PositioningTest::placingWithoutSlot_data()
{
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<bool>("centre"); // else the mouse
    QTest::newRow("click, page 0") << "0" << false;
    QTest::newRow("click, letters") << "abc" << false;
    QTest::newRow("click, beyond every slot") << "200000" << false;
    // Larger than 2147483647, so reading the text as an int fails instead of giving a slot that is
    // too high.
    QTest::newRow("click, beyond int") << "9999999999" << false;
    QTest::newRow("centre, page 0") << "0" << true;
    // Here the text is a valid number, but it rounds to 0, and slot 0 is no page.
    QTest::newRow("centre, rounds to slot 0") << "0.4" << true;
    QTest::newRow("centre, beyond every slot") << "100001" << true;
    QTest::newRow("centre, 1E+30") << "1E+30" << true;
}

void PositioningTest::placingWithoutSlot()
{
    QFETCH(QString, pageText);
    QFETCH(bool, centre);
    EditorFixture f;
    f.addShow(3);
    f.turnTo(QStringLiteral("2"));
    EditorWindow& e = f.editor();
    // Such a text draws nothing, so the picture of page 2 is still on the page and can be pressed
    // although no slot is named.
    f.turnTo(pageText);
    const QPoint pictureBefore = control<PictureView>(e, QStringLiteral("Image1"))->pos();

    if (centre) {
        e.centrePicture();
    } else {
        // Both ways to place by mouse are tried, since a press on the picture is worked out
        // differently from one on the free page.
        QTest::mousePress(control<QWidget>(e, QStringLiteral("page")), Qt::LeftButton, {},
                          QPoint(300, 300));
        QTest::mousePress(control<PictureView>(e, QStringLiteral("Image1")), Qt::LeftButton, {},
                          QPoint(5, 5));
    }

    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->pos(), pictureBefore);
    // All slides are checked, as a wrong slot number could also have changed a slide other than
    // the one shown.
    for (int slot = 1; slot <= 3; ++slot) {
        QCOMPARE(f.document().Dias(slot)->Left, 200.f);
        QCOMPARE(f.document().Dias(slot)->Top, 100.f);
    }
}

// Caption, top bar and strip lie over the page but do not place the picture.
void PositioningTest::clicksOnControlsDoNotPlace_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("caption") << "caption";
    QTest::newRow("top bar") << "top bar";
    QTest::newRow("strip") << "strip";
}

void PositioningTest::clicksOnControlsDoNotPlace()
{
    QFETCH(QString, where);
    EditorFixture f;
    f.addShow(3);
    f.turnTo(QStringLiteral("2"));
    EditorWindow& e = f.editor();
    control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);
    QWidget* target = where == u"caption"
                          ? static_cast<QWidget*>(control<QLabel>(e, QStringLiteral("text")))
                      : where == u"top bar" ? control<QWidget>(e, QStringLiteral("tbToolBar"))
                                            : control<QWidget>(e, QStringLiteral("Picture1"));
    const QPoint point = where == u"top bar" ? QPoint(420, 40)
                         : where == u"strip"
                             ? QPoint(3, 3)
                             : control<QLabel>(e, QStringLiteral("text"))->rect().center();
    // A press on a hidden control would prove nothing.
    QVERIFY(target->isVisible());

    // Qt passes a mouse press that a widget ignores on to its parent. A control that does not keep
    // its press could therefore still place the picture, which the checks below would notice.
    QTest::mousePress(target, Qt::LeftButton, {}, point);

    QCOMPARE(f.document().Dias(2)->Left, 200.f);
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->pos(), QPoint(200, 100));
}

void PositioningTest::pageWithoutCaptionSlot_data()
{
    QTest::addColumn<QString>("pageText");
    QTest::newRow("after the last slide") << "4";
    QTest::newRow("a slot without a caption") << "50000";
}

// A page without a slide has no picture to place: a click there is no change
// of the show, no undo step and no modified mark.
void PositioningTest::pageWithoutCaptionSlot()
{
    QFETCH(QString, pageText);
    EditorFixture f;
    f.addShow(3);
    f.turnTo(QStringLiteral("2"));
    EditorWindow& e = f.editor();
    // Taken while page 2 is shown, so the caption has to keep its place through the turn as well
    // as the press.
    const QPoint captionBefore = control<QLabel>(e, QStringLiteral("text"))->pos();
    f.turnTo(pageText);
    const int slot = pageText.toInt();
    // A copy and not a reference, otherwise the comparison after the press would be of the record
    // with itself.
    const DiaRecord before = *f.document().Dias(slot);
    // Taken only after the turn, because turning to a page without a slide changes the picture's
    // box by itself.
    const QPoint pictureBefore = control<PictureView>(e, QStringLiteral("Image1"))->pos();

    QTest::mousePress(control<QWidget>(e, QStringLiteral("page")), Qt::LeftButton, {},
                      QPoint(70, 80));

    QCOMPARE(f.document().Dias(slot)->Left, before.Left);
    QCOMPARE(f.document().Dias(slot)->Top, before.Top);
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->pos(), pictureBefore);
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->pos(), captionBefore);
    // This also holds for the steps before the press: neither filling the show in the fixture nor
    // turning pages may leave a modified mark or an undo step.
    QVERIFY(!f.program.session().isModified());
    QVERIFY(!f.program.session().history().canUndo());
}

void PositioningTest::centring_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QPoint>("shownAt"); // half pixels round to even
    // (1024 - 153) / 2 = 435.5 and (768 - 97) / 2 = 335.5. The record keeps the halves; the widget
    // goes to the even neighbours 436 and 336.
    QTest::newRow("half pixels kept")
        << QSize(1024, 768) << QSize(153, 97) << 435.5f << 335.5f << QPoint(436, 336);
    QTest::newRow("whole pixels") << QSize(1280, 1024) << QSize(640, 480) << 320.f << 272.f
                                  << QPoint(320, 272);
}

// Centred on the whole screen, not on the window.
void PositioningTest::centring()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, picture);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QPoint, shownAt);
    EditorFixture f;
    f.addShow(3);
    // The fixture's platform supplies the screen size, so the result does not depend on the
    // machine running the test.
    f.platform.screen = screen;
    DiaRecord& dia = *f.document().Dias(3);
    dia.Width = float(picture.width());
    dia.Height = float(picture.height());
    f.turnTo(QStringLiteral("3"));
    EditorWindow& e = f.editor();

    QTest::mouseClick(control<QPushButton>(e, QStringLiteral("Command5")), Qt::LeftButton);

    QCOMPARE(dia.Left, left);
    QCOMPARE(dia.Top, top);
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->pos(), shownAt);
    // The editor's own box keeps the unrounded value too, not the pixel position of the widget.
    QCOMPARE(e.pictureBox().left, left);
    // The caption is worked out from the unrounded top: 335.5 + 97 + 10 = 442.5 gives 442.
    // Starting from the widget's 336 would give 443.
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->y(),
             rounded<int>(double(top) + picture.height() + 10).value());
}

void PositioningTest::placeSurvivesPageTurn()
{
    EditorFixture f;
    f.addShow(3);
    f.turnTo(QStringLiteral("2"));
    EditorWindow& e = f.editor();
    QTest::mousePress(control<QWidget>(e, QStringLiteral("page")), Qt::LeftButton, {},
                      QPoint(40, 300));
    f.turnTo(QStringLiteral("3"));
    // Page 3 shows its own place, so the picture has really moved away and the next turn must
    // fetch page 2's place from its record.
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->pos(), QPoint(200, 100));

    f.turnTo(QStringLiteral("2"));

    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->pos(), QPoint(40, 300));
    const double captionLeft =
        40 + 160 / 2.0 - control<QLabel>(e, QStringLiteral("text"))->width() / 2.0;
    // The caption is placed anew from the stored corner as well, with its top at 300 + 120 + 10 =
    // 430.
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->pos(),
             QPoint(rounded<int>(captionLeft).value(), 300 + 120 + 10));
}

QTEST_MAIN(PositioningTest)
#include "positioning_test.moc"
