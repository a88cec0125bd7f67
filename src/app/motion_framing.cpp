/*
 * Registers a chooser that turns a picture's found frame into motion for the slide's place and
 * index, or into default motion when none is found.
 */
#include "motion_framing.h"

#include "framing/framing_cache.h"
#include "framing/framing_region.h"
#include "render/automatic_motion.h"

void chooseMotionByFraming()
{
    setMotionChooser([](const QString& pictureFile, QSizeF place, int slideIndex) {
        const auto found = Framing::frame(pictureFile);
        if (!found)
            return SlideMotion();
        return Framing::motionAround(QSizeF(found->stamp.size), found->region.box, place,
                                     slideIndex);
    });
}
