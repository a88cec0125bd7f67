/*
 * Keeps a slide's caption entrance as a word among the slide's extras and works out how the
 * caption looks at a given moment. Writing and reading both take their spelling from
 * captionEntranceWord, so the two cannot drift apart. captionStateAt depends on its arguments
 * alone, so moments may be asked for in any order.
 */
#include "caption_entrance.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {
const QString entranceKey = QStringLiteral("captionEntrance");
}

QString captionEntranceWord(CaptionEntrance entrance)
{
    switch (entrance) {
    case CaptionEntrance::None:
        return QStringLiteral("none");
    case CaptionEntrance::Fade:
        return QStringLiteral("fade");
    case CaptionEntrance::SlideUp:
        return QStringLiteral("slideUp");
    case CaptionEntrance::Typewriter:
        return QStringLiteral("typewriter");
    }
    return QStringLiteral("none");
}

CaptionEntrance captionEntranceOf(const DiaRecord& dia)
{
    // A missing key or a value that is not a string gives an empty word here, which ends as None
    // just like an unknown word.
    const QString word = dia.Extras.value(entranceKey).toString();
    for (CaptionEntrance entrance :
         {CaptionEntrance::Fade, CaptionEntrance::SlideUp, CaptionEntrance::Typewriter})
        if (word == captionEntranceWord(entrance))
            return entrance;
    return CaptionEntrance::None;
}

void setCaptionEntrance(DiaRecord& dia, CaptionEntrance entrance)
{
    if (entrance == CaptionEntrance::None)
        dia.Extras.remove(entranceKey);
    else
        dia.Extras.insert(entranceKey, captionEntranceWord(entrance));
}

CaptionState captionStateAt(CaptionEntrance entrance, double ms, qsizetype length)
{
    CaptionState state;
    state.letters = length;
    // NaN would pass through clamp unchanged, so it counts as an entrance that is over. Negative
    // times count as the start.
    const double t = std::isnan(ms) ? 1.0 : std::clamp(ms / captionEntranceMs, 0.0, 1.0);
    switch (entrance) {
    case CaptionEntrance::None:
        break;
    case CaptionEntrance::Fade:
        state.opacity = t;
        break;
    // Halfway, at 300 ms, t is 0.5 and the caption stands only a quarter of its height below its
    // place.
    case CaptionEntrance::SlideUp:
        // Eased out: fast at first, settling softly at its place.
        state.lift = (1 - t) * (1 - t);
        state.opacity = t;
        break;
    case CaptionEntrance::Typewriter:
        // Rounded down, so the last letter appears only at the very end: of 10 letters, 4 show at
        // 299 ms and 5 at 300 ms.
        state.letters = qsizetype(std::floor(t * double(length)));
        break;
    }
    return state;
}
