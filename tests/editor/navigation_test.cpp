/*
 * Exercises the editor's main window: turning pages, opening the slide form, where the controls
 * lie, the status bar's tips and the keyboard shortcuts. Each test, and each row of a data table,
 * works on a fresh EditorFixture, fills it with slides where it needs them, and acts through
 * clicks, keys, mouse moves or the session. Results are read from the named controls, the document
 * and the session. The page is text throughout, so the tests compare it character for character,
 * including the leading space that some commands write.
 */
#include "editor/page_frame.h"
#include "editor_fixture.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTime>

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void pageCommands_data();
    void pageCommands();
    void forwardPastTheLastSlide();
    void addSlideTurnsToLastSlide_data();
    void addSlideTurnsToLastSlide();
    void editSlide_data();
    void editSlide();
    void controlPlaces_data();
    void controlPlaces();
    void topBarFollowsWindowWidth();
    void statusBarPanels();
    void quickTips_data();
    void quickTips();
    void tipStaysOverPictureAndChangesOnFreeArea();
    void shortcutsReachCommands_data();
    void shortcutsReachCommands();
    void pageBoxIsAViewOfTheSession();
};

// What pageCommands() does to the window in one row: click Command2, click Command4, or
// double-click the page box.
enum class Command
{
    Back,
    Forward,
    DoubleClick
};
// The data table stores its columns by meta type, so the enum must be registered before addColumn
// and QFETCH use it. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Command)

void NavigationTest::pageCommands_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("after");
    // An empty string means that the command drew no caption. The test clears the label first, so
    // the caption of the page shown before cannot pass for a new one.
    QTest::addColumn<QString>("captionShown"); // of the slot drawn, or empty
    // Going back stops here: the box keeps "1" without a leading space and no caption is drawn. A
    // page reached by counting does get the space, as in " 2" below.
    QTest::newRow("back on page 1") << "1" << Command::Back << "1"
                                    << "";
    QTest::newRow("forward on page 1") << "1" << Command::Forward << " 2"
                                       << "Seite 2";
    QTest::newRow("back on page 3") << " 3" << Command::Back << " 2"
                                    << "Seite 2";
    // Text that is no number is left alone by Back, while Forward in the next row takes it as 0
    // and arrives at " 1".
    QTest::newRow("back on letters") << "abc" << Command::Back << "abc"
                                     << "";
    QTest::newRow("forward on letters") << "abc" << Command::Forward << " 1"
                                        << "Seite 1";
    // The page keeps its fraction and only the slot is rounded: 2.5 - 1 gives " 1.5", which draws
    // slot 2, and 2.5 + 1 gives " 3.5", which draws slot 4.
    QTest::newRow("back from 2.5 to slot 2") << "2.5" << Command::Back << " 1.5"
                                             << "Seite 2";
    QTest::newRow("forward from 2.5 to slot 4") << "2.5" << Command::Forward << " 3.5"
                                                << "Seite 4";
    QTest::newRow("back on page 0") << "0" << Command::Back << "0"
                                    << "";
    // Back never leaves a negative page in the box: -3 becomes "0", not "-4", and there is no slot
    // 0 to draw.
    QTest::newRow("back on negative page") << "-3" << Command::Back << "0"
                                           << "";
    QTest::newRow("double click") << " 5" << Command::DoubleClick << "1"
                                  << "Seite 1";
    // At this size adding 1 is lost in floating-point precision, so the number stays the same and
    // only the leading space is new. No slot matches it, so the caption stays empty.
    QTest::newRow("forward on a huge number") << "1E+30" << Command::Forward << " 1E+30"
                                              << "";
    // 9999999999 + 1 is still counted exactly but does not fit a 32-bit int, so the page must be
    // checked against the slots before it is turned into an index.
    QTest::newRow("forward beyond int") << "9999999999" << Command::Forward << " 10000000000"
                                        << "";
}

void NavigationTest::pageCommands()
{
    QFETCH(QString, before);
    QFETCH(Command, command);
    QFETCH(QString, after);
    QFETCH(QString, captionShown);
    EditorFixture f;
    f.addShow(7);
    EditorWindow& e = f.editor();
    f.turnTo(before);
    ::control<QLabel>(e, QStringLiteral("text"))
        ->setText(QString()); // so the page drawn by the command shows

    switch (command) {
    case Command::Back:
        QTest::mouseClick(::control<QPushButton>(e, QStringLiteral("Command2")), Qt::LeftButton);
        break;
    case Command::Forward:
        QTest::mouseClick(::control<QPushButton>(e, QStringLiteral("Command4")), Qt::LeftButton);
        break;
    case Command::DoubleClick:
        QTest::mouseDClick(::control<QLineEdit>(e, QStringLiteral("Text1")), Qt::LeftButton);
        break;
    }

    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), after);
    QCOMPARE(::control<QLabel>(e, QStringLiteral("text"))->text(), captionShown);
}

void NavigationTest::forwardPastTheLastSlide()
{
    EditorFixture f;
    f.addShow(7);
    EditorWindow& e = f.editor();
    f.turnTo(QStringLiteral("7"));
    QVERIFY(::control<PictureView>(e, QStringLiteral("Image1"))->hasPicture());
    // Seven slides are filled, yet Forward does not stop at the last one: the page counts on to 8,
    // 9 and 10, and each of them must take the old picture away.
    for (const char* expected : {" 8", " 9", " 10"}) {
        click(e, QStringLiteral("Command4"));
        QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(),
                 QString::fromLatin1(expected));
        QVERIFY(!::control<PictureView>(e, QStringLiteral("Image1"))->hasPicture());
    }
}

void NavigationTest::addSlideTurnsToLastSlide_data()
{
    QTest::addColumn<int>("slides");
    QTest::addColumn<QString>("pageAfter");
    // With slides present the page turns to the last filled slot, here 3, not to the free one
    // after it. With none, the box keeps the "1" it had, without the leading space.
    QTest::newRow("three slides") << 3 << " 3";
    QTest::newRow("no slides") << 0 << "1";
}

void NavigationTest::addSlideTurnsToLastSlide()
{
    QFETCH(int, slides);
    QFETCH(QString, pageAfter);
    EditorFixture f;
    f.addShow(slides);

    click(f.editor(), QStringLiteral("Command1"));

    // The slide form is open, and the empty EditMode marks it as adding; editSlide() expects "BA"
    // for a form that changes an existing slide.
    QVERIFY(f.program.form1() != nullptr);
    QCOMPARE(f.document().EditMode, QString());
    QCOMPARE(::control<QLineEdit>(f.editor(), QStringLiteral("Text1"))->text(), pageAfter);
}

void NavigationTest::editSlide_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("emptyShow");
    QTest::addColumn<bool>("opens");
    QTest::newRow("page 4") << "4" << false << true;
    QTest::newRow("page 0") << "0" << false << false;
    QTest::newRow("letters") << "x" << false << false;
    // Page 4 has its picture in this row. Only slot 1 is emptied, and that alone is enough for the
    // command to refuse.
    QTest::newRow("empty first slot") << "4" << true << false;
    // The number does not fit a 32-bit int, so it has to be refused rather than cut down to some
    // slot that exists.
    QTest::newRow("page beyond int") << "9999999999" << false << false;
}

void NavigationTest::editSlide()
{
    QFETCH(QString, page);
    QFETCH(bool, emptyShow);
    QFETCH(bool, opens);
    EditorFixture f;
    f.addShow(5);
    if (emptyShow)
        f.document().Dias(1)->PicturePath.clear();
    f.turnTo(page);

    trigger(f.editor(), QStringLiteral("bearbtn"));

    // Both must agree: a refused page opens no form and also leaves EditMode empty, so that no
    // half-started edit remains.
    QCOMPARE(f.program.form1() != nullptr, opens);
    QCOMPARE(f.document().EditMode, opens ? QStringLiteral("BA") : QString());
}

void NavigationTest::controlPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("onTopBar");
    // Positions are relative to the parent widget. For the rows not on the top bar that parent is
    // the client area, but since the bar starts at its corner, (0, 0), both kinds of row can be
    // read on the same scale.
    QTest::addColumn<QRect>("place");
    QTest::newRow("Command6") << "Command6" << true << QRect(8, 8, 41, 33);
    QTest::newRow("Command8") << "Command8" << true << QRect(72, 8, 33, 33);
    QTest::newRow("Command1") << "Command1" << true << QRect(136, 8, 33, 33);
    QTest::newRow("Command3") << "Command3" << true << QRect(192, 8, 33, 33);
    QTest::newRow("Command5") << "Command5" << true << QRect(248, 8, 41, 33);
    QTest::newRow("Check1") << "Check1" << true << QRect(312, 8, 41, 33);
    // This button, the page box and Command4 lie within the bar's 44 pixels of height but are
    // children of the client area, so they are siblings of the bar and not moved with it.
    QTest::newRow("Command2") << "Command2" << false << QRect(464, 8, 33, 17);
    QTest::newRow("Text1") << "Text1" << false << QRect(512, 8, 33, 19);
    QTest::newRow("Command4") << "Command4" << false << QRect(560, 8, 33, 17);
    QTest::newRow("top bar") << "tbToolBar" << false << QRect(0, 0, 735, 44);
}

// The client area starts below the menu bar and, with the status bar, is at
// least 735 x 507; the page, as large as the show's screen, is shown below
// the top bar.
void NavigationTest::controlPlaces()
{
    QFETCH(QString, control);
    QFETCH(bool, onTopBar);
    QFETCH(QRect, place);
    EditorFixture f;
    EditorWindow& e = f.editor();
    // The leading :: is needed because the local variable named control hides the helper function
    // of the same name.
    QWidget* widget = ::control<QWidget>(e, control);
    QWidget* client = e.centralWidget();
    QCOMPARE(widget->parentWidget(),
             onTopBar ? ::control<QWidget>(e, QStringLiteral("tbToolBar")) : client);
    QCOMPARE(widget->geometry(), place);
    QVERIFY(client->width() >= 735);
    QVERIFY(client->height() + ::control<QStatusBar>(e, QStringLiteral("sbStatusBar"))->height() >=
            507);
    QCOMPARE(client->mapTo(&e, QPoint(0, 0)).y(), e.menuBar()->height());
    QCOMPARE(::control<QWidget>(e, QStringLiteral("page"))->size(), f.platform.screen);
    // The frame takes whatever the client area has left below the 44 pixels of the top bar, so it
    // grows with the window while the bar's height stays fixed.
    QCOMPARE(e.pageFrame()->geometry(), QRect(0, 44, client->width(), client->height() - 44));
}

void NavigationTest::topBarFollowsWindowWidth()
{
    EditorFixture f;
    EditorWindow& e = f.editor();

    // Nothing is waited for after the resize, so the bar has to follow within this call; its
    // height must stay at 44.
    e.resize(900, e.height());

    QCOMPARE(::control<QWidget>(e, QStringLiteral("tbToolBar"))->geometry(), QRect(0, 0, 900, 44));
}

void NavigationTest::statusBarPanels()
{
    // The date is taken on both sides of the window's creation, because midnight may pass in
    // between; either day is then accepted.
    const QDate before = QDate::currentDate();
    EditorFixture f;
    EditorWindow& e = f.editor();
    const QDate after = QDate::currentDate();

    // Nothing to say yet: the empty page shows how to begin.
    QCOMPARE(::control<QLabel>(e, QStringLiteral("statusText"))->text(), QString());
    const QString date = ::control<QLabel>(e, QStringLiteral("statusDate"))->text();
    QVERIFY2(date == before.toString(QStringLiteral("dd.MM.yyyy")) ||
                 date == after.toString(QStringLiteral("dd.MM.yyyy")),
             qPrintable(date));
    // Only the form of the time is checked, such as "09:05". Comparing it with the clock would
    // fail whenever the minute changes during the test.
    QVERIFY2(QTime::fromString(::control<QLabel>(e, QStringLiteral("statusTime"))->text(),
                               QStringLiteral("HH:mm"))
                 .isValid(),
             qPrintable(::control<QLabel>(e, QStringLiteral("statusTime"))->text()));
    QCOMPARE(::control<QStatusBar>(e, QStringLiteral("sbStatusBar"))->height(), 20);
    for (QLabel* panel : {::control<QLabel>(e, QStringLiteral("statusText")),
                          ::control<QLabel>(e, QStringLiteral("statusDate")),
                          ::control<QLabel>(e, QStringLiteral("statusTime"))})
        QVERIFY(panel->isVisible());
    // The panels must read from left to right as text, date, time; only their order is fixed here,
    // not their exact places.
    QVERIFY(::control<QLabel>(e, QStringLiteral("statusText"))->x() <
                ::control<QLabel>(e, QStringLiteral("statusDate"))->x() &&
            ::control<QLabel>(e, QStringLiteral("statusDate"))->x() <
                ::control<QLabel>(e, QStringLiteral("statusTime"))->x());
}

void NavigationTest::quickTips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    QTest::newRow("Command6") << "Command6"
                              << "Quick Tipp: Datei öffnen";
    QTest::newRow("Command8") << "Command8"
                              << "Quick Tipp: Datei speichern";
    QTest::newRow("Command1") << "Command1"
                              << "Quick Tipp: Dia hinzufügen";
    QTest::newRow("Command3") << "Command3"
                              << "Quick Tipp: Diashow starten";
    QTest::newRow("Command5") << "Command5"
                              << "Quick Tipp: Dia Zentrieren";
    QTest::newRow("Check1") << "Check1"
                            << "Quick Tipp: Dia Vorschau";
    QTest::newRow("Command2") << "Command2"
                              << "Quick Tipp: Seite zurück";
    QTest::newRow("Command4") << "Command4"
                              << "Quick Tipp: Seite vor";
    QTest::newRow("Text1") << "Text1"
                           << "Quick Tipp: Doppelklicken um zu Seite 1 zu kommen";
    // The last two rows point at bare background, and both the page and the top bar must answer
    // with the same neutral tip.
    QTest::newRow("free page") << "page"
                               << "Quick Tipp: Kein Objekt ausgewählt";
    QTest::newRow("free top bar") << "tbToolBar"
                                  << "Quick Tipp: Kein Objekt ausgewählt";
}

namespace {
// A point of the widget that no child covers.
QPoint freePoint(EditorWindow& e, QWidget* widget)
{
    if (widget == ::control<QWidget>(e, QStringLiteral("page")))
        return {650, 300};
    // The bar's centre moves with the window's width and can come to lie under Command2, Text1 or
    // Command4. x = 420 stays in the gap between Check1, which ends at 353, and Command2, which
    // starts at 464.
    if (widget == ::control<QWidget>(e, QStringLiteral("tbToolBar")))
        return {420, 40};
    return widget->rect().center();
}
} // namespace

void NavigationTest::quickTips()
{
    QFETCH(QString, control);
    QFETCH(QString, tip);
    EditorFixture f;
    EditorWindow& e = f.editor();
    // Mouse moves reach the widgets reliably only once the window is on screen, so the test waits
    // for that before moving.
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QWidget* widget = ::control<QWidget>(e, control);
    QVERIFY(widget);

    QTest::mouseMove(widget, freePoint(e, widget));

    QCOMPARE(::control<QLabel>(e, QStringLiteral("statusText"))->text(), tip);
}

void NavigationTest::tipStaysOverPictureAndChangesOnFreeArea()
{
    EditorFixture f;
    f.addShow(2);
    EditorWindow& e = f.editor();
    f.turnTo(QStringLiteral("2"));
    QVERIFY(QTest::qWaitForWindowExposed(&e));

    // Start from a button with a tip of its own. Without a known text in the status bar,
    // "unchanged" over the picture and the caption could not be told from "never set".
    QTest::mouseMove(::control<QPushButton>(e, QStringLiteral("Command4")),
                     ::control<QPushButton>(e, QStringLiteral("Command4"))->rect().center());
    QCOMPARE(::control<QLabel>(e, QStringLiteral("statusText"))->text(),
             QStringLiteral("Quick Tipp: Seite vor"));
    QTest::mouseMove(::control<PictureView>(e, QStringLiteral("Image1")),
                     ::control<PictureView>(e, QStringLiteral("Image1"))->rect().center());
    QCOMPARE(::control<QLabel>(e, QStringLiteral("statusText"))->text(),
             QStringLiteral("Quick Tipp: Seite vor"));
    QTest::mouseMove(::control<QLabel>(e, QStringLiteral("text")),
                     ::control<QLabel>(e, QStringLiteral("text"))->rect().center());
    QCOMPARE(::control<QLabel>(e, QStringLiteral("statusText"))->text(),
             QStringLiteral("Quick Tipp: Seite vor"));
    // Only the free part of the page replaces the tip; the picture and the caption crossed before
    // lie on the page but must not count as free area.
    QTest::mouseMove(::control<QWidget>(e, QStringLiteral("page")), {650, 300});
    QCOMPARE(::control<QLabel>(e, QStringLiteral("statusText"))->text(),
             QStringLiteral("Quick Tipp: Kein Objekt ausgewählt"));
}

// Each shortcut reaches its command through the window, without a menu
// opening, also while the page box has the focus and would like the key.
void NavigationTest::shortcutsReachCommands_data()
{
    // Keys and modifiers travel as plain ints, hence the casts in the rows; they are turned back
    // into their Qt types when the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // A key into the test's table of actions, which for some rows differs from the object name:
    // "sorter" stands for the action named "sorterAction".
    QTest::addColumn<QString>("action");
    // The menu text exactly as set, so an & marking the mnemonic letter belongs to it.
    QTest::addColumn<QString>("caption");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "mnuFileNew"
                            << "&Neu";
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << "mnuFileOpen"
                            << "Ö&ffnen...";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "mnuFileSave"
                            << "&Speichern";
    // In a line edit this key normally selects all the text, and Ctrl+Z undoes typing. These rows
    // show best that the window's command wins over the focused page box.
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "mnuFileSaveAs"
                            << "Speichern &unter...";
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << "importe"
                            << "Importieren";
    QTest::newRow("Ctrl+G") << int(Qt::Key_G) << ctrl << "mnuFileProperties"
                            << "Exportieren";
    QTest::newRow("Ctrl+E") << int(Qt::Key_E) << ctrl << "mnuFileExit"
                            << "&Beenden";
    // The one row after which the page box is not required to still read "12".
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << "adddia"
                        << "Dia hinzufügen";
    QTest::newRow("F3") << int(Qt::Key_F3) << 0 << "bearbtn"
                        << "Dia bearbeiten";
    QTest::newRow("F4") << int(Qt::Key_F4) << 0 << "Diaentfernen"
                        << "Dia entfernen";
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "DaiZentrieren"
                            << "Dia zentrieren";
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << "mnuViewRefresh"
                        << "Dia-Show starten";
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << "moveForward"
                               << "Dia nach vorne";
    QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << ctrl << "moveBackward"
                                 << "Dia nach hinten";
    QTest::newRow("Shift+F2") << int(Qt::Key_F2) << int(Qt::ShiftModifier) << "insertHere"
                              << "Neues Dia hier einfügen...";
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << ctrl << "duplicate"
                            << "Dia duplizieren";
    QTest::newRow("F6") << int(Qt::Key_F6) << 0 << "sorter"
                        << "Übersicht";
}

void NavigationTest::shortcutsReachCommands()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, action);
    QFETCH(QString, caption);
    EditorFixture f;
    f.addShow(3);
    f.platform.screen = QSize(1024, 768);
    EditorWindow& e = f.editor();
    e.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    // Slot 12 is the page typed below. It lies beyond the three slides added, so it gets a size
    // here for the centring row to work with.
    f.document().Dias(12)->Width = 100;
    f.document().Dias(12)->Height = 50;
    ::control<QLineEdit>(e, QStringLiteral("Text1"))->setFocus();
    QTest::keyClick(::control<QLineEdit>(e, QStringLiteral("Text1")),
                    Qt::Key_2); // page "12": something for the box to undo
    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral("12"));
    // Every row's action needs an entry here: value() gives a null pointer for a missing key, and
    // the next lines use it unchecked. The entries also serve as the list of commands that must
    // stay silent when another one's key is pressed.
    const QHash<QString, QAction*> actions{
        {"mnuFileNew", ::control<QAction>(e, QStringLiteral("mnuFileNew"))},
        {"mnuFileOpen", ::control<QAction>(e, QStringLiteral("mnuFileOpen"))},
        {"mnuFileSave", ::control<QAction>(e, QStringLiteral("mnuFileSave"))},
        {"mnuFileSaveAs", ::control<QAction>(e, QStringLiteral("mnuFileSaveAs"))},
        {"importe", ::control<QAction>(e, QStringLiteral("importe"))},
        {"mnuFileProperties", ::control<QAction>(e, QStringLiteral("mnuFileProperties"))},
        {"mnuFileExit", ::control<QAction>(e, QStringLiteral("mnuFileExit"))},
        {"adddia", ::control<QAction>(e, QStringLiteral("adddia"))},
        {"bearbtn", ::control<QAction>(e, QStringLiteral("bearbtn"))},
        {"Diaentfernen", ::control<QAction>(e, QStringLiteral("Diaentfernen"))},
        {"DaiZentrieren", ::control<QAction>(e, QStringLiteral("DaiZentrieren"))},
        {"mnuViewRefresh", ::control<QAction>(e, QStringLiteral("mnuViewRefresh"))},
        {"moveForward", ::control<QAction>(e, QStringLiteral("moveForwardAction"))},
        {"moveBackward", ::control<QAction>(e, QStringLiteral("moveBackwardAction"))},
        {"insertHere", ::control<QAction>(e, QStringLiteral("insertHereAction"))},
        {"duplicate", ::control<QAction>(e, QStringLiteral("duplicateAction"))},
        {"sorter", ::control<QAction>(e, QStringLiteral("sorterAction"))}};
    QCOMPARE(actions.value(action)->text(), caption);
    QSignalSpy triggered(actions.value(action), &QAction::triggered);
    // QSignalSpy is a QObject and cannot be copied, so the list holds pointers, freed by
    // qDeleteAll() below. All spies must be connected before the key is sent.
    QList<QSignalSpy*> others;
    for (QAction* other : actions) {
        if (other != actions.value(action))
            others << new QSignalSpy(other, &QAction::triggered);
    }

    // Through the window system, as a real key press comes: the focus widget
    // is asked first whether it wants the key for itself.
    QTest::keyClick(e.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Exactly one: a key bound twice would either trigger nothing, being ambiguous, or reach a
    // second action, which the spies on the others would count.
    QCOMPARE(triggered.count(), 1);
    for (QSignalSpy* spy : others)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(others);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // The page box neither undid its typing nor selected its text.
    if (action != u"adddia")
        QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral("12"));
    QVERIFY(!::control<QLineEdit>(e, QStringLiteral("Text1"))->hasSelectedText());
    // The slide is centred on the 1024 x 768 screen set above: (1024 - 100) / 2 = 462 from the
    // left and (768 - 50) / 2 = 359 from the top.
    if (action == u"DaiZentrieren") {
        QCOMPARE(f.document().Dias(12)->Left, 462.f);
        QCOMPARE(f.document().Dias(12)->Top, 359.f);
    }
}

// Typing in the page box sets the session's page and draws it, the cursor
// staying where it is; a page set through the session fills the box and
// draws it too.
void NavigationTest::pageBoxIsAViewOfTheSession()
{
    EditorFixture f;
    // Thirteen slides, so that page 13, typed below as a "1" in front of the "3", has a caption to
    // draw.
    f.addShow(13);
    EditorWindow& e = f.editor();
    ShowSession& session = f.program.session();
    QSignalSpy pages(&session, &ShowSession::pageChanged);

    ::control<QLineEdit>(e, QStringLiteral("Text1"))->setFocus();
    ::control<QLineEdit>(e, QStringLiteral("Text1"))->setText(QStringLiteral("3"));
    ::control<QLineEdit>(e, QStringLiteral("Text1"))->setCursorPosition(0);
    QTest::keyClick(::control<QLineEdit>(e, QStringLiteral("Text1")), Qt::Key_1);
    QCOMPARE(session.pageText(), QStringLiteral("13"));
    // The cursor stands just behind the typed "1". Had the session's change been written back into
    // the box with setText(), it would have jumped to the end, position 2.
    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->cursorPosition(), 1);
    QCOMPARE(::control<QLabel>(e, QStringLiteral("text"))->text(), QStringLiteral("Seite 13"));
    // One change for setText("3") and one for the typed key. A box and session that kept answering
    // each other would give more.
    QCOMPARE(pages.count(), 2);

    session.setPageText(QStringLiteral(" 4"));
    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral(" 4"));
    QCOMPARE(::control<QLabel>(e, QStringLiteral("text"))->text(), QStringLiteral("Seite 4"));

    // A refresh draws the page again, with what the slot holds now.
    f.document().DiaTexts(4)->Text = QStringLiteral("Neu");
    // The page number stays " 4", so the new caption cannot come from a page change; it has to
    // come from the refresh itself.
    session.refreshPage();
    QCOMPARE(::control<QLabel>(e, QStringLiteral("text"))->text(), QStringLiteral("Neu"));
    QCOMPARE(::control<QLineEdit>(e, QStringLiteral("Text1"))->text(), QStringLiteral(" 4"));
}

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
