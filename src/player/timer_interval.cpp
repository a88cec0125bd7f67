/*
 * Positive times go through displayTimeMs(); others are rounded here, and a failed or negative
 * result gives no interval.
 */
#include "timer_interval.h"

#include "document/conversions.h"
#include "render/timeline.h"

std::optional<int> timerIntervalFor(float duration)
{
    if (duration > 0)
        return displayTimeMs(duration);
    const auto milliseconds = rounded<int>(duration);
    if (!milliseconds || *milliseconds < 0)
        return std::nullopt;
    return milliseconds;
}
