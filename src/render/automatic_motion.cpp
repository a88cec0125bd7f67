/*
 * Resolves the motion a slide plays: one that needs no automatic frames passes through, one
 * without a picture file stands still, and the rest are looked up by key in a table shared between
 * threads. The first caller to miss runs the chooser outside the lock while later ones wait.
 * prepareMotion() makes the same lookup on a pool thread, so a later playedMotion() can find the
 * result.
 */
#include "automatic_motion.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <cmath>
#include <optional>

namespace {

struct Chosen
{
    // False while a thread is still choosing; motion counts only once this is true.
    bool ready = false;
    SlideMotion motion;
};

struct Frames
{
    QMutex mutex;
    QWaitCondition chosen;
    MotionChooser chooser;
    QHash<QString, Chosen> known;
};

Frames& frames()
{
    static Frames instance;
    return instance;
}

// What the frames depend on: the file as it is now, the place's proportions
// and the direction, which alternates with the slide.
QString keyOf(const QString& pictureFile, QSizeF place, int slideIndex)
{
    const QFileInfo file(pictureFile);
    // Thousandths let 1920 × 1080 and 1280 × 720 share the value 1778; a height of 0 gives 0
    // instead of a division by zero.
    const double proportions = place.height() > 0 ? place.width() / place.height() : 0;
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch())
        .arg(std::round(proportions * 1000))
        .arg(slideIndex % 2);
}

bool wantsChoosing(const SlideMotion& own, const QString& pictureFile)
{
    return needsAutomaticFrames(own) && !pictureFile.isEmpty();
}

// The frames for key: known, being chosen (then waited for), or chosen here.
SlideMotion choose(const SlideMotion& own, const QString& key, const QString& pictureFile,
                   QSizeF place, int slideIndex)
{
    Frames& all = frames();
    QMutexLocker lock(&all.mutex);
    if (!all.chooser)
        return SlideMotion();
    for (;;) {
        const auto found = all.known.constFind(key);
        if (found == all.known.cend())
            break;
        if (found->ready)
            return found->motion;
        // Waiting releases the mutex and one condition serves all keys, so the table may have
        // changed: the loop looks the key up afresh.
        all.chosen.wait(&all.mutex);
    }
    // Inserted before unlocking, this unready entry makes later callers wait instead of choosing
    // too.
    all.known.insert(key, {});
    // Copied because setMotionChooser() may replace the original while the lock is released.
    const MotionChooser chooser = all.chooser;
    lock.unlock();
    SlideMotion motion = chooser(pictureFile, place, slideIndex);
    // The slide's own easing stays; a choice that moves nothing stands still.
    motion.easing = own.easing;
    if (!motion.moves())
        motion = SlideMotion();
    lock.relock();
    all.known.insert(key, {true, motion});
    all.chosen.wakeAll();
    return motion;
}

} // namespace

void setMotionChooser(MotionChooser chooser)
{
    Frames& all = frames();
    const QMutexLocker lock(&all.mutex);
    all.chooser = std::move(chooser);
    all.known.clear();
}

SlideMotion playedMotion(const SlideMotion& own, const QString& pictureFile, QSizeF place,
                         int slideIndex)
{
    if (!needsAutomaticFrames(own))
        return own;
    // Without frames to move through, the picture stands still.
    if (pictureFile.isEmpty())
        return SlideMotion();
    return choose(own, keyOf(pictureFile, place, slideIndex), pictureFile, place, slideIndex);
}

bool isMotionReady(const SlideMotion& own, const QString& pictureFile, QSizeF place, int slideIndex)
{
    if (!wantsChoosing(own, pictureFile))
        return true;
    Frames& all = frames();
    const QMutexLocker lock(&all.mutex);
    if (!all.chooser)
        return true;
    const auto found = all.known.constFind(keyOf(pictureFile, place, slideIndex));
    return found != all.known.cend() && found->ready;
}

void prepareMotion(const SlideMotion& own, const QString& pictureFile, QSizeF place, int slideIndex,
                   QThreadPool& pool)
{
    if (isMotionReady(own, pictureFile, place, slideIndex))
        return;
    // A key still being chosen is not ready either, so a repeated call queues a worker that waits
    // for the first.
    pool.start([own, pictureFile, place, slideIndex] {
        playedMotion(own, pictureFile, place, slideIndex);
    });
}
