#pragma once

#include <optional>

// The player's timer interval for a slide's display time in milliseconds:
// rounded, halves to even, and at least 1 for any time above 0, since an
// interval of 0 stops the timer. 0 gives 0 (no ticks); negative times and
// times no timer can take fail.
std::optional<int> timerIntervalFor(float duration);
