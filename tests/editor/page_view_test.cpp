/*
 * Checks what the editor window shows after a page number is entered. Apart from the pure
 * placement table, each test builds a fixture, fills a show, edits slide and caption records, and
 * calls turnTo, which makes the window draw from the document. The results are read back from the
 * named child widgets, from the document's PreviewSlides and from the platform's count of picture
 * loads. Records must be edited before the turn that is to show them. Several tests turn to
 * another page first, because a page takes over state from the one before it, such as the old
 * picture or the caption font.
 */
#include "editor_fixture.h"
#include "window_controls.h"

#include "document/layout.h"

#include <QDir>
#include <QTest>

class PageViewTest : public QObject
{
    Q_OBJECT

private slots:
    void captionPlacement_data();
    void captionPlacement();
    void drawsPageOfShow();
    void pagesThatDrawNothing_data();
    void pagesThatDrawNothing();
    void pictureSought_data();
    void pictureSought();
    void textWithLettersAfterNumber();
    void slotAfterEndOfShow();
    void pageAboveFourteenLeavesThumbnails();
    void styleFlagsSwitchedOff();
    void captionPlacedInPreviousFont();
};

void PageViewTest::captionPlacement_data()
{
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    // All rows use a picture at 100, 50 of 320 x 240 and a caption of 80 x 20. Below: left 100 +
    // 160 - 40 = 220, top 50 + 240 + 10 = 300. Above: the same left, top 50 - 20 = 30, with no
    // gap. Beside the picture the gap is 30: right 100 + 320 + 30 = 450, left 100 - 80 - 30 = -10,
    // which may lie outside the page.
    QTest::newRow("Unten") << "Unten" << true << 220.f << 300.f;
    QTest::newRow("Oben") << "Oben" << true << 220.f << 30.f;
    QTest::newRow("Rechts") << "Rechts" << true << 450.f << 50.f;
    QTest::newRow("Links") << "Links" << true << -10.f << 50.f;
    // The alignment words are matched with their case; a word that does not match gives no
    // position at all, and the caption is left where it is.
    QTest::newRow("lower case") << "links" << false << 0.f << 0.f;
    QTest::newRow("Keine") << "Keine" << false << 0.f << 0.f;
    QTest::newRow("empty") << "" << false << 0.f << 0.f;
}

void PageViewTest::captionPlacement()
{
    QFETCH(QString, alignment);
    QFETCH(bool, moves);
    // The :: reaches the free function, which this slot's own name hides.
    const auto position = ::captionPlacement(alignment, PictureBox{100, 50, 320, 240}, 80, 20);
    QCOMPARE(position.has_value(), moves);
    if (moves) {
        // Fetched only when a position is expected; the zeros in the other rows are fillers and
        // are not compared.
        QFETCH(float, left);
        QFETCH(float, top);
        QCOMPARE(position->left, left);
        QCOMPARE(position->top, top);
    }
}

void PageViewTest::drawsPageOfShow()
{
    EditorFixture f;
    f.addShow(5);
    DiaRecord& dia = *f.document().Dias(3);
    dia.BackColor = QString::number(numberFromColor(10, 20, 30));
    dia.Left = 100;
    dia.Top = 50.5f;
    dia.Width = 320;
    dia.Height = 240;
    DiaTextRecord& caption = *f.document().DiaTexts(3);
    caption.Text = QStringLiteral("Am See");
    caption.ForeColor = QString::number(numberFromColor(255, 255, 0));
    caption.FontName = QStringLiteral("Liberation Serif");
    caption.FontSize = 20;
    caption.FontItalic = QStringLiteral("True");
    caption.Alignment = QStringLiteral("Rechts");
    // Counted after the show is filled, so that the difference below covers the page turn alone.
    const int loadsBefore = f.platform.pictureLoads;

    f.turnTo(QStringLiteral("3"));

    EditorWindow& e = f.editor();
    QCOMPARE(control<QWidget>(e, QStringLiteral("page"))->palette().color(QPalette::Window),
             QColor(10, 20, 30));
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->geometry(),
             QRect(100, 50, 320, 240)); // 50.5 rounds to even
    // The widget sits on whole pixels, but the editor keeps the unrounded box for later
    // calculations.
    QCOMPARE(e.pictureBox().top, 50.5f);
    // Decoded once, at the size shown; the thumbnail reuses that picture.
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->image().size(), QSize(320, 240));
    QCOMPARE(f.platform.pictureLoads, loadsBefore + 1);
    QVERIFY(sameColor(pictureColor(control<PictureView>(e, QStringLiteral("Image1"))->image()),
                      EditorFixture::slideColor(3)));
    QVERIFY(control<QLabel>(e, QStringLiteral("text"))->isVisible());
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->text(), QStringLiteral("Am See"));
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->palette().color(QPalette::WindowText),
             QColor(255, 255, 0));
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->font().family(),
             QStringLiteral("Liberation Serif"));
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->font().pointSizeF(), 20.0);
    QVERIFY(control<QLabel>(e, QStringLiteral("text"))->font().italic());
    QVERIFY(!control<QLabel>(e, QStringLiteral("text"))->font().bold());
    // To the right of the picture with the gap of 30; the top of 50.5 is rounded to 50 as for the
    // picture.
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->pos(), QPoint(100 + 320 + 30, 50));
    QVERIFY(sameColor(pictureColor(control<PictureView>(e, QStringLiteral("Image2_3"))->image()),
                      EditorFixture::slideColor(3)));
    // The thumbnail's picture is scaled to the thumbnail widget and not left at the size shown on
    // the page.
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image2_3"))->image().size(),
             control<PictureView>(e, QStringLiteral("Image2_3"))->size());
    // The entry at index 3 records that slide 3 now has its thumbnail; the entries are optional
    // doubles, so the expected value is typed the same way.
    QCOMPARE(f.document().PreviewSlides[3], std::optional<double>(3));
}

void PageViewTest::pagesThatDrawNothing_data()
{
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<bool>("emptyShow");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("page 0") << "0" << false << "0";
    // A negative number is put back to 0 in the page box, while texts that are no number or fit no
    // slot stay as typed.
    QTest::newRow("negative page") << "-2" << false << "0";
    QTest::newRow("letters only") << "abc" << false << "abc";
    QTest::newRow("empty show") << "1" << true << "1";
    // Numbers that fit no slot turn no page and break nothing.
    QTest::newRow("1E+30") << "1E+30" << false << "1E+30";
    QTest::newRow("9999999999") << "9999999999" << false << "9999999999";
    QTest::newRow("beyond every slot") << "200000" << false << "200000";
}

void PageViewTest::pagesThatDrawNothing()
{
    QFETCH(QString, pageText);
    QFETCH(bool, emptyShow);
    QFETCH(QString, textAfter);
    EditorFixture f;
    f.addShow(3);
    f.turnTo(QStringLiteral("2"));
    EditorWindow& e = f.editor();
    const QRect picturePlace = control<PictureView>(e, QStringLiteral("Image1"))->geometry();
    // The cache key identifies the image data, so an equal key later shows that the picture was
    // not even loaded again, which comparing colours could not tell.
    const qint64 pictureKey = control<PictureView>(e, QStringLiteral("Image1"))->image().cacheKey();
    const QColor background =
        control<QWidget>(e, QStringLiteral("page"))->palette().color(QPalette::Window);
    const QString caption = control<QLabel>(e, QStringLiteral("text"))->text();
    const QPoint captionPlace = control<QLabel>(e, QStringLiteral("text"))->pos();
    // Only slot 1 loses its path, yet the whole show then counts as empty, although slots 2 and 3
    // keep theirs. Turning to 3 must already draw nothing: the values to compare were taken before
    // it, so the red background of slot 3 would show up as a difference.
    if (emptyShow) {
        f.document().Dias(1)->PicturePath.clear();
        f.document().Dias(3)->BackColor = QStringLiteral("255");
        f.turnTo(QStringLiteral("3"));
    }

    f.turnTo(pageText);

    QCOMPARE(control<QLineEdit>(e, QStringLiteral("Text1"))->text(), textAfter);
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->geometry(), picturePlace);
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->image().cacheKey(), pictureKey);
    QCOMPARE(control<QWidget>(e, QStringLiteral("page"))->palette().color(QPalette::Window),
             background);
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->text(), caption);
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->pos(), captionPlace);
}

// A picture whose stored path fails is sought in the folder of the show file
// last chosen, by its bare name; when that fails too the previous picture
// stays, at the new page's place.
void PageViewTest::pictureSought_data()
{
    QTest::addColumn<QString>("pictureName");
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<QString>("fileBesideShow");
    QTest::addColumn<bool>("found");
    QTest::newRow("same name") << "ferien.png"
                               << "/nirgends/ferien.png"
                               << "ferien.png" << true;
    QTest::newRow("other letter case") << "FERIEN.PNG"
                                       << "/nirgends/FERIEN.PNG"
                                       << "ferien.png" << true;
    // The bare name has to be cut from the stored path at the backslashes, on whatever system the
    // test runs.
    QTest::newRow("no stored name, Windows path") << ""
                                                  << "C:\\Bilder\\ferien.png"
                                                  << "ferien.png" << true;
    QTest::newRow("nowhere") << "ferien.png"
                             << "/nirgends/ferien.png"
                             << "" << false;
}

void PageViewTest::pictureSought()
{
    QFETCH(QString, pictureName);
    QFETCH(QString, picturePath);
    QFETCH(QString, fileBesideShow);
    QFETCH(bool, found);
    EditorFixture f;
    f.addShow(3);
    QDir(f.folder.path()).mkdir(QStringLiteral("show"));
    const QString showFolder = f.folder.filePath(QStringLiteral("show"));
    if (!fileBesideShow.isEmpty())
        writeTestPicture(showFolder, fileBesideShow, QSize(50, 40), Qt::green);
    // Only the folder of this name matters here; the test writes no show file at that path.
    f.document().CurrentFileName = showFolder + "/urlaub.dia";
    DiaRecord& dia = *f.document().Dias(2);
    dia.PictureName = pictureName;
    dia.PicturePath = picturePath;
    dia.Left = 30;
    // Puts slide 1's picture on the page as the known previous one. The text with its leading
    // space still reads as page 1.
    f.turnTo(QStringLiteral(" 1"));

    f.turnTo(QStringLiteral("2"));

    EditorWindow& e = f.editor();
    // Each outcome has its own colour: green is the file beside the show, slide 1's colour means
    // that the old picture stayed.
    const QColor expected = found ? QColor(Qt::green) : EditorFixture::slideColor(1);
    QVERIFY(sameColor(pictureColor(control<PictureView>(e, QStringLiteral("Image1"))->image()),
                      expected));
    // The file of 50 x 40 is stretched to the slot's 160 x 120 without keeping its proportions. In
    // the "nowhere" row the old picture has this size as well.
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->image().size(), QSize(160, 120));
    // Place and caption come from slide 2 even when its picture cannot be found.
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->x(), 30);
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->text(), QStringLiteral("Seite 2"));
}

// "4abc" reads as page 4, but the first load converts the whole text and
// fails; the picture then comes from the show folder. The thumbnail always
// takes the stored path.
void PageViewTest::textWithLettersAfterNumber()
{
    EditorFixture f;
    f.addShow(5);
    QDir(f.folder.path()).mkdir(QStringLiteral("show"));
    const QString showFolder = f.folder.filePath(QStringLiteral("show"));
    // Has the name of slide 4's picture but another colour, so the colour tells which of the two
    // files was loaded: yellow on the page, the slide's own colour in the thumbnail.
    writeTestPicture(showFolder, QStringLiteral("slide4.png"), QSize(50, 40), Qt::yellow);
    f.document().CurrentFileName = showFolder + "/urlaub.dia";
    f.document().Dias(4)->Left = 44;

    f.turnTo(QStringLiteral("4abc"));

    EditorWindow& e = f.editor();
    QVERIFY(sameColor(pictureColor(control<PictureView>(e, QStringLiteral("Image1"))->image()),
                      Qt::yellow));
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->x(), 44);
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->text(), QStringLiteral("Seite 4"));
    QVERIFY(sameColor(pictureColor(control<PictureView>(e, QStringLiteral("Image2_4"))->image()),
                      EditorFixture::slideColor(4)));
    QCOMPARE(f.document().PreviewSlides[4], std::optional<double>(4));
}

void PageViewTest::slotAfterEndOfShow()
{
    EditorFixture f;
    f.addShow(5);
    f.turnTo(QStringLiteral("2"));
    // Gives the thumbnail of the unused slot a picture, so that the last check proves the turn
    // clears it. The pixels are never set, as only the presence of a picture is asked for.
    control<PictureView>(f.editor(), QStringLiteral("Image2_6"))
        ->setImage(QImage(QSize(8, 8), QImage::Format_RGB32));

    f.turnTo(QStringLiteral("6"));

    EditorWindow& e = f.editor();
    // Unlike a number that fits no slot, 6 names a slot without a slide. The page is therefore
    // drawn, but empty: no picture, a box of size zero, a black background and a caption that is
    // visible without text.
    QVERIFY(!control<PictureView>(e, QStringLiteral("Image1"))->hasPicture());
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(control<QWidget>(e, QStringLiteral("page"))->palette().color(QPalette::Window),
             QColor(Qt::black));
    QVERIFY(control<QLabel>(e, QStringLiteral("text"))->isVisible());
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->text(), QString());
    QVERIFY(!control<PictureView>(e, QStringLiteral("Image2_6"))->hasPicture());
}

void PageViewTest::pageAboveFourteenLeavesThumbnails()
{
    EditorFixture f;
    f.addShow(20);
    const int loadsBefore = f.platform.pictureLoads;

    f.turnTo(QStringLiteral("16"));

    EditorWindow& e = f.editor();
    QVERIFY(sameColor(pictureColor(control<PictureView>(e, QStringLiteral("Image1"))->image()),
                      EditorFixture::slideColor(16)));
    // One load for the page itself. The strip has thumbnails for pages 1 to 14 only, so page 16
    // adds no second picture and no PreviewSlides entry.
    QCOMPARE(f.platform.pictureLoads, loadsBefore + 1);
    for (int i = 1; i <= 14; ++i)
        QVERIFY(!control<PictureView>(e, QStringLiteral("Image2_%1").arg(size_t(i)))->hasPicture());
    for (const auto& element : f.document().PreviewSlides)
        QVERIFY(!element.has_value());
}

void PageViewTest::styleFlagsSwitchedOff()
{
    EditorFixture f;
    f.addShow(2);
    // Three spellings of "on", one per style, all of which have to be understood.
    DiaTextRecord& styled = *f.document().DiaTexts(1);
    styled.FontBold = QStringLiteral("True");
    styled.FontItalic = QStringLiteral("-1");
    styled.FontUnderline = QStringLiteral("true");
    f.turnTo(QStringLiteral(" 1"));
    QFont font = control<QLabel>(f.editor(), QStringLiteral("text"))->font();
    // Without this check the ones below would also pass if the styles had never been switched on.
    QVERIFY(font.bold() && font.italic() && font.underline());

    // The label still carries the font of page 1, so flags that are off must actively remove the
    // styles.
    f.turnTo(QStringLiteral("2"));

    font = control<QLabel>(f.editor(), QStringLiteral("text"))->font();
    QVERIFY(!font.bold());
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
}

// The caption is placed with the size of its new text in the font of the
// page before, and only then takes the slide's own font.
void PageViewTest::captionPlacedInPreviousFont()
{
    EditorFixture f;
    f.addShow(2);
    // Both slots get the same text, so the width measured on page 1 is also the width of page 2's
    // text in the old font.
    for (int slot : {1, 2}) {
        DiaTextRecord& caption = *f.document().DiaTexts(slot);
        caption.Text = QStringLiteral("Ein Tag am Meer");
        caption.FontSize = slot == 1 ? 40 : 8;
    }
    f.turnTo(QStringLiteral(" 1"));
    EditorWindow& e = f.editor();
    const int largeWidth = control<QLabel>(e, QStringLiteral("text"))->width();

    f.turnTo(QStringLiteral("2"));

    const DiaRecord& dia = *f.document().Dias(2);
    // The expected place uses the wide label of page 1. With a slide at 200, 160 wide, and a label
    // 400 wide that is 200 + 80 - 200 = 80; the narrower label of the 8 point font would start
    // further right. Dividing by 2.0 keeps a half pixel for the rounding.
    const double expectedLeft = dia.Left + dia.Width / 2 - largeWidth / 2.0;
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->x(), rounded<int>(expectedLeft).value());
    QCOMPARE(control<QLabel>(e, QStringLiteral("text"))->font().pointSizeF(), 8.0);
    // Proves that the two widths really differ; otherwise the check of the place could not tell
    // the old font from the new one.
    QVERIFY(control<QLabel>(e, QStringLiteral("text"))->width() < largeWidth / 2);
}

QTEST_MAIN(PageViewTest)
#include "page_view_test.moc"
