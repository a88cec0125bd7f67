// Moving, inserting and duplicating slides through the editor's commands
// and the sorter, and undoing and redoing each of them.
#include "editor_fixture.h"
#include "window_controls.h"

#include "dialogs/slide_dialog.h"
#include "editor/slide_sorter.h"

#include <QAction>
#include <QComboBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The ways to rearrange that run() can carry out. A test table names one per row, so a new value
// needs its own case in run() before a row can use it.
enum class Rearrange
{
    Forward,
    Backward,
    InsertHere,
    Duplicate,
    SorterMove,
    StripDrag,
};
// Makes the enum known to QVariant, in which the test tables keep their values.
Q_DECLARE_METATYPE(Rearrange)

class RearrangingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, so
    // every row starts with a fresh program, document and history.
    void init() { m_test = std::make_unique<EditorFixture>(); }
    void cleanup() { m_test.reset(); }

    void rearrange_data();
    void rearrange();
    void fullShowRefuses_data();
    void fullShowRefuses();
    void sorterFollowsTheEditor();

private:
    // The captions' numbers slot by slot ("Seite 3" is 3, anything else N).
    QString order() const
    {
        // The result is a string with one character per slide as long as the captions hold single
        // digits: after slide 1 of five is duplicated it reads "112345". rearrange() relies on
        // this when it takes the string's length as the number of slides, so its show must stay
        // below ten.
        QString result;
        const Document& document = m_test->document();
        for (int slot = 1; slot <= document.occupiedCount(); ++slot) {
            const QString caption = document.DiaTexts(slot)->Text;
            // "Seite " has six characters, so mid(6) leaves the number. The slide that run()
            // inserts is captioned "neu" and becomes N.
            result +=
                caption.startsWith(QStringLiteral("Seite ")) ? caption.mid(6) : QStringLiteral("N");
        }
        return result;
    }

    // Carries out one command the way a user would, through actions, dialog, mouse or drop data.
    // Only the strip and the sorter use chosen and before; the other commands work on the current
    // page. A failed QVERIFY in here leaves only this function, so the caller has to ask whether
    // the test has failed.
    void run(Rearrange command, const QList<int>& chosen, int before)
    {
        EditorWindow& editor = m_test->editor();
        switch (command) {
        case Rearrange::Forward:
            control<QAction>(editor, QStringLiteral("moveForwardAction"))->trigger();
            break;
        case Rearrange::Backward:
            control<QAction>(editor, QStringLiteral("moveBackwardAction"))->trigger();
            break;
        case Rearrange::InsertHere: {
            control<QAction>(editor, QStringLiteral("insertHereAction"))->trigger();
            // The action leaves the dialog open and returns, so the steps below can fill it in.
            SlideDialog* form = m_test->program.form1();
            QVERIFY(form);
            // The answer has to be waiting in the queue before Command1 is clicked, because that
            // click asks for the picture file.
            m_test->platform.fileAnswers.enqueue(
                FakePlatform::choice(m_test->picture(QStringLiteral("neu.png"))));
            click(form, QStringLiteral("Command1"));
            control<QPlainTextEdit>(form, QStringLiteral("Text3"))
                ->setPlainText(QStringLiteral("neu"));
            control<QComboBox>(form, QStringLiteral("Combo1"))
                ->setEditText(QStringLiteral("Unten"));
            click(form, QStringLiteral("Command2"));
            // Command2 accepts the entries and closes the dialog; one still open would mean the
            // slide was not taken.
            QVERIFY(!m_test->program.form1());
            break;
        }
        case Rearrange::Duplicate:
            control<QAction>(editor, QStringLiteral("duplicateAction"))->trigger();
            break;
        case Rearrange::StripDrag: {
            // chosen names the thumbnail dragged, before the one dropped on.
            control<QPushButton>(editor, QStringLiteral("Check1"))->setChecked(true);
            PictureView* from = control<PictureView>(
                editor, QStringLiteral("Image2_%1").arg(size_t(chosen.front())));
            PictureView* onto =
                control<PictureView>(editor, QStringLiteral("Image2_%1").arg(size_t(before)));
            QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
            // The pressed widget keeps receiving the mouse until the release, so the target must
            // be in its own coordinates. The two thumbnails are siblings, and the way from one to
            // the other leads through their parent Picture1. If both are the same thumbnail, the
            // target equals the point pressed and the gesture is a plain click.
            const QPoint target =
                from->mapFrom(control<QWidget>(editor, QStringLiteral("Picture1")),
                              onto->mapTo(control<QWidget>(editor, QStringLiteral("Picture1")),
                                          onto->rect().center()));
            QTest::mouseMove(from, target);
            QTest::mouseRelease(from, Qt::LeftButton, {}, target);
            break;
        }
        case Rearrange::SorterMove: {
            control<QAction>(editor, QStringLiteral("sorterAction"))->trigger();
            SlideSorter* sorter = m_test->program.sorter();
            QVERIFY(sorter);
            // The move goes straight to the model, as a view would do it at the end of a drag,
            // without simulating the mouse.
            SlideListModel& model = sorter->model();
            QModelIndexList rows;
            for (int slot : chosen)
                rows << model.indexOfSlot(slot);
            // The caller owns the object that mimeData() returns, hence the unique_ptr.
            std::unique_ptr<QMimeData> data(model.mimeData(rows));
            // Slots count from 1 and rows from 0, so before = 1 becomes row 0. In a show of five,
            // before = 6 lies past the last slide and is passed as -1, the row Qt uses for a drop
            // that is not between items.
            const int row = before > m_test->document().occupiedCount() ? -1 : before - 1;
            model.dropMimeData(data.get(), Qt::MoveAction, row, 0, QModelIndex());
            break;
        }
        }
    }

    // Exists only between init() and cleanup(); order() and run() use it without a check.
    std::unique_ptr<EditorFixture> m_test;
};

void RearrangingTest::rearrange_data()
{
    QTest::addColumn<Rearrange>("command");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("chosen"); // sorter only
    QTest::addColumn<int>("before");        // sorter only
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("pageAfter");
    QTest::addColumn<bool>("changes");

    const QList<int> none;
    // Forward means towards the start: slide 3 changes places with slide 2 and the page goes with
    // it, from 3 to 2.
    QTest::newRow("forward from the middle") << Rearrange::Forward << "3" << none << 0 << "13245"
                                             << "2" << true;
    QTest::newRow("forward from the last") << Rearrange::Forward << "5" << none << 0 << "12354"
                                           << "4" << true;
    QTest::newRow("forward at the start") << Rearrange::Forward << "1" << none << 0 << "12345"
                                          << "1" << false;
    QTest::newRow("backward from the first") << Rearrange::Backward << "1" << none << 0 << "21345"
                                             << "2" << true;
    QTest::newRow("backward at the end") << Rearrange::Backward << "5" << none << 0 << "12345"
                                         << "5" << false;
    QTest::newRow("insert after the first") << Rearrange::InsertHere << "1" << none << 0 << "1N2345"
                                            << "2" << true;
    QTest::newRow("insert after the last") << Rearrange::InsertHere << "5" << none << 0 << "12345N"
                                           << "6" << true;
    // A new slide goes behind the current page, so page 0 puts it into slot 1, ahead of the whole
    // show.
    QTest::newRow("insert on page 0 goes first")
        << Rearrange::InsertHere << "0" << none << 0 << "N12345"
        << "1" << true;
    // The copy goes right behind its original, and the page moves on to the copy in slot 2.
    QTest::newRow("duplicate the first") << Rearrange::Duplicate << "1" << none << 0 << "112345"
                                         << "2" << true;
    QTest::newRow("duplicate the last") << Rearrange::Duplicate << "5" << none << 0 << "123455"
                                        << "6" << true;
    // Page 7 has no slide in a show of five, so there is nothing to copy and the page stays.
    QTest::newRow("duplicate past the show") << Rearrange::Duplicate << "7" << none << 0 << "12345"
                                             << "7" << false;
    // The dragged slide takes the slot of the one it is dropped on. Taking 1 out leaves 2345, and
    // putting it into slot 3 gives 23145, behind slide 3; dragged to the left, as in the next row,
    // it ends up ahead of the target.
    QTest::newRow("strip: first onto the third")
        << Rearrange::StripDrag << "1" << QList<int>{1} << 3 << "23145"
        << "3" << true;
    QTest::newRow("strip: last onto the first")
        << Rearrange::StripDrag << "2" << QList<int>{5} << 1 << "51234"
        << "1" << true;
    QTest::newRow("strip: a click is no drag")
        << Rearrange::StripDrag << "2" << QList<int>{4} << 4 << "12345"
        << "4" << false;
    QTest::newRow("sorter: first to the end")
        << Rearrange::SorterMove << "1" << QList<int>{1} << 6 << "23451"
        << "5" << true;
    QTest::newRow("sorter: last two to the start")
        << Rearrange::SorterMove << "1" << QList<int>{4, 5} << 1 << "45123"
        << "1" << true;
    // The chosen slides stay in order and close up: 135 remains, then 24 follows. The page goes to
    // the first of them, now in slot 4.
    QTest::newRow("sorter: two apart to the end")
        << Rearrange::SorterMove << "1" << QList<int>{2, 4} << 6 << "13524"
        << "4" << true;
}

// Each command on a five-slide show, then undo back to the start and redo
// to the same result: the page box follows the slide each time.
void RearrangingTest::rearrange()
{
    QFETCH(Rearrange, command);
    QFETCH(QString, page);
    QFETCH(QList<int>, chosen);
    QFETCH(int, before);
    QFETCH(QString, expected);
    QFETCH(QString, pageAfter);
    QFETCH(bool, changes);

    m_test->addShow(5);
    m_test->turnTo(page);
    run(command, chosen, before);
    // Stops here if a check inside run() failed, since that only ended run() itself.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(order(), expected);
    QCOMPARE(int(m_test->document().DiaCount), int(expected.size()));
    QCOMPARE(control<QLineEdit>(m_test->editor(), QStringLiteral("Text1"))->text().trimmed(),
             pageAfter);
    // Building the show and turning the page record nothing, so the history speaks for the command
    // alone.
    QCOMPARE(m_test->program.session().history().canUndo(), changes);
    QCOMPARE(m_test->program.session().isModified(), changes);
    // A command without effect leaves nothing to undo, and its page may have no slide to compare,
    // such as page 7.
    if (!changes)
        return;
    // The page shows the slide the box names.
    const int shown =
        control<QLineEdit>(m_test->editor(), QStringLiteral("Text1"))->text().trimmed().toInt();
    QCOMPARE(control<QLabel>(m_test->editor(), QStringLiteral("text"))->text(),
             m_test->document().DiaTexts(shown)->Text);

    QVERIFY(control<QAction>(m_test->editor(), QStringLiteral("undoAction"))->isEnabled());
    control<QAction>(m_test->editor(), QStringLiteral("undoAction"))->trigger();
    QCOMPARE(order(), QStringLiteral("12345"));
    QCOMPARE(int(m_test->document().DiaCount), 5);
    // Redo must bring an inserted slide back with its caption, with no dialog filled in a second
    // time.
    control<QAction>(m_test->editor(), QStringLiteral("redoAction"))->trigger();
    QCOMPARE(order(), expected);
    QCOMPARE(int(m_test->document().DiaCount), int(expected.size()));
}

void RearrangingTest::fullShowRefuses_data()
{
    QTest::addColumn<Rearrange>("command");
    QTest::newRow("insert") << Rearrange::InsertHere;
    QTest::newRow("duplicate") << Rearrange::Duplicate;
}

// A show of 10000 slides has no room: the command says so and nothing
// changes (no dialog opens, nothing is recorded).
void RearrangingTest::fullShowRefuses()
{
    QFETCH(Rearrange, command);
    const QString path = m_test->picture(QStringLiteral("voll.png"));
    // All 10000 slides share one picture file, and they are put into the document directly instead
    // of through the editor.
    for (int slot = 1; slot <= Document::Capacity; ++slot)
        putPicture(m_test->document(), slot, path, QSizeF(10, 10),
                   QStringLiteral("Seite %1").arg(slot));
    // With page 5000 current, a new slide would land in slot 5001, which is why that caption is
    // compared below.
    m_test->turnTo(QStringLiteral("5000"));

    if (command == Rearrange::InsertHere)
        control<QAction>(m_test->editor(), QStringLiteral("insertHereAction"))->trigger();
    else
        control<QAction>(m_test->editor(), QStringLiteral("duplicateAction"))->trigger();

    QCOMPARE(m_test->platform.messages.size(), 1);
    // front() needs a message in the list; the count above ends the test if there is none.
    QCOMPARE(m_test->platform.messages.front().text,
             QStringLiteral("Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich."));
    QVERIFY(!m_test->program.form1());
    QCOMPARE(int(m_test->document().DiaCount), int(Document::Capacity));
    QCOMPARE(m_test->document().DiaTexts(5001)->Text, QStringLiteral("Seite 5001"));
    QVERIFY(!m_test->program.session().history().canUndo());
}

// The sorter opens once, shows what the editor changes and turns the
// editor's page on a double click's request.
void RearrangingTest::sorterFollowsTheEditor()
{
    m_test->addShow(5);
    control<QAction>(m_test->editor(), QStringLiteral("sorterAction"))->trigger();
    SlideSorter* sorter = m_test->program.sorter();
    QVERIFY(sorter);
    control<QAction>(m_test->editor(), QStringLiteral("sorterAction"))->trigger();
    // Triggering the action again must give the same window, or the model taken from it below
    // would not be the one in use.
    QCOMPARE(m_test->program.sorter(), sorter);
    SlideListModel& model = sorter->model();
    QCOMPARE(model.rowCount(), 5);

    m_test->turnTo(QStringLiteral("2"));
    control<QAction>(m_test->editor(), QStringLiteral("duplicateAction"))->trigger();
    QCOMPARE(model.rowCount(), 6);
    // The copy of slide 2 stands in slot 3, and an entry reads as the slot number followed by the
    // caption.
    QCOMPARE(model.data(model.indexOfSlot(3)).toString(), QStringLiteral("3: Seite 2"));
    // The duplicate left the editor on page 3, so this removes the copy; undo then brings it back
    // and returns to page 3.
    control<QAction>(m_test->editor(), QStringLiteral("Diaentfernen"))->trigger();
    QCOMPARE(model.rowCount(), 5);
    control<QAction>(m_test->editor(), QStringLiteral("undoAction"))->trigger();
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(control<QLineEdit>(m_test->editor(), QStringLiteral("Text1"))->text().trimmed(),
             QStringLiteral("3"));

    // Emitting the signal stands in for the double click. The show is now 1, 2, 2, 3, 4, 5, so
    // page 5 holds "Seite 4".
    emit sorter->pageRequested(5);
    QCOMPARE(control<QLineEdit>(m_test->editor(), QStringLiteral("Text1"))->text().trimmed(),
             QStringLiteral("5"));
    QCOMPARE(control<QLabel>(m_test->editor(), QStringLiteral("text"))->text(),
             QStringLiteral("Seite 4"));

    // Slots 1 and 2 hold "Seite 1" and the first "Seite 2". Without them the copy moves up to slot
    // 1, and four of the six rows remain.
    sorter->selectSlots({1, 2});
    emit sorter->removeRequested(sorter->selectedSlots());
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.indexOfSlot(1)).toString(), QStringLiteral("1: Seite 2"));
    QCOMPARE(control<QAction>(m_test->editor(), QStringLiteral("undoAction"))->text(),
             QStringLiteral("Rückgängig: Dias entfernen"));
}

QTEST_MAIN(RearrangingTest)
#include "rearranging_test.moc"
