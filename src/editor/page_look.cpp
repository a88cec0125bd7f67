#include "page_look.h"

#include "render/slide_look.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>

void setWidgetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void placeCaptionBeside(QWidget* caption, const QString& alignment, const PictureBox& picture)
{
    if (const std::optional<QPoint> place = captionPlace(alignment, picture, caption->size()))
        caption->move(*place);
}

QString captionTextShown(const QString& text, QSize screen, const QFont& before, const QFont& after)
{
    const double lineHeight =
        std::min(QFontMetricsF(before).lineSpacing(), QFontMetricsF(after).lineSpacing());
    return captionPartShown(text, screen.width(), screen.height(), lineHeight);
}
