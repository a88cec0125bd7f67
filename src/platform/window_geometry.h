#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window layouts are designed in twips. 15 twips make one logical pixel; a
// place is cut to whole pixels.
constexpr QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

// Where a window of the given size stands centred on a screen of the given
// size.
constexpr QPoint centredOn(QSize screen, QSize window)
{
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}
