#pragma once

#include "document.h"

#include <QString>

// How a slide's caption comes on view over the first moments of the slide:
// the slide's "captionEntrance" extra ("fade", "slideUp", "typewriter"); a
// slide without one shows its caption at once, as the show file alone
// describes.
enum class CaptionEntrance
{
    None,       // "Keine"
    Fade,       // "Einblenden"
    SlideUp,    // "Von unten"
    Typewriter, // "Schreibmaschine"
};

// How long an entrance takes from the moment the slide comes on view.
constexpr double captionEntranceMs = 600;

CaptionEntrance captionEntranceOf(const DiaRecord& dia);
// None removes the key, so a plain slide needs no companion.
void setCaptionEntrance(DiaRecord& dia, CaptionEntrance entrance);
QString captionEntranceWord(CaptionEntrance entrance);

// The caption `ms` after its slide came on view: how opaque it is, how far
// below its place it still stands (a share of its own height) and how many
// of its letters show.
struct CaptionState
{
    double opacity = 1;
    double lift = 0; // 1: a whole caption height below its place, 0: at it
    qsizetype letters = 0;
    bool operator==(const CaptionState&) const = default;
    // Whether it shows as it does once the entrance is over.
    bool settled(qsizetype length) const { return opacity >= 1 && lift <= 0 && letters >= length; }
};
CaptionState captionStateAt(CaptionEntrance entrance, double ms, qsizetype length);
