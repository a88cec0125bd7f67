#pragma once

#include "document/slide_motion.h"

#include <QImage>
#include <QSizeF>

// The motion "Automatisch" gives a slide: from the picture itself, a start
// and an end frame that keep what matters (faces, else the most detailed
// part) in view at every moment, zooming between 100 % and 115 %. Portraits
// pan vertically, panoramas along their length; the direction alternates
// from one slide to the next.
//
// `picture` is the picture decoded small (framingReadSize() in
// framing_region.h gives the size); `place` the proportions of the
// picture's place on the page, which both frames keep; `slideIndex` the
// slide's position in the show.
SlideMotion automaticMotion(const QImage& picture, QSizeF place, int slideIndex);
