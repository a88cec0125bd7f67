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
} // namespace PictureLoader
