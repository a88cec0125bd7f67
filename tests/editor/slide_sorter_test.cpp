/*
 * Drives a slide overview window, its grid view and its list model through a document whose slots
 * count from 1 while the model's rows count from 0. Model tests change the document first, then
 * notify the model and compare its texts, signals and thumbnails. View tests send real key, mouse
 * and drop events, and check that the sorter only asks for a move, a removal or a page; a handler
 * connected by the test carries out the moves and removals. Thumbnails follow a request and answer
 * path: painting a slot asks for its picture, and the answer is matched by slot and path. The last
 * two tests run the real decoder on pictures written to temporary folders.
 */
#include "document/slide_layout.h"
#include "document/slide_notes.h"
#include "document/slide_order.h"
#include "editor/slide_sorter.h"
#include "test_pictures.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Slots 1 … count hold slides whose pictures are named after their slot
// and whose captions are "Dia n".
void fillShow(Document& document, int count)
{
    // The loop writes straight into the slots, so count must not exceed Document::Capacity. Slots
    // behind count are left as they are, which is why a show is cleared before a shorter one is
    // filled in.
    for (int slot = 1; slot <= count; ++slot) {
        document.Dias(slot)->PicturePath = QStringLiteral("/nirgends/bild%1.png").arg(slot);
        document.Dias(slot)->PictureName = QStringLiteral("bild%1.png").arg(slot);
        document.DiaTexts(slot)->Text = QStringLiteral("Dia %1").arg(slot);
        // The picture fills the model's starting screen, so a thumbnail's
        // middle shows it.
        document.Dias(slot)->Width = 800;
        document.Dias(slot)->Height = 600;
    }
    // The count is kept in 16 bits, so it holds at most 32767; the largest show built here,
    // Document::Capacity, has to stay below that.
    document.DiaCount = qint16(count);
}

// Collects the display text of each row in row order, so a test can compare the whole list at once
// and catch a row that is missing, doubled or out of place.
QStringList texts(const SlideListModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row).data().toString();
    return result;
}

// Asking for the decoration is also what makes the model request a missing thumbnail, so several
// tests call this and drop the result. The image is in device pixels and is compared with
// thumbnailDeviceSize(), not with thumbnailSize().
QImage decorationOf(const SlideListModel& model, int slot)
{
    return model.index(slot - 1).data(Qt::DecorationRole).value<QPixmap>().toImage();
}

// Integer halves are enough here: an image of 160 x 120 is read at pixel (80, 60). The image must
// not be null, since it would have no such pixel.
QColor middleOf(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A picture of one colour, so that it is recognised by a single pixel wherever it is drawn. The
// default 40 x 30 has the same 4:3 shape as the 800 x 600 area fillShow gives a slide.
QImage filled(QColor color, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The arguments of one call of the model's thumbnail callback, in the order in which they arrive.
struct Request
{
    int slot;
    QString path;
    QSize size;
};

// A sorter on the offscreen screen whose thumbnail requests are recorded
// instead of decoded.
struct RecordingSorter
{
    // The sorter works on this document and does not own it. Members are destroyed in reverse
    // order, so the document has to be declared before the sorter to outlive it.
    Document document;
    std::unique_ptr<SlideSorter> sorter;
    QList<Request> requests;

    // The callback set here keeps a pointer to this object, so a RecordingSorter must stay where
    // it was built and must not be moved.
    explicit RecordingSorter(int slides, QSize windowSize = QSize(900, 640))
    {
        fillShow(document, slides);
        sorter = std::make_unique<SlideSorter>(document, [] { return QString(); });
        // Set before show(), because the first paint already asks for thumbnails; set later, those
        // requests would be missing from the list.
        sorter->model().setThumbnailRequest([this](int slot, const QString& path, QSize size) {
            requests << Request{slot, path, size};
        });
        // The size is given before the window appears, so the first layout and the first requests
        // already belong to the width under test.
        sorter->resize(windowSize);
        sorter->show();
        QVERIFY(QTest::qWaitForWindowExposed(sorter.get()));
        // Lets pending layout and paint events run, so the item rectangles are final and the first
        // requests are recorded when the test body starts.
        QApplication::processEvents();
    }
    SlideSorterView& view() { return *sorter->view(); }
    SlideListModel& model() { return sorter->model(); }

    // What an integrator does with the sorter's requests.
    void applyRequests()
    {
        // The sorter does not change the document itself; without this connection a drop or the
        // Delete key leaves the show as it was. The calls are direct, so the change is complete
        // when the triggering event returns.
        QObject::connect(sorter.get(), &SlideSorter::moveRequested, sorter.get(),
                         [this](const QList<int>& chosen, int before) {
                             // A move shifts the slides between the old and the new place too, so
                             // the whole show is reported as changed, and only after the document
                             // has its new order.
                             SlideOrder::moveSlides(document, chosen, before);
                             model().slidesChanged(1, Document::Capacity);
                         });
        QObject::connect(sorter.get(), &SlideSorter::removeRequested, sorter.get(),
                         [this](const QList<int>& chosen) {
                             SlideOrder::removeSlides(document, chosen);
                             // Slides in front of the first removed one keep their slots, those
                             // behind it move up. The list is ascending, so its front is the
                             // lowest slot affected.
                             model().slidesChanged(chosen.front(), Document::Capacity);
                         });
    }
};

bool onScreen(SlideSorterView& view, int row)
{
    // An item that is only partly visible counts as on screen, since it is painted and needs its
    // thumbnail as well.
    return view.visualRect(view.model()->index(row, 0)).intersects(view.viewport()->rect());
}

} // namespace

// The test runner finds the private slots by name and calls a function once per row of the partner
// whose name ends in _data. Each run builds its own document, so no state passes from one row to
// the next.
class SlideSorterTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndTexts_data();
    void rowsAndTexts();
    void notesInTheToolTip();
    void followsChanges_data();
    void followsChanges();
    void dropAsksForMove_data();
    void dropAsksForMove();
    void foreignOrStaleDropsAreRefused_data();
    void foreignOrStaleDropsAreRefused();
    void dropOnViewBetweenItems_data();
    void dropOnViewBetweenItems();
    void deleteKeyAsksToRemove_data();
    void deleteKeyAsksToRemove();
    void doubleClickOrEnterAsksForPage_data();
    void doubleClickOrEnterAsksForPage();
    void gridFillsWindowWidth_data();
    void gridFillsWindowWidth();
    void largeShowAsksOnlyForVisibleThumbnails();
    void thumbnailsAreAskedOncePerPicture();
    void thumbnailShowsTheSlide_data();
    void thumbnailShowsTheSlide();
    void thumbnailOfASlideOfTwoPictures();
    void lateThumbnailIsIgnored_data();
    void lateThumbnailIsIgnored();
    void decodeFitsBox_data();
    void decodeFitsBox();
    void decoderDeliversOffTheGuiThread();
};

// The expected text is the slot number, a colon and the caption; without a caption the number
// stands alone, with no colon behind it.
void SlideSorterTest::rowsAndTexts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("caption") << 1 << QStringLiteral("Am See") << QStringLiteral("1: Am See");
    QTest::newRow("no caption") << 2 << QString() << QStringLiteral("2");
    // The pair \r\n has to become one space; replacing each of the two characters by itself would
    // give two.
    QTest::newRow("caption of two lines")
        << 3 << QStringLiteral("Erste Zeile\r\nzweite") << QStringLiteral("3: Erste Zeile zweite");
    // A caption may itself contain %1. Were it put into a format string before the slot number,
    // the number would land inside the caption and give "100 5 Sonne".
    QTest::newRow("placeholder-like caption")
        << 5 << QStringLiteral("100 %1 Sonne") << QStringLiteral("5: 100 %1 Sonne");
}

// One row per slide up to the first empty slot; a slide behind the gap is
// not part of the show.
void SlideSorterTest::rowsAndTexts()
{
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    Document document;
    fillShow(document, 5);
    document.DiaTexts(slot)->Text = caption;
    // fillShow leaves slot 6 empty, so slot 7 lies behind the gap: counting all filled slots would
    // give 6, while the model must report 5.
    document.Dias(7)->PicturePath = QStringLiteral("/nirgends/hinter-der-luecke.png");
    SlideListModel model(document);
    // Checks the rules of the Qt model interface while it is attached, and reports a breach as a
    // failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.index(slot - 1).data().toString(), text);
    // Without notes the tooltip is the bare path, not escaped and not wrapped in markup.
    QCOMPARE(model.index(slot - 1).data(Qt::ToolTipRole).toString(),
             document.Dias(slot)->PicturePath);
    // No thumbnail has been delivered and no request callback is set, yet a row must still have a
    // picture to draw.
    QVERIFY(!model.index(slot - 1).data(Qt::DecorationRole).value<QPixmap>().isNull());
}

// The notes stand under the path as typed, line by line; what looks like
// markup in them is shown, not obeyed.
void SlideSorterTest::notesInTheToolTip()
{
    Document document;
    fillShow(document, 2);
    // The notes hold a tag, an ampersand and a line break, the three things that would look
    // different if they went into rich text unchanged.
    setNotes(*document.Dias(2), QStringLiteral("<b>Oma</b> & Opa\nzweite Zeile"));
    SlideListModel model(document);
    const QString tip = model.index(1).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(document.Dias(2)->PicturePath.toHtmlEscaped()), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("&lt;b&gt;Oma&lt;/b&gt; &amp; Opa\nzweite Zeile")),
             qPrintable(tip));
    // Rich text folds a line break into a space unless the style keeps it, so the escaped text
    // alone would not show the notes on two lines.
    QVERIFY(tip.contains(QStringLiteral("pre-wrap")));
    QVERIFY(!tip.contains(QStringLiteral("<b>Oma")));
    // Notes on slot 2 must not alter the tooltip of slot 1, which stays the bare path.
    QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), document.Dias(1)->PicturePath);
}

// The kinds of edit a document can go through; followsChanges pairs each with the notification the
// model needs and the signal it must send.
enum class Change
{
    AddAtEnd,
    RemoveInMiddle,
    EditCaption,
    ReplaceShow,
};

// The column signal holds a key of the table of spies in followsChanges, so its text must match
// one of the names there exactly.
void SlideSorterTest::followsChanges_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("signal");
    QTest::newRow("slide added at the end")
        << Change::AddAtEnd
        << QStringList{"1: Dia 1", "2: Dia 2", "3: Dia 3", "4: Dia 4", "5: Dia 5", "6: Neu"}
        << QStringLiteral("rowsInserted");
    // The number belongs to the place and the caption to the slide: once slot 2 is gone, "Dia 3"
    // stands second and reads "2: Dia 3".
    QTest::newRow("slide removed in the middle")
        << Change::RemoveInMiddle << QStringList{"1: Dia 1", "2: Dia 3", "3: Dia 4", "4: Dia 5"}
        << QStringLiteral("rowsRemoved");
    QTest::newRow("caption edited")
        << Change::EditCaption
        << QStringList{"1: Dia 1", "2: Dia 2", "3: Am Meer", "4: Dia 4", "5: Dia 5"}
        << QStringLiteral("dataChanged");
    QTest::newRow("show replaced") << Change::ReplaceShow << QStringList{"1: Dia 1", "2: Dia 2"}
                                   << QStringLiteral("modelReset");
}

void SlideSorterTest::followsChanges()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    QFETCH(QString, signal);
    Document document;
    fillShow(document, 5);
    SlideListModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A spy records only what is sent after it was created, so all four exist before the document
    // is touched.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    switch (change) {
    case Change::AddAtEnd:
        document.Dias(6)->PicturePath = QStringLiteral("/nirgends/neu.png");
        document.DiaTexts(6)->Text = QStringLiteral("Neu");
        // Slot 6 lies one behind the five known rows, so a change reported there has to appear as
        // an inserted row.
        model.slidesChanged(6, 6);
        break;
    case Change::RemoveInMiddle:
        SlideOrder::removeSlides(document, {2});
        // Removing slot 2 moves three slides up and empties slot 5, so the report covers 2 to 5.
        // The document must be changed first, because the model reads the new state when it is
        // told.
        model.slidesChanged(2, 5);
        break;
    case Change::EditCaption:
        document.DiaTexts(3)->Text = QStringLiteral("Am Meer");
        model.slidesChanged(3, 3);
        break;
    case Change::ReplaceShow:
        // The old show is cleared first; otherwise slots 3 to 5 would keep their slides and the
        // new show would still have five.
        document.clearShow();
        fillShow(document, 2);
        model.showReplaced();
        break;
    }

    QCOMPARE(texts(model), expected);
    const QHash<QString, QSignalSpy*> spies{{"rowsInserted", &inserted},
                                            {"rowsRemoved", &removed},
                                            {"dataChanged", &changed},
                                            {"modelReset", &reset}};
    // At least one signal is required, not exactly one, so the model may report a change in
    // several pieces.
    QVERIFY(spies.value(signal)->count() >= 1);
    // Slot 3 is row 2, so the reported range must include that row. A caption edit must not
    // insert, remove or reset rows, since a reset would also lose the selection of an attached
    // view.
    if (change == Change::EditCaption) {
        const auto first = changed.first().at(0).value<QModelIndex>();
        const auto last = changed.first().at(1).value<QModelIndex>();
        QVERIFY(first.row() <= 2 && last.row() >= 2);
        QCOMPARE(inserted.count() + removed.count() + reset.count(), 0);
    }
}

// The pair of row and target follows Qt's drop convention: row n without a target means in front
// of slot n + 1, row -1 without a target means the end, and row -1 with a target means onto that
// item. The slot in before uses the numbering from before the move, so 6 is the place behind the
// last of five.
void SlideSorterTest::dropAsksForMove_data()
{
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("ontoSlot"); // 0: between rows
    QTest::addColumn<int>("before");   // 0: no move asked for
    QTest::addColumn<QString>("order");
    QTest::newRow("two to the start") << QList<int>{3, 4} << 0 << 0 << 1 << QStringLiteral("34125");
    QTest::newRow("first two to the end")
        << QList<int>{1, 2} << -1 << 0 << 6 << QStringLiteral("34512");
    QTest::newRow("row past the end is the end")
        << QList<int>{2} << 5 << 0 << 6 << QStringLiteral("13452");
    QTest::newRow("onto an item goes before it")
        << QList<int>{5} << -1 << 2 << 2 << QStringLiteral("15234");
    // Row 2 means before slot 3, which is itself chosen. Only slide 2 stays in front of that
    // place, then come 1, 3 and 5 in their old order, then 4: 21354.
    QTest::newRow("scattered, in between")
        << QList<int>{1, 3, 5} << 2 << 0 << 3 << QStringLiteral("21354");
    QTest::newRow("last to the start") << QList<int>{5} << 0 << 0 << 1 << QStringLiteral("51234");
    // Row 1 means before slot 2, where the block already begins, so the order would not change and
    // no move may be asked for.
    QTest::newRow("block onto its own place")
        << QList<int>{2, 3} << 1 << 0 << 0 << QStringLiteral("12345");
    // Row 3 means before slot 4, directly behind the block 2 and 3; this is the other place that
    // leaves the order as it was.
    QTest::newRow("block right behind itself")
        << QList<int>{2, 3} << 3 << 0 << 0 << QStringLiteral("12345");
    QTest::newRow("last slide to the end")
        << QList<int>{5} << -1 << 0 << 0 << QStringLiteral("12345");
}

// The model's own drag data dropped back on it asks for the move; applying
// that move to the document gives the order the drop showed.
void SlideSorterTest::dropAsksForMove()
{
    QFETCH(QList<int>, chosen);
    QFETCH(int, row);
    QFETCH(int, ontoSlot);
    QFETCH(int, before);
    QFETCH(QString, order);
    Document document;
    fillShow(document, 5);
    SlideListModel model(document);
    QSignalSpy asked(&model, &SlideListModel::moveRequested);
    QModelIndexList indexes;
    for (int slot : chosen)
        indexes << model.indexOfSlot(slot);
    // mimeData() hands a new object to the caller, who has to delete it.
    std::unique_ptr<QMimeData> data(model.mimeData(indexes));
    QVERIFY(data);
    const QModelIndex onto = ontoSlot ? model.indexOfSlot(ontoSlot) : QModelIndex();

    // The drag data is acceptable even where the drop would change nothing; only dropMimeData()
    // turns such a place down, by returning false without a signal.
    QVERIFY(model.canDropMimeData(data.get(), Qt::MoveAction, row, 0, onto));
    const bool accepted = model.dropMimeData(data.get(), Qt::MoveAction, row, 0, onto);

    QCOMPARE(accepted, before != 0);
    QCOMPARE(asked.count(), before != 0 ? 1 : 0);
    // The model has only asked so far. The move is made here with the same arguments, so the order
    // below proves that the slot in the signal fits what moveSlides expects.
    if (before != 0) {
        QCOMPARE(asked.first().at(0).value<QList<int>>(), chosen);
        QCOMPARE(asked.first().at(1).toInt(), before);
        SlideOrder::moveSlides(document, chosen, before);
    }
    QString result;
    // Takes the last digit of each caption, so "Dia 3" gives 3 and the order becomes one string.
    // This works only for shows of fewer than ten slides.
    for (int slot = 1; slot <= 5; ++slot)
        result += document.DiaTexts(slot)->Text.right(1);
    QCOMPARE(result, order);
}

// Each kind breaks one condition for a drop: the source, the state of the show, the format, the
// content or the action.
enum class Foreign
{
    OtherModel,
    ShowChangedSinceDragBegan,
    PlainText,
    DamagedData,
    CopyAction,
};

void SlideSorterTest::foreignOrStaleDropsAreRefused_data()
{
    QTest::addColumn<Foreign>("kind");
    QTest::newRow("from another model") << Foreign::OtherModel;
    QTest::newRow("show changed since the drag began") << Foreign::ShowChangedSinceDragBegan;
    QTest::newRow("plain text") << Foreign::PlainText;
    QTest::newRow("damaged data") << Foreign::DamagedData;
    QTest::newRow("copy instead of move") << Foreign::CopyAction;
}

void SlideSorterTest::foreignOrStaleDropsAreRefused()
{
    QFETCH(Foreign, kind);
    Document document;
    fillShow(document, 5);
    SlideListModel model(document);
    // The second model shows the same document, so its drag data names slots that exist here; it
    // must be refused for coming from another model.
    SlideListModel other(document);
    QSignalSpy asked(&model, &SlideListModel::moveRequested);
    const QModelIndexList chosen{model.index(3)};
    std::unique_ptr<QMimeData> data;
    Qt::DropAction action = Qt::MoveAction;
    switch (kind) {
    case Foreign::OtherModel:
        data.reset(other.mimeData({other.index(3)}));
        break;
    case Foreign::ShowChangedSinceDragBegan:
        data.reset(model.mimeData(chosen));
        // The dragged slide moves from slot 4 to slot 3, and slot 4 now holds what was slide 5.
        // Taking the old data at its word would move the wrong slide.
        SlideOrder::removeSlides(document, {1});
        model.slidesChanged(1, 5);
        break;
    case Foreign::PlainText:
        data = std::make_unique<QMimeData>();
        // The text reads like a slot number, but it is offered as plain text and not in the
        // model's own format.
        data->setText(QStringLiteral("4"));
        break;
    case Foreign::DamagedData:
        data = std::make_unique<QMimeData>();
        // The format name is right and only the content is bad, so looking at the format alone is
        // not enough to accept the data.
        data->setData(SlideListModel::mimeType, QByteArray("\x01\x02\x03", 3));
        break;
    case Foreign::CopyAction:
        data.reset(model.mimeData(chosen));
        // The data is valid here; the action is the only reason for the refusal.
        action = Qt::CopyAction;
        break;
    }

    // Both functions must refuse by themselves, as a drop can reach dropMimeData() without a
    // question to canDropMimeData() before it.
    QVERIFY(!model.canDropMimeData(data.get(), action, 0, 0, QModelIndex()));
    QVERIFY(!model.dropMimeData(data.get(), action, 0, 0, QModelIndex()));
    QCOMPARE(asked.count(), 0);
}

// Places on the view given relative to the items, since their pixels are known only once the grid
// has been laid out.
enum class Spot
{
    LeftOfFirst,
    RightOfFirst,
    LeftOfSecondLine,
    RightOfLast,
    BelowEverything,
};

// The value -1 marks numbers that depend on the column count and are filled in by the test. The
// other results follow from twelve slides: 1 and 3 moved before slot 13 leave ten in front of them
// and land in 11 and 12.
void SlideSorterTest::dropOnViewBetweenItems_data()
{
    QTest::addColumn<Spot>("spot");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("before");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::newRow("left half of the first: to the start")
        << Spot::LeftOfFirst << QList<int>{7, 8} << 1 << QList<int>{1, 2};
    QTest::newRow("right half of the first: after it")
        << Spot::RightOfFirst << QList<int>{7} << 2 << QList<int>{2};
    QTest::newRow("start of the second line")
        << Spot::LeftOfSecondLine << QList<int>{1} << -1 << QList<int>{-1};
    QTest::newRow("right half of the last: to the end")
        << Spot::RightOfLast << QList<int>{1, 3} << 13 << QList<int>{11, 12};
    QTest::newRow("below every item: to the end")
        << Spot::BelowEverything << QList<int>{2} << 13 << QList<int>{12};
}

// A drop on the real view, between two thumbnails of the grid, asks for the
// move to that place; once made, the moved slides are the chosen ones.
void SlideSorterTest::dropOnViewBetweenItems()
{
    QFETCH(Spot, spot);
    QFETCH(QList<int>, chosen);
    QFETCH(int, before);
    QFETCH(QList<int>, selectedAfter);
    RecordingSorter f(12, QSize(700, 900));
    f.applyRequests();
    SlideSorterView& view = f.view();
    QSignalSpy asked(f.sorter.get(), &SlideSorter::moveRequested);

    // The first slot of the second line depends on how many columns fit.
    int columns = 1;
    // Items of one line share the same top edge, so the first item with another top begins the
    // second line. The bound is tested first and keeps the index within the twelve rows.
    while (columns < 12 && view.visualRect(f.model().index(columns)).top() ==
                               view.visualRect(f.model().index(0)).top())
        ++columns;
    // The spots need at least two columns and a second line; in any other layout the expected
    // slots would mean nothing.
    QVERIFY(columns > 1 && columns < 12);
    // With 4 columns the second line begins at slot 5, so slide 1 goes before 5. Its own leaving
    // moves the others up by one, and it ends in slot 4, the value of columns.
    if (before == -1) {
        before = columns + 1;
        selectedAfter = {columns};
    }

    const QRect first = view.visualRect(f.model().index(0));
    const QRect secondLine = view.visualRect(f.model().index(columns));
    const QRect last = view.visualRect(f.model().index(11));
    QPoint position;
    switch (spot) {
    case Spot::LeftOfFirst:
        // Five pixels inside the edge is still on the item and clearly in its left half, so the
        // place in front of it is meant.
        position = QPoint(first.left() + 5, first.center().y());
        break;
    case Spot::RightOfFirst:
        position = QPoint(first.right() - 5, first.center().y());
        break;
    case Spot::LeftOfSecondLine:
        position = QPoint(secondLine.left() + 5, secondLine.center().y());
        break;
    case Spot::RightOfLast:
        position = QPoint(last.right() - 5, last.center().y());
        break;
    case Spot::BelowEverything:
        // The point must lie inside the viewport, or it would be no place for a drop; the window
        // is high enough to leave room below the last line.
        position = QPoint(first.center().x(), last.bottom() + 20);
        QVERIFY(view.viewport()->rect().contains(position));
        break;
    }
    // Checked before any event is sent, so a wrong place shows up here and not as a wrong move
    // later.
    QCOMPARE(view.dropSlotAt(position), before);

    QModelIndexList indexes;
    for (int slot : chosen)
        indexes << f.model().indexOfSlot(slot);
    std::unique_ptr<QMimeData> data(f.model().mimeData(indexes));
    // As a drag brings them: enter, move, drop.
    QDragEnterEvent enter(position, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The positions are in viewport coordinates and Qt delivers drag events to the viewport, from
    // where the scroll area passes them on to the view.
    QApplication::sendEvent(view.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(position, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QVERIFY(move.isAccepted());
    // Hovering must not ask for a move; only the drop does.
    QCOMPARE(asked.count(), 0);
    QDropEvent drop(position, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns after the handlers have run, so the document is already reordered and
    // the model notified when the checks begin.
    QApplication::sendEvent(view.viewport(), &drop);

    QVERIFY(drop.isAccepted());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(0).value<QList<int>>(), chosen);
    QCOMPARE(asked.first().at(1).toInt(), before);
    QCOMPARE(f.sorter->selectedSlots(), selectedAfter);
    // The selection could name the right slots with the wrong slides in them; the captions show
    // that slide chosen[i] really stands in selectedAfter[i].
    for (int i = 0; i < chosen.size(); ++i)
        QCOMPARE(f.document.DiaTexts(selectedAfter[i])->Text,
                 QStringLiteral("Dia %1").arg(chosen[i]));
}

// After a removal one slide stays chosen: the one that moved into the first freed slot, or the new
// last one if nothing follows. Removing 2 and 4 selects slot 2, now holding slide 3; removing 4
// and 5 selects slot 3.
void SlideSorterTest::deleteKeyAsksToRemove_data()
{
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::newRow("two apart") << QList<int>{2, 4} << QList<int>{2};
    QTest::newRow("the last two") << QList<int>{4, 5} << QList<int>{3};
    QTest::newRow("nothing chosen") << QList<int>{} << QList<int>{};
}

void SlideSorterTest::deleteKeyAsksToRemove()
{
    QFETCH(QList<int>, chosen);
    QFETCH(QList<int>, selectedAfter);
    RecordingSorter f(5);
    f.applyRequests();
    QSignalSpy asked(f.sorter.get(), &SlideSorter::removeRequested);
    f.sorter->selectSlots(chosen);
    // Makes sure the selection took effect, so a missing request below can be blamed on the key
    // alone.
    QCOMPARE(f.sorter->selectedSlots(), chosen);

    QTest::keyClick(&f.view(), Qt::Key_Delete);

    // With nothing chosen the key must not send a request with an empty list, since the handler
    // reads the front of the list.
    QCOMPARE(asked.count(), chosen.isEmpty() ? 0 : 1);
    if (!chosen.isEmpty())
        QCOMPARE(asked.first().at(0).value<QList<int>>(), chosen);
    QCOMPARE(f.model().rowCount(), 5 - int(chosen.size()));
    QCOMPARE(f.sorter->selectedSlots(), selectedAfter);
}

void SlideSorterTest::doubleClickOrEnterAsksForPage_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("slot");
    QTest::newRow("double click on the third") << false << 3;
    QTest::newRow("double click on the last") << false << 5;
    QTest::newRow("Enter on the second") << true << 2;
}

void SlideSorterTest::doubleClickOrEnterAsksForPage()
{
    QFETCH(bool, byKey);
    QFETCH(int, slot);
    RecordingSorter f(5);
    QSignalSpy asked(f.sorter.get(), &SlideSorter::pageRequested);
    SlideSorterView& view = f.view();
    const QModelIndex index = f.model().indexOfSlot(slot);

    if (byKey) {
        // Enter acts on the current item, so the slide has to be made current first; a double
        // click carries its own position.
        view.setCurrentIndex(index);
        QTest::keyClick(&view, Qt::Key_Return);
    } else {
        // What a double click sends: a click, then the double click.
        const QPoint middle = view.visualRect(index).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    }

    // The first click of a double click must not ask as well, so the whole sequence counts as one
    // request.
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(0).toInt(), slot);
    // Asking for a page leaves the show untouched; neither the key nor the clicks may remove a
    // slide.
    QCOMPARE(f.document.occupiedCount(), 5);
}

void SlideSorterTest::gridFillsWindowWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 420;
    QTest::newRow("middle") << 900;
    QTest::newRow("wide") << 1500;
}

// As many columns as fit, sharing the width between them: the first line
// ends less than a column short of the right edge, and nothing lies past it.
void SlideSorterTest::gridFillsWindowWidth()
{
    QFETCH(int, width);
    // Forty slides are more than one line holds at the widest window, so a second line exists and
    // the count of columns below has an end.
    RecordingSorter f(40, QSize(width, 600));
    SlideSorterView& view = f.view();
    QCOMPARE(f.sorter->windowTitle(), QStringLiteral("Übersicht"));
    QVERIFY(f.sorter->isWindow());
    QCOMPARE(view.viewMode(), QListView::IconMode);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(view.uniformItemSizes());

    const int top = view.visualRect(f.model().index(0)).top();
    int columns = 0;
    while (view.visualRect(f.model().index(columns)).top() == top)
        ++columns;
    const QRect lastInLine = view.visualRect(f.model().index(columns - 1));
    // QRect::right() is the last pixel inside the rectangle, so one is added to get the width used
    // up to there.
    const int spare = view.viewport()->width() - (lastInLine.right() + 1);
    // Sharing whole pixels between the columns leaves a remainder smaller than their number: 890
    // pixels over 4 columns give 222 each and 2 spare.
    QVERIFY2(spare >= 0 && spare <= columns, qPrintable(QString::number(spare)));
    // Columns are widened to fill the line but never made narrower than the thumbnail they show.
    QVERIFY(view.visualRect(f.model().index(0)).width() >= f.model().thumbnailSize().width());
}

// Opening a show of 10000 slides asks for the thumbnails on screen, and for
// no other; scrolling to the end asks for those there.
void SlideSorterTest::largeShowAsksOnlyForVisibleThumbnails()
{
    RecordingSorter f(Document::Capacity);
    SlideSorterView& view = f.view();
    QCOMPARE(f.model().rowCount(), Document::Capacity);

    QVERIFY(!f.requests.isEmpty());
    QSet<int> asked;
    // Looks at the list as const, so iterating does not detach it.
    for (const Request& request : std::as_const(f.requests)) {
        QVERIFY2(onScreen(view, request.slot - 1), qPrintable(QString::number(request.slot)));
        QCOMPARE(request.path, f.document.Dias(request.slot)->PicturePath);
        QCOMPARE(request.size, f.model().thumbnailDeviceSize());
        asked.insert(request.slot);
    }
    // A set drops duplicates, so equal sizes prove that no slot was asked for twice.
    QCOMPARE(asked.size(), f.requests.size());
    // The reverse check: from the top of the unscrolled view down to the first row off screen, no
    // visible slide was left out.
    for (int row = 0; onScreen(view, row); ++row)
        QVERIFY2(asked.contains(row + 1), qPrintable(QString::number(row + 1)));
    // A fixed limit that does not depend on the item rectangles; were those too small, far too
    // many slides would count as visible and the checks above would still pass.
    QVERIFY(f.requests.size() < 200);

    // Drops the requests of the first screen, so that what follows comes only from scrolling.
    f.requests.clear();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    // Moving the scroll bar only schedules the painting; the requests come when these events run.
    QApplication::processEvents();
    QVERIFY(!f.requests.isEmpty());
    bool lastAsked = false;
    for (const Request& request : std::as_const(f.requests)) {
        QVERIFY(onScreen(view, request.slot - 1));
        lastAsked = lastAsked || request.slot == Document::Capacity;
    }
    QVERIFY(lastAsked);
}

// Painting again, or another slide with the same picture, asks nothing new.
void SlideSorterTest::thumbnailsAreAskedOncePerPicture()
{
    Document document;
    fillShow(document, 5);
    // Slots 2 and 4 now share one path, which is what the model has to recognise them by.
    document.Dias(4)->PicturePath = document.Dias(2)->PicturePath;
    SlideListModel model(document);
    QList<Request> requests;
    model.setThumbnailRequest([&](int slot, const QString& path, QSize size) {
        requests << Request{slot, path, size};
    });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    decorationOf(model, 2);
    decorationOf(model, 2);
    decorationOf(model, 4);
    QCOMPARE(requests.size(), 1);
    // Pending work is counted by picture, not by slide: two slots wait here for a single answer.
    QCOMPARE(model.pendingThumbnails(), 1);

    // The answer names slot 2 alone, but slot 4 shows the same path and must get the picture too.
    model.setThumbnail(2, requests.first().path, filled(Qt::red));
    QVERIFY(model.hasThumbnail(2));
    QVERIFY(model.hasThumbnail(4));
    // One change for each of the two slots, so a view repaints both and not only the one that was
    // answered.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(middleOf(decorationOf(model, 4)), QColor(Qt::red));
    // The delivered picture is only 40 x 30; the decoration keeps the full box whatever the size
    // of the picture drawn in it.
    QCOMPARE(decorationOf(model, 4).size(), model.thumbnailDeviceSize());
    QCOMPARE(requests.size(), 1);
    QCOMPARE(model.pendingThumbnails(), 0);
}

void SlideSorterTest::thumbnailShowsTheSlide_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("four to three") << QSize(800, 600);
    QTest::newRow("wide") << QSize(1600, 900);
}

// A thumbnail is the slide as the player shows it: its background around the
// picture, the picture in its place, the caption; the whole screen fitted
// into the box.
void SlideSorterTest::thumbnailShowsTheSlide()
{
    QFETCH(QSize, screen);
    Document document;
    fillShow(document, 1);
    DiaRecord& dia = *document.Dias(1);
    dia.BackColor = QStringLiteral("65280"); // green
    // The picture starts at the middle of the screen and takes a quarter of each side. On 800 x
    // 600 that is 200 x 150 at (400, 300), which leaves the left half and the upper half free of
    // it.
    dia.Left = float(screen.width() / 2);
    dia.Top = float(screen.height() / 2);
    dia.Width = float(screen.width() / 4);
    dia.Height = float(screen.height() / 4);
    DiaTextRecord& caption = *document.DiaTexts(1);
    // Solid blocks instead of letters give areas of pure white; thin strokes would blend with the
    // background when scaled down and miss the exact colour.
    caption.Text = QStringLiteral("██████");
    caption.FontSize = 72;
    caption.ForeColor = QStringLiteral("16777215"); // white
    caption.Alignment = QStringLiteral("Oben");
    SlideListModel model(document);
    model.setShowScreen(screen, 96);
    // Takes the request and does nothing, because the test delivers the picture itself.
    model.setThumbnailRequest([](int, const QString&, QSize) {});
    decorationOf(model, 1);
    model.setThumbnail(1, dia.PicturePath, filled(Qt::red));

    const QImage thumbnail = decorationOf(model, 1);
    QCOMPARE(thumbnail.size(), model.thumbnailDeviceSize());
    // Repeats the fitting the model is expected to do. In a box of 160 x 120, for example, a
    // screen of 1600 x 900 becomes 160 x 90, starts at (0, 15) and has a scale of 0.1.
    const QSize fitted = screen.scaled(thumbnail.size(), Qt::KeepAspectRatio);
    const QPointF origin((thumbnail.width() - fitted.width()) / 2.0,
                         (thumbnail.height() - fitted.height()) / 2.0);
    const double scale = double(fitted.width()) / screen.width();
    // Turns a point on the show's screen into a pixel of the thumbnail, so the checks can speak in
    // slide coordinates whatever the size of the box.
    const auto at = [&](double x, double y) {
        return thumbnail.pixelColor((origin + QPointF(x, y) * scale).toPoint());
    };
    // Background, the picture's middle and the caption above the picture.
    QCOMPARE(at(screen.width() * 0.1, screen.height() * 0.9), QColor(Qt::green));
    // The middle of the picture is 0.5 plus half of 0.25 along each side, so 0.625; on 800 x 600
    // this is the point (500, 375).
    QCOMPARE(at(screen.width() * 0.625, screen.height() * 0.625), QColor(Qt::red));
    bool captionShown = false;
    // Where the glyphs fall depends on the font, so the free area above the picture is searched
    // for one white pixel instead of testing a fixed point. The flag ends both loops at the first
    // hit.
    for (int x = screen.width() / 2; x < screen.width() && !captionShown; x += 4) {
        for (int y = 0; y < screen.height() / 2 && !captionShown; y += 4)
            captionShown = at(x, y) == QColor(Qt::white);
    }
    QVERIFY(captionShown);
    // Outside the screen's place the box stays clear.
    if (fitted.height() < thumbnail.height())
        QCOMPARE(thumbnail.pixelColor(thumbnail.width() / 2, 0).alpha(), 0);
}

// A slide of two pictures side by side shows its first picture in the left
// cell; the right one, not decoded for thumbnails, leaves the background.
void SlideSorterTest::thumbnailOfASlideOfTwoPictures()
{
    const QSize screen(800, 600);
    Document document;
    fillShow(document, 1);
    DiaRecord& dia = *document.Dias(1);
    dia.BackColor = QStringLiteral("65280"); // green
    dia.Left = 0;
    dia.Top = 0;
    dia.Width = 800;
    dia.Height = 600;
    // A second picture makes this a slide of two. Its path is never answered with a thumbnail, so
    // nothing can be drawn in its cell.
    dia.ExtraPictures.append({"/b/zwei.png", "zwei.png", 0, 0, 800, 600, 100, 800, 600});
    SlideLayout layout;
    layout.kind = LayoutKind::SideBySide;
    setSlideLayout(dia, layout);
    SlideListModel model(document);
    model.setShowScreen(screen, 96);
    model.setThumbnailRequest([](int, const QString&, QSize) {});
    decorationOf(model, 1);
    model.setThumbnail(1, dia.PicturePath, filled(Qt::red));

    const QImage thumbnail = decorationOf(model, 1);
    const QSize fitted = screen.scaled(thumbnail.size(), Qt::KeepAspectRatio);
    const QPointF origin((thumbnail.width() - fitted.width()) / 2.0,
                         (thumbnail.height() - fitted.height()) / 2.0);
    const double scale = double(fitted.width()) / screen.width();
    const auto at = [&](double x, double y) {
        return thumbnail.pixelColor((origin + QPointF(x, y) * scale).toPoint());
    };
    // Two cells share the 800 units of width, 400 each, so x = 200 and x = 600 are their middles,
    // and y = 300 is half the height.
    QCOMPARE(at(200, 300), QColor(Qt::red));
    QCOMPARE(at(600, 300), QColor(Qt::green));
}

// An answer counts for the slides that asked for the picture and still show it. The row names tell
// which of slots 2 and 4 asked and which changed before the answer came.
void SlideSorterTest::lateThumbnailIsIgnored_data()
{
    QTest::addColumn<bool>("slot4Asks");
    QTest::addColumn<QList<int>>("changedSlots");
    QTest::addColumn<bool>("keptFor2");
    QTest::addColumn<bool>("keptFor4");
    // Slot 4 still has the old path here but never asked, and the only one that did has moved on,
    // so the answer is dropped for both.
    QTest::newRow("the only slide that asked shows another picture")
        << false << QList<int>{2} << false << false;
    QTest::newRow("both slides that asked show other pictures")
        << true << QList<int>{2, 4} << false << false;
    // The answer names slot 2, which no longer shows the picture, but slot 4 asked as well and
    // still does, so it is kept for slot 4.
    QTest::newRow("the other slide that asked still shows it")
        << true << QList<int>{2} << false << true;
    QTest::newRow("the answered slide still shows it, the other changed")
        << true << QList<int>{4} << true << false;
}

// A thumbnail that comes back after its slide got another picture is not
// shown for it, and the new picture is asked for. Slot 4 has the same
// picture as slot 2 until it is changed.
void SlideSorterTest::lateThumbnailIsIgnored()
{
    QFETCH(bool, slot4Asks);
    QFETCH(QList<int>, changedSlots);
    QFETCH(bool, keptFor2);
    QFETCH(bool, keptFor4);
    Document document;
    fillShow(document, 5);
    // Remembered before the change, because a late answer carries the path that was asked for and
    // not the slide's present one.
    const QString oldPath = document.Dias(2)->PicturePath;
    document.Dias(4)->PicturePath = oldPath;
    SlideListModel model(document);
    QList<Request> requests;
    model.setThumbnailRequest([&](int slot, const QString& path, QSize size) {
        requests << Request{slot, path, size};
    });
    decorationOf(model, 2);
    if (slot4Asks)
        decorationOf(model, 4);
    // Even when both slots ask, the shared path leads to one request, made for slot 2.
    QCOMPARE(requests.size(), 1);

    for (int slot : changedSlots)
        document.Dias(slot)->PicturePath = QStringLiteral("/nirgends/neu%1.png").arg(slot);
    // The lists are ascending, so front and back span the change. For 2 and 4 the report includes
    // slot 3, which is unchanged.
    model.slidesChanged(changedSlots.front(), changedSlots.back());
    model.setThumbnail(2, oldPath, filled(Qt::red));

    QCOMPARE(model.hasThumbnail(2), keptFor2);
    QCOMPARE(model.hasThumbnail(4), keptFor4);
    if (!keptFor2) {
        // This call also makes the model ask for the new picture, so it must come before the
        // number of requests is checked.
        QVERIFY(middleOf(decorationOf(model, 2)) != QColor(Qt::red));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().slot, 2);
        QCOMPARE(requests.last().path, QStringLiteral("/nirgends/neu2.png"));
        // Having refused the old picture must not stop the model from accepting the answer that
        // fits the new path.
        model.setThumbnail(2, requests.last().path, filled(Qt::blue));
        QCOMPARE(middleOf(decorationOf(model, 2)), QColor(Qt::blue));
    }
}

// The smaller of the two ratios decides in the box of 160 x 120: 800 x 200 is scaled by 0.2 to 160
// x 40, and 100 x 400 by 0.3 to 30 x 120. Pictures that already fit are not enlarged. An invalid
// expected size stands for a failed decode.
void SlideSorterTest::decodeFitsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("large, same shape") << "large.png" << QSize(640, 480) << QSize(160, 120);
    QTest::newRow("wide JPEG") << "wide.jpg" << QSize(800, 200) << QSize(160, 40);
    QTest::newRow("tall") << "tall.png" << QSize(100, 400) << QSize(30, 120);
    QTest::newRow("smaller than the box stays small")
        << "small.png" << QSize(40, 30) << QSize(40, 30);
    QTest::newRow("missing file") << "" << QSize() << QSize();
}

void SlideSorterTest::decodeFitsBox()
{
    QFETCH(QString, name);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, expected);
    QTemporaryDir dir;
    // Without a name the path leads into an existing folder but to a file that was never written.
    const QString path = name.isEmpty() ? dir.filePath(QStringLiteral("fehlt.png"))
                                        : writeTestPicture(dir.path(), name, pictureSize);
    const QImage image = ThumbnailDecoder::decode(path, QSize(160, 120));
    // A picture that cannot be read comes back as a null image, so callers have to test for that
    // before using it.
    QCOMPARE(image.isNull(), !expected.isValid());
    if (expected.isValid())
        QCOMPARE(image.size(), expected);
}

// The sorter's own decoder: pictures at their path, pictures found in the
// show folder by name, and pictures that cannot be read, each asked for
// once; the window stays responsive while they are decoded.
void SlideSorterTest::decoderDeliversOffTheGuiThread()
{
    // Both folders are deleted with these objects. They are declared before the sorter and so stay
    // in place until it is gone.
    QTemporaryDir showFolder;
    QTemporaryDir elsewhere;
    Document document;
    fillShow(document, 3);
    document.Dias(1)->PicturePath =
        writeTestPicture(elsewhere.path(), QStringLiteral("breit.png"), QSize(400, 200), Qt::red);
    // The wide picture stands in the lower half of its slide.
    document.Dias(1)->Top = 300;
    document.Dias(1)->Height = 300;
    writeTestPicture(showFolder.path(), QStringLiteral("umgezogen.png"), QSize(300, 300),
                     Qt::green);
    // This path does not lead to the picture written above, so it can be found only by PictureName
    // in the show folder.
    document.Dias(2)->PicturePath = QStringLiteral("C:\\Bilder\\umgezogen.png");
    document.Dias(2)->PictureName = QStringLiteral("umgezogen.png");
    document.Dias(3)->PicturePath = elsewhere.filePath(QStringLiteral("fehlt.png"));

    SlideSorter sorter(document, [&] { return showFolder.path(); });
    SlideListModel& model = sorter.model();
    QList<int> asked;
    // Notes each request and passes it on to the sorter's decoder, so real decoding takes place
    // while the requests are counted. It has to be in place before the window is shown.
    model.setThumbnailRequest([&](int slot, const QString& path, QSize size) {
        asked << slot;
        sorter.decoder().request(slot, path, size);
    });
    sorter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sorter));

    // The results arrive through the event loop, which this macro keeps running while it waits; a
    // plain check would fail before the first picture is delivered.
    QTRY_VERIFY(model.hasThumbnail(1) && model.hasThumbnail(2));
    // The unreadable picture has to leave the pending count too, so a failure must be reported
    // back just like a success.
    QTRY_COMPARE(model.pendingThumbnails(), 0);
    QVERIFY(!model.hasThumbnail(3));

    const QImage wide = decorationOf(model, 1);
    QCOMPARE(wide.size(), model.thumbnailDeviceSize());
    // Above the wide picture the slide's black page, in the picture's half
    // the picture.
    const QSize screen = QSize(800, 600).scaled(wide.size(), Qt::KeepAspectRatio);
    const int top = (wide.height() - screen.height()) / 2;
    // On a screen 600 high the picture covers 300 to 600. A quarter of the height is 150, above
    // it, and three quarters is 450, in the middle of it.
    QCOMPARE(wide.pixelColor(wide.width() / 2, top + screen.height() / 4), QColor(Qt::black));
    const QColor inPicture = wide.pixelColor(wide.width() / 2, top + screen.height() * 3 / 4);
    // Limits instead of an exact colour leave room for small shifts from scaling.
    QVERIFY(inPicture.red() > 200 && inPicture.green() < 50);
    const QImage moved = decorationOf(model, 2);
    QVERIFY(middleOf(moved).green() > 200 && middleOf(moved).red() < 50);

    // Paints once more after all answers are in: neither the finished thumbnails nor the failed
    // one may be asked for again.
    sorter.view()->viewport()->repaint();
    QApplication::processEvents();
    // The order in which painting asks for slides is not part of the test, so the slots are
    // sorted; a second request for one of them would still show as a duplicate.
    std::sort(asked.begin(), asked.end());
    QCOMPARE(asked, (QList<int>{1, 2, 3}));
}

// Supplies main() with the application object that widgets need. The class is defined in this
// source file, so its generated meta-object code has to be included below it.
QTEST_MAIN(SlideSorterTest)
#include "slide_sorter_test.moc"
