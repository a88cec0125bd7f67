#include "timer_interval.h"

#include "document/conversions.h"

#include <algorithm>

std::optional<int> timerIntervalFor(float duration)
{
    const auto milliseconds = rounded<int>(duration);
    if (!milliseconds || *milliseconds < 0)
        return std::nullopt;
    if (duration > 0)
        return std::max(*milliseconds, 1);
    return milliseconds;
}
