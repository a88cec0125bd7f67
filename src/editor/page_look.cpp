/*
 * Applies colours and caption places to the widgets handed in, and works out caption text and show
 * lengths for display. The functions keep no state between calls; where a caption goes and how
 * much of it fits is decided by captionPlaceOnPage and captionPartShown.
 */
#include "page_look.h"

#include "document/document.h"
#include "render/slide_look.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

void setWidgetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    // Changed in a copy and set back whole, so the widget's other colour roles stay.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void placeCaptionBeside(QWidget* caption, const QString& alignment, const PictureBox& picture,
                        QSize page)
{
    if (const std::optional<QPoint> place =
            captionPlaceOnPage(alignment, picture, caption->size(), page))
        caption->move(*place);
}

QString captionTextShown(const QString& text, QSize screen, const QFont& before, const QFont& after)
{
    // The smaller spacing fits more lines, so neither font loses visible text.
    const double lineHeight =
        std::min(QFontMetricsF(before).lineSpacing(), QFontMetricsF(after).lineSpacing());
    return captionPartShown(text, screen.width(), screen.height(), lineHeight);
}

double showLength(const Document& document)
{
    double total = 0;
    for (int slot = 1; slot <= document.occupiedCount(); ++slot)
        if (const DiaRecord* dia = document.Dias(slot); dia && dia->Duration > 0)
            total += double(dia->Duration);
    return total;
}

QString lengthText(double milliseconds)
{
    // Infinite, NaN and negative lengths become 0; the cap keeps the rounding within qint64.
    // 3661400 ms gives 3661 s, shown as "1:01:01".
    const qint64 seconds = std::isfinite(milliseconds) && milliseconds > 0
                               ? qint64(std::llround(std::min(milliseconds, 1e15) / 1000))
                               : 0;
    const QChar zero(u'0');
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, zero)
            .arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
}
