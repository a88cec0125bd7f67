#pragma once

#include "document/document.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// What to decode for a slide of several pictures: for each cell of its
// layout in `area` (page pixels) on a screen of `devicePixelRatio`, the file
// that holds the picture (as `fileOf` finds it; empty when none does) and
// the size that covers the cell (coverSize() of its natural size as
// `naturalSize` reads it). Empty for a slide of one picture. The player asks
// for the same sizes ahead and when it shows the slide, so the decodes made
// ahead are the ones it paints.
struct CellDecode
{
    QString file;
    QSize size;
    bool operator==(const CellDecode&) const = default;
};
QList<CellDecode>
cellDecodes(const DiaRecord& dia, const QRect& area, qreal devicePixelRatio,
            const std::function<QString(const PictureLayer&)>& fileOf,
            const std::function<std::optional<QSize>(const QString&)>& naturalSize);

// The page area a slide's record places its pictures in; nothing when its
// place or size cannot be shown.
std::optional<QRect> pictureAreaOf(const DiaRecord& dia);

// The picture area of a slide of several pictures as one image of `area`
// page pixels at `devicePixelRatio` (the image carries the ratio), its cells
// painted as every output paints them, each picture decoded by `decode` at
// its CellDecode size. Null for a slide of one picture.
QImage pictureAreaImage(const DiaRecord& dia, QSize area, qreal devicePixelRatio,
                        const std::function<QString(const PictureLayer&)>& fileOf,
                        const std::function<std::optional<QSize>(const QString&)>& naturalSize,
                        const std::function<QImage(const QString&, QSize)>& decode);
