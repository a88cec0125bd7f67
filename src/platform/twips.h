#pragma once

#include <QRect>

// Window layouts are designed in twips. 15 twips make one logical pixel; a
// place is cut to whole pixels.
constexpr QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}
