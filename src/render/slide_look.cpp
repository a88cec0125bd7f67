#include "slide_look.h"

#include "document/conversions.h"
#include "document/document.h"

namespace {
// Larger sizes are refused like any size the toolkit cannot take: no caption
// is that large, and laying out such glyphs would stall the window.
constexpr float largestFontSize = 2048;
// The largest size and distance a widget can take (largestExtent); the
// composed slide keeps to it so that it matches the widgets of the page.
constexpr int largestExtent = (1 << 24) - 1;
} // namespace

std::optional<int> widgetCoordinate(float value)
{
    const std::optional<int> pixels = rounded<int>(value);
    if (!pixels || *pixels < -largestExtent || *pixels > largestExtent)
        return std::nullopt;
    return pixels;
}

std::optional<int> widgetExtent(float value)
{
    const std::optional<int> pixels = rounded<int>(value);
    if (!pixels || *pixels < 0 || *pixels > largestExtent)
        return std::nullopt;
    return pixels;
}

std::optional<qint64> pageColorNumber(const QString& backColor)
{
    return rounded<qint64>(leadingNumberValue(backColor));
}

std::optional<qint64> captionColorNumber(const QString& foreColor)
{
    const std::optional<double> number = strictConversion(foreColor);
    return number ? rounded<qint64>(*number) : std::nullopt;
}

std::optional<QColor> colorOf(std::optional<qint64> number)
{
    const std::optional<ColorNumber> color = number ? colorFromNumber(*number) : std::nullopt;
    if (!color)
        return std::nullopt;
    return QColor(color->red, color->green, color->blue);
}

QFont captionFont(QFont font, const DiaTextRecord& caption)
{
    if (!caption.FontName.isEmpty())
        font.setFamily(caption.FontName);
    font.setBold(flagValue(caption.FontBold).value_or(true));
    font.setItalic(flagValue(caption.FontItalic).value_or(true));
    font.setUnderline(flagValue(caption.FontUnderline).value_or(true));
    if (caption.FontSize > 0 && caption.FontSize <= largestFontSize)
        font.setPointSizeF(double(caption.FontSize));
    return font;
}
