/*
 * Works out which file and decode size each cell of a slide of several pictures needs, and paints
 * those cells into one image. pictureAreaImage() takes its sizes from cellDecodes() and lays out
 * the same cells again, so entry i of the decodes, the cells and the pictures must stay the same
 * cell. File lookup, size reading and decoding come in as functions from the caller.
 */
#include "layout_pictures.h"

#include "document/slide_layout.h"
#include "slide_look.h"

#include <QPainter>

#include <cmath>

QList<CellDecode>
cellDecodes(const DiaRecord& dia, const QRect& area, qreal devicePixelRatio,
            const std::function<QString(const PictureLayer&)>& fileOf,
            const std::function<std::optional<QSize>(const QString&)>& naturalSize)
{
    const SlideLayout layout = layoutOf(dia);
    const QRectF areaF(area);
    const QList<QRectF> cells =
        layoutCells(layout.kind, pictureCountOf(dia), areaF, layoutMargin(areaF.size()));
    if (cells.size() < 2)
        return {};
    const QList<PictureLayer> pictures = picturesOf(dia);
    QList<CellDecode> decodes;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        CellDecode decode;
        decode.file = fileOf(pictures[i]);
        const QRect cell = cells[i].toRect();
        // Rounded up so that the picture never falls short of its cell: 333 page pixels at a ratio
        // of 1.5 are 499.5, which gives 500.
        const QSize cellPixels(int(std::ceil(cell.width() * devicePixelRatio)),
                               int(std::ceil(cell.height() * devicePixelRatio)));
        if (!decode.file.isEmpty())
            if (const std::optional<QSize> natural = naturalSize(decode.file))
                decode.size = coverSize(*natural, cellPixels);
        // Appended even without a file or a readable size, since skipping one would shift the
        // later pictures into the wrong cells.
        decodes.append(decode);
    }
    return decodes;
}

std::optional<QRect> pictureAreaOf(const DiaRecord& dia)
{
    const auto left = widgetCoordinate(dia.Left);
    const auto top = widgetCoordinate(dia.Top);
    const auto width = widgetExtent(dia.Width);
    const auto height = widgetExtent(dia.Height);
    // Tests whether each value is there, so a coordinate of 0 passes.
    if (!left || !top || !width || !height)
        return std::nullopt;
    return QRect(*left, *top, *width, *height);
}

QImage pictureAreaImage(const DiaRecord& dia, QSize area, qreal devicePixelRatio,
                        const std::function<QString(const PictureLayer&)>& fileOf,
                        const std::function<std::optional<QSize>(const QString&)>& naturalSize,
                        const std::function<QImage(const QString&, QSize)>& decode)
{
    const QRect areaRect(QPoint(0, 0), area);
    const QList<CellDecode> decodes =
        cellDecodes(dia, areaRect, devicePixelRatio, fileOf, naturalSize);
    // An empty area also ends here because the scale below divides by its width and height.
    if (decodes.isEmpty() || area.isEmpty())
        return {};
    SlideLook look;
    look.screen = area;
    look.pictureRect = areaRect;
    const SlideLayout layout = layoutOf(dia);
    const QRectF areaF(areaRect);
    const QList<QRectF> cells =
        layoutCells(layout.kind, pictureCountOf(dia), areaF, layoutMargin(areaF.size()));
    QList<QImage> pictures;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        look.cells.append({cells[i].toRect(), layout.cropOf(int(i))});
        const CellDecode& cell = decodes[i];
        pictures.append(cell.file.isEmpty() || !cell.size.isValid() ? QImage()
                                                                    : decode(cell.file, cell.size));
    }
    QImage image(QSize(int(std::ceil(area.width() * devicePixelRatio)),
                       int(std::ceil(area.height() * devicePixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // Scaled by hand: a painter on an image of a ratio below 1 (a page
        // shown smaller than its size) would not scale by it.
        QPainter painter(&image);
        // Uses the rounded image size, not the ratio itself: 500 / 333 is slightly over 1.5, so
        // the painting reaches the last pixel column.
        painter.scale(double(image.width()) / area.width(), double(image.height()) / area.height());
        paintPictureArea(painter, look, QImage(), pictures);
    }
    // Set only after painting, as a painter would otherwise apply a ratio above 1 on top of the
    // scale.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
