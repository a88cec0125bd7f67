/*
 * Checks the two pieces of player input that need no window: the mapping from a key to an action,
 * and the collecting of wheel deltas into whole steps. Qt Test runs each test function once per
 * row of its data function, so a new case is a new row. The key test asks for one answer per row
 * and tells the mapping whether the screen is black. The wheel test feeds a row's deltas in order
 * to one collector, because its answer depends on what came before.
 */
#include "player/player_keys.h"

#include <QTest>

// Row values are stored as QVariant, which takes PlayerAction only once it is declared as a
// metatype.
Q_DECLARE_METATYPE(PlayerAction)

class PlayerKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void wheel_data();
    void wheel();
};

// One row per key and state: what the player does.
void PlayerKeysTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("black");
    QTest::addColumn<PlayerAction>("expected");

    const struct
    {
        const char* name;
        int key;
        PlayerAction action;
    } table[] = {
        {"Right", Qt::Key_Right, PlayerAction::Next},
        {"Down", Qt::Key_Down, PlayerAction::Next},
        {"Page Down (remote)", Qt::Key_PageDown, PlayerAction::Next},
        {"Space", Qt::Key_Space, PlayerAction::Next},
        {"Return", Qt::Key_Return, PlayerAction::Next},
        {"keypad Enter", Qt::Key_Enter, PlayerAction::Next},
        {"N", Qt::Key_N, PlayerAction::Next},
        {"Left", Qt::Key_Left, PlayerAction::Previous},
        {"Up", Qt::Key_Up, PlayerAction::Previous},
        {"Page Up (remote)", Qt::Key_PageUp, PlayerAction::Previous},
        {"Backspace", Qt::Key_Backspace, PlayerAction::Previous},
        {"P", Qt::Key_P, PlayerAction::Previous},
        {"Home", Qt::Key_Home, PlayerAction::First},
        {"End", Qt::Key_End, PlayerAction::Last},
        {"B", Qt::Key_B, PlayerAction::Black},
        {"full stop", Qt::Key_Period, PlayerAction::Black},
        {"A", Qt::Key_A, PlayerAction::ToggleMode},
        {"Esc", Qt::Key_Escape, PlayerAction::End},
        {"other letter", Qt::Key_X, PlayerAction::None},
        {"function key", Qt::Key_F5, PlayerAction::None},
        {"Shift alone", Qt::Key_Shift, PlayerAction::None},
    };
    // The table holds the answers for a visible slide, so black is false in all of its rows.
    for (const auto& row : table)
        QTest::newRow(row.name) << row.key << false << row.action;

    // The cast is needed here because a value must have the type of its column, int; in the table
    // above the struct field converts the enum.
    QTest::newRow("black: Right brings the slide back")
        << int(Qt::Key_Right) << true << PlayerAction::Unblack;
    QTest::newRow("black: B again") << int(Qt::Key_B) << true << PlayerAction::Unblack;
    QTest::newRow("black: other letter") << int(Qt::Key_X) << true << PlayerAction::Unblack;
    QTest::newRow("black: Esc") << int(Qt::Key_Escape) << true << PlayerAction::Unblack;
    // A modifier pressed alone leaves the screen black, while X, which has no meaning of its own,
    // ends it.
    QTest::newRow("black: Ctrl alone") << int(Qt::Key_Control) << true << PlayerAction::None;
}

void PlayerKeysTest::keys()
{
    QFETCH(int, key);
    QFETCH(bool, black);
    QFETCH(PlayerAction, expected);
    QCOMPARE(actionForKey(key, black), expected);
}

// Deltas in a row as QWheelEvent::angleDelta().y() gives them, and what each
// one does.
void PlayerKeysTest::wheel_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<PlayerAction>>("expected");
    using A = PlayerAction;
    QTest::newRow("one notch down") << QList<int>{-120} << QList<A>{A::Next};
    QTest::newRow("one notch up") << QList<int>{120} << QList<A>{A::Previous};
    QTest::newRow("notch by notch")
        << QList<int>{-120, -120, 120} << QList<A>{A::Next, A::Next, A::Previous};
    // Three times -40 makes -120, one notch, so the third delta steps; the fourth starts again
    // from nothing.
    QTest::newRow("touchpad fractions add up")
        << QList<int>{-40, -40, -40, -40} << QList<A>{A::None, A::None, A::Next, A::None};
    // After -100 the turn to 40 starts a new sum: 40 + 80 = 120 gives Previous. Had the -100
    // stayed, the sum would be 20 and no step would come.
    QTest::newRow("turning back drops the fraction")
        << QList<int>{-100, 40, 80} << QList<A>{A::None, A::None, A::Previous};
    // -480 is four notches but counts as one step, and nothing of it is left over to help the -60
    // to a second one.
    QTest::newRow("a fast spin at once is one step")
        << QList<int>{-480, -60} << QList<A>{A::Next, A::None};
    QTest::newRow("sideways only") << QList<int>{0} << QList<A>{A::None};
}

void PlayerKeysTest::wheel()
{
    QFETCH(QList<int>, deltas);
    QFETCH(QList<PlayerAction>, expected);
    // One collector serves the whole row, since fractions carry over from delta to delta.
    WheelSteps steps;
    QList<PlayerAction> actions;
    for (int delta : deltas)
        actions << steps.add(delta);
    QCOMPARE(actions, expected);
}

QTEST_GUILESS_MAIN(PlayerKeysTest)
#include "player_keys_test.moc"
