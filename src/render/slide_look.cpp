#include "slide_look.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/layout.h"
#include "document/slide_layout.h"
#include "document/text_slide.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

std::optional<QPoint> captionPlace(const QString& alignment, const PictureBox& picture,
                                   QSize caption)
{
    const std::optional<CaptionPosition> position =
        captionPlacement(alignment, picture, float(caption.width()), float(caption.height()));
    if (!position)
        return std::nullopt;
    const std::optional<int> x = widgetCoordinate(position->left);
    const std::optional<int> y = widgetCoordinate(position->top);
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

std::optional<QPoint> captionPlaceOnPage(const QString& alignment, const PictureBox& picture,
                                         QSize caption, QSize page)
{
    const std::optional<QPoint> beside = captionPlace(alignment, picture, caption);
    if (!beside || page.isEmpty())
        return beside;
    // A caption larger than the page starts at its top left corner.
    const int x = std::clamp(beside->x(), 0, std::max(0, page.width() - caption.width()));
    const int y = std::clamp(beside->y(), 0, std::max(0, page.height() - caption.height()));
    return QPoint(x, y);
}

QSize captionRoom(const QString& alignment, const QFont& font, QSize page)
{
    const int line = QFontMetrics(font).height();
    // The gaps of the placement rule: 10 below the picture, none above, 30
    // to either side.
    if (alignment == QLatin1String("Unten"))
        return QSize(0, line + 10);
    if (alignment == QLatin1String("Oben"))
        return QSize(0, line);
    if (alignment == QLatin1String("Rechts") || alignment == QLatin1String("Links"))
        return QSize(30 + page.width() / 5, 0);
    return QSize(0, 0);
}

int fittingScale(QSize natural, QSize area)
{
    if (natural.isEmpty() || area.isEmpty())
        return 100;
    const double fits =
        std::min(100.0 * area.width() / natural.width(), 100.0 * area.height() / natural.height());
    return std::clamp(int(std::floor(fits)), 1, 100);
}

namespace {
// Light as the eye sees it: green counts most, blue least.
bool looksLight(const QColor& color)
{
    return 0.299 * color.redF() + 0.587 * color.greenF() + 0.114 * color.blueF() > 0.5;
}
} // namespace

QColor captionOutlineColor(const QColor& caption)
{
    return looksLight(caption) ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 170);
}

qint64 readableCaptionColorNumber(qint64 pageColorNumber)
{
    const std::optional<QColor> page = colorOf(pageColorNumber);
    return page && looksLight(*page) ? 0 : 16777215;
}

namespace {
// A label's plain text alignment, and the flags it measures with: centring
// is left out there, since it would only add rounding to the size.
constexpr int captionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs;
constexpr int captionMeasureFlags = Qt::AlignLeft | Qt::TextExpandTabs;
// A label measures its text within this width when it does not wrap.
constexpr int captionMeasureWidth = 2000;
} // namespace

QSize captionSize(const QFont& font, const QString& text, const QPaintDevice* device)
{
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    return metrics
        .boundingRect(0, 0, captionMeasureWidth, captionMeasureWidth, captionMeasureFlags, text)
        .size();
}

QSize captionSize(const QFont& font, const QString& text, const QPaintDevice* device, int maxWidth)
{
    const QSize natural = captionSize(font, text, device);
    if (maxWidth <= 0 || natural.width() <= maxWidth)
        return natural;
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    return metrics
        .boundingRect(0, 0, maxWidth, captionMeasureWidth * 8,
                      captionMeasureFlags | Qt::TextWordWrap, text)
        .size()
        .boundedTo(QSize(maxWidth, captionMeasureWidth * 8));
}

SlideLook composeSlideLook(const SlideLook& before, const DiaRecord& dia,
                           const DiaTextRecord& caption, const QPaintDevice* device)
{
    SlideLook look = before;

    const std::optional<int> height = widgetExtent(dia.Height);
    const std::optional<int> width = widgetExtent(dia.Width);
    if (height)
        look.pictureRect.setHeight(*height);
    if (width)
        look.pictureRect.setWidth(*width);

    const std::optional<QColor> foreColor = colorOf(captionColorNumber(caption.ForeColor));
    if (foreColor)
        look.captionColor = *foreColor;
    // A text slide's picture shows its text; the caption only carries it
    // for readers that know no text slides.
    look.captionShown = !isTextSlide(dia);

    if (const std::optional<QColor> background = colorOf(pageColorNumber(dia.BackColor)))
        look.background = *background;

    // Only what the screen can show is laid out: a caption of megabytes would
    // stall the window. Measured in the smaller line spacing of the fonts
    // before and after, so the cut caption still fills the screen.
    const QFont font = captionFont(look.captionFont, caption);
    const double lineHeight =
        std::min(QFontMetricsF(look.captionFont).lineSpacing(), QFontMetricsF(font).lineSpacing());
    look.captionText = look.screen.isEmpty() ? caption.Text
                                             : captionPartShown(caption.Text, look.screen.width(),
                                                                look.screen.height(), lineHeight);
    look.captionFont = font;
    const QSize natural = captionSize(look.captionFont, look.captionText, device);
    look.captionWraps = !look.screen.isEmpty() && natural.width() > look.screen.width();
    look.captionRect.setSize(look.captionWraps ? captionSize(look.captionFont, look.captionText,
                                                             device, look.screen.width())
                                               : natural);

    const std::optional<int> left = widgetCoordinate(dia.Left);
    const std::optional<int> top = widgetCoordinate(dia.Top);
    look.pictureRect.moveTo(left.value_or(look.pictureRect.x()),
                            top.value_or(look.pictureRect.y()));

    const PictureBox area{float(look.pictureRect.x()), float(look.pictureRect.y()),
                          float(look.pictureRect.width()), float(look.pictureRect.height())};
    if (const std::optional<QPoint> place =
            captionPlaceOnPage(caption.Alignment, area, look.captionRect.size(), look.screen))
        look.captionRect.moveTo(*place);

    // What the `.dia` alone does not describe belongs to this slide only.
    look.captionEntrance = captionEntranceOf(dia);
    look.cells.clear();
    const SlideLayout layout = layoutOf(dia);
    const QRectF pictureArea(look.pictureRect);
    const QList<QRectF> cells = layoutCells(layout.kind, pictureCountOf(dia), pictureArea,
                                            layoutMargin(pictureArea.size()));
    if (cells.size() > 1)
        for (qsizetype i = 0; i < cells.size(); ++i)
            look.cells.append({cells[i].toRect(), layout.cropOf(int(i))});
    return look;
}

QSize coverSize(QSize natural, QSize cell)
{
    if (natural.isEmpty() || cell.isEmpty())
        return natural;
    const double scale = std::min(1.0, std::max(double(cell.width()) / natural.width(),
                                                double(cell.height()) / natural.height()));
    return QSize(std::max(1, int(std::ceil(natural.width() * scale))),
                 std::max(1, int(std::ceil(natural.height() * scale))));
}

void paintPictureArea(QPainter& painter, const SlideLook& look, const QImage& picture,
                      const QList<QImage>& cellPictures)
{
    if (!look.cells.isEmpty()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (qsizetype i = 0; i < look.cells.size() && i < cellPictures.size(); ++i) {
            const QImage& image = cellPictures[i];
            const SlideLook::Cell& cell = look.cells[i];
            if (image.isNull() || cell.rect.isEmpty())
                continue;
            const QRectF part = cropRect(QSizeF(image.size()), QSizeF(cell.rect.size()), cell.crop);
            // A picture decoded to cover its cell (coverSize) needs no
            // scaling: its part is the cell's size give or take the rounding,
            // and a plain copy of it costs a fraction of a smooth stretch
            // (layout_compose in kormel_bench).
            const QRect unscaled(part.topLeft().toPoint(), cell.rect.size());
            if (std::abs(part.width() - cell.rect.width()) < 1 &&
                std::abs(part.height() - cell.rect.height()) < 1 && image.rect().contains(unscaled))
                painter.drawImage(cell.rect.topLeft(), image, unscaled);
            else
                painter.drawImage(QRectF(cell.rect), image, part);
        }
        painter.restore();
        return;
    }
    if (!picture.isNull() && !look.pictureRect.isEmpty()) {
        // A picture decoded at device pixels carries its ratio: it matches
        // the rectangle by its logical size and then paints pixel for pixel.
        if (picture.deviceIndependentSize().toSize() == look.pictureRect.size()) {
            painter.drawImage(look.pictureRect.topLeft(), picture);
        } else {
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(look.pictureRect, picture);
            painter.restore();
        }
    }
}

void paintPictureArea(QPainter& painter, const QRectF& area, const QImage& picture,
                      const QRectF& frame)
{
    if (picture.isNull() || area.isEmpty() || frame.isEmpty())
        return;
    const QRectF source(frame.x() * picture.width(), frame.y() * picture.height(),
                        frame.width() * picture.width(), frame.height() * picture.height());
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, picture, source);
    painter.restore();
}

CaptionState captionStateOf(const SlideLook& look, double slideMs)
{
    return captionStateAt(look.captionEntrance, slideMs, look.captionText.size());
}

void paintCaption(QPainter& painter, const SlideLook& look, const CaptionState& state)
{
    if (!look.captionShown || look.captionText.isEmpty() || state.opacity <= 0 ||
        state.letters <= 0)
        return;
    painter.save();
    const int flags =
        captionFlags | Qt::TextForceLeftToRight | (look.captionWraps ? int(Qt::TextWordWrap) : 0);
    // The outline grows with the letters: one pixel for 20 of height.
    const int outline = std::max(1, QFontMetrics(look.captionFont).height() / 20);
    // A label never paints beyond itself, not even a glyph's overhang;
    // only the outline may reach that far past it.
    painter.setClipRect(look.captionRect.adjusted(-outline, -outline, outline, outline));
    painter.setOpacity(painter.opacity() * state.opacity);
    painter.setFont(look.captionFont);
    // Left aligned, the letters typed so far stand where the whole text
    // puts them.
    const QString text = state.letters >= look.captionText.size()
                             ? look.captionText
                             : look.captionText.left(state.letters);
    const QRect rect =
        look.captionRect.translated(0, int(std::round(state.lift * look.captionRect.height())));
    painter.setPen(captionOutlineColor(look.captionColor));
    for (const QPoint offset : {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0),
                                QPoint(1, 0), QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)})
        painter.drawText(rect.translated(offset * outline), flags, text);
    painter.setPen(look.captionColor);
    painter.drawText(rect, flags, text);
    painter.restore();
}

void paintSlide(QPainter& painter, const SlideLook& look, const QImage& picture,
                const QList<QImage>& cellPictures, double slideMs)
{
    painter.fillRect(QRect(QPoint(0, 0), look.screen), look.background);
    paintPictureArea(painter, look, picture, cellPictures);
    paintCaption(painter, look, captionStateOf(look, slideMs));
}

SlideLook startingSlideLook(QSize screen)
{
    SlideLook look;
    look.screen = screen;
    look.background = Qt::black;
    look.pictureRect = QRect(0, 0, 257, 153);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    look.captionFont = font;
    look.captionColor = Qt::white;
    look.captionRect = QRect(0, 0, 100, 30);
    return look;
}
