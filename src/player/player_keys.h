#pragma once

#include <Qt>

// What a key, a wheel turn or a presentation remote asks of the player.
enum class PlayerAction
{
    None,
    Next,
    Previous,
    First,      // the show's first slide
    Last,       // the show's last slide
    Black,      // black the screen
    Unblack,    // bring the slide back after Black
    ToggleMode, // "M" ↔ "A", like the toggle
    End,        // close the player
};

// The key table. While the screen is black any key brings the slide back
// (and does nothing else); a modifier pressed alone is no key. Remotes send
// Page Up / Page Down, keypads Enter. Modifiers held with a key are ignored.
PlayerAction actionForKey(int key, bool screenBlack);

// The mouse wheel in notches: a notch down steps to the next slide, up to the
// previous one. Touchpads send fractions of a notch; they are added up, so a
// slow swipe does not race through the show; one event steps at most once.
// Sideways scrolling is ignored.
class WheelSteps
{
public:
    // angleDeltaY as QWheelEvent::angleDelta().y(): 120 per notch, positive
    // when turned away from the user (up).
    PlayerAction add(int angleDeltaY);

private:
    int m_pending = 0;
};
