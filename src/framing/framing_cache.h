#pragma once

#include "framing_region.h"

#include "document/show.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// What framing found in a slide's picture is kept with the slide (its
// "autoFraming" extra, carried by the companion file) together with the
// picture's size and modification time, so it is found once per picture;
// a picture changed since is framed afresh.
namespace Framing {

// Which state of a picture file a region was found in.
struct PictureStamp
{
    QSize size;          // natural, upright
    qint64 modified = 0; // ms since the epoch
    bool operator==(const PictureStamp&) const = default;
};
// The file's stamp; nullopt when it is no picture that can be read.
std::optional<PictureStamp> stampOf(const QString& path);

// The kept region when it was found in the picture as `stamp` describes
// it; nullopt when there is none or it was found in another state.
std::optional<ImportantRegion> keptRegion(const Slide& slide, const PictureStamp& stamp);
// Any kept region with the stamp it was found with, whatever the file is now.
std::optional<std::pair<PictureStamp, ImportantRegion>> keptFraming(const Slide& slide);
void keepRegion(Slide& slide, const PictureStamp& stamp, const ImportantRegion& region);

// A picture framed: its stamp, the picture as decoded for framing, and the
// region found in it.
struct FramedPicture
{
    PictureStamp stamp;
    QImage picture;
    ImportantRegion region;
};
// The picture at `path` decoded at framingReadSize() and searched. Slow (a
// decode and the face detector): for worker threads.
std::optional<FramedPicture> frame(const QString& path);

// The automatic motion of slide `page` (1-based, the direction alternates
// with it) from a region found in a picture of `stamp`'s size, in the
// slide's place.
SlideMotion automaticMotionOf(const Slide& slide, int page, const PictureStamp& stamp,
                              const ImportantRegion& region);

} // namespace Framing
