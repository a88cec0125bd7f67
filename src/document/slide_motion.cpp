/*
 * Keeps a slide's pan and zoom as JSON in its extras and works out which part of the picture is on
 * view at a given moment. motionOf turns an unknown mode or unreadable custom frames into a still
 * slide, so callers can go by moves() alone. Automatic motion may be stored before its frames are
 * chosen; needsAutomaticFrames recognises that state by both frames being the whole picture. The
 * two moveEveryStillSlide functions put slides into it and leave existing motion alone.
 */
#include "slide_motion.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

const QString motionKey = QStringLiteral("motion");

QJsonArray rectArray(const QRectF& rect)
{
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

// A frame read back: four finite numbers with a size above 0; anything else
// is no frame.
bool readRect(const QJsonValue& value, QRectF* rect)
{
    // A value that is no array becomes an empty one and fails the size test. `rect` is written
    // only on success.
    const QJsonArray array = value.toArray();
    if (array.size() != 4)
        return false;
    double n[4];
    for (int i = 0; i < 4; ++i) {
        if (!array[i].isDouble() || !std::isfinite(array[i].toDouble()))
            return false;
        n[i] = array[i].toDouble();
    }
    // motionDecodeScale divides by these sizes, so 0 must not get through.
    if (n[2] <= 0 || n[3] <= 0)
        return false;
    *rect = QRectF(n[0], n[1], n[2], n[3]);
    return true;
}

} // namespace

QString motionModeWord(SlideMotion::Mode mode)
{
    switch (mode) {
    case SlideMotion::Mode::None:
        return QStringLiteral("none");
    case SlideMotion::Mode::Automatic:
        return QStringLiteral("auto");
    case SlideMotion::Mode::Custom:
        return QStringLiteral("custom");
    }
    return QStringLiteral("none");
}

QString easingWord(SlideMotion::Easing easing)
{
    return easing == SlideMotion::Easing::Linear ? QStringLiteral("linear")
                                                 : QStringLiteral("inOut");
}

// With InOut a share of 0.25 gives 0.0625 * 2.5 = 0.15625, while 0.5 stays 0.5.
double eased(SlideMotion::Easing easing, double share)
{
    // NaN and both infinities count as the start; clamp alone would pass NaN on.
    const double t = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0);
    if (easing == SlideMotion::Easing::Linear)
        return t;
    // Smoothstep: speed 0 at both ends, so the motion starts and stops softly.
    return t * t * (3 - 2 * t);
}

QRectF SlideMotion::frameAt(double share) const
{
    // A still slide shows the whole picture, whatever its frames hold.
    if (mode == Mode::None)
        return QRectF(0, 0, 1, 1);
    const double e = eased(easing, share);
    const auto mix = [e](double a, double b) { return a + (b - a) * e; };
    return QRectF(mix(start.x(), end.x()), mix(start.y(), end.y()), mix(start.width(), end.width()),
                  mix(start.height(), end.height()));
}

SlideMotion motionOf(const Slide& slide)
{
    return motionOf(slide.dia());
}

SlideMotion motionOf(const DiaRecord& dia)
{
    const QJsonObject object = dia.Extras.value(motionKey).toObject();
    SlideMotion motion;
    const QString mode = object.value(QStringLiteral("mode")).toString();
    if (mode == QLatin1String("auto"))
        motion.mode = SlideMotion::Mode::Automatic;
    else if (mode == QLatin1String("custom"))
        motion.mode = SlideMotion::Mode::Custom;
    else
        return SlideMotion();
    // Any other word, or none, leaves the default InOut.
    if (object.value(QStringLiteral("easing")).toString() == QLatin1String("linear"))
        motion.easing = SlideMotion::Easing::Linear;
    // Read into locals first, so that a good start is never paired with a default end.
    QRectF start, end;
    const bool framed = readRect(object.value(QStringLiteral("start")), &start) &&
                        readRect(object.value(QStringLiteral("end")), &end);
    // Automatic motion without readable frames goes on with the whole picture for both, which
    // needsAutomaticFrames then reports.
    if (framed) {
        motion.start = start;
        motion.end = end;
    } else if (motion.mode == SlideMotion::Mode::Custom) {
        // Custom frames that cannot be read leave nothing to play.
        return SlideMotion();
    }
    return motion;
}

void moveEveryStillSlide(Document& document)
{
    SlideMotion automatic;
    automatic.mode = SlideMotion::Mode::Automatic;
    const int count = document.occupiedCount();
    for (int slot = 1; slot <= count; ++slot) {
        DiaRecord* dia = document.Dias(slot);
        const DiaTextRecord* caption = document.DiaTexts(slot);
        if (!dia || !caption || motionOf(*dia).moves())
            continue;
        // setMotion works on a Slide, so one is built from the two records; only its extras go
        // back into the document.
        Slide slide(*dia, *caption);
        setMotion(slide, automatic);
        dia->Extras = slide.dia().Extras;
    }
}

void moveEveryStillSlide(Show& show)
{
    SlideMotion automatic;
    automatic.mode = SlideMotion::Mode::Automatic;
    // The changes are made to this list and reach the show only through setSlides.
    QList<Slide> slides = show.slides();
    for (Slide& slide : slides) {
        if (!motionOf(slide).moves())
            setMotion(slide, automatic);
    }
    show.setSlides(slides);
}

QSizeF motionDecodeScale(const SlideMotion& motion, double maxZoom)
{
    if (!motion.moves())
        return QSizeF(1, 1);
    const auto zoom = [maxZoom](double a, double b) {
        // The narrower frame decides: widths 1 and 0.4 give 2.5, and 0.05 would give 20 but stops
        // at a maxZoom of 8. Frames larger than the picture give less than 1. maxZoom must be at
        // least 1, or the clamp's limits change places.
        return std::clamp(1.0 / std::min(a, b), 1.0 / maxZoom, maxZoom);
    };
    return QSizeF(zoom(motion.start.width(), motion.end.width()),
                  zoom(motion.start.height(), motion.end.height()));
}

bool needsAutomaticFrames(const SlideMotion& motion)
{
    const QRectF whole(0, 0, 1, 1);
    // Custom motion is left out even with two whole frames, since those are the user's choice.
    return motion.mode == SlideMotion::Mode::Automatic && motion.start == whole &&
           motion.end == whole;
}

void setMotion(Slide& slide, const SlideMotion& motion)
{
    if (motion.mode == SlideMotion::Mode::None) {
        slide.setExtra(motionKey, QJsonValue());
        return;
    }
    QJsonObject object{{QStringLiteral("mode"), motionModeWord(motion.mode)},
                       {QStringLiteral("easing"), easingWord(motion.easing)},
                       {QStringLiteral("start"), rectArray(motion.start)},
                       {QStringLiteral("end"), rectArray(motion.end)}};
    slide.setExtra(motionKey, object);
}
