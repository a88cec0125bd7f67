/*
 * Tests the strip of fourteen thumbnails that the toggle Check1 shows inside the editor window.
 * Each test builds its own EditorFixture, works the window with clicks, page turns or a resize,
 * and compares the controls with the document. PreviewSlides links the two sides: setting the
 * toggle or turning to a low page fills its entries along with the pictures, and a click on a
 * thumbnail goes by the entry to find the page. A test therefore sets the toggle first and only
 * then clicks a thumbnail or alters an entry.
 */
#include "editor_fixture.h"
#include "window_controls.h"

#include <QPushButton>
#include <QTest>

class PreviewStripTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function ending in _data first and then calls the test of the same name
    // once for each row, so the two names have to match.
    void thumbnailPlaces_data();
    void thumbnailPlaces();
    void toggleShowsFirstSlides_data();
    void toggleShowsFirstSlides();
    void thumbnailLeadsToItsPage();
    void thumbnailWithoutPageDoesNothing();
    void toggleAgainReloads();
    void unreadablePictureKeepsThumbnail();
    void closeIconClearsToggle();
    void pagingRefreshesHiddenThumbnails();
    void lastThumbnailPages_data();
    void lastThumbnailPages();
    void resizeKeepsStripNearBottom_data();
    void resizeKeepsStripNearBottom();
    void reloadReturnsToStart();
};

// The design's twips, 15 to the pixel.
void PreviewStripTest::thumbnailPlaces_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("place");
    // Places count from the strip's corner. The last thumbnail ends at 613 + 41 = 654 and the
    // close icon covers 688 to 720, within the strip's width of 737.
    QTest::newRow("first") << 1 << QRect(17, 16, 41, 37);
    QTest::newRow("narrowest") << 10 << QRect(433, 16, 35, 37);
    QTest::newRow("last") << 14 << QRect(613, 16, 41, 37);
    // Thumbnails count from 1, which leaves index 0 free to stand for Image3.
    QTest::newRow("close icon") << 0 << QRect(688, 19, 32, 32);
}

void PreviewStripTest::thumbnailPlaces()
{
    QFETCH(int, index);
    QFETCH(QRect, place);
    EditorFixture f;
    EditorWindow& e = f.editor();
    // The leading :: is needed because the local variable control hides the function of that name
    // even in its own initializer.
    QWidget* control =
        index == 0 ? static_cast<QWidget*>(::control<PictureView>(e, QStringLiteral("Image3")))
                   : ::control<PictureView>(e, QStringLiteral("Image2_%1").arg(size_t(index)));
    QCOMPARE(control->geometry(), place);
    // geometry() is relative to the parent, so the place compared above holds only if that parent
    // is the strip.
    QCOMPARE(control->parentWidget(), ::control<QWidget>(e, QStringLiteral("Picture1")));
    QCOMPARE(::control<QWidget>(e, QStringLiteral("Picture1"))->size(), QSize(737, 73));
}

void PreviewStripTest::toggleShowsFirstSlides_data()
{
    QTest::addColumn<int>("slides");
    // Three slides leave thumbnails 4 to 14 without a slide, while twenty are more than the strip
    // can show.
    QTest::newRow("three slides") << 3;
    QTest::newRow("twenty slides") << 20;
}

// Thumbnail i shows slide i, decoded once at the thumbnail's size.
void PreviewStripTest::toggleShowsFirstSlides()
{
    QFETCH(int, slides);
    EditorFixture f;
    f.addShow(slides);
    EditorWindow& e = f.editor();
    QVERIFY(!::control<QWidget>(e, QStringLiteral("Picture1"))->isVisible());
    // Taken before the click, so that the difference counts only what the toggle loads.
    const int loadsBefore = f.platform.pictureLoads;

    QTest::mouseClick(::control<QPushButton>(e, QStringLiteral("Check1")), Qt::LeftButton);

    QVERIFY(::control<QPushButton>(e, QStringLiteral("Check1"))->isChecked());
    QVERIFY(::control<QWidget>(e, QStringLiteral("Picture1"))->isVisible());
    // The counter rises by 14 with three slides as well as with twenty: a place without a slide
    // counts as a load too.
    QCOMPARE(f.platform.pictureLoads, loadsBefore + 14);
    for (int i = 1; i <= 14; ++i) {
        const QImage& image =
            ::control<PictureView>(e, QStringLiteral("Image2_%1").arg(size_t(i)))->image();
        if (i <= slides) {
            QCOMPARE(image.size(),
                     ::control<PictureView>(e, QStringLiteral("Image2_%1").arg(size_t(i)))->size());
            QVERIFY(sameColor(pictureColor(image), EditorFixture::slideColor(i)));
        } else {
            QVERIFY(image.isNull());
        }
        // The entry is set for places past the end of the show as well. With three slides,
        // PreviewSlides[14] still becomes 14, which is what lets an empty thumbnail lead to its
        // page.
        QCOMPARE(f.document().PreviewSlides[size_t(i)], std::optional<double>(i));
    }
}

// Every thumbnail leads to its page once the toggle was set, also where no
// slide stands.
void PreviewStripTest::thumbnailLeadsToItsPage()
{
    EditorFixture f;
    f.addShow(3);
    EditorWindow& e = f.editor();
    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);

    QTest::mouseClick(::control<PictureView>(e, QStringLiteral("Image2_2")), Qt::LeftButton);
    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral("2"));
    QVERIFY(sameColor(pictureColor(::control<PictureView>(e, QStringLiteral("Image1"))->image()),
                      EditorFixture::slideColor(2)));

    // Page 5 lies past the three slides: the box takes the number and the large picture is emptied
    // instead of keeping slide 2.
    QTest::mouseClick(::control<PictureView>(e, QStringLiteral("Image2_5")), Qt::LeftButton);
    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral("5"));
    QVERIFY(!::control<PictureView>(e, QStringLiteral("Image1"))->hasPicture());
}

void PreviewStripTest::thumbnailWithoutPageDoesNothing()
{
    EditorFixture f;
    f.addShow(3);
    EditorWindow& e = f.editor();
    // Page 2 differs from 7, 8 and 0, so a click that did turn the page would show in the box.
    f.turnTo(QStringLiteral("2"));
    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);
    // This has to follow the toggle, which fills all the entries and would overwrite these two. No
    // value and the value 0 are separate cases, and both mean that there is no page to turn to.
    f.document().PreviewSlides[7].reset();
    f.document().PreviewSlides[8] = 0;

    QTest::mouseClick(::control<PictureView>(e, QStringLiteral("Image2_7")), Qt::LeftButton);
    QTest::mouseClick(::control<PictureView>(e, QStringLiteral("Image2_8")), Qt::LeftButton);

    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral("2"));
}

void PreviewStripTest::toggleAgainReloads()
{
    EditorFixture f;
    f.addShow(3);
    EditorWindow& e = f.editor();
    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);
    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(false);
    QVERIFY(!::control<QWidget>(e, QStringLiteral("Picture1"))->isVisible());
    // The slides change while the strip is hidden: slide 2 gets another picture and slide 3 loses
    // its own.
    f.document().Dias(2)->PicturePath =
        writeTestPicture(f.folder.path(), QStringLiteral("new.png"), QSize(30, 30), Qt::magenta);
    f.document().Dias(3)->PicturePath.clear();
    // Neither hiding the strip nor changing the document touches a loaded thumbnail; it keeps the
    // old color until the toggle is set again.
    QVERIFY(sameColor(pictureColor(::control<PictureView>(e, QStringLiteral("Image2_2"))->image()),
                      EditorFixture::slideColor(2)));

    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);

    QVERIFY(sameColor(pictureColor(::control<PictureView>(e, QStringLiteral("Image2_2"))->image()),
                      Qt::magenta));
    // An empty path clears the thumbnail, unlike a path that cannot be read, which leaves the old
    // picture standing.
    QVERIFY(!::control<PictureView>(e, QStringLiteral("Image2_3"))->hasPicture());
}

void PreviewStripTest::unreadablePictureKeepsThumbnail()
{
    EditorFixture f;
    f.addShow(3);
    // The first round of the toggle gives the thumbnails pictures; without it there would be
    // nothing for the failed load to keep.
    EditorWindow& e = f.editor();
    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);
    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(false);
    f.document().Dias(2)->PicturePath = f.folder.filePath(QStringLiteral("missing.png"));

    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);

    // The load of missing.png fails, so thumbnail 2 still has the color of slide 2 from the first
    // round.
    QVERIFY(sameColor(pictureColor(::control<PictureView>(e, QStringLiteral("Image2_2"))->image()),
                      EditorFixture::slideColor(2)));
    // The failure at slide 2 leaves the thumbnail after it with its own picture.
    QVERIFY(sameColor(pictureColor(::control<PictureView>(e, QStringLiteral("Image2_3"))->image()),
                      EditorFixture::slideColor(3)));
}

void PreviewStripTest::closeIconClearsToggle()
{
    EditorFixture f;
    f.addShow(3);
    EditorWindow& e = f.editor();
    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);
    QVERIFY(::control<QWidget>(e, QStringLiteral("Picture1"))->isVisible());

    QTest::mouseClick(::control<PictureView>(e, QStringLiteral("Image3")), Qt::LeftButton);

    // The icon has to release the button as well as hide the strip. Were Check1 left checked, the
    // next click on it would clear it instead of showing the strip.
    QVERIFY(!::control<QPushButton>(e, QStringLiteral("Check1"))->isChecked());
    QVERIFY(!::control<QWidget>(e, QStringLiteral("Picture1"))->isVisible());
}

void PreviewStripTest::pagingRefreshesHiddenThumbnails()
{
    EditorFixture f;
    f.addShow(5);
    EditorWindow& e = f.editor();

    for (const char* page : {" 1", " 2", " 3"})
        f.turnTo(QString::fromLatin1(page));

    // Check1 was never set here, so the pictures found below come from turning the pages alone.
    QVERIFY(!::control<QWidget>(e, QStringLiteral("Picture1"))->isVisible());
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(sameColor(
            pictureColor(
                ::control<PictureView>(e, QStringLiteral("Image2_%1").arg(size_t(i)))->image()),
            EditorFixture::slideColor(i)));
        QCOMPARE(f.document().PreviewSlides[size_t(i)], std::optional<double>(i));
    }
    // Slide 4 exists but its page was not visited, so an empty thumbnail here shows that paging
    // loads one thumbnail at a time.
    QVERIFY(!::control<PictureView>(e, QStringLiteral("Image2_4"))->hasPicture());
    QVERIFY(!f.document().PreviewSlides[4].has_value());
}

// Only pages below 15 whose rounded number has a thumbnail refresh one: page
// 14 (and what rounds to it) refreshes the last, page 15 none.
void PreviewStripTest::lastThumbnailPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<std::optional<double>>("stored"); // PreviewSlides(14), or none
    QTest::newRow("14") << "14" << std::optional<double>(14);
    QTest::newRow("14 with the leading blank") << " 14" << std::optional<double>(14);
    // 14.5 lies halfway and goes to the even neighbour 14, so the last thumbnail is refreshed, but
    // the entry keeps the page unrounded as 14.5.
    QTest::newRow("14.5 rounds to even") << "14.5" << std::optional<double>(14.5);
    // 14.6 is below 15, yet it rounds to 15, for which there is no thumbnail.
    QTest::newRow("14.6 rounds to 15") << "14.6" << std::optional<double>();
    QTest::newRow("15") << "15" << std::optional<double>();
}

void PreviewStripTest::lastThumbnailPages()
{
    QFETCH(QString, page);
    QFETCH(std::optional<double>, stored);
    EditorFixture f;
    // Sixteen slides put a real slide on page 15, so a thumbnail left empty there is not due to a
    // short show.
    f.addShow(16);
    EditorWindow& e = f.editor();
    f.turnTo(page);

    QCOMPARE(f.document().PreviewSlides[14], stored);
    QCOMPARE(::control<PictureView>(e, QStringLiteral("Image2_14"))->hasPicture(),
             stored.has_value());
    // Without a stored page the thumbnail has no picture whose color could be compared.
    if (stored)
        QVERIFY(
            sameColor(pictureColor(::control<PictureView>(e, QStringLiteral("Image2_14"))->image()),
                      EditorFixture::slideColor(14)));
    // No other entry may change. Entry 0 is checked too, but it has no thumbnail, hence the test
    // for i > 0.
    for (int i = 0; i < 14; ++i) {
        QVERIFY(!f.document().PreviewSlides[size_t(i)].has_value());
        if (i > 0)
            QVERIFY(!::control<PictureView>(e, QStringLiteral("Image2_%1").arg(size_t(i)))
                         ->hasPicture());
    }
}

void PreviewStripTest::resizeKeepsStripNearBottom_data()
{
    QTest::addColumn<int>("outerHeight");
    QTest::addColumn<int>("stripTop");
    // 600 - 2 * 73 = 454, and in the next row 800 - 146 = 654.
    QTest::newRow("600 pixels") << 600 << 454;
    QTest::newRow("800 pixels") << 800 << 654;
}

// The strip's top is the outer height less twice the strip's height.
void PreviewStripTest::resizeKeepsStripNearBottom()
{
    QFETCH(int, outerHeight);
    QFETCH(int, stripTop);
    EditorFixture f;
    EditorWindow& e = f.editor();
    // The window has to be on screen before its frame is measured, since the frame's size is not
    // reliable earlier.
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const int frameExtra = e.frameGeometry().height() - e.height();

    // resize() sets the height without the frame, so the frame's share is taken off to reach the
    // wanted outer height.
    e.resize(e.width(), outerHeight - frameExtra);
    QCoreApplication::processEvents();

    // Checked first, because the expected top only applies if the window really got this outer
    // height.
    QCOMPARE(e.frameGeometry().height(), outerHeight);
    QCOMPARE(::control<QWidget>(e, QStringLiteral("Picture1"))->y(), stripTop);
    QCOMPARE(::control<QWidget>(e, QStringLiteral("Picture1"))->x(), 0);
    QCOMPARE(::control<QWidget>(e, QStringLiteral("Picture1"))->size(), QSize(737, 73));
}

// A reload brings the strip back to its start; PreviewSlides stays.
void PreviewStripTest::reloadReturnsToStart()
{
    EditorFixture f;
    f.addShow(3);
    EditorWindow& e = f.editor();
    // Read before the page is turned, while the window still has the background that the reload
    // must bring back.
    const QColor startBackground =
        ::control<QWidget>(e, QStringLiteral("page"))->palette().color(QPalette::Window);
    // The color is a number held as text, and 255 comes out as pure red, as the comparison below
    // shows.
    f.document().Dias(2)->BackColor = QStringLiteral("255");
    f.turnTo(QStringLiteral("2"));
    ::control<QPushButton>(e, QStringLiteral("Check1"))->setChecked(true);
    QCOMPARE(::control<QWidget>(e, QStringLiteral("page"))->palette().color(QPalette::Window),
             QColor(Qt::red));

    e.reload();

    QVERIFY(!::control<QPushButton>(e, QStringLiteral("Check1"))->isChecked());
    QVERIFY(!::control<QWidget>(e, QStringLiteral("Picture1"))->isVisible());
    for (int i = 1; i <= 14; ++i)
        QVERIFY(
            !::control<PictureView>(e, QStringLiteral("Image2_%1").arg(size_t(i)))->hasPicture());
    QCOMPARE(f.document().PreviewSlides[2], std::optional<double>(2));
    // The box returns to 1, but slide 1 is not shown: picture and caption stay empty.
    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral("1"));
    QVERIFY(!::control<PictureView>(e, QStringLiteral("Image1"))->hasPicture());
    QVERIFY(!::control<QLabel>(e, QStringLiteral("text"))->isVisible());
    QCOMPARE(::control<QLabel>(e, QStringLiteral("text"))->text(), QString());
    QCOMPARE(::control<QWidget>(e, QStringLiteral("page"))->palette().color(QPalette::Window),
             startBackground);
    QCOMPARE(e.titleText(), QStringLiteral("Kormel"));
}

// Supplies main() with the application object that widgets need. The class has Q_OBJECT and is
// declared in this source file, so the moc output is included after it.
QTEST_MAIN(PreviewStripTest)
#include "preview_strip_test.moc"
