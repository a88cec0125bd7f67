/*
 * Turns key codes and wheel angles into player actions. actionForKey() is a lookup without state
 * whose tests depend on their order: lone modifiers, then the black screen, then the table.
 * WheelSteps::add() keeps a sum between events and reports a step once it reaches a notch.
 */
#include "player_keys.h"

namespace {
bool isModifierAlone(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}
} // namespace

PlayerAction actionForKey(int key, bool screenBlack)
{
    if (isModifierAlone(key))
        return PlayerAction::None;
    // Even Escape gives Unblack here, so closing the player from a black screen by key takes a
    // second press.
    if (screenBlack)
        return PlayerAction::Unblack;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_N:
        return PlayerAction::Next;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
    case Qt::Key_P:
        return PlayerAction::Previous;
    case Qt::Key_Home:
        return PlayerAction::First;
    case Qt::Key_End:
        return PlayerAction::Last;
    case Qt::Key_B:
    case Qt::Key_Period:
        return PlayerAction::Black;
    case Qt::Key_A:
        return PlayerAction::ToggleMode;
    case Qt::Key_Escape:
        return PlayerAction::End;
    default:
        return PlayerAction::None;
    }
}

PlayerAction WheelSteps::add(int angleDeltaY)
{
    constexpr int notch = 120;
    // A turn against the pending direction starts afresh.
    if ((angleDeltaY > 0 && m_pending < 0) || (angleDeltaY < 0 && m_pending > 0))
        m_pending = 0;
    // Three events of -50 give -50, -100 and -150; the third returns Next.
    m_pending += angleDeltaY;
    // One step per event at most: a fast spin delivered at once is one step.
    PlayerAction action = PlayerAction::None;
    if (m_pending <= -notch)
        action = PlayerAction::Next;
    else if (m_pending >= notch)
        action = PlayerAction::Previous;
    // What exceeds the notch is dropped with it: after -150 the sum is 0, not -30.
    if (action != PlayerAction::None)
        m_pending = 0;
    return action;
}
