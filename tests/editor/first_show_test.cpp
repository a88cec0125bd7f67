// A newcomer's first show: the page fitted to the window with clicks mapped
// back, the ways to begin on the empty page, pictures from the file dialog,
// the show's length and the save question before a changed show is replaced.
#include "editor/drop_classification.h"
#include "editor/page_frame.h"
#include "editor/slide_sorter.h"
#include "editor_fixture.h"
#include "window_controls.h"

#include "document/show_file.h"
#include "document/show_history.h"
#include "document/show_session.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <cmath>

// Each test builds its own EditorFixture and so a whole program on the fake platform. Dialogs and
// questions are answered from queues that must be filled before the action that asks; a file
// dialog with no queued answer counts as cancelled. The platform also records what was asked, and
// the tests read that back.
class FirstShowTest : public QObject
{
    Q_OBJECT

private slots:
    void pageFitsTheWindow_data();
    void pageFitsTheWindow();
    void actualSizeShowsPagePixels();
    void geometryRemembered();
    void emptyPageShowsTheWay();
    void picturesFromTheChooser();
    void showLengthInTheStatusBar();
    void startWithoutSlideSaysWhy();
    void sorterAtTheSlideWithTheEditorsKeys();
    void thumbnailsKeepProportions();
    void replacingTheShow_data();
    void replacingTheShow();
};

void FirstShowTest::pageFitsTheWindow_data()
{
    // The window is given in window pixels, the click in pixels of the 1024 x 768 page.
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("click");
    QTest::newRow("small") << QSize(640, 480) << QPoint(300, 200);
    QTest::newRow("wide") << QSize(1280, 800) << QPoint(17, 700);
    // The expected scale has no upper limit of 1, so a viewport larger than the page must enlarge
    // it.
    QTest::newRow("larger than the page") << QSize(1500, 1100) << QPoint(1000, 20);
}

// The whole page is in view at one scale, and a click on it stores the page
// point under the pointer, within the width of one window pixel.
void FirstShowTest::pageFitsTheWindow()
{
    QFETCH(QSize, window);
    QFETCH(QPoint, click);
    EditorFixture f;
    f.addShow(2);
    EditorWindow& e = f.editor();
    trigger(e, QStringLiteral("wholePageAction"));
    e.resize(window);
    f.turnTo(QStringLiteral("2"));
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    PageFrame* frame = e.pageFrame();
    const QSize room = frame->viewport()->size();
    // The tighter direction decides. A viewport of 640 x 400 gives 0.625 across and about 0.521
    // down, so the page is drawn at 0.521.
    const double scale = std::min(room.width() / 1024.0, room.height() / 768.0);
    QCOMPARE(frame->pageScale(), scale);
    const QRect inView = frame->viewport()->rect();
    // With the first and the last page pixel both in view, the whole page is.
    QVERIFY(inView.contains(frame->viewportPoint(QPointF(0, 0))));
    QVERIFY(inView.contains(frame->viewportPoint(QPointF(1023, 767))));

    // The click goes from page to window and the editor maps it back to the page, so only the
    // rounding to a whole window pixel may be lost.
    QTest::mousePress(frame->viewport(), Qt::LeftButton, {}, frame->viewportPoint(click));

    // addSlide put the picture at 200, 100. No row clicks there, so matching values can only come
    // from the press.
    const DiaRecord& dia = *f.document().Dias(2);
    // One window pixel covers 1 / scale page pixels, which is 2 at a scale of 0.5.
    const double tolerance = 1 / scale;
    QVERIFY2(std::abs(dia.Left - click.x()) <= tolerance, qPrintable(QString::number(dia.Left)));
    QVERIFY2(std::abs(dia.Top - click.y()) <= tolerance, qPrintable(QString::number(dia.Top)));
    // Whole page pixels are stored.
    QCOMPARE(dia.Left, std::round(dia.Left));
    // The picture is decoded at the size it is shown in the window.
    QTRY_COMPARE(control<PictureView>(e, QStringLiteral("Image1"))->image().size(),
                 QSize(qRound(160 * scale * e.devicePixelRatioF()),
                       qRound(120 * scale * e.devicePixelRatioF())));
}

void FirstShowTest::actualSizeShowsPagePixels()
{
    EditorFixture f;
    f.addShow(1);
    EditorWindow& e = f.editor();
    trigger(e, QStringLiteral("wholePageAction"));
    trigger(e, QStringLiteral("actualSizeAction"));
    // The two view actions exclude each other: choosing one must clear the other's check mark.
    QVERIFY(control<QAction>(e, QStringLiteral("actualSizeAction"))->isChecked() &&
            !control<QAction>(e, QStringLiteral("wholePageAction"))->isChecked());
    QCOMPARE(e.pageFrame()->pageScale(), 1.0);
    // A QLineEdit given the text it already has emits no textChanged, so turnTo("1") could not
    // bring the slide on view.
    retypePage(e); // the page box shows 1 already
    // At scale 1 the picture is decoded at its 160 x 120 page size, multiplied only by the
    // screen's pixel ratio.
    QCOMPARE(control<PictureView>(e, QStringLiteral("Image1"))->image().size(),
             QSize(160, 120) * e.devicePixelRatioF());
}

void FirstShowTest::geometryRemembered()
{
    EditorFixture f;
    f.editor().resize(900, 650);
    // The show is untouched, so the window closes without a question. Closing is also what must
    // put the geometry into the settings.
    QVERIFY(f.editor().close());
    QVERIFY(f.platform.settings().contains(QStringLiteral("editor/geometry")));

    // A second window on the same session and settings stands for the next start of the program;
    // load is called before its size is compared.
    EditorWindow again(f.program.session(), f.platform, EditorOpener{});
    again.load();
    QCOMPARE(again.size(), QSize(900, 650));
}

// The empty page says how to begin; every entry but the drop is a click.
void FirstShowTest::emptyPageShowsTheWay()
{
    EditorFixture f;
    EditorWindow& e = f.editor();
    auto* hints = e.findChild<QWidget*>(QStringLiteral("startHints"));
    QVERIFY(hints && hints->isVisible());
    QCOMPARE(control<QLabel>(e, QStringLiteral("statusText"))->text(), QString());
    for (const char* entry : {"hintAddPictures", "hintImport", "hintOpen"})
        QVERIFY2(hints->findChild<QPushButton*>(QLatin1String(entry)), entry);
    QVERIFY(hints->findChild<QWidget*>(QStringLiteral("hintDrop")));

    // No answer is queued, so the dialog is recorded and then counts as cancelled, and the page
    // stays empty for the next entry.
    hints->findChild<QPushButton*>(QStringLiteral("hintOpen"))->click();
    QCOMPARE(f.platform.fileDialogs.size(), 1);
    QCOMPARE(f.platform.fileDialogs.first().title, QStringLiteral("Öffnen"));
    hints->findChild<QPushButton*>(QStringLiteral("hintImport"))->click();
    QVERIFY(f.program.form4());

    // A click on the empty page is no change.
    QTest::mousePress(control<QWidget>(e, QStringLiteral("page")), Qt::LeftButton, {},
                      QPoint(100, 100));
    QVERIFY(!f.program.session().isModified());

    f.addShow(1);
    // addShow writes straight into the document, which tells nobody. Without this notice the hints
    // would have no cue to disappear.
    f.program.session().notifySlidesChanged();
    QVERIFY(!hints->isVisible());
}

// "Bilder hinzufügen...": several pictures from the dialog, one undo step,
// and the dialog opens where the pictures were chosen last.
void FirstShowTest::picturesFromTheChooser()
{
    EditorFixture f;
    EditorWindow& e = f.editor();
    // One picture is larger than the screen and two are smaller. The first has the screen's 4:3
    // shape, so 2000 x 1500 shrinks to 1024 x 768 and fills the full height.
    const QStringList chosen{f.picture(QStringLiteral("a.png"), QSize(2000, 1500), Qt::red),
                             f.picture(QStringLiteral("b.png"), QSize(300, 200), Qt::blue),
                             f.picture(QStringLiteral("c.png"), QSize(60, 40), Qt::green)};
    // The whole list is a single answer, as from one dialog with several files selected.
    f.platform.picturesAnswers.enqueue(chosen);
    e.findChild<QPushButton*>(QStringLiteral("hintAddPictures"))->click();

    QCOMPARE(f.platform.fileDialogs.size(), 1);
    QVERIFY(f.platform.fileDialogs.first().filter.contains(QStringLiteral("*.jpg")));
    // The pictures become slides in the order in which they were chosen, starting at slot 1 of the
    // empty show.
    QCOMPARE(int(f.document().DiaCount), 3);
    for (int slot = 1; slot <= 3; ++slot)
        QCOMPARE(f.document().Dias(slot)->PicturePath, chosen[slot - 1]);
    // Fitted to the 1024 x 768 screen as the import fits them.
    QCOMPARE(f.document().Dias(1)->Height, 768.f);
    trigger(e, QStringLiteral("undoAction"));
    QCOMPARE(int(f.document().DiaCount), 0);

    trigger(e, QStringLiteral("addPicturesAction")); // cancelled: nothing
    QCOMPARE(f.platform.fileDialogs.last().startFolder, f.folder.path());
    QCOMPARE(int(f.document().DiaCount), 0);
}

void FirstShowTest::showLengthInTheStatusBar()
{
    EditorFixture f;
    f.addShow(3);
    // The total is 1500 + 62000 + 0 = 63500 ms. These 63.5 s are rounded to 64 and shown as 1:04,
    // while a single slide keeps its fraction, as in 1.5 s.
    f.document().Dias(1)->Duration = 1500;
    f.document().Dias(2)->Duration = 62000;
    f.document().Dias(3)->Duration = 0;
    auto* length = f.editor().findChild<QLabel*>(QStringLiteral("statusLength"));
    QVERIFY(length);
    f.turnTo(QStringLiteral("2"));
    QCOMPARE(length->text(), QStringLiteral("Dia: 62 s · Dia-Show: 1:04 min"));
    f.turnTo(QStringLiteral("1"));
    QCOMPARE(length->text(), QStringLiteral("Dia: 1.5 s · Dia-Show: 1:04 min"));
    // Page 9 has no slide, so its part of the text is dropped and the total remains.
    f.turnTo(QStringLiteral("9"));
    QCOMPARE(length->text(), QStringLiteral("Dia-Show: 1:04 min"));
}

// F5 on a page box that names no slide says why nothing starts.
void FirstShowTest::startWithoutSlideSaysWhy()
{
    EditorFixture f;
    f.addShow(2);
    // The text is no number at all, and the message must quote it as typed along with the range
    // that would work.
    f.turnTo(QStringLiteral("abc"));
    click(f.editor(), QStringLiteral("Command3"));
    QVERIFY(!f.program.form3());
    QCOMPARE(f.platform.messages.size(), 1);
    QVERIFY(f.platform.messages.first().text.contains(QStringLiteral("„abc“")));
    QVERIFY(f.platform.messages.first().text.contains(QStringLiteral("von 1 bis 2")));
}

// The sorter opens at the slide on view, says how long the show plays, and
// the editor's keys work while it has the focus.
void FirstShowTest::sorterAtTheSlideWithTheEditorsKeys()
{
    EditorFixture f;
    f.addShow(40);
    // 40 slides of 3000 ms make 120 s, which the sorter shows as 2:00.
    for (int slot = 1; slot <= 40; ++slot)
        f.document().Dias(slot)->Duration = 3000;
    f.turnTo(QStringLiteral("37"));
    SlideSorter* sorter = f.program.showSorter();
    QVERIFY(QTest::qWaitForWindowExposed(sorter));
    QCOMPARE(SlideListModel::slotOf(sorter->view()->currentIndex()), 37);
    // The current slide is set at once, but the view may scroll to it later, so its place is
    // polled.
    QTRY_VERIFY(sorter->view()->viewport()->rect().intersects(
        sorter->view()->visualRect(sorter->view()->currentIndex())));
    auto* total = sorter->findChild<QLabel*>(QStringLiteral("showLength"));
    QVERIFY(total);
    QCOMPARE(total->text(), QStringLiteral("Dias: 40 · Dia-Show: 2:00 min"));

    // The key must reach the sorter's view and not the editor window, so the sorter is made active
    // and its view focused first.
    sorter->activateWindow();
    sorter->view()->setFocus();
    QTest::keyClick(sorter->view(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.platform.fileDialogs.size(), 1); // "Speichern" asks for a name
    // The show has no file name yet, so saving has to ask. The flag tells this dialog from one for
    // opening.
    QCOMPARE(f.platform.fileDialogs.first().save, true);
}

// A wide picture in a strip thumbnail keeps its proportions: bands of the
// strip stay above and below it.
void FirstShowTest::thumbnailsKeepProportions()
{
    EditorFixture f;
    putPicture(f.document(), 1,
               f.picture(QStringLiteral("breit.png"), QSize(400, 100), QColor(0, 200, 0)),
               QSizeF(400, 100));
    EditorWindow& e = f.editor();
    // This button brings up the strip that holds the thumbnails.
    control<QPushButton>(e, QStringLiteral("Check1"))->click();
    PictureView* thumbnail = control<PictureView>(e, QStringLiteral("Image2_1"));
    QTRY_VERIFY(thumbnail->hasPicture());
    const QImage shown = thumbnail->grab().toImage();
    // Three quarters across avoids the contrasting quarter at the top left. Half way down lies in
    // the green band of the 4:1 picture; row 1, near the upper edge, must still show the strip.
    const QColor middle = shown.pixelColor(shown.width() * 3 / 4, shown.height() / 2);
    const QColor top = shown.pixelColor(shown.width() * 3 / 4, 1);
    // The tolerance of 40, against the usual 6, leaves room for colours blended when the picture
    // is scaled down.
    QVERIFY2(sameColor(middle, QColor(0, 200, 0), 40), qPrintable(middle.name()));
    QVERIFY2(!sameColor(top, QColor(0, 200, 0), 40), qPrintable(top.name()));
}

void FirstShowTest::replacingTheShow_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // YesNoCancel, or for an unchanged show 1 = Yes
    // Four ways to replace the show with four rows each make 16 cases, so no way can skip the
    // question unnoticed.
    for (const char* way : {"new", "open", "recent", "drop"}) {
        QTest::addRow("%s, changed, Ja saves", way) << way << true << int(YesNoCancel::Yes);
        QTest::addRow("%s, changed, Nein discards", way) << way << true << int(YesNoCancel::No);
        QTest::addRow("%s, changed, Abbrechen keeps", way)
            << way << true << int(YesNoCancel::Cancel);
        QTest::addRow("%s, unchanged", way) << way << false << 1;
    }
}

// A changed show is offered saving before another replaces it; an unchanged
// one gets the long-standing question.
void FirstShowTest::replacingTheShow()
{
    QFETCH(QString, way);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    EditorFixture f;
    EditorWindow& e = f.editor();
    ShowSession& session = f.program.session();
    f.addShow(2);
    const QString own = f.folder.filePath(QStringLiteral("eigen.dia"));
    const QString other = f.folder.filePath(QStringLiteral("andere.dia"));
    {
        // The block ends the life of the QFile, which flushes and closes it before the program
        // reads the show from disk.
        Document three;
        three.initialiseSlots();
        for (int slot = 1; slot <= 3; ++slot)
            three.Dias(slot)->PicturePath = QStringLiteral("/bilder/%1.jpg").arg(slot);
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(showFileBytes(three, f.platform.screen));
    }
    // Saving first gives the session a file name, so a later "Ja" can write there without a file
    // dialog, and it leaves the show unmodified.
    f.platform.fileAnswers.enqueue(FakePlatform::choice(own));
    trigger(e, QStringLiteral("mnuFileSaveAs"));
    // Gives -1 for a file that cannot be opened or parsed, which no real slide count can match.
    const auto slidesInFile = [&own] {
        QFile file(own);
        const auto content =
            file.open(QIODevice::ReadOnly) ? parseShowFile(file.readAll()) : std::nullopt;
        return content ? int(content->records.size()) : -1;
    };
    QCOMPARE(slidesInFile(), 2);
    if (changed) {
        f.turnTo(QStringLiteral("1"));
        // The duplicate makes 3 slides in memory against 2 in the file, so the file's count later
        // tells whether the show was saved.
        trigger(e, QStringLiteral("duplicateAction"));
        QVERIFY(session.isModified());
        f.platform.yesNoCancelAnswers.enqueue(YesNoCancel(answer));
    } else {
        f.platform.yesNoAnswers.enqueue(answer == 1);
    }
    const int before = int(f.document().DiaCount);

    if (way == u"new") {
        trigger(e, QStringLiteral("mnuFileNew"));
    } else if (way == u"open") {
        f.platform.fileAnswers.enqueue(FakePlatform::choice(other));
        trigger(e, QStringLiteral("mnuFileOpen"));
    } else if (way == u"recent") {
        // This way is given the path directly and needs no answer for a file dialog.
        e.openRecentShow(other);
    } else {
        // The drop is handed over already classified, so the test starts where the editor acts on
        // it.
        DropRequest drop;
        drop.kind = DropRequest::Kind::OpenShow;
        drop.show = other;
        e.takeDrop(drop);
    }

    // Each way must ask exactly once; a second question on the same path would fail here.
    QCOMPARE(f.platform.questions.size(), 1);
    const QString asked = f.platform.questions.first().text;
    // A new show is empty, while the other three ways load the three-slide file.
    const int replaced = way == u"new" ? 0 : 3;
    if (!changed) {
        QVERIFY(asked.startsWith(QStringLiteral("Wollen Sie wirklich")));
        QCOMPARE(int(f.document().DiaCount), replaced);
        return;
    }
    QCOMPARE(asked, QStringLiteral("Die Dia-Show wurde geändert. Sollen die Änderungen "
                                   "gespeichert werden?"));
    switch (YesNoCancel(answer)) {
    case YesNoCancel::Yes:
        // The own file now holds the duplicate too, so it was saved before the other show took its
        // place.
        QCOMPARE(slidesInFile(), before);
        QCOMPARE(int(f.document().DiaCount), replaced);
        break;
    case YesNoCancel::No:
        QCOMPARE(slidesInFile(), 2);
        QCOMPARE(int(f.document().DiaCount), replaced);
        break;
    case YesNoCancel::Cancel:
        QCOMPARE(slidesInFile(), 2);
        QCOMPARE(int(f.document().DiaCount), before);
        // The kept show and the one in the other file both have 3 slides, so the count alone
        // cannot tell them apart. The modified flag and the undo step belong to the kept show
        // only.
        QVERIFY(session.isModified());
        QVERIFY(session.history().canUndo());
        break;
    }
}

QTEST_MAIN(FirstShowTest)
#include "first_show_test.moc"
