#pragma once

#include "document/slide_motion.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// The two halves of automaticMotion(): what matters in a picture, found
// once per picture (and kept, see framing_cache.h), and the frames around
// it for a slide's place and position, which cost nothing.
namespace Framing {

// What must stay in view, in the picture's 0 … 1 coordinates. An empty box
// (a picture without any detail) has nothing to keep and frames the middle.
struct ImportantRegion
{
    QRectF box;
    bool faces = false; // found by the face detector, not by detail

    bool operator==(const ImportantRegion&) const = default;
};

// The size a picture of the natural size is decoded at for framing: the
// long side at most 640 pixels, which a JPEG reaches by decoding at 1/8
// for a 24-megapixel photo.
QSize framingReadSize(QSize natural);

// Faces where the detector finds any, else the most detailed part.
ImportantRegion importantRegion(const QImage& picture);
// The most detailed part alone (edge energy): the fallback without faces.
QRectF detailRegion(const QImage& picture);

// The frames for a picture of `pictureSize` (its proportions are what
// count) shown in a place of `place`'s proportions.
SlideMotion motionAround(QSizeF pictureSize, const QRectF& important, QSizeF place, int slideIndex);

// `frame` given the proportions `unitAspect` (its width over its height in
// the picture's 0 … 1 units: the place's proportions over the picture's),
// around the same centre, at its width but at least `smallestShare` of the
// widest such frame and at most the widest, moved into the picture.
QRectF fittedFrame(const QRectF& frame, double unitAspect, double smallestShare = 0);

// The zoom range: the closer frame shows at most 115 % of the widest.
constexpr double largestZoom = 1.15;

} // namespace Framing
