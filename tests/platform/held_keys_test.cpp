/*
 * Sends five key presses to a focused control in a window watched by HeldKeys and counts what
 * arrives, either at the control or at an action's shortcut. Auto-repeats sent without a turn of
 * the event loop must count once, while real presses, or repeats with event processing in between,
 * must count five times.
 */
#include "platform/held_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace {
// A control that counts the presses it is given.
class Counter : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    // The event stays accepted, so it does not travel on to the parent window.
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};
} // namespace

class HeldKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void repeatsPileUpNoFurther_data()
    {
        QTest::addColumn<bool>("shortcut"); // F4 for an action, else Right for a control
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("eventLoopBetween");
        QTest::addColumn<int>("counted");
        QTest::newRow("queued repeats: the first counts") << false << true << false << 1;
        QTest::newRow("queued repeats of a shortcut: the first counts")
            << true << true << false << 1;
        QTest::newRow("presses that are no repeats all count") << false << false << false << 5;
        QTest::newRow("shortcut presses that are no repeats") << true << false << false << 5;
        QTest::newRow("repeats after each paint all count") << false << true << true << 5;
        QTest::newRow("shortcut repeats after each paint") << true << true << true << 5;
    }
    void repeatsPileUpNoFurther()
    {
        QFETCH(bool, shortcut);
        QFETCH(bool, repeat);
        QFETCH(bool, eventLoopBetween);
        QFETCH(int, counted);
        QWidget window;
        auto* control = new Counter(&window);
        control->setFocusPolicy(Qt::StrongFocus);
        auto* remove = new QAction(&window);
        remove->setShortcut(Qt::Key_F4);
        window.addAction(remove);
        int triggered = 0;
        connect(remove, &QAction::triggered, this, [&triggered] { ++triggered; });
        // Nothing calls the object afterwards; it has to work through the window it was given.
        new HeldKeys(&window);
        window.show();
        window.activateWindow();
        // Focus and shortcuts depend on an active window, so the keys must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        control->setFocus();

        const int key = shortcut ? Qt::Key_F4 : Qt::Key_Right;
        for (ulong i = 0; i < 5; ++i) {
            const ulong timestamp = 1000 + i;
            // A true result means a shortcut took the key. Only otherwise does the control get the
            // press, so one key never counts on both sides.
            if (!qt_sendShortcutOverrideEvent(control, timestamp, key, Qt::NoModifier, {},
                                              repeat)) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, {}, repeat);
                press.setTimestamp(timestamp);
                QApplication::sendEvent(control, &press);
            }
            // Lets waiting events, paints among them, be handled before the next key.
            if (eventLoopBetween)
                QCoreApplication::processEvents();
        }
        QCOMPARE(shortcut ? triggered : control->presses, counted);
        // The side that was not addressed must have seen nothing.
        QCOMPARE(shortcut ? control->presses : triggered, 0);
    }
};

QTEST_MAIN(HeldKeysTest)
#include "held_keys_test.moc"
