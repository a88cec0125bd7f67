/*
 * Feeds the region found in the picture to motionAround(), using only its proportions.
 */
#include "auto_framing.h"

#include "framing_region.h"

SlideMotion automaticMotion(const QImage& picture, QSizeF place, int slideIndex)
{
    return Framing::motionAround(QSizeF(picture.size()), Framing::importantRegion(picture).box,
                                 place, slideIndex);
}
