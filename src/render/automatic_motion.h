#pragma once

#include "document/slide_motion.h"

#include <QSizeF>
#include <QString>

#include <functional>

class QThreadPool;

// Automatic motion: frames chosen from the picture itself. The choosing (a
// face detector, a measure of detail) belongs to the program, which hands
// it in; the stage only asks for it and keeps what it chose.

// Chooses the frames for a picture file shown in a place of these
// proportions; slideIndex lets the direction alternate from slide to slide.
// Called on worker threads.
using MotionChooser =
    std::function<SlideMotion(const QString& pictureFile, QSizeF place, int slideIndex)>;

// The chooser every output uses. Until one is set, automatic motion without
// frames of its own stands still (plays as no motion).
void setMotionChooser(MotionChooser chooser);

// The motion a slide plays: its own, except that automatic motion without
// frames gets the chosen ones. They are chosen once per picture file (its
// path, size and time), place and direction, and kept while the program
// runs; a slide asked for while its frames are being chosen waits for them.
// Any thread.
SlideMotion playedMotion(const SlideMotion& own, const QString& pictureFile, QSizeF place,
                         int slideIndex);

// Whether playedMotion() would answer at once, without choosing.
bool isMotionReady(const SlideMotion& own, const QString& pictureFile, QSizeF place,
                   int slideIndex);

// Chooses the frames ahead on a worker of pool, for a slide shown soon.
void prepareMotion(const SlideMotion& own, const QString& pictureFile, QSizeF place, int slideIndex,
                   QThreadPool& pool);
