#pragma once

#include "document/conversions.h"

#include <QWidget>

#include <optional>

// Page positions and sizes are single floats; widgets hold them rounded.
// Values no widget can take make the step fail.
inline std::optional<int> widgetCoordinate(float value)
{
    const std::optional<int> pixels = rounded<int>(value);
    if (!pixels || *pixels < -QWIDGETSIZE_MAX || *pixels > QWIDGETSIZE_MAX)
        return std::nullopt;
    return pixels;
}

inline std::optional<int> widgetExtent(float value)
{
    const std::optional<int> pixels = rounded<int>(value);
    if (!pixels || *pixels < 0 || *pixels > QWIDGETSIZE_MAX)
        return std::nullopt;
    return pixels;
}
