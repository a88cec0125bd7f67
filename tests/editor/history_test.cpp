// Undo and redo of every kind of change give back the exact bytes of the
// saved show, and a changed show asks before it is closed.
#include "editor_fixture.h"
#include "window_controls.h"

#include "dialogs/font_dialog.h"
#include "dialogs/slide_dialog.h"
#include "document/show_file.h"
#include "editor/slide_sorter.h"
#include "import/import_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

// The kinds of change the undo test goes through. A new value needs a case in make and a row in
// undoRestoresSavedBytes_data.
enum class Change
{
    Add,
    Edit,
    Remove,
    MoveForward,
    MoveBackward,
    Insert,
    Duplicate,
    SorterMove,
    SorterRemove,
    PlacePicture,
    Centre,
    Font,
    ShowWide,
    Import,
    Music,
};
// Qt Test passes table values through QVariant, so an enum used as a column has to be declared as
// a metatype, after its definition and outside any class.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(YesNoCancel)

enum class SaveDialog
{
    // No file dialog may open at all.
    NotAsked,
    // The dialog opens and is answered with a path.
    Chosen,
    // The dialog opens but no answer is queued, which counts as cancelling it.
    Cancelled,
};
Q_DECLARE_METATYPE(SaveDialog)

class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each table row, so no show, queue or history carries
    // over from one row to the next.
    void init() { m_test = std::make_unique<EditorFixture>(); }
    void cleanup() { m_test.reset(); }

    void undoRestoresSavedBytes_data();
    void undoRestoresSavedBytes();
    void openingClearsTheHistory();
    void undoKeysFromThePageBox_data();
    void undoKeysFromThePageBox();
    void closeQuestion_data();
    void closeQuestion();

private:
    // Serialises the document as saving does, so a comparison covers everything the file stores
    // and not just some chosen fields.
    QByteArray currentBytes() { return showFileBytes(m_test->document(), m_test->platform.screen); }

    // An unreadable or missing file gives empty bytes, so callers have to check for empty before
    // relying on a comparison.
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void commitSlideDialog(SlideDialog* form) { click(form, QStringLiteral("Command2")); }

    // Carries out one change, mostly through the actions and dialogs a user would use. It works on
    // the slide on view, so the caller turns to a page first. A failing QVERIFY leaves only this
    // function, so the caller must ask currentTestFailed before going on.
    void make(Change change)
    {
        EditorWindow& editor = m_test->editor();
        ShowSession& session = m_test->program.session();
        switch (change) {
        // Both go through the same slide dialog; only the action that opens it differs, and with
        // it the place of the new slide and the name of the step.
        case Change::Add:
        case Change::Insert: {
            (change == Change::Add ? control<QAction>(editor, QStringLiteral("adddia"))
                                   : control<QAction>(editor, QStringLiteral("insertHereAction")))
                ->trigger();
            SlideDialog* form = m_test->program.form1();
            QVERIFY(form);
            // The answer has to be queued before Command1 is clicked, because the file dialog is
            // asked for during that click.
            m_test->platform.fileAnswers.enqueue(
                FakePlatform::choice(m_test->picture(QStringLiteral("neu.png"))));
            click(form, QStringLiteral("Command1"));
            control<QPlainTextEdit>(form, QStringLiteral("Text3"))
                ->setPlainText(QStringLiteral("neu"));
            control<QComboBox>(form, QStringLiteral("Combo1"))
                ->setEditText(QStringLiteral("Links"));
            commitSlideDialog(form);
            break;
        }
        // Both change values in the dialog opened for the slide on view: Edit touches that slide's
        // caption, ShowWide a time for the whole show. They therefore share the step name "Dia
        // bearbeiten".
        case Change::Edit:
        case Change::ShowWide: {
            control<QAction>(editor, QStringLiteral("bearbtn"))->trigger();
            SlideDialog* form = m_test->program.form1();
            QVERIFY(form);
            if (change == Change::Edit) {
                control<QPlainTextEdit>(form, QStringLiteral("Text3"))
                    ->setPlainText(QStringLiteral("geändert"));
            } else {
                // The tick makes the time of 1234 apply to every slide, so one undo has to restore
                // the times of all three.
                control<QCheckBox>(form, QStringLiteral("Check1"))->setChecked(true);
                control<QLineEdit>(form, QStringLiteral("Text4"))->setText(QStringLiteral("1234"));
            }
            commitSlideDialog(form);
            break;
        }
        case Change::Remove:
            control<QAction>(editor, QStringLiteral("Diaentfernen"))->trigger();
            break;
        case Change::MoveForward:
            control<QAction>(editor, QStringLiteral("moveForwardAction"))->trigger();
            break;
        case Change::MoveBackward:
            control<QAction>(editor, QStringLiteral("moveBackwardAction"))->trigger();
            break;
        case Change::Duplicate:
            control<QAction>(editor, QStringLiteral("duplicateAction"))->trigger();
            break;
        case Change::SorterMove:
        case Change::SorterRemove: {
            control<QAction>(editor, QStringLiteral("sorterAction"))->trigger();
            SlideSorter* sorter = m_test->program.sorter();
            QVERIFY(sorter);
            if (change == Change::SorterRemove) {
                // The signal is emitted directly in place of a removal in the view. Slots 1 and 3
                // go in one request and must form one step.
                emit sorter->removeRequested({1, 3});
                break;
            }
            SlideListModel& model = sorter->model();
            // mimeData hands its result over to the caller, so the unique_ptr frees it after the
            // drop.
            std::unique_ptr<QMimeData> data(model.mimeData({model.indexOfSlot(1)}));
            // Row -1 with an invalid parent is Qt's form for a drop that hits no item. Calling the
            // model directly avoids a real drag with the mouse.
            model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, QModelIndex());
            break;
        }
        case Change::PlacePicture:
            // The slide's picture starts at 200, 100, so a press at 12, 70 is sure to move it.
            QTest::mousePress(control<QWidget>(editor, QStringLiteral("page")), Qt::LeftButton, {},
                              QPoint(12, 70));
            break;
        case Change::Centre:
            control<QAction>(editor, QStringLiteral("DaiZentrieren"))->trigger();
            break;
        // Two dialogs are nested here: Form1 opens Form2, and the font is taken over by Command1
        // of Form2. Leaving Form1 afterwards must add no second step.
        case Change::Font: {
            control<QAction>(editor, QStringLiteral("bearbtn"))->trigger();
            SlideDialog* form = m_test->program.form1();
            QVERIFY(form);
            click(form, QStringLiteral("Command12233"));
            FontDialog* fonts = m_test->program.form2();
            QVERIFY(fonts);
            control<QComboBox>(fonts, QStringLiteral("cmbFontName"))
                ->setCurrentText(QStringLiteral("Courier New"));
            control<QCheckBox>(fonts, QStringLiteral("fett"))->setChecked(true);
            click(fonts, QStringLiteral("Command1"));
            click(form, QStringLiteral("Command3")); // the font stays chosen
            break;
        }
        case Change::Import: {
            control<QAction>(editor, QStringLiteral("importe"))->trigger();
            ImportWindow* import = m_test->program.form4();
            QVERIFY(import);
            import->addPictures({m_test->picture(QStringLiteral("i1.png")),
                                 m_test->picture(QStringLiteral("i2.png"), QSize(30, 20))});
            click(import, QStringLiteral("Command4"));
            break;
        }
        case Change::Music:
            // How the music command records its change.
            session.change(QStringLiteral("Musik"), [&] {
                // The edit runs inside session.change, which makes it an undo step. The same write
                // made directly, as the fixture does, would leave nothing to undo.
                m_test->document().Dias(1)->MusicPath = QStringLiteral("/musik/sommer.ogg");
                return true;
            });
            break;
        }
    }

    std::unique_ptr<EditorFixture> m_test;
};

void HistoryTest::undoRestoresSavedBytes_data()
{
    QTest::addColumn<Change>("change");
    // The name of the step as the menu shows it behind "Rückgängig: " and "Wiederholen: ".
    QTest::addColumn<QString>("step");
    QTest::newRow("add") << Change::Add << "Dia hinzufügen";
    QTest::newRow("edit") << Change::Edit << "Dia bearbeiten";
    QTest::newRow("remove") << Change::Remove << "Dia entfernen";
    QTest::newRow("move forward") << Change::MoveForward << "Dia nach vorne";
    QTest::newRow("move backward") << Change::MoveBackward << "Dia nach hinten";
    QTest::newRow("insert") << Change::Insert << "Dia einfügen";
    QTest::newRow("duplicate") << Change::Duplicate << "Dia duplizieren";
    QTest::newRow("sorter move") << Change::SorterMove << "Dias verschieben";
    QTest::newRow("sorter removal") << Change::SorterRemove << "Dias entfernen";
    QTest::newRow("click places the picture") << Change::PlacePicture << "Bild platzieren";
    QTest::newRow("centring") << Change::Centre << "Dia zentrieren";
    QTest::newRow("font dialog") << Change::Font << "Schriftart";
    QTest::newRow("time for every slide") << Change::ShowWide << "Dia bearbeiten";
    QTest::newRow("whole import") << Change::Import << "Bilder importieren";
    QTest::newRow("music") << Change::Music << "Musik";
}

// A three-slide show saved on page 2; one change is one step: undoing it
// gives back the bytes of the saved file and the unmodified title, redoing
// it the bytes of the changed show.
void HistoryTest::undoRestoresSavedBytes()
{
    QFETCH(Change, change);
    QFETCH(QString, step);

    m_test->addShow(3);
    // The middle one of three slides can move either way and leaves neighbours on both sides when
    // it is removed.
    m_test->turnTo(QStringLiteral("2"));
    const QString path = m_test->folder.filePath(QStringLiteral("show.dia"));
    m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
    control<QAction>(m_test->editor(), QStringLiteral("mnuFileSaveAs"))->trigger();
    const QByteArray saved = fileBytes(path);
    QVERIFY(!saved.isEmpty());
    // The file and the document in memory must agree before the change, or the byte comparisons
    // below would prove nothing.
    QCOMPARE(currentBytes(), saved);
    ShowSession& session = m_test->program.session();
    QVERIFY(!session.isModified());

    make(change);
    // A failed check inside make returns from make alone; without this the test would go on with a
    // change half done.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_test->platform.messages.isEmpty());
    const QByteArray changed = currentBytes();
    // If the change did nothing, undoing it would trivially give back the saved bytes, so it must
    // show in the file's content.
    QVERIFY(changed != saved);
    QVERIFY(session.isModified());
    QVERIFY(m_test->editor().isWindowModified());
    QCOMPARE(control<QAction>(m_test->editor(), QStringLiteral("undoAction"))->text(),
             QStringLiteral("Rückgängig: ") + step);

    control<QAction>(m_test->editor(), QStringLiteral("undoAction"))->trigger();
    QCOMPARE(currentBytes(), saved);
    // Undoing back to the saved state has to clear the modified mark, not count as one more
    // change.
    QVERIFY(!session.isModified());
    QVERIFY(!m_test->editor().isWindowModified());
    QVERIFY(!session.history().canUndo()); // the change was one step
    QCOMPARE(control<QAction>(m_test->editor(), QStringLiteral("redoAction"))->text(),
             QStringLiteral("Wiederholen: ") + step);

    control<QAction>(m_test->editor(), QStringLiteral("redoAction"))->trigger();
    // The redo is compared with the bytes taken right after the change, so it must repeat the
    // change exactly.
    QCOMPARE(currentBytes(), changed);
    QVERIFY(session.isModified());
}

// New show and open start a fresh history; the opened show is unmodified.
void HistoryTest::openingClearsTheHistory()
{
    m_test->addShow(3);
    const QString path = m_test->folder.filePath(QStringLiteral("show.dia"));
    m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
    control<QAction>(m_test->editor(), QStringLiteral("mnuFileSaveAs"))->trigger();
    m_test->turnTo(QStringLiteral("1"));
    // The duplicate provides both a step to undo and a changed show, so opening a file has
    // something to clear and something to ask about.
    control<QAction>(m_test->editor(), QStringLiteral("duplicateAction"))->trigger();
    QVERIFY(m_test->program.session().history().canUndo());

    // The changed show is offered saving first; "Nein" lets it go.
    m_test->platform.yesNoCancelAnswers.enqueue(YesNoCancel::No);
    // The question and the file dialog take their answers from separate queues; the dialog's path
    // is needed only because "Nein" lets the opening go on.
    m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
    control<QAction>(m_test->editor(), QStringLiteral("mnuFileOpen"))->trigger();
    // The duplicate had made it 4 slides, so 3 shows that the file was really read again.
    QCOMPARE(int(m_test->document().DiaCount), 3);
    QVERIFY(!m_test->program.session().history().canUndo());
    QVERIFY(!control<QAction>(m_test->editor(), QStringLiteral("undoAction"))->isEnabled());
    QVERIFY(!m_test->program.session().isModified());

    // Opening has just emptied the history, so a new change is needed before the new show can
    // prove that it clears one as well.
    control<QAction>(m_test->editor(), QStringLiteral("duplicateAction"))->trigger();
    m_test->platform.yesNoCancelAnswers.enqueue(YesNoCancel::No);
    control<QAction>(m_test->editor(), QStringLiteral("mnuFileNew"))->trigger();
    QVERIFY(!m_test->program.session().history().canUndo());
    QVERIFY(!m_test->program.session().isModified());
}

void HistoryTest::undoKeysFromThePageBox_data()
{
    // The redo key is a column because the editor accepts two of them; modifiers and key travel as
    // plain ints and are cast back before use.
    QTest::addColumn<int>("redoModifiers");
    QTest::addColumn<int>("redoKey");
    QTest::newRow("Ctrl+Y") << int(Qt::ControlModifier) << int(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
}

// The page box has undo keys of its own; the show's undo and redo win, as
// real key presses through the window system.
void HistoryTest::undoKeysFromThePageBox()
{
    QFETCH(int, redoModifiers);
    QFETCH(int, redoKey);
    m_test->addShow(3);
    EditorWindow& editor = m_test->editor();
    editor.activateWindow();
    // Key presses sent through the window system reach the focused widget only in an active
    // window, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    m_test->turnTo(QStringLiteral("2"));
    control<QAction>(editor, QStringLiteral("duplicateAction"))->trigger();
    QCOMPARE(int(m_test->document().DiaCount), 4);
    control<QLineEdit>(editor, QStringLiteral("Text1"))->setFocus();
    control<QLineEdit>(editor, QStringLiteral("Text1"))->selectAll();
    // The typed 1 replaces the selected 2, which gives the page box an edit of its own in its undo
    // history.
    QTest::keyClick(control<QLineEdit>(editor, QStringLiteral("Text1")),
                    Qt::Key_1); // something for the box to undo

    // Alt+Backspace serves as the undo key. Had the page box taken it, the box would get its old
    // text back and the show would keep 4 slides; a count of 3 means that the show's undo ran.
    QTest::keyClick(editor.windowHandle(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(int(m_test->document().DiaCount), 3);
    // The box had shown the typed 1, and after the undo it names page 2 again, where the duplicate
    // was made.
    QCOMPARE(control<QLineEdit>(editor, QStringLiteral("Text1"))->text().trimmed(),
             QStringLiteral("2"));
    QTest::keyClick(editor.windowHandle(), Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(int(m_test->document().DiaCount), 4);
    // Slot 3 holds the copy of slide 2 again; without the redo it would hold "Seite 3".
    QCOMPARE(m_test->document().DiaTexts(3)->Text, QStringLiteral("Seite 2"));
}

void HistoryTest::closeQuestion_data()
{
    // The rows combine two ways to end, the state of the show, where it would be saved and the
    // answer given. The last two columns say whether the program or window may go and whether a
    // file must have been written.
    QTest::addColumn<bool>("quit");    // "Beenden" rather than closing the window
    QTest::addColumn<bool>("changed"); // the show differs from its file
    QTest::addColumn<QString>("file"); // the show's file: "", "ok" or "unwritable"
    QTest::addColumn<YesNoCancel>("answer");
    QTest::addColumn<SaveDialog>("dialog");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("saved");

    const auto yes = YesNoCancel::Yes;
    const auto no = YesNoCancel::No;
    const auto cancel = YesNoCancel::Cancel;
    // The queued answer is Cancel although no question is expected. Should one appear after all,
    // the window would stay open and the row would fail.
    QTest::newRow("unchanged closes without a question")
        << false << false << "ok" << cancel << SaveDialog::NotAsked << true << false;
    QTest::newRow("Nein closes") << false << true << "ok" << no << SaveDialog::NotAsked << true
                                 << false;
    QTest::newRow("Abbrechen stays")
        << false << true << "ok" << cancel << SaveDialog::NotAsked << false << false;
    QTest::newRow("Ja saves and closes")
        << false << true << "ok" << yes << SaveDialog::NotAsked << true << true;
    // A show without a file name has nowhere to save to, so "Ja" leads on to the save dialog.
    QTest::newRow("Ja on an unnamed show saves as")
        << false << true << "" << yes << SaveDialog::Chosen << true << true;
    QTest::newRow("Ja, save as cancelled, stays")
        << false << true << "" << yes << SaveDialog::Cancelled << false << false;
    // After a failed save the window has to stay, because closing it would lose the changes.
    QTest::newRow("Ja, failing save, stays")
        << false << true << "unwritable" << yes << SaveDialog::NotAsked << false << false;
    QTest::newRow("Beenden unchanged")
        << true << false << "ok" << cancel << SaveDialog::NotAsked << true << false;
    QTest::newRow("Beenden, Nein")
        << true << true << "ok" << no << SaveDialog::NotAsked << true << false;
    QTest::newRow("Beenden, Abbrechen")
        << true << true << "ok" << cancel << SaveDialog::NotAsked << false << false;
    QTest::newRow("Beenden, Ja saves")
        << true << true << "ok" << yes << SaveDialog::NotAsked << true << true;
    QTest::newRow("Beenden, Ja, failing save")
        << true << true << "unwritable" << yes << SaveDialog::NotAsked << false << false;
}

void HistoryTest::closeQuestion()
{
    QFETCH(bool, quit);
    QFETCH(bool, changed);
    QFETCH(QString, file);
    QFETCH(YesNoCancel, answer);
    QFETCH(SaveDialog, dialog);
    QFETCH(bool, ends);
    QFETCH(bool, saved);

    m_test->addShow(2);
    const QString okPath = m_test->folder.filePath(QStringLiteral("show.dia"));
    // The folder "fehlt" is never created, so opening a file in it for writing fails.
    const QString unwritable = m_test->folder.filePath(QStringLiteral("fehlt/show.dia"));
    ShowSession& session = m_test->program.session();
    // Only the name is set and nothing is written, so a file found at okPath later can come only
    // from the save under test.
    if (!file.isEmpty())
        session.setFileName(file == QLatin1String("ok") ? okPath : unwritable);
    // Sets the starting point explicitly: whatever the steps above did to the flag, the show
    // counts as unchanged unless the duplicate follows.
    session.setModified(false);
    if (changed) {
        m_test->turnTo(QStringLiteral("1"));
        control<QAction>(m_test->editor(), QStringLiteral("duplicateAction"))->trigger();
    }
    const QString chosenPath = m_test->folder.filePath(QStringLiteral("neu.dia"));
    if (dialog == SaveDialog::Chosen)
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(chosenPath));
    // Queued in the unchanged rows too, where it must remain unused.
    m_test->platform.yesNoCancelAnswers.enqueue(answer);

    bool ended = false;
    if (quit) {
        // "Beenden" cannot end the test's own process, so the result is read from the program's
        // quitting flag. For a window, close() itself returns whether it was accepted.
        control<QAction>(m_test->editor(), QStringLiteral("mnuFileExit"))->trigger();
        ended = m_test->program.isQuitting();
    } else {
        ended = m_test->editor().close();
        QCOMPARE(m_test->editor().isVisible(), !ended);
    }

    QCOMPARE(ended, ends);
    if (changed) {
        // Exactly one question, also for "Beenden", where both the quitting and the closing of the
        // window could ask.
        QCOMPARE(m_test->platform.questions.size(), 1);
        QCOMPARE(m_test->platform.questions.front().text,
                 QStringLiteral("Die Dia-Show wurde geändert. Sollen die Änderungen gespeichert "
                                "werden?"));
        QCOMPARE(m_test->platform.questions.front().title, QStringLiteral("Kormel"));
    } else {
        QVERIFY(m_test->platform.questions.isEmpty());
    }
    // A named show must save without a dialog, even when the save then fails.
    QCOMPARE(m_test->platform.fileDialogs.size(), dialog == SaveDialog::NotAsked ? 0 : 1);
    // For the unwritable rows this is okPath, where no file may turn up either.
    const QString target = file.isEmpty() ? chosenPath : okPath;
    QCOMPARE(QFile::exists(target), saved);
    if (saved) {
        // The file must hold the show with the duplicate in it, not an earlier state.
        QCOMPARE(fileBytes(target), currentBytes());
        QVERIFY(!session.isModified());
    }
    if (file == QLatin1String("unwritable")) {
        // A failed save is reported once, with the path that could not be written, and leaves the
        // show modified so that saving can be tried again.
        QCOMPARE(m_test->platform.messages.size(), 1);
        QVERIFY(m_test->platform.messages.front().text.contains(unwritable));
        QVERIFY(session.isModified());
    }
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
