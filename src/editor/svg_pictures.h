#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The editor's own pictures are SVG; these render them without relying on
// an icon engine plugin being installed.
namespace SvgPictures {
// The SVG resource drawn into a pixmap of the given size (device pixels
// follow the screen's ratio).
QPixmap pixmap(const QString& resource, QSize size, qreal devicePixelRatio = 1);
// An icon holding the SVG at the given logical size, sharp at 1x and 2x.
QIcon icon(const QString& resource, QSize size);
} // namespace SvgPictures
