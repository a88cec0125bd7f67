#include "photo_facts.h"
#include "picture_source.h"

#include "document/document.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// The keys looked up in every photo, made once: making a key looks it up
// in exiv2's tables.
struct Keys
{
    Exiv2::ExifKey taken{"Exif.Photo.DateTimeOriginal"};
    Exiv2::ExifKey digitized{"Exif.Photo.DateTimeDigitized"};
    Exiv2::ExifKey changed{"Exif.Image.DateTime"};
    Exiv2::ExifKey latitude{"Exif.GPSInfo.GPSLatitude"};
    Exiv2::ExifKey latitudeRef{"Exif.GPSInfo.GPSLatitudeRef"};
    Exiv2::ExifKey longitude{"Exif.GPSInfo.GPSLongitude"};
    Exiv2::ExifKey longitudeRef{"Exif.GPSInfo.GPSLongitudeRef"};
    Exiv2::ExifKey make{"Exif.Image.Make"};
    Exiv2::ExifKey model{"Exif.Image.Model"};
};
const Keys& keys()
{
    static const Keys made;
    return made;
}

// "2026:07:14 18:30:05", as Exif writes times (no zone: the camera's clock).
QDateTime exifTime(const std::string& text)
{
    const QString time = QString::fromStdString(text).trimmed();
    if (time.size() != 19 || time[4] != u':' || time[7] != u':' || time[10] != u' ' ||
        time[13] != u':' || time[16] != u':')
        return {};
    const auto part = [&](int from, int length) { return time.mid(from, length).toInt(); };
    return QDateTime(QDate(part(0, 4), part(5, 2), part(8, 2)),
                     QTime(part(11, 2), part(14, 2), part(17, 2)));
}

QString exifText(const Exiv2::ExifData& exif, const Exiv2::ExifKey& key)
{
    const auto it = exif.findKey(key);
    if (it == exif.end())
        return {};
    return QString::fromStdString(it->toString()).trimmed();
}

// Degrees, minutes and seconds as three rationals, and its N/S or E/W word.
std::optional<double> exifDegrees(const Exiv2::ExifData& exif, const Exiv2::ExifKey& key,
                                  const Exiv2::ExifKey& refKey, char negative)
{
    const auto it = exif.findKey(key);
    if (it == exif.end() || it->count() < 3)
        return std::nullopt;
    double degrees = 0;
    double unit = 1;
    for (long i = 0; i < 3; ++i) {
        const Exiv2::Rational part = it->toRational(i);
        if (part.second == 0)
            return std::nullopt;
        degrees += double(part.first) / double(part.second) / unit;
        unit *= 60;
    }
    const QString ref = exifText(exif, refKey);
    if (ref.startsWith(QLatin1Char(negative), Qt::CaseInsensitive))
        degrees = -degrees;
    if (!std::isfinite(degrees))
        return std::nullopt;
    return degrees;
}

QString cameraOf(const Exiv2::ExifData& exif)
{
    const QString make = exifText(exif, keys().make);
    const QString model = exifText(exif, keys().model);
    // Most models already begin with their maker's name ("Canon EOS R6").
    if (make.isEmpty() || model.startsWith(make.section(u' ', 0, 0), Qt::CaseInsensitive))
        return model;
    return model.isEmpty() ? make : make + u' ' + model;
}

// A JPEG keeps its Exif data in one segment of at most 64 KB right after
// the file's start; the head read with a little room covers it.
constexpr qint64 jpegHeadBytes = 72 * 1024;

// A JPEG opened from its head, its metadata read in memory: letting exiv2
// read the file itself costs about three times as much, mostly in the system
// calls it makes to look at the file (exif_read in kormel_bench). Null for a
// file that is no JPEG; an exception when the head ends before the metadata
// does.
std::unique_ptr<Exiv2::Image> jpegOfHead(const QByteArray& head)
{
    const auto* bytes = reinterpret_cast<const Exiv2::byte*>(head.constData());
    if (Exiv2::ImageFactory::getType(bytes, long(head.size())) != Exiv2::ImageType::jpeg)
        return nullptr;
    std::unique_ptr<Exiv2::Image> image(
        Exiv2::ImageFactory::open(bytes, long(head.size())).release());
    if (image.get())
        image->readMetadata();
    return image;
}

void initialiseOnce()
{
    // The XMP parser must be set up once before threads read metadata.
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    });
}

struct Town
{
    QString name;
    double latitude;
    double longitude;
    double reachKm; // a larger town reaches further
};

class Gazetteer
{
public:
    Gazetteer()
    {
        QFile file(QStringLiteral(":/kormel/gazetteer/towns.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        QString line;
        while (in.readLineInto(&line)) {
            if (line.startsWith(u'#'))
                continue;
            const QStringList parts = line.split(u'\t');
            if (parts.size() != 4)
                continue;
            bool latitudeRead = false;
            bool longitudeRead = false;
            bool populationRead = false;
            const double latitude = parts[1].toDouble(&latitudeRead);
            const double longitude = parts[2].toDouble(&longitudeRead);
            const double population = parts[3].toDouble(&populationRead);
            if (!latitudeRead || !longitudeRead || !populationRead)
                continue;
            // 15 000 people reach about 1 km further, a million about 10 km.
            m_towns.push_back({parts[0], latitude, longitude, std::sqrt(population) / 100});
            m_cells[cellOf(latitude, longitude)].push_back(m_towns.size() - 1);
        }
    }

    QString near(double latitude, double longitude) const
    {
        // Within 30 km, measured from the town's reach.
        constexpr double withinKm = 30;
        const Town* best = nullptr;
        double bestDistance = withinKm;
        const int row = int(std::floor(latitude));
        const int column = int(std::floor(longitude));
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const auto cell = m_cells.constFind(cellKey(row + dr, wrapped(column + dc)));
                if (cell == m_cells.constEnd())
                    continue;
                for (const qsizetype index : *cell) {
                    const Town& town = m_towns[size_t(index)];
                    const double distance =
                        kilometres(latitude, longitude, town.latitude, town.longitude) -
                        town.reachKm;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = &town;
                    }
                }
            }
        return best ? best->name : QString();
    }

private:
    static int wrapped(int column) { return ((column + 180) % 360 + 360) % 360 - 180; }
    static qint64 cellKey(int row, int column) { return qint64(row) * 1000 + column; }
    static qint64 cellOf(double latitude, double longitude)
    {
        return cellKey(int(std::floor(latitude)), wrapped(int(std::floor(longitude))));
    }
    static double kilometres(double lat1, double lon1, double lat2, double lon2)
    {
        constexpr double radians = M_PI / 180;
        const double dLat = (lat2 - lat1) * radians;
        const double dLon = (lon2 - lon1) * radians;
        const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                         std::cos(lat1 * radians) * std::cos(lat2 * radians) * std::sin(dLon / 2) *
                             std::sin(dLon / 2);
        return 6371.0 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    }

    std::vector<Town> m_towns;
    QHash<qint64, QList<qsizetype>> m_cells; // towns by whole degrees
};

struct FactsKey
{
    QString path;
    qint64 size;
    qint64 modified;
    bool operator==(const FactsKey&) const = default;
};

size_t qHash(const FactsKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.size, key.modified);
}

} // namespace

PhotoFacts readPhotoFacts(const QString& file)
{
    PhotoFacts facts;
    facts.fileName = QFileInfo(file).fileName();
    QFile photo(file);
    if (!QFileInfo(file).isFile() || !photo.open(QIODevice::ReadOnly))
        return facts;
    initialiseOnce();
    // The head is a copy in memory: the image reads it, not the file.
    const QByteArray head = photo.read(jpegHeadBytes);
    photo.close();
    std::unique_ptr<Exiv2::Image> image;
    try {
        image = jpegOfHead(head);
    } catch (const Exiv2::AnyError&) {
        // The head ends inside the metadata: the file is read below.
    }
    try {
        if (!image.get()) {
            image.reset(Exiv2::ImageFactory::open(QFile::encodeName(file).toStdString()).release());
            if (!image.get())
                return facts;
            image->readMetadata();
        }
    } catch (const Exiv2::AnyError&) {
        // Not a picture exiv2 knows, or damaged metadata: the photo says nothing.
        return facts;
    }
    const Exiv2::ExifData* exif = &image->exifData();
    if (exif->empty())
        return facts;

    for (const Exiv2::ExifKey* key : {&keys().taken, &keys().digitized, &keys().changed}) {
        const auto it = exif->findKey(*key);
        if (it != exif->end()) {
            facts.taken = exifTime(it->toString());
            if (facts.taken.isValid())
                break;
        }
    }
    const std::optional<double> latitude =
        exifDegrees(*exif, keys().latitude, keys().latitudeRef, 'S');
    const std::optional<double> longitude =
        exifDegrees(*exif, keys().longitude, keys().longitudeRef, 'W');
    if (latitude && longitude && std::abs(*latitude) <= 90 && std::abs(*longitude) <= 180)
        facts.position = PhotoFacts::Position{*latitude, *longitude};
    facts.camera = cameraOf(*exif);
    return facts;
}

PhotoFacts photoFactsOf(const QString& file)
{
    const QFileInfo info(file);
    const FactsKey key{info.absoluteFilePath(), info.size(),
                       info.lastModified().toMSecsSinceEpoch()};
    static QMutex mutex;
    static QHash<FactsKey, PhotoFacts> known;
    {
        QMutexLocker lock(&mutex);
        if (const auto it = known.constFind(key); it != known.constEnd())
            return *it;
    }
    PhotoFacts facts = readPhotoFacts(file);
    QMutexLocker lock(&mutex);
    // A few facts per photo; a show of 10000 photos keeps them all.
    if (known.size() >= 20000)
        known.clear();
    known.insert(key, facts);
    return facts;
}

QString townNear(const PhotoFacts::Position& position)
{
    static const Gazetteer gazetteer;
    return gazetteer.near(position.latitude, position.longitude);
}

QString shownCaptionText(const QString& text, const QString& pictureFile)
{
    if (!hasCaptionPlaceholders(text))
        return text;
    const PhotoFacts facts = pictureFile.isEmpty() ? PhotoFacts() : photoFactsOf(pictureFile);
    return fillCaptionPlaceholders(text, facts, QLocale(), townNear);
}

QString shownCaptionText(const QString& text, const DiaRecord& dia, const QString& showFolder)
{
    if (!hasCaptionPlaceholders(text))
        return text;
    QString file = dia.PicturePath;
    if (!QFileInfo(file).isFile())
        file =
            PictureSource::besideShow(dia, showFolder.isEmpty() ? QStringLiteral(".") : showFolder);
    return shownCaptionText(text, file);
}
