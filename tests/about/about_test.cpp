/*
 * Opens the about box through Program, drives it with simulated mouse and keyboard input, and
 * checks its texts, its layout, the messages it raises and its lifetime. In most tests a
 * FakePlatform is handed to the Program and collects the messages, so a test can read them back in
 * order. Lifetime is checked by overwriting a label: the new text must survive a second opening
 * while the box stands, and be gone once the box was closed and opened again. A closed box is
 * deleted later, not at once, so tests that check its destruction hold it in a QPointer and call
 * settle() first.
 */
#include "about/about_box.h"
#include "app/program.h"
#include "fake_platform.h"
#include "platform/picture_view.h"
#include "test_program.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// Lets a closed window's deferred deletion happen.
void settle()
{
    // processEvents() alone leaves deferred deletions in the queue, so they are sent by type
    // first; the null receiver means those of every object. Without this line the QPointer checks
    // after settle() would still see the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

// Each test, and each data row, builds its own program, so a label overwritten in one cannot show
// up in the next.
class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void loadSetsTitleAndVersion()
    {
        // Declared before the program that takes it, so it is destroyed after it. The other tests
        // keep the same order.
        FakePlatform platform;
        Program program(platform);
        AboutBox* about = program.showAbout();
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QStringLiteral("Info zu Kormel"));
        QCOMPARE(control<QLabel>(about, QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("Kormel"));
        QCOMPARE(control<QLabel>(about, QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version 1.3"));
        QVERIFY(control<QPlainTextEdit>(about, QStringLiteral("Text1"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("Vielen Dank an folgende Personen:\n")));
        QVERIFY(control<QPlainTextEdit>(about, QStringLiteral("Text1"))
                    ->toPlainText()
                    .endsWith(QLatin1Char('\n')));
        QVERIFY(!control<PictureView>(about, QStringLiteral("picIcon"))->image().isNull());
        QVERIFY(about->isVisible());
    }

    void openingTwiceShowsTheOneWindow()
    {
        FakePlatform platform;
        Program program(platform);
        AboutBox* first = program.showAbout();
        QVERIFY(first);
        // Not loaded again: what the first load wrote stays.
        control<QLabel>(first, QStringLiteral("lblTitle"))->setText(QStringLiteral("changed"));
        // Asked for while the first box is still open, so the same object has to come back with
        // its label untouched.
        AboutBox* second = program.showAbout();
        QCOMPARE(second, first);
        QCOMPARE(control<QLabel>(second, QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("changed"));
        QCOMPARE(program.about(), first);
        // Equal pointers would not reveal a second box created and left behind, so the top-level
        // windows are counted too; each match adds 1.
        int aboutBoxes = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            aboutBoxes += qobject_cast<AboutBox*>(window) != nullptr;
        QCOMPARE(aboutBoxes, 1);
    }

    void closingUnloads_data()
    {
        // The word picks the branch in closingUnloads(); a word other than ok, enter or escape
        // ends in the plain close() call.
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Enter presses OK") << "enter";
        QTest::newRow("Escape presses OK") << "escape";
        QTest::newRow("close box") << "closebox";
    }
    void closingUnloads()
    {
        QFETCH(QString, how);
        FakePlatform platform;
        Program program(platform);
        // A QPointer turns null when the window is deleted, which is what the test waits for; a
        // raw pointer would dangle and tell nothing.
        QPointer<AboutBox> first = program.showAbout();
        QVERIFY(first);
        control<QLabel>(first, QStringLiteral("lblTitle"))->setText(QStringLiteral("changed"));
        // focusWidget() is null until one of the application's windows is active, and the key rows
        // need a widget to type into.
        QVERIFY(QTest::qWaitForWindowActive(first.data()));
        // Keys go where the user's keys would go: to the widget with focus.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && first->isAncestorOf(focus));
        if (how == QLatin1String("ok"))
            QTest::mouseClick(control<QPushButton>(first, QStringLiteral("cmdOK")), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(focus, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(focus, Qt::Key_Escape);
        else
            QVERIFY(first->close());
        // Checked before settle(): the program has to drop the box on closing, not only when the
        // deferred deletion runs.
        QVERIFY(!program.about());
        settle();
        QVERIFY(first.isNull());
        QVERIFY(platform.messages.isEmpty());

        // The next opening loads afresh.
        AboutBox* again = program.showAbout();
        QVERIFY(again);
        // The label was overwritten in the first box, so the original text proves that this one
        // was filled anew.
        QCOMPARE(control<QLabel>(again, QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("Kormel"));
        QCOMPARE(again->windowTitle(), QStringLiteral("Info zu Kormel"));
    }

    void theEditorsMenuEntryOpensAndReopens()
    {
        TestProgram test;
        QAction* entry = control<QAction>(test.editor(), QStringLiteral("mnuHelpAbout"));
        // The ampersand marks the mnemonic letter and the trailing space belongs to the text; both
        // count in the comparison.
        QCOMPARE(entry->text(), QStringLiteral("Inf&o "));
        entry->trigger();
        QPointer<AboutBox> first = test.program.about();
        QVERIFY(first);
        control<QLabel>(first, QStringLiteral("lblVersion"))->setText(QStringLiteral("changed"));
        // Triggered again with the box still open: it must neither be replaced nor reloaded.
        entry->trigger();
        QCOMPARE(test.program.about(), first.data());
        QCOMPARE(control<QLabel>(first, QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("changed"));

        click(first, QStringLiteral("cmdOK"));
        settle();
        QVERIFY(first.isNull());
        // Closing the box must not take the editor with it, as the menu entry is used once more
        // below.
        QVERIFY(test.editor().isVisible());
        entry->trigger();
        QVERIFY(test.program.about());
        QCOMPARE(control<QLabel>(test.program.about(), QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version 1.3"));
    }

    void releaseNote()
    {
        FakePlatform platform;
        Program program(platform);
        AboutBox* about = program.showAbout();
        QTest::mouseClick(control<QPushButton>(about, QStringLiteral("cmdSysInfo")),
                          Qt::LeftButton);
        QCOMPARE(platform.messages.size(), 1);
        const FakePlatform::Message& note = platform.messages.first();
        // The comparison is exact, including the space at the start.
        QCOMPARE(note.text, QStringLiteral(" Die Version 1.3 wurde auf Herz und Nieren geprüft und "
                                           "ALLE bekannten Bugs aus den Vorgängerversionen "
                                           "entfernt!"));
        QCOMPARE(note.icon, MessageIcon::Information);
        QCOMPARE(note.title, QStringLiteral("Kormel"));
        QVERIFY(!note.stayOnTop);
        // Showing the note leaves the box open.
        QVERIFY(program.about());
    }

    void iconClickShowsThreeMessagesInOrder_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::newRow("one click") << 1;
        QTest::newRow("three clicks") << 3;
    }
    void iconClickShowsThreeMessagesInOrder()
    {
        QFETCH(int, clicks);
        FakePlatform platform;
        Program program(platform);
        AboutBox* about = program.showAbout();
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(control<PictureView>(about, QStringLiteral("picIcon")),
                              Qt::LeftButton);
        QCOMPARE(platform.messages.size(), 3 * clicks);
        for (int i = 0; i < clicks; ++i) {
            // Each click adds a group of three, so click i owns entries 3i to 3i + 2; for the
            // third click (i = 2) these are 6, 7 and 8.
            const auto& first = platform.messages.at(3 * i);
            const auto& second = platform.messages.at(3 * i + 1);
            const auto& third = platform.messages.at(3 * i + 2);
            QCOMPARE(first.text,
                     QStringLiteral("Gratulation, du hast das einzige 'EasterEgg' entdeckt!:)"));
            QCOMPARE(first.icon, MessageIcon::Information);
            QVERIFY(!first.stayOnTop);
            QCOMPARE(second.text, QStringLiteral("Bringt leider nix...:("));
            QCOMPARE(second.icon, MessageIcon::None);
            // Of the three, only this one asks to stay on top, and it alone has no icon.
            QVERIFY(second.stayOnTop);
            QVERIFY(third.text.contains(QStringLiteral("README")));
            QCOMPARE(third.icon, MessageIcon::Information);
            QVERIFY(!third.stayOnTop);
            for (const auto& message : {first, second, third})
                QCOMPARE(message.title, QStringLiteral("Kormel"));
        }
    }

    void otherButtonsDoNotCountAsIconClick()
    {
        FakePlatform platform;
        Program program(platform);
        AboutBox* about = program.showAbout();
        QTest::mouseClick(control<PictureView>(about, QStringLiteral("picIcon")), Qt::RightButton);
        QVERIFY(platform.messages.isEmpty());
    }

    void closedWhileAMessageWaits()
    {
        FakePlatform platform;
        Program program(platform);
        QPointer<AboutBox> about = program.showAbout();
        // Closes and deletes the box from inside the message call, while the box's own click
        // handling is still under way.
        platform.onMessage = [&](const FakePlatform::Message&) {
            // The box is gone after the first message, so the QPointer is null and later calls do
            // nothing.
            if (about) {
                about->close();
                settle();
            }
        };
        QTest::mouseClick(control<PictureView>(about, QStringLiteral("picIcon")), Qt::LeftButton);
        QVERIFY(about.isNull());
        // The two remaining messages must still arrive although the box that raised them no longer
        // exists.
        QCOMPARE(platform.messages.size(), 3);
    }

    void windowAtItsFixedPlace()
    {
        FakePlatform platform;
        Program program(platform);
        AboutBox* about = program.showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // geometry() leaves out the window frame, so these numbers are the client area's.
        QCOMPARE(about->geometry(), QRect(156, 129, 375, 217));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // The mask strips the hint bits and leaves the window type. Qt::Tool shares bits with
        // other types, so it is compared whole instead of tested with a single &.
        QCOMPARE(about->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    }

    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        // Relative to the control's parent, in pixels, as x, y, width and height: cmdOK starts at
        // 283 and is 84 wide, so it ends at 367, inside the window's width of 375.
        QTest::addColumn<QRect>("place");
        QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(70, 16, 259, 32);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(70, 52, 259, 15);
        QTest::newRow("Text1") << "Text1" << QRect(16, 72, 353, 65);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(8, 152, 196, 45);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(283, 154, 84, 23);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(284, 184, 83, 23);
    }
    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        FakePlatform platform;
        Program program(platform);
        AboutBox* about = program.showAbout();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // Looked up as a plain QWidget because the rows name controls of different classes. The
        // variable hides the control() helper in this function, and findChild() gives null for an
        // unknown name, hence the check before use.
        auto* control = about->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
        QVERIFY(control->isVisible());
    }
};

// Supplies main() with a QApplication and runs the private slots, each one once per row where a
// _data function exists. The moc file is included below because the Q_OBJECT class is defined in
// this source file, not in a header.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
