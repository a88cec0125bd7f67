/*
 * Checks that an undo history of whole-show snapshots takes a document back and forth without
 * changing a byte of what would be saved. A test builds a small document, snapshots it, mutates it
 * in place, and pushes both snapshots under a step text. The history does not touch the document
 * itself: undo and redo hand back a snapshot, which the helpers here then write into the document.
 * Each test builds its own document and history, so the tests share no mutable state and may run
 * in any order.
 */
#include "document/show_file.h"
#include "document/show_history.h"
#include "document/slide_order.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Snapshots and saved bytes must use the same size, otherwise two byte strings of an unchanged
// show could not be compared.
const QSize screen(1024, 768);

std::unique_ptr<Document> showOf(int count)
{
    auto document = std::make_unique<Document>();
    document->clearShow();
    document->initialiseSlots();
    // Slots count from 1. Slide 3 becomes "/b/3.jpg" with Left 30 and the text "Dia 3", so no two
    // slides are alike and a wrong order shows up in the bytes.
    for (int i = 1; i <= count; ++i) {
        document->Dias(i)->PicturePath = QStringLiteral("/b/%1.jpg").arg(i);
        document->Dias(i)->Left = float(10 * i);
        document->Dias(i)->Duration = 1000;
        document->DiaTexts(i)->Text = QStringLiteral("Dia %1").arg(i);
    }
    // The slots are filled directly, so the count has to be set by hand to match them.
    document->DiaCount = qint16(count);
    document->Dias(1)->MusicPath = QStringLiteral("C:\\Musik");
    return document;
}

// A change as the session records it: the show before, the change, the show
// after.
void change(ShowHistory& history, Document& document, const QString& text, int /*first*/,
            int /*last*/, const std::function<void()>& mutate)
{
    // This must be taken before mutate() runs, because the document is changed in place and its
    // old state is gone afterwards.
    const Show before = showOfDocument(document, screen);
    mutate();
    history.push(text, before, showOfDocument(document, screen, before));
}

// Returns false and leaves the document alone when the history has no step to give, which lets a
// caller loop until nothing is left to undo.
bool undo(ShowHistory& history, Document& document)
{
    const Show* show = history.undo();
    if (show)
        putShowIntoDocument(document, *show);
    return show;
}

bool redo(ShowHistory& history, Document& document)
{
    const Show* show = history.redo();
    if (show)
        putShowIntoDocument(document, *show);
    return show;
}

} // namespace

class ShowHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of change, undone, gives the bytes of the file as they were,
    // and redone the bytes after the change.
    void undoRestoresTheSavedBytes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("edit") << "edit";
        QTest::newRow("remove") << "remove";
        QTest::newRow("move") << "move";
        QTest::newRow("insert") << "insert";
        QTest::newRow("duplicate") << "duplicate";
        QTest::newRow("every slide's time") << "times";
        QTest::newRow("music") << "music";
    }
    void undoRestoresTheSavedBytes()
    {
        QFETCH(QString, kind);
        const auto document = showOf(5);
        ShowHistory history;
        const QByteArray original = showFileBytes(*document, screen);
        Document& d = *document;
        const int k = d.occupiedCount();
        if (kind == "edit")
            change(history, d, "Dia bearbeiten", 3, 3, [&] { d.DiaTexts(3)->Text = "neu"; });
        else if (kind == "remove")
            change(history, d, "Dia entfernen", 2, k + 1, [&] { d.removeSlide(2); });
        else if (kind == "move")
            change(history, d, "Dia nach vorne", 1, k, [&] { SlideOrder::moveSlide(d, 2, -1); });
        else if (kind == "insert")
            change(history, d, "Dia einfügen", 3, k + 1,
                   [&] { SlideOrder::insertSlide(d, 2, *d.Dias(5), *d.DiaTexts(5)); });
        else if (kind == "duplicate")
            change(history, d, "Dia duplizieren", 5, k + 1,
                   [&] { SlideOrder::duplicateSlide(d, 5); });
        else if (kind == "times")
            change(history, d, "Anzeigedauer", 1, k, [&] {
                for (int i = 1; i <= k; ++i)
                    d.Dias(i)->Duration = 2500;
            });
        else if (kind == "music")
            change(history, d, "Musik wählen", 1, 1, [&] { d.Dias(1)->MusicPath = "/m/a.ogg"; });
        // Guards the checks below: a change that did nothing would pass the undo comparison
        // without testing it.
        const QByteArray changed = showFileBytes(d, screen);
        QVERIFY(changed != original);

        QVERIFY(undo(history, d));
        QCOMPARE(showFileBytes(d, screen), original);
        QCOMPARE(d.occupiedCount(), k);
        QVERIFY(redo(history, d));
        QCOMPARE(showFileBytes(d, screen), changed);
    }

    void stepsAndTexts()
    {
        const auto document = showOf(3);
        Document& d = *document;
        ShowHistory history;
        // Has to be connected before the first change, or the early signals would be missed in the
        // count below.
        QSignalSpy changed(&history, &ShowHistory::changed);
        QVERIFY(!history.canUndo());
        QVERIFY(!undo(history, d));
        change(history, d, "Dia entfernen", 1, 4, [&] { d.removeSlide(1); });
        change(history, d, "Dia duplizieren", 1, 4, [&] { SlideOrder::duplicateSlide(d, 1); });
        QCOMPARE(history.undoText(), QStringLiteral("Dia duplizieren"));
        QVERIFY(undo(history, d));
        QCOMPARE(history.undoText(), QStringLiteral("Dia entfernen"));
        QCOMPARE(history.redoText(), QStringLiteral("Dia duplizieren"));
        // A new change drops what was undone.
        change(history, d, "Dia bearbeiten", 1, 1, [&] { d.DiaTexts(1)->Text = "x"; });
        QVERIFY(!history.canRedo());
        QCOMPARE(history.undoText(), QStringLiteral("Dia bearbeiten"));
        // Two pushes, one successful undo and a third push make four signals at the least. The
        // check is a lower bound, so extra signals do no harm.
        QVERIFY(changed.count() >= 4);
        history.clear();
        QVERIFY(!history.canUndo());
        QVERIFY(!history.canRedo());
    }

    // The clean state follows the step the file was saved at.
    void cleanState()
    {
        const auto document = showOf(2);
        Document& d = *document;
        ShowHistory history;
        QVERIFY(history.isClean());
        change(history, d, "a", 1, 1, [&] { d.Dias(1)->Left = 1; });
        QVERIFY(!history.isClean());
        history.setClean();
        change(history, d, "b", 1, 1, [&] { d.Dias(1)->Left = 2; });
        QVERIFY(!history.isClean());
        QVERIFY(undo(history, d));
        QVERIFY(history.isClean());
        QVERIFY(undo(history, d));
        QVERIFY(!history.isClean());
        // Redo is dropped by a new change: the saved step can never come back.
        change(history, d, "c", 1, 1, [&] { d.Dias(1)->Left = 3; });
        QVERIFY(!history.isClean());
        // The file was saved after "a", and "c" has replaced that step. The history is one step
        // deep before this undo, as it was at the save, so comparing depth alone would wrongly
        // report a clean show.
        QVERIFY(undo(history, d));
        QVERIFY(!history.isClean());
    }

    void depthIsBounded()
    {
        const auto document = showOf(1);
        Document& d = *document;
        ShowHistory history;
        // Step i sets Left to i, starting from 10. Of the Depth + 20 steps, 0 to 19 fall out and
        // step 20 is the oldest kept, so undoing all that is left ends at the 19 set by step 19.
        for (int i = 0; i < ShowHistory::Depth + 20; ++i)
            change(history, d, QString::number(i), 1, 1, [&] { d.Dias(1)->Left = float(i); });
        int undone = 0;
        while (undo(history, d))
            ++undone;
        QCOMPARE(undone, ShowHistory::Depth);
        QCOMPARE(d.Dias(1)->Left, 19.0f); // the value before the oldest kept step
    }
};

// Runs the tests with a core application, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ShowHistoryTest)
#include "show_history_test.moc"
