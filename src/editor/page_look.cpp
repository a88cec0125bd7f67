#include "page_look.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/layout.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>

namespace {
// Larger sizes are refused like any size the toolkit cannot take: no caption
// is that large, and laying out such glyphs would stall the window.
constexpr float largestFontSize = 2048;
} // namespace

std::optional<int> widgetCoordinate(float value)
{
    const std::optional<int> pixels = rounded<int>(value);
    if (!pixels || *pixels < -QWIDGETSIZE_MAX || *pixels > QWIDGETSIZE_MAX)
        return std::nullopt;
    return pixels;
}

std::optional<int> widgetExtent(float value)
{
    const std::optional<int> pixels = rounded<int>(value);
    if (!pixels || *pixels < 0 || *pixels > QWIDGETSIZE_MAX)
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

void setWidgetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void placeCaptionBeside(QWidget* caption, const QString& alignment, const PictureBox& picture)
{
    const std::optional<CaptionPosition> position =
        captionPlacement(alignment, picture, float(caption->width()), float(caption->height()));
    if (!position)
        return;
    const std::optional<int> x = widgetCoordinate(position->left);
    const std::optional<int> y = widgetCoordinate(position->top);
    if (x && y)
        caption->move(*x, *y);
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

QString captionTextShown(const QString& text, QSize screen, const QFont& before, const QFont& after)
{
    const double lineHeight =
        std::min(QFontMetricsF(before).lineSpacing(), QFontMetricsF(after).lineSpacing());
    return captionPartShown(text, screen.width(), screen.height(), lineHeight);
}
