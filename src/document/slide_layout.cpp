/*
 * Divides a slide's picture area into cells for two to four pictures and keeps the chosen
 * arrangement as JSON in the record's extras. layoutOf reads that JSON leniently, putting defaults
 * where something does not fit, and setSlideLayout writes it. The geometry functions keep no
 * state: layoutMargin and layoutCells turn an area into rectangles, and cropRect cuts a picture to
 * its cell's proportions. layoutsFor is the one table of which kinds suit which count; reading,
 * defaults and cells all go by it.
 */
#include "slide_layout.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

const QString layoutKey = QStringLiteral("layout");

// A missing or non-numeric value counts as 0.5, the middle; 1.7 is pulled back to 1.
double share(const QJsonValue& value)
{
    const double n = value.toDouble(0.5);
    // The finite test has to come first, since clamp lets NaN through.
    return std::isfinite(n) ? std::clamp(n, 0.0, 1.0) : 0.5;
}

// `count` equal parts of [start, start + length), `margin` apart.
QList<std::pair<double, double>> parts(double start, double length, int count, double margin)
{
    QList<std::pair<double, double>> result;
    // n parts have n - 1 gaps: a length of 620 in 3 parts with margin 10 gives (620 - 20) / 3 =
    // 200 each, starting at 0, 210 and 420 from `start`. `count` must be above 0.
    const double each = (length - margin * (count - 1)) / count;
    for (int i = 0; i < count; ++i)
        result.append({start + i * (each + margin), each});
    return result;
}

} // namespace

QPointF SlideLayout::cropOf(int index) const
{
    // The list may be shorter than the slide's count of pictures, because layoutOf takes as many
    // crops as are stored.
    return index >= 0 && index < crops.size() ? crops[index] : QPointF(0.5, 0.5);
}

int pictureCountOf(const DiaRecord& dia)
{
    // The record's own picture counts even when its path is empty, so the result is never below 1.
    return 1 + int(dia.ExtraPictures.size());
}

QList<PictureLayer> picturesOf(const DiaRecord& dia)
{
    // The values go into PictureLayer by position, so their order here has to follow that type.
    QList<PictureLayer> pictures{{dia.PicturePath, dia.PictureName, dia.Left, dia.Top, dia.Width,
                                  dia.Height, dia.Scale, dia.PictureWidth, dia.PictureHeight}};
    pictures.append(dia.ExtraPictures);
    return pictures;
}

DiaRecord recordNaming(const PictureLayer& picture)
{
    DiaRecord dia;
    dia.PicturePath = picture.path;
    dia.PictureName = picture.name;
    return dia;
}

QList<LayoutKind> layoutsFor(int count)
{
    switch (count) {
    case 2:
        return {LayoutKind::SideBySide, LayoutKind::Stacked};
    case 3:
        return {LayoutKind::LargeAndSmall, LayoutKind::SideBySide, LayoutKind::Stacked};
    case 4:
        return {LayoutKind::Grid, LayoutKind::SideBySide, LayoutKind::Stacked};
    // One picture, and also any count outside 2 … 4.
    default:
        return {LayoutKind::Single};
    }
}

LayoutKind defaultLayoutFor(int count, QSizeF area)
{
    // Two pictures share the longer side of the area.
    if (count == 2 && area.height() > area.width())
        return LayoutKind::Stacked;
    // front() needs no check, as layoutsFor returns at least one kind for every count.
    return layoutsFor(count).front();
}

QString layoutWord(LayoutKind kind)
{
    switch (kind) {
    case LayoutKind::Single:
        return QStringLiteral("single");
    case LayoutKind::SideBySide:
        return QStringLiteral("sideBySide");
    case LayoutKind::Stacked:
        return QStringLiteral("stacked");
    case LayoutKind::LargeAndSmall:
        return QStringLiteral("largeAndSmall");
    case LayoutKind::Grid:
        return QStringLiteral("grid");
    }
    return QStringLiteral("single");
}

SlideLayout layoutOf(const DiaRecord& dia)
{
    SlideLayout layout;
    const int count = pictureCountOf(dia);
    // With one picture left, a stored layout is ignored as a whole, its crops and ownPlace
    // included.
    if (count < 2)
        return layout;
    const QJsonObject object = dia.Extras.value(layoutKey).toObject();
    const QList<LayoutKind> fitting = layoutsFor(count);
    // The default is set first and replaced only by a word that fits the count: "grid" stored on a
    // slide of three pictures leaves LargeAndSmall.
    layout.kind = defaultLayoutFor(count, QSizeF(dia.Width, dia.Height));
    const QString word = object.value(QStringLiteral("kind")).toString();
    for (LayoutKind kind : fitting)
        if (layoutWord(kind) == word)
            layout.kind = kind;
    // An unreadable entry still adds a crop, the middle, so that the later crops keep the index of
    // their picture.
    for (const QJsonValue& crop : object.value(QStringLiteral("crops")).toArray()) {
        const QJsonArray pair = crop.toArray();
        layout.crops.append(QPointF(share(pair.at(0)), share(pair.at(1))));
    }
    const QJsonArray place = object.value(QStringLiteral("ownPlace")).toArray();
    if (place.size() == 4) {
        const QRectF own(place[0].toDouble(), place[1].toDouble(), place[2].toDouble(),
                         place[3].toDouble());
        // isEmpty alone would not do: NaN compares false with everything and would pass as a size.
        if (std::isfinite(own.x()) && std::isfinite(own.y()) && std::isfinite(own.width()) &&
            std::isfinite(own.height()) && !own.isEmpty())
            layout.ownPlace = own;
    }
    return layout;
}

void setSlideLayout(DiaRecord& dia, const SlideLayout& layout)
{
    // This drops the crops and ownPlace too, so a caller who still needs them has to read them
    // first.
    if (layout.kind == LayoutKind::Single) {
        dia.Extras.remove(layoutKey);
        return;
    }
    QJsonArray crops;
    for (const QPointF& crop : layout.crops)
        crops.append(QJsonArray{crop.x(), crop.y()});
    QJsonObject object{{QStringLiteral("kind"), layoutWord(layout.kind)},
                       {QStringLiteral("crops"), crops}};
    if (!layout.ownPlace.isEmpty())
        object.insert(QStringLiteral("ownPlace"),
                      QJsonArray{layout.ownPlace.x(), layout.ownPlace.y(), layout.ownPlace.width(),
                                 layout.ownPlace.height()});
    dia.Extras.insert(layoutKey, object);
}

double layoutMargin(QSizeF area)
{
    // An area of 800 x 600 gives 600 / 50 = 12; a negative side counts as 0.
    return std::round(std::max(0.0, std::min(area.width(), area.height())) / 50);
}

QList<QRectF> layoutCells(LayoutKind kind, int count, const QRectF& area, double margin)
{
    // Kinds that do not suit the count end here, such as Grid with three pictures, so the branches
    // below can rely on fixed numbers of cells.
    if (!layoutsFor(count).contains(kind) && !(kind == LayoutKind::Single && count == 1))
        return {};
    QList<QRectF> cells;
    switch (kind) {
    case LayoutKind::Single:
        cells.append(area);
        break;
    case LayoutKind::SideBySide:
        for (const auto& [x, width] : parts(area.left(), area.width(), count, margin))
            cells.append(QRectF(x, area.top(), width, area.height()));
        break;
    case LayoutKind::Stacked:
        for (const auto& [y, height] : parts(area.top(), area.height(), count, margin))
            cells.append(QRectF(area.left(), y, area.width(), height));
        break;
    case LayoutKind::LargeAndSmall: {
        // The large picture takes two thirds of the longer side, the two
        // small ones share the rest.
        const bool wide = area.width() >= area.height();
        // The one margin along the longer side comes off before the split. For 960 x 600 with
        // margin 12: 948 remain, the large cell is 632 wide, the small ones start at 644, are 316
        // wide and (600 - 12) / 2 = 294 high.
        const double along = (wide ? area.width() : area.height()) - margin;
        const double large = along * 2 / 3;
        if (wide) {
            cells.append(QRectF(area.left(), area.top(), large, area.height()));
            // The small cells reach from here to the area's edge, which takes up any rounding of
            // the two thirds.
            const double x = area.left() + large + margin;
            for (const auto& [y, height] : parts(area.top(), area.height(), 2, margin))
                cells.append(QRectF(x, y, area.right() - x, height));
        } else {
            cells.append(QRectF(area.left(), area.top(), area.width(), large));
            const double y = area.top() + large + margin;
            for (const auto& [x, width] : parts(area.left(), area.width(), 2, margin))
                cells.append(QRectF(x, y, width, area.bottom() - y));
        }
        break;
    }
    case LayoutKind::Grid:
        // Rows are the outer loop, so pictures run left to right, then down.
        for (const auto& [y, height] : parts(area.top(), area.height(), 2, margin))
            for (const auto& [x, width] : parts(area.left(), area.width(), 2, margin))
                cells.append(QRectF(x, y, width, height));
        break;
    }
    return cells;
}

QRectF mergedPictureArea(QSizeF screen)
{
    // A screen of 1920 x 1080 gives a margin of 27 and a caption room of 135, hence an area of
    // 1866 x 891 at (27, 27).
    const double margin = std::round(screen.height() / 40);
    const double captionRoom = std::round(screen.height() / 8);
    return QRectF(margin, margin, screen.width() - 2 * margin,
                  screen.height() - 2 * margin - captionRoom);
}

QRectF cropRect(QSizeF picture, QSizeF cell, QPointF centre)
{
    // Keeps the divisions below from a size of 0; the whole picture is returned instead.
    if (picture.isEmpty() || cell.isEmpty())
        return QRectF(QPointF(0, 0), picture);
    // The smaller ratio is the largest scale at which the cell's shape still fits in the picture.
    // A picture of 4000 x 3000 in a cell of 400 x 600 has ratios 10 and 5, so 2000 x 3000 of it is
    // shown.
    const double scale = std::min(picture.width() / cell.width(), picture.height() / cell.height());
    const QSizeF shown = cell * scale;
    // Centres the part on `middle`, then pushes it back inside: with 2000 of 4000 shown, a middle
    // of 0.9 asks for 3600 - 1000 = 2600 and gets 2000.
    const auto placed = [](double length, double shownLength, double middle) {
        return std::clamp(length * middle - shownLength / 2, 0.0, length - shownLength);
    };
    return QRectF(placed(picture.width(), shown.width(), centre.x()),
                  placed(picture.height(), shown.height(), centre.y()), shown.width(),
                  shown.height());
}
