#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Writes Exif values into a picture file with libexiv2, as a camera would
// have: {"Exif.Photo.DateTimeOriginal", "2026:07:14 18:30:05"}, … Values are
// given as exiv2 reads them from text (rationals as "43/1 46/1 0/1").
// False when the file could not be written.
bool writeExif(const QString& file, const QList<QPair<QString, QString>>& values);
