#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

// When a photo was taken, as its camera noted it in the Exif data
// (DateTimeOriginal, else DateTime) of a JPEG or a TIFF file. `head` is the
// start of the file (the Exif block sits in its first 64 KB). Nothing when
// there is no date or the block is damaged: every offset is checked.
std::optional<QDateTime> exifDateTaken(const QByteArray& head);

// The same, for a file; reads only its start.
std::optional<QDateTime> exifDateTakenOf(const QString& path);
