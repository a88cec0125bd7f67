/*
 * Merges the given Exif tags into a picture's metadata; a null image or a libexiv2 exception
 * becomes false.
 */
#include "exif_photo.h"

#include <QFile>

#include <exiv2/exiv2.hpp>

#include <memory>

bool writeExif(const QString& file, const QList<QPair<QString, QString>>& values)
{
    try {
        const std::unique_ptr<Exiv2::Image> image(
            Exiv2::ImageFactory::open(QFile::encodeName(file).toStdString()).release());
        if (!image)
            return false;
        // Tags already in the file are loaded first, because writeMetadata() stores the whole set,
        // not just the changed ones.
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        for (const auto& [key, value] : values)
            exif[key.toStdString()] = value.toStdString();
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError&) {
        return false;
    }
}
