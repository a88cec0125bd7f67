#pragma once

#include "show.h"

#include <QSize>
#include <QString>

#include <optional>

// A slide of text only: a title, an optional subtitle, their font and colour
// on a plain or graded background. The `.dia` has no such slide, so it is
// stored as one any reader of show files shows: a picture of the slide's
// look (a PNG at the show's screen size) that fills the page, with the text
// as the record's caption. The slide's "textSlide" extra in the companion
// holds these settings, so Kormel edits it as text again.
struct TextSlide
{
    enum class Place
    {
        Top,
        Middle,
        Bottom,
    };

    QString title;
    QString subtitle;
    QString fontFamily = QStringLiteral("Arial");
    int titlePoints = 48; // the subtitle is half as large
    bool bold = true;
    qint64 textColor = 0xFFFFFF; // colour numbers, red in the low byte
    qint64 backColor = 0;
    // The background runs from backColor at the top to this at the bottom.
    std::optional<qint64> gradientColor;
    Place place = Place::Middle;

    bool operator==(const TextSlide&) const = default;
};

// The slide's text settings; nothing for a picture slide (or one whose
// extra cannot be read as such).
std::optional<TextSlide> textSlideOf(const Slide& slide);
bool isTextSlide(const DiaRecord& dia);

// The caption a text slide's record keeps: the title, and the subtitle on a
// line of its own.
QString textSlideCaption(const TextSlide& text);

// The PNG's bare name, the same for the same look on the same screen.
QString textSlidePictureName(const TextSlide& text, QSize screen);

// `base` made the text slide: the picture `pictureFile` filling a page of
// `screen`, the text as its caption below it, the settings in its extras.
// What `base` holds besides (the display time, the transition, the other
// features' extras) stays.
Slide withTextSlide(Slide base, const TextSlide& text, QSize screen, const QString& pictureFile);
