#pragma once

#include "show.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

// How a slide's picture moves while the slide is on view (pan and zoom).
// The two frames are the parts of the picture shown at the start and at the
// end of the slide's time, in the picture's own proportions: (0, 0, 1, 1) is
// the whole picture, (0.25, 0.25, 0.5, 0.5) its middle quarter shown as
// large as the whole picture's place. The `.dia` has no place for it; it is
// the slide's "motion" extra in the companion file.
struct SlideMotion
{
    enum class Mode
    {
        None,      // "Keine": the still picture of the show file
        Automatic, // "Automatisch": frames chosen from the picture itself
        Custom,    // "Eigene": the frames the user set
    };
    enum class Easing
    {
        Linear,
        InOut, // slow at the start and the end
    };

    Mode mode = Mode::None;
    Easing easing = Easing::InOut;
    QRectF start = QRectF(0, 0, 1, 1);
    QRectF end = QRectF(0, 0, 1, 1);

    bool moves() const { return mode != Mode::None; }
    // The frame at `share` (0 … 1) of the slide's time, easing applied.
    QRectF frameAt(double share) const;

    bool operator==(const SlideMotion&) const = default;
};

// 0 … 1 → 0 … 1 along the easing curve; values outside are clamped.
double eased(SlideMotion::Easing easing, double share);

// The slide's motion; a slide without one (or with an unreadable one) stands still.
SlideMotion motionOf(const Slide& slide);
SlideMotion motionOf(const DiaRecord& dia);
// Stores the motion in the slide's extras; Mode::None removes it, so a
// still slide needs no companion.
void setMotion(Slide& slide, const SlideMotion& motion);

// --motion auto: every slide of the show without a motion of its own gets
// automatic motion, its frames to be chosen from its picture.
void moveEveryStillSlide(Document& document);
void moveEveryStillSlide(Show& show);

// How much larger than its place the picture is to be decoded so that its
// smallest frame still paints pixel for pixel: the place's width and height
// divided by the frames' narrowest width and lowest height. (1, 1) for a
// still picture; never above maxZoom.
QSizeF motionDecodeScale(const SlideMotion& motion, double maxZoom = 8);

// Automatic motion whose frames are not chosen yet: both frames are the
// whole picture, which would not move at all.
bool needsAutomaticFrames(const SlideMotion& motion);

// The stored words ("none", "auto", "custom"; "linear", "inOut").
QString motionModeWord(SlideMotion::Mode mode);
QString easingWord(SlideMotion::Easing easing);
