#include "page_look.h"

#include "document/layout.h"
#include "render/slide_look.h"

#include <QWidget>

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
