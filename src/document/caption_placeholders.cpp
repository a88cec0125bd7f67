/*
 * Replaces the placeholder words in a caption by facts about the photo. One table pairs each word
 * with a fact; hasCaptionPlaceholders and fillCaptionPlaceholders both search it, and factText
 * turns the fact found into text for the locale. The filling is a single pass from left to right
 * that copies everything else unchanged.
 */
#include "caption_placeholders.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

enum class Fact
{
    Date,
    Time,
    Place,
    Camera,
    FileName,
};

struct Placeholder
{
    QStringView word;
    Fact fact;
};

// The words are matched exactly, letter case and braces included. None is the beginning of
// another, so at most one can match at a given brace. A new fact needs an entry here and a case in
// factText.
constexpr std::array placeholders{
    Placeholder{u"{Datum}", Fact::Date},         Placeholder{u"{Uhrzeit}", Fact::Time},
    Placeholder{u"{Ort}", Fact::Place},          Placeholder{u"{Kamera}", Fact::Camera},
    Placeholder{u"{Dateiname}", Fact::FileName},
};

// The locale's short date, but never with a two-digit year: a caption is
// read years after the photo was taken.
QString dateText(const QDate& date, const QLocale& locale)
{
    // "dd.MM.yy" becomes "dd.MM.yyyy". The test comes first because the replacement would double a
    // year that already has four letters.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

// The numbers follow the locale too: with a decimal comma the result reads like "48,1374,
// 11,5755". South and west show as a minus sign.
QString coordinatesText(const PhotoFacts::Position& position, const QLocale& locale)
{
    return locale.toString(position.latitude, 'f', 4) + QStringLiteral(", ") +
           locale.toString(position.longitude, 'f', 4);
}

QString factText(Fact fact, const PhotoFacts& facts, const QLocale& locale,
                 const PlaceName& placeName)
{
    switch (fact) {
    case Fact::Date:
        return facts.taken.isValid() ? dateText(facts.taken.date(), locale) : QString();
    case Fact::Time:
        return facts.taken.isValid() ? locale.toString(facts.taken.time(), QLocale::ShortFormat)
                                     : QString();
    case Fact::Place: {
        if (!facts.position)
            return {};
        // The lookup is optional, and calling an empty std::function would throw, so it is tested
        // first. An empty town falls back to the coordinates.
        const QString town = placeName ? placeName(*facts.position) : QString();
        return town.isEmpty() ? coordinatesText(*facts.position, locale) : town;
    }
    case Fact::Camera:
        return facts.camera;
    case Fact::FileName:
        return facts.fileName;
    }
    return {};
}

} // namespace

bool hasCaptionPlaceholders(const QString& text)
{
    if (!text.contains(u'{'))
        return false;
    for (const Placeholder& placeholder : placeholders)
        if (text.contains(placeholder.word))
            return true;
    return false;
}

QString fillCaptionPlaceholders(const QString& text, const PhotoFacts& facts, const QLocale& locale,
                                const PlaceName& placeName)
{
    QString filled;
    filled.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        // Everything before `at` is already dealt with; the text up to the next brace is copied as
        // it stands.
        const qsizetype brace = text.indexOf(u'{', at);
        if (brace < 0)
            break;
        filled += QStringView(text).mid(at, brace - at);
        const QStringView rest = QStringView(text).mid(brace);
        const Placeholder* found = nullptr;
        for (const Placeholder& placeholder : placeholders)
            if (rest.startsWith(placeholder.word))
                found = &placeholder;
        if (found) {
            // The fact goes straight into the result and is not searched again, so a file named
            // "{Ort}.jpg" keeps its braces.
            filled += factText(found->fact, facts, locale, placeName);
            at = brace + found->word.size();
        } else {
            // Only the brace itself is passed over, so in "{{Ort}" the second brace is still found
            // as the start of a placeholder.
            filled += u'{';
            at = brace + 1;
        }
    }
    filled += QStringView(text).mid(at);
    return filled;
}
