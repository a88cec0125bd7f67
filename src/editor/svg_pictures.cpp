/*
 * Renders an SVG resource into a transparent pixmap, which icon() does twice to hold two
 * resolutions.
 */
#include "svg_pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace SvgPictures {

QPixmap pixmap(const QString& resource, QSize size, qreal devicePixelRatio)
{
    QPixmap result(size * devicePixelRatio);
    result.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&result);
        renderer.render(&painter);
    }
    // Set after painting, so the renderer fills the real pixels: size 16 at ratio 2 is drawn 32
    // wide.
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

QIcon icon(const QString& resource, QSize size)
{
    QIcon result;
    result.addPixmap(pixmap(resource, size, 1));
    result.addPixmap(pixmap(resource, size, 2));
    return result;
}

} // namespace SvgPictures
