#pragma once

#include "document.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Several pictures on one slide. The `.dia` record holds the first picture,
// whose place and size are the slide's picture area; DiaRecord::ExtraPictures
// holds the others. The area is divided into cells by the layout, one cell a
// picture, with a margin between them; each picture fills its cell, cut to
// the cell's proportions, and the part shown can be moved. The layout is the
// slide's "layout" extra in the companion file:
//
//   { "kind": "sideBySide", "crops": [[0.5, 0.5], …], "ownPlace": [l, t, w, h] }
//
// crops: per picture, the middle of the part shown, as shares of the
// picture (0.5, 0.5 is the middle). ownPlace: the first picture's own place
// before the slides were put together, so splitting gives it back.
enum class LayoutKind
{
    Single,        // one picture (a slide the `.dia` alone describes)
    SideBySide,    // "Nebeneinander"
    Stacked,       // "Übereinander"
    LargeAndSmall, // "Ein großes, zwei kleine": three pictures
    Grid,          // "Raster": four pictures, two by two
};

// The most pictures a slide holds.
constexpr int largestPictureCount = 4;

struct SlideLayout
{
    LayoutKind kind = LayoutKind::Single;
    QList<QPointF> crops;
    // The first picture's place before it shared the slide; empty: none kept.
    QRectF ownPlace;

    // The middle of the part shown of picture `index`; the picture's middle
    // when none was set.
    QPointF cropOf(int index) const;
    bool operator==(const SlideLayout&) const = default;
};

// The pictures a slide shows: the record's own, then the extra ones.
int pictureCountOf(const DiaRecord& dia);
QList<PictureLayer> picturesOf(const DiaRecord& dia);

// A record naming only `picture` (its stored path and bare name), so it is
// sought as a slide's own picture is.
DiaRecord recordNaming(const PictureLayer& picture);

// The layouts that arrange `count` pictures, the first the one a slide gets
// when its pictures are put together on an area of that shape.
QList<LayoutKind> layoutsFor(int count);
LayoutKind defaultLayoutFor(int count, QSizeF area);

// The slide's layout: a kind that does not fit its count of pictures (or
// cannot be read) is that count's default, a slide of one picture is Single.
SlideLayout layoutOf(const DiaRecord& dia);
// Stores the layout in the record's extras; Single removes it.
void setSlideLayout(DiaRecord& dia, const SlideLayout& layout);

// The cells of `count` pictures in `area`, in picture order, `margin` apart.
// Empty for a kind that does not arrange that many.
QList<QRectF> layoutCells(LayoutKind kind, int count, const QRectF& area, double margin);
// The margin between cells of an area: a fiftieth of its shorter side.
double layoutMargin(QSizeF area);

// The picture area slides put together get on a screen: the screen less a
// margin of a fortieth of its height all round and an eighth of its height
// below for the caption.
QRectF mergedPictureArea(QSizeF screen);

// The part of a picture of `picture` size that fills a cell of `cell` size:
// as large as the cell's proportions allow, its middle as near `centre`
// (shares of the picture) as keeps it inside the picture.
QRectF cropRect(QSizeF picture, QSizeF cell, QPointF centre);

// The stored words ("single", "sideBySide", "stacked", "largeAndSmall", "grid").
QString layoutWord(LayoutKind kind);
