// Reading the Exif facts (time taken, GPS position, camera) of 1000 photos,
// as captions with placeholders need them, beside its floor: reading the
// first 64 KB of each file, where a camera puts its Exif data.
#include "bench.h"

#include "render/photo_facts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// The count includes the one photo that is really written, so the loop in exifRead() links 999
// more, IMG_0001 to IMG_0999.
constexpr int photoCount = 1000;

// A camera's photo: a JPEG with the Exif block a camera writes (date, maker,
// model, exposure, GPS position and a thumbnail).
bool writeCameraPhoto(const QString& path)
{
    QImage image(2000, 1500, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 1500);
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(1, QColor(200, 170, 90));
    painter.fillRect(image.rect(), sky);
    // The remainders keep each rectangle's corner inside the image: i = 22 gives x = 3014 % 2000 =
    // 1014 and y = 1562 % 1500 = 62.
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 137) % 2000, (i * 71) % 1500, 40, 30,
                         QColor::fromHsv(i % 360, 90, 200));
    painter.end();
    if (!image.save(path, "JPEG", 90))
        return false;
    // The thumbnail goes through a file because setJpegThumbnail() is given a path below; the file
    // must exist until that call has read it.
    const QString thumbnailPath = path + QStringLiteral(".thumb.jpg");
    if (!image.scaled(160, 120).save(thumbnailPath, "JPEG", 80))
        return false;
    try {
        // release() hands ownership to the std::unique_ptr whichever smart pointer type the
        // installed Exiv2 returns from open().
        const std::unique_ptr<Exiv2::Image> photo(
            Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString()).release());
        photo->readMetadata();
        Exiv2::ExifData& exif = photo->exifData();
        exif["Exif.Image.Make"] = "Canon";
        exif["Exif.Image.Model"] = "Canon EOS R6";
        exif["Exif.Image.Orientation"] = uint16_t(1);
        exif["Exif.Image.DateTime"] = "2026:07:14 18:30:05";
        exif["Exif.Photo.DateTimeOriginal"] = "2026:07:14 18:30:05";
        exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
        exif["Exif.Photo.FNumber"] = Exiv2::URational(56, 10);
        exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
        exif["Exif.Photo.FocalLength"] = Exiv2::URational(50, 1);
        // Degrees, minutes and seconds are three fractions: 43/1 46/1 4500/100 is 43° 46' 45.00",
        // about 43.779 degrees, and the reference letter gives the hemisphere. exifRead() counts
        // the photos that yield this position.
        exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
        exif["Exif.GPSInfo.GPSLatitude"] = "43/1 46/1 4500/100";
        exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
        exif["Exif.GPSInfo.GPSLongitude"] = "11/1 14/1 4668/100";
        Exiv2::ExifThumb(exif).setJpegThumbnail(QFile::encodeName(thumbnailPath).toStdString());
        // Until this call the tags and the thumbnail exist only in memory.
        photo->writeMetadata();
    } catch (const Exiv2::AnyError&) {
        return false;
    }
    QFile::remove(thumbnailPath);
    return true;
}

// Making the files stays outside the timed functions. If they cannot be made, the case returns
// without reporting a figure; the temporary folder goes with its object on every return.
void exifRead()
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("IMG_0000.JPG"));
    if (!writeCameraPhoto(first)) {
        std::fprintf(stderr, "exif_read: the photo could not be made\n");
        return;
    }
    // Hard links: a thousand files without a thousand copies on disk; each
    // is opened by its own name, as the photos of a show are.
    QStringList photos{first};
    for (int i = 1; i < photoCount; ++i) {
        const QString name =
            folder.filePath(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QChar(u'0')));
        // link() returns 0 on success, so the copy is tried only after a failed link, and the case
        // ends only if both fail.
        if (::link(QFile::encodeName(first).constData(), QFile::encodeName(name).constData()) !=
                0 &&
            !QFile::copy(first, name))
            return;
        photos.append(name);
    }

    // Declared outside the lambda so the check after timing can see it, and reset in each call:
    // with one warm-up and five timed calls it would otherwise reach 6000 instead of 1000.
    int placed = 0;
    const std::vector<double> times =
        bench::medianMsInTurns({[&] {
                                    placed = 0;
                                    for (const QString& photo : photos)
                                        placed += readPhotoFacts(photo).position.has_value();
                                },
                                [&] {
                                    // The sum shows that data was really read; read() returns
                                    // fewer bytes for a file shorter than 64 KB.
                                    qint64 bytes = 0;
                                    for (const QString& photo : photos) {
                                        QFile file(photo);
                                        if (file.open(QIODevice::ReadOnly))
                                            bytes += file.read(64 * 1024).size();
                                    }
                                    if (bytes == 0)
                                        std::fprintf(stderr, "exif_read.floor: nothing read\n");
                                }},
                               5);
    // A wrong count only prints a warning; the figures are still reported.
    if (placed != photoCount)
        std::fprintf(stderr, "exif_read: %d of %d photos gave their position\n", placed,
                     photoCount);
    // This is the time for all 1000 photos together, so 250 ms would mean 0.25 ms per photo.
    bench::report(QStringLiteral("exif_read"), times[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("exif_read.floor"), times[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("exif_read.ratio"), times[0] / times[1], QStringLiteral("x"));
}

} // namespace

KORMEL_BENCH("exif_read", exifRead);
