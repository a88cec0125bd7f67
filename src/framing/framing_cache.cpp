/*
 * Ties a framing result to the state of the picture file it came from. frame() takes a stamp,
 * decodes the picture small and searches it; keepRegion() writes region and stamp into the slide's
 * extras, and keptRegion() returns the region only while the stamp still matches.
 * automaticMotionOf() turns a region into start and end frames without reading the file.
 */
#include "framing_cache.h"

#include "platform/picture_loader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace Framing {

namespace {
const QString cacheKey = QStringLiteral("autoFraming");
} // namespace

std::optional<PictureStamp> stampOf(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;
    const std::optional<QSize> size = PictureLoader::size(path);
    if (!size || size->isEmpty())
        return std::nullopt;
    return PictureStamp{*size, file.lastModified().toMSecsSinceEpoch()};
}

std::optional<std::pair<PictureStamp, ImportantRegion>> keptFraming(const Slide& slide)
{
    const QJsonObject kept = slide.extra(cacheKey).toObject();
    const QJsonArray box = kept.value(QStringLiteral("box")).toArray();
    const int width = kept.value(QStringLiteral("width")).toInt();
    const int height = kept.value(QStringLiteral("height")).toInt();
    const QJsonValue modified = kept.value(QStringLiteral("modified"));
    // A slide without the entry yields an empty object, so its box has no elements and is turned
    // away here.
    if (box.size() != 4 || width <= 0 || height <= 0 || !modified.isDouble())
        return std::nullopt;
    double n[4];
    for (int i = 0; i < 4; ++i) {
        // A value that is no number becomes NaN and fails the finite test, so one bad entry
        // discards the whole box.
        n[i] = box[i].toDouble(std::nan(""));
        if (!std::isfinite(n[i]) || n[i] < 0 || n[i] > 1)
            return std::nullopt;
    }
    const PictureStamp stamp{QSize(width, height), qint64(modified.toDouble())};
    const ImportantRegion region{QRectF(n[0], n[1], n[2], n[3]),
                                 kept.value(QStringLiteral("faces")).toBool()};
    return std::pair(stamp, region);
}

std::optional<ImportantRegion> keptRegion(const Slide& slide, const PictureStamp& stamp)
{
    const auto kept = keptFraming(slide);
    if (!kept || kept->first != stamp)
        return std::nullopt;
    return kept->second;
}

void keepRegion(Slide& slide, const PictureStamp& stamp, const ImportantRegion& region)
{
    const QRectF& box = region.box;
    // JSON numbers are doubles, which hold whole milliseconds exactly up to 2^53, so the time read
    // back still compares equal to the file's.
    slide.setExtra(cacheKey, QJsonObject{{QStringLiteral("width"), stamp.size.width()},
                                         {QStringLiteral("height"), stamp.size.height()},
                                         {QStringLiteral("modified"), double(stamp.modified)},
                                         {QStringLiteral("box"),
                                          QJsonArray{box.x(), box.y(), box.width(), box.height()}},
                                         {QStringLiteral("faces"), region.faces}});
}

std::optional<FramedPicture> frame(const QString& path)
{
    const std::optional<PictureStamp> stamp = stampOf(path);
    if (!stamp)
        return std::nullopt;
    const std::optional<LoadedPicture> picture =
        PictureLoader::load(path, framingReadSize(stamp->size));
    if (!picture || picture->image.isNull())
        return std::nullopt;
    return FramedPicture{*stamp, picture->image, importantRegion(picture->image)};
}

SlideMotion automaticMotionOf(const Slide& slide, int page, const PictureStamp& stamp,
                              const ImportantRegion& region)
{
    const PictureLayer picture = slide.picture();
    // motionAround() counts slides from 0 and moves towards the region on even indexes: page 1
    // passes 0 and ends on it, page 2 passes 1 and starts there.
    SlideMotion motion = motionAround(QSizeF(stamp.size), region.box,
                                      QSizeF(picture.width, picture.height), page - 1);
    // motionAround() sets InOut, so the slide's own easing is put back.
    motion.easing = motionOf(slide).easing;
    return motion;
}

} // namespace Framing
