/*
 * Drives the font dialog through its own controls and checks what lands in the document's caption
 * record and in the slide dialog's Text3, which serves as the preview. A typical test fills a
 * caption slot, opens form1 if the preview matters, opens form2, sets controls found by object
 * name and clicks Command1 or Command2. It then looks at the slot, the recorded messages and
 * whether form2 is still open. Slot values must be written before form2 opens, because the dialog
 * reads its name and size at opening. Which slot is meant depends on the document's edit mode, its
 * slide count and the page shown in the editor.
 */
#include "dialogs/font_dialog.h"
#include "dialogs/slide_dialog.h"
#include "test_program.h"
#include "window_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Qt Test finds the private slots through the meta-object and pairs a test with its table by name,
// so confirm() runs once for each row of confirm_data(). Renaming one of a pair without the other
// leaves the test without its rows.
class FontDialogTest : public QObject
{
    Q_OBJECT

private:
    // Owns the document, the windows and the fake platform. Pointers and references taken from it
    // end with the test row that took them.
    std::unique_ptr<TestProgram> m_test;

    Document& document() { return m_test->document(); }

private slots:
    // Runs before each test and before each data row, so a row may count on an empty show and
    // default caption slots, such as size 14.
    void init() { m_test = std::make_unique<TestProgram>(); }
    // make_unique builds the new program before the old one is dropped, so without this reset two
    // programs would briefly exist side by side.
    void cleanup() { m_test.reset(); }

    void opening_data()
    {
        // The column type must match the streamed values exactly, hence the f suffixes in the
        // rows: a plain 10.5 is a double and would not fit a float column.
        QTest::addColumn<float>("storedSize");
        QTest::addColumn<QString>("shownSize");
        QTest::newRow("the default 14") << 14.0f << "14";
        QTest::newRow("a size the list lacks") << 11.0f << "11";
        // 10.5 has an exact binary form, so the text cannot come out with stray digits.
        QTest::newRow("a fraction") << 10.5f << "10.5";
    }
    void opening()
    {
        QFETCH(float, storedSize);
        QFETCH(QString, shownSize);
        // The show is empty and no edit mode is set, so the dialog works on the next free slot:
        // count 0 + 1 = 1.
        DiaTextRecord& caption = *document().DiaTexts(1);
        caption.FontSize = storedSize;
        caption.FontName = QStringLiteral("Courier New");
        // Stored as on so that the unchecked box further down proves something: the dialog does
        // not take the box state from the slot.
        caption.FontBold = QStringLiteral("True");

        FontDialog* form = m_test->program.showForm2();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Schriftart wählen"));
        QCOMPARE(form->size(), QSize(269, 134));
        QVERIFY(!form->isModal());
        QCOMPARE(control<QComboBox>(form, QStringLiteral("cmbFontSize"))->currentText(), shownSize);
        QCOMPARE(control<QComboBox>(form, QStringLiteral("cmbFontName"))->currentText(),
                 QStringLiteral("Courier New"));

        // The list is compared with the names the fake platform reports, order included, so the
        // result does not depend on the fonts installed on the machine.
        QStringList names;
        for (int i = 0; i < control<QComboBox>(form, QStringLiteral("cmbFontName"))->count(); ++i)
            names << control<QComboBox>(form, QStringLiteral("cmbFontName"))->itemText(i);
        QCOMPARE(names, m_test->platform.fonts);
        QStringList sizes;
        for (int i = 0; i < control<QComboBox>(form, QStringLiteral("cmbFontSize"))->count(); ++i)
            sizes << control<QComboBox>(form, QStringLiteral("cmbFontSize"))->itemText(i);
        // The count and three fixed points pin the list: 8 is followed directly by 10, and 72
        // closes it.
        QCOMPARE(sizes.size(), 33);
        QCOMPARE(sizes.first(), QStringLiteral("8"));
        QCOMPARE(sizes[1], QStringLiteral("10"));
        QCOMPARE(sizes.last(), QStringLiteral("72"));

        // The boxes start unchecked whatever the slot holds, each captioned
        // in its own style.
        QVERIFY(!control<QCheckBox>(form, QStringLiteral("fett"))->isChecked());
        QVERIFY(!control<QCheckBox>(form, QStringLiteral("kursiv"))->isChecked());
        QVERIFY(!control<QCheckBox>(form, QStringLiteral("unterstrichen"))->isChecked());
        QVERIFY(control<QCheckBox>(form, QStringLiteral("fett"))->font().bold());
        QVERIFY(control<QCheckBox>(form, QStringLiteral("kursiv"))->font().italic());
        QVERIFY(control<QCheckBox>(form, QStringLiteral("unterstrichen"))->font().underline());
        QVERIFY(!control<QCheckBox>(form, QStringLiteral("fett"))->font().italic());
    }

    // The rows expect that a checked box writes "True" and an unchecked one leaves the stored text
    // alone, so this dialog can switch a flag on but not off. The preview column is listed
    // separately because it does not simply repeat the stored flags.
    void confirm_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QStringList>("storedBefore"); // bold, italic, underline
        QTest::addColumn<QStringList>("storedAfter");
        QTest::addColumn<QList<bool>>("preview");
        QTest::newRow("only italic checked")
            << false << true << false << QStringList{"0", "0", "0"} << QStringList{"0", "True", "0"}
            << QList<bool>{false, true, false};
        // Bold in the preview goes by the box, not by the slot: the stored "True" stays, yet the
        // preview is expected without bold. Italic is also unchecked here but shows, because its
        // stored text counts as on.
        QTest::newRow("nothing checked keeps the flags")
            << false << false << false << QStringList{"True", "True", "0"}
            << QStringList{"True", "True", "0"} << QList<bool>{false, true, false};
        QTest::newRow("all checked")
            << true << true << true << QStringList{"0", "0", "0"}
            << QStringList{"True", "True", "True"} << QList<bool>{true, true, true};
        // Both "-1" and "1" count as on and "0" as off, and the texts are kept as they are, not
        // rewritten to "True".
        QTest::newRow("stored numbers count as flags")
            << false << false << false << QStringList{"0", "-1", "1"} << QStringList{"0", "-1", "1"}
            << QList<bool>{false, true, true};
        QTest::newRow("a flag that is no flag text previews on")
            << false << false << false << QStringList{"0", "vielleicht", "0"}
            << QStringList{"0", "vielleicht", "0"} << QList<bool>{false, true, false};
    }
    void confirm()
    {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QStringList, storedBefore);
        QFETCH(QStringList, storedAfter);
        QFETCH(QList<bool>, preview);
        // A reference into the document, not a copy, so the comparisons after the click see what
        // the dialog wrote.
        DiaTextRecord& caption = *document().DiaTexts(1);
        caption.FontBold = storedBefore[0];
        caption.FontItalic = storedBefore[1];
        caption.FontUnderline = storedBefore[2];

        // Opened first so that there is a Text3 to preview the font in when form2 confirms.
        SlideDialog* slideDialog = m_test->program.showForm1();
        FontDialog* form = m_test->program.showForm2();
        control<QCheckBox>(form, QStringLiteral("fett"))->setChecked(bold);
        control<QCheckBox>(form, QStringLiteral("kursiv"))->setChecked(italic);
        control<QCheckBox>(form, QStringLiteral("unterstrichen"))->setChecked(underline);
        control<QComboBox>(form, QStringLiteral("cmbFontName"))
            ->setEditText(QStringLiteral("Times New Roman"));
        control<QComboBox>(form, QStringLiteral("cmbFontSize"))->setEditText(QStringLiteral("18"));
        QTest::mouseClick(control<QPushButton>(form, QStringLiteral("Command1")), Qt::LeftButton);

        // A successful confirm closes the dialog and form2() answers null, so form must not be
        // used after this point.
        QVERIFY(!m_test->program.form2());
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE((QStringList{caption.FontBold, caption.FontItalic, caption.FontUnderline}),
                 storedAfter);
        QCOMPARE(caption.FontName, QStringLiteral("Times New Roman"));
        QCOMPARE(caption.FontSize, 18.0f);
        // QFont::family() gives the requested name rather than the font actually used, so this
        // works on a machine without Times New Roman.
        const QFont shown = control<QPlainTextEdit>(slideDialog, QStringLiteral("Text3"))->font();
        QCOMPARE(shown.family(), QStringLiteral("Times New Roman"));
        QCOMPARE((QList<bool>{shown.bold(), shown.italic(), shown.underline()}), preview);
    }

    // A font name missing from the list is stored and previewed exactly as typed; the dialog does
    // not insist on a listed font.
    void typedFontName()
    {
        m_test->program.showForm1();
        FontDialog* form = m_test->program.showForm2();
        control<QComboBox>(form, QStringLiteral("cmbFontName"))
            ->setEditText(QStringLiteral("Gibt Es Nicht Sans"));
        click(form, QStringLiteral("Command1"));
        QCOMPARE(document().DiaTexts(1)->FontName, QStringLiteral("Gibt Es Nicht Sans"));
        QCOMPARE(control<QPlainTextEdit>(m_test->program.form1(), QStringLiteral("Text3"))
                     ->font()
                     .family(),
                 QStringLiteral("Gibt Es Nicht Sans"));
    }

    void targetSlot_data()
    {
        QTest::addColumn<QString>("editMode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("slot");
        // With three slides stored the target is 3 + 1 = 4, and the page text "2" plays no part.
        QTest::newRow("adding: the next free slot") << ""
                                                    << "2" << 4;
        // In edit mode the page text decides, and "2.5" still leads to slot 2.
        QTest::newRow("editing: the page shown") << "BA"
                                                 << "2.5" << 2;
    }
    // The target slot is given the odd size 11. Seeing 11 in the dialog proves which slot is read,
    // and finding 20 in that slot alone proves which one is written.
    void targetSlot()
    {
        QFETCH(QString, editMode);
        QFETCH(QString, page);
        QFETCH(int, slot);
        for (int i = 1; i <= 3; ++i) {
            putPicture(document(), i,
                       m_test->picture(QStringLiteral("%1.png").arg(i), QSize(20, 10)));
            document().DiaTexts(i)->ForeColor = QStringLiteral("16777215");
        }
        document().DiaTexts(slot)->FontSize = 11;
        // Page and mode have to be in place before form2 opens, since the size it shows already
        // comes from the slot they select.
        control<QLineEdit>(m_test->program.editor(), QStringLiteral("Text1"))->setText(page);
        document().EditMode = editMode;

        m_test->program.showForm1();
        FontDialog* form = m_test->program.showForm2();
        QCOMPARE(control<QComboBox>(form, QStringLiteral("cmbFontSize"))->currentText(),
                 QStringLiteral("11"));
        control<QComboBox>(form, QStringLiteral("cmbFontSize"))->setEditText(QStringLiteral("20"));
        click(form, QStringLiteral("Command1"));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(document().DiaTexts(i)->FontSize, i == slot ? 20.0f : 14.0f);
    }

    // Confirming the font is final on its own: cancelling the slide dialog afterwards does not
    // take it back, even though slot 1 still holds no slide.
    void fontStaysWhenTheSlideDialogIsCancelled()
    {
        SlideDialog* slideDialog = m_test->program.showForm1();
        FontDialog* form = m_test->program.showForm2();
        control<QComboBox>(form, QStringLiteral("cmbFontName"))
            ->setEditText(QStringLiteral("Arial"));
        control<QCheckBox>(form, QStringLiteral("fett"))->setChecked(true);
        click(form, QStringLiteral("Command1"));
        click(slideDialog, QStringLiteral("Command3"));
        QCOMPARE(document().DiaTexts(1)->FontName, QStringLiteral("Arial"));
        QCOMPARE(document().DiaTexts(1)->FontBold, QStringLiteral("True"));
    }

    void invalidSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("words") << "groß";
        QTest::newRow("empty") << "";
        // Fits a double but exceeds the largest float, about 3.4E+38, which is the type the slot
        // stores.
        QTest::newRow("beyond a single") << "1E+39";
    }
    // A bad size refuses the whole confirm. The font name and the bold box are valid here, so the
    // untouched defaults at the end show that nothing is stored piecemeal.
    void invalidSize()
    {
        QFETCH(QString, size);
        FontDialog* form = m_test->program.showForm2();
        control<QComboBox>(form, QStringLiteral("cmbFontName"))
            ->setEditText(QStringLiteral("Arial"));
        control<QComboBox>(form, QStringLiteral("cmbFontSize"))->setEditText(size);
        control<QCheckBox>(form, QStringLiteral("fett"))->setChecked(true);
        click(form, QStringLiteral("Command1"));
        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages[0].text,
                 QStringLiteral("Bitte geben Sie eine gültige Schriftgröße ein!"));
        QCOMPARE(m_test->platform.messages[0].icon, MessageIcon::Stop);
        // The same window is still open, so the entry can be corrected and confirmed again.
        QCOMPARE(m_test->program.form2(), form);
        const DiaTextRecord& caption = *document().DiaTexts(1);
        QCOMPARE(caption.FontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(caption.FontSize, 14.0f);
        QCOMPARE(caption.FontBold, QStringLiteral("0"));
    }

    // Return pressed inside the size box has to confirm like a click on Command1; the editable box
    // must not keep the key to itself.
    void enterConfirms()
    {
        FontDialog* form = m_test->program.showForm2();
        control<QComboBox>(form, QStringLiteral("cmbFontSize"))->setEditText(QStringLiteral("24"));
        QTest::keyClick(control<QComboBox>(form, QStringLiteral("cmbFontSize")), Qt::Key_Return);
        QVERIFY(!m_test->program.form2());
        QCOMPARE(document().DiaTexts(1)->FontSize, 24.0f);
    }

    // With all 10000 slots counted there is no slot to write to, and the dialog then closes
    // without a message.
    void noSlotForTheFont()
    {
        document().DiaCount = qint16(Document::Capacity); // add mode would target 10001
        // A copy on purpose: a reference would compare the slot with itself and pass whatever
        // happened.
        const DiaTextRecord before = *document().DiaTexts(Document::Capacity);
        FontDialog* form = m_test->program.showForm2();
        control<QComboBox>(form, QStringLiteral("cmbFontName"))
            ->setEditText(QStringLiteral("Arial"));
        control<QCheckBox>(form, QStringLiteral("fett"))->setChecked(true);
        click(form, QStringLiteral("Command1"));
        QVERIFY(!m_test->program.form2());
        QVERIFY(m_test->platform.messages.isEmpty());
        // The last slot is checked because a target clamped to the capacity would put the font on
        // the last slide.
        QCOMPARE(document().DiaTexts(Document::Capacity)->FontName, before.FontName);
        QCOMPARE(document().DiaTexts(Document::Capacity)->FontBold, before.FontBold);
    }

    // form2 can outlive form1. Confirming then has no preview to update but must still store the
    // font.
    void slideDialogClosedMeanwhile()
    {
        SlideDialog* slideDialog = m_test->program.showForm1();
        FontDialog* form = m_test->program.showForm2();
        // Closing takes effect at once, as the next line requires, so slideDialog is not used
        // again.
        slideDialog->close();
        QVERIFY(!m_test->program.form1());
        control<QCheckBox>(form, QStringLiteral("kursiv"))->setChecked(true);
        click(form, QStringLiteral("Command1"));
        QVERIFY(!m_test->program.form2());
        QCOMPARE(document().DiaTexts(1)->FontItalic, QStringLiteral("True"));
    }

    void cancelStoresNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("close box") << true;
    }
    void cancelStoresNothing()
    {
        QFETCH(bool, closeBox);
        FontDialog* form = m_test->program.showForm2();
        // Changes are made first, since cancelling an untouched dialog could not show that they
        // are dropped.
        control<QComboBox>(form, QStringLiteral("cmbFontName"))
            ->setEditText(QStringLiteral("Arial"));
        control<QCheckBox>(form, QStringLiteral("fett"))->setChecked(true);
        if (closeBox)
            form->close();
        else
            QTest::mouseClick(control<QPushButton>(form, QStringLiteral("Command2")),
                              Qt::LeftButton);
        QVERIFY(!m_test->program.form2());
        QCOMPARE(document().DiaTexts(1)->FontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(document().DiaTexts(1)->FontBold, QStringLiteral("0"));
    }

    // Follows one font from the font dialog through the slide commit to the caption label on the
    // editor's page. The font goes into slot 1 before the slide exists, and the commit must fill
    // that same slot without resetting it.
    void committedFontReachesThePage()
    {
        SlideDialog* slideDialog = m_test->program.showForm1();
        QTest::mouseClick(control<QPushButton>(slideDialog, QStringLiteral("Command12233")),
                          Qt::LeftButton);
        FontDialog* form = m_test->program.form2();
        QVERIFY(form);
        QCOMPARE(m_test->program.form1(), slideDialog); // both open, neither blocks
        control<QComboBox>(form, QStringLiteral("cmbFontName"))
            ->setEditText(QStringLiteral("Courier New"));
        control<QComboBox>(form, QStringLiteral("cmbFontSize"))->setEditText(QStringLiteral("20"));
        control<QCheckBox>(form, QStringLiteral("unterstrichen"))->setChecked(true);
        click(form, QStringLiteral("Command1"));

        // The answer has to be queued before the click, because the click opens the file chooser
        // and takes it.
        m_test->platform.fileAnswers.enqueue(
            FakePlatform::choice(m_test->picture(QStringLiteral("a.png"), QSize(20, 10))));
        click(slideDialog, QStringLiteral("Command1"));
        control<QPlainTextEdit>(slideDialog, QStringLiteral("Text3"))
            ->setPlainText(QStringLiteral("Hallo"));
        control<QComboBox>(slideDialog, QStringLiteral("Combo1"))
            ->setEditText(QStringLiteral("Unten"));
        click(slideDialog, QStringLiteral("Command2"));

        QCOMPARE(document().DiaCount, qint16(1));
        const QFont caption =
            control<QLabel>(m_test->program.editor(), QStringLiteral("text"))->font();
        QCOMPARE(caption.family(), QStringLiteral("Courier New"));
        QCOMPARE(caption.pointSizeF(), 20.0);
        QVERIFY(caption.underline());
        QVERIFY(!caption.bold());
    }
};

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(FontDialogTest)
#include "font_dialog_test.moc"
