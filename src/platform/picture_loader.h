#pragma once

#include "platform.h"

// Picture decoding shared by the real platform and the test fake: scaled
// decoding (JPEG decodes at 1/2, 1/4, 1/8 in the codec), EXIF orientation,
// and an allocation limit that admits 50-megapixel photos.
namespace PictureLoader {
std::optional<LoadedPicture> load(const QString& path, QSize targetSize = QSize());
std::optional<QSize> size(const QString& path);
// The picture patterns of the program's file choosers and lists.
QStringList patterns();

// A picture control may be far larger than its picture and than any screen
// (a slide's size comes from the show file). A picture is never decoded
// beyond its natural size, side by side; it is brought to the control's size
// beforehand only while that copy stays within this many pixels, else the
// control stretches it as it paints.
constexpr qint64 largestStretchedCopy = qint64(4096) * 4096;

// The size a picture of the natural size is decoded at for a control of the
// target size: the target, each side no larger than the natural one.
QSize decodedSize(QSize natural, QSize target);

// The image at the control's size when that copy is small enough (see
// largestStretchedCopy), else the image as it is. Colour-mapped and mono
// images come back in true colour, so scaling blends colours rather than
// palette indices.
QImage stretchedCopy(const QImage& image, QSize target);
} // namespace PictureLoader
