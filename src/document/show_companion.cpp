/*
 * Writes the slide data a show file cannot hold as JSON and puts it back onto a show that was
 * read. bytes() ties its output to the exact show file through size and SHA-256; readBeside()
 * loads the file and hands it to apply(), which compares that identity. If it matches, entries go
 * to their page, otherwise to slides with the same picture path. matchingNotice() then words the
 * second case for the user.
 */
#include "show_companion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <QHash>

namespace {

// Written by bytes() and demanded by apply(): with another text here, companions already on disk
// would be refused.
constexpr char formatName[] = "kormel-show-companion";

// Serves both writing and comparing, so the two sides cannot drift apart. The size becomes a
// double because JSON numbers are doubles, exact for whole numbers up to 2^53.
QJsonObject identityObject(const ShowCompanion::DiaIdentity& dia)
{
    return {{"size", double(dia.size)}, {"sha256", QString::fromLatin1(dia.sha256)}};
}

QJsonObject layerObject(const PictureLayer& layer)
{
    return {{"path", layer.path},
            {"name", layer.name},
            {"left", layer.left},
            {"top", layer.top},
            {"width", layer.width},
            {"height", layer.height},
            {"scale", layer.scale},
            {"pictureWidth", layer.pictureWidth},
            {"pictureHeight", layer.pictureHeight}};
}

// Lenient on purpose of loading: a missing key or one of the wrong type gives an empty text or 0
// and does not reject the layer. The keys must stay those of layerObject.
PictureLayer layerOf(const QJsonObject& object)
{
    PictureLayer layer;
    layer.path = object.value("path").toString();
    layer.name = object.value("name").toString();
    layer.left = float(object.value("left").toDouble());
    layer.top = float(object.value("top").toDouble());
    layer.width = float(object.value("width").toDouble());
    layer.height = float(object.value("height").toDouble());
    layer.scale = float(object.value("scale").toDouble());
    layer.pictureWidth = float(object.value("pictureWidth").toDouble());
    layer.pictureHeight = float(object.value("pictureHeight").toDouble());
    return layer;
}

// Replaces both parts and merges nothing: an entry without "extras" or "pictures" leaves that part
// of the slide empty.
void putEntry(Slide& slide, const QJsonObject& entry)
{
    DiaRecord& dia = slide.editDia();
    dia.Extras = entry.value("extras").toObject();
    dia.ExtraPictures.clear();
    for (const QJsonValue& layer : entry.value("pictures").toArray())
        dia.ExtraPictures.append(layerOf(layer.toObject()));
}

} // namespace

namespace ShowCompanion {

// Appended, not exchanged for the ending: "a.dia" gives "a.dia.json".
QString pathFor(const QString& showPath)
{
    return showPath + QStringLiteral(".json");
}

QByteArray bytes(const Show& show, const QByteArray& diaBytes)
{
    // Empty bytes mean that no companion is needed, which RecoveryStore::write takes as the order
    // to remove an earlier one.
    if (!show.needsCompanion())
        return {};
    QJsonArray slides;
    for (int page = 1; page <= show.count(); ++page) {
        const Slide& slide = *show.slide(page);
        if (!slide.needsCompanion())
            continue;
        // Slides without extra data are skipped, so page numbers may have gaps, such as 2 and 5.
        // The picture path goes along as a check on the page and as the key when the show file has
        // changed.
        QJsonObject entry{{"page", page}, {"picture", slide.picturePath()}};
        if (!slide.dia().Extras.isEmpty())
            entry.insert("extras", slide.dia().Extras);
        if (!slide.dia().ExtraPictures.isEmpty()) {
            QJsonArray layers;
            for (const PictureLayer& layer : slide.dia().ExtraPictures)
                layers.append(layerObject(layer));
            entry.insert("pictures", layers);
        }
        slides.append(entry);
    }
    // diaBytes must be the very bytes that end up in the show file; a single differing byte makes
    // apply() match by path.
    const QJsonObject root{{"format", formatName},
                           {"version", Version},
                           {"dia", identityObject(identityOf(diaBytes))},
                           {"slides", slides}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

DiaIdentity identityOf(const QByteArray& diaBytes)
{
    return {diaBytes.size(),
            QCryptographicHash::hash(diaBytes, QCryptographicHash::Sha256).toHex()};
}

// A missing companion is a success and returns the show as given; nullopt means that one is there
// but could not be used.
std::optional<Reading> readBeside(const QString& showPath, const Show& show, const DiaIdentity& dia)
{
    const QFileInfo info(pathFor(showPath));
    if (!info.exists()) {
        Reading plain;
        plain.show = show;
        return plain;
    }
    // A companion holds a few hundred bytes a slide.
    constexpr qint64 largest = qint64(256) << 20;
    if (!info.isFile() || info.size() > largest)
        return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    // Asks for one byte more than allowed, so a file that grew after the size check is noticed and
    // not silently cut at 256 MiB.
    const QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > largest)
        return std::nullopt;
    return apply(show, dia, bytes);
}

std::optional<Reading> apply(const Show& show, const DiaIdentity& dia, const QByteArray& companion)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(companion, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value("format").toString() != QLatin1String(formatName))
        return std::nullopt;
    // A missing or non-numeric version becomes 0 and is refused, as is one newer than this program
    // writes.
    const int version = root.value("version").toInt(0);
    if (version < 1 || version > Version)
        return std::nullopt;

    Reading reading;
    reading.matchedByPath = root.value("dia").toObject() != identityObject(dia);
    QList<Slide> slides = show.slides();
    // Each picture path's slides in order, for matching by path.
    QHash<QString, QList<int>> byPath;
    if (reading.matchedByPath)
        for (int i = 0; i < slides.size(); ++i)
            byPath[slides[i].picturePath()].append(i);
    QList<bool> given(slides.size(), false);
    for (const QJsonValue& value : root.value("slides").toArray()) {
        const QJsonObject entry = value.toObject();
        const QString picture = entry.value("picture").toString();
        int index = -1;
        if (!reading.matchedByPath) {
            const int page = entry.value("page").toInt(0);
            // The path must agree even when the identity does; an entry with a wrong page or path
            // is dropped, not put on another slide.
            if (page >= 1 && page <= slides.size() && slides[page - 1].picturePath() == picture)
                index = page - 1;
        } else {
            // Takes the first slide with this path that has no entry yet. For slides a, b, a, two
            // entries for a go to indexes 0 and 2, and a third is dropped.
            for (int candidate : byPath.value(picture))
                if (!given[candidate]) {
                    index = candidate;
                    break;
                }
        }
        // By page, two entries can name the same slide: the first one wins and the second counts
        // as dropped.
        if (index < 0 || given[index]) {
            ++reading.dropped;
            continue;
        }
        given[index] = true;
        putEntry(slides[index], entry);
    }
    reading.show = show;
    reading.show.setSlides(slides);
    return reading;
}

QString matchingNotice(const Reading& reading)
{
    if (!reading.matchedByPath)
        return {};
    if (reading.dropped == 0)
        return QCoreApplication::translate(
            "ShowFile", "Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben "
                        "wurden den Dias nach ihren Bildern zugeordnet.");
    return QCoreApplication::translate(
               "ShowFile",
               "Die Dia-Show wurde außerhalb von Kormel geändert. Die Zusatzangaben wurden den "
               "Dias nach ihren Bildern zugeordnet; %1 passten zu keinem Dia mehr und wurden "
               "verworfen.")
        .arg(reading.dropped);
}

} // namespace ShowCompanion
