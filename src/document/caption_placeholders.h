#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

// What a photo says about itself, as its Exif data holds it (the time it was
// taken, the GPS position, the camera) and its file name.
struct PhotoFacts
{
    QDateTime taken; // invalid when the photo does not say
    struct Position
    {
        double latitude = 0;  // degrees, north positive
        double longitude = 0; // degrees, east positive
        bool operator==(const Position&) const = default;
    };
    std::optional<Position> position;
    QString camera;
    QString fileName;

    bool operator==(const PhotoFacts&) const = default;
};

// Captions may hold {Datum}, {Uhrzeit}, {Ort}, {Kamera} and {Dateiname}; the
// show keeps them as typed and what is shown fills them in.
bool hasCaptionPlaceholders(const QString& text);

// The town a position lies in or near; empty when none is near enough.
using PlaceName = std::function<QString(const PhotoFacts::Position&)>;

// `text` with every placeholder replaced by the photo's fact in the
// locale's words: the date in its short form with the whole year, the time
// in hours and minutes, the place by `placeName` or else the coordinates,
// the camera's maker and model. A fact the photo does not hold leaves its
// placeholder's place empty. Other braces stay as they are.
QString fillCaptionPlaceholders(const QString& text, const PhotoFacts& facts, const QLocale& locale,
                                const PlaceName& placeName = {});
