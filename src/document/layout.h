#pragma once

#include <QString>

#include <optional>

// Where a caption of size w × h stands beside a picture at left, top with
// width × height, for one of the four placement words (compared exactly).
// Any other word leaves the caption where it is: std::nullopt.
struct CaptionPosition
{
    float left = 0;
    float top = 0;
};

struct PictureBox
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

std::optional<CaptionPosition> captionPlacement(const QString& alignment, const PictureBox& picture,
                                                float captionWidth, float captionHeight);

// A picture of natural size w × h fitted to a screen of sw × sh: the height
// rule is tested first, then the width rule, otherwise it stays as it is.
// A shrunk side is never cut below one pixel.
struct FittedSize
{
    float scale = 100; // stored as a single; the products use the stored value
    float height = 0;
    float width = 0;
};

std::optional<FittedSize> fitToScreen(double pictureWidth, double pictureHeight, double screenWidth,
                                      double screenHeight);

// The part of a caption that can be laid out at all on a screen of the given
// size in pixels, with lines at least lineHeight pixels apart and every
// character at least one pixel wide: the lines that fit, each cut to the
// characters that fit. A caption that fits comes back whole; the document
// keeps the whole text in any case.
QString captionPartShown(const QString& text, int screenWidth, int screenHeight, double lineHeight);
