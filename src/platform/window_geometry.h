#pragma once

#include "document/conversions.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Window layouts are designed in twips. 15 twips make one logical pixel; a
// length is rounded to whole pixels, half to even.
inline int pixelsFromTwips(int twips)
{
    return rounded<int>(twips / 15.0).value_or(0);
}

inline QRect twips(int left, int top, int width, int height)
{
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

// Where a window of the given size stands centred on a screen of the given
// size.
constexpr QPoint centredOn(QSize screen, QSize window)
{
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

// Where a window of the given size stands centred on an area of the screen
// (the part free of panels, for instance), in the area's coordinates.
constexpr QPoint centredOn(const QRect& area, QSize window)
{
    return area.center() - QRect(QPoint(0, 0), window).center();
}
