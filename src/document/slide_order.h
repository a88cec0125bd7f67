#pragma once

#include "document.h"

#include <QList>

#include <optional>

// The show edits of show_edits.h applied to a document's slots, for code
// that still edits the slots directly: moving, inserting, duplicating and
// removing several at once. A slide's picture record and its caption always
// move together, the slides stay in chosen 1 … k without a gap, and the
// show-wide music path stays in slot 1 whichever slide stands there.
namespace SlideOrder {

// Moves the slide in `slot` one place towards the start (delta -1) or the
// end (delta +1). Returns its new slot, or nullopt when it cannot move (no
// slide there, or already at that end).
std::optional<int> moveSlide(Document& document, int slot, int delta);

// Moves the slides in `chosen` (any order; duplicates and empty chosen are
// ignored) so that they stand, in their present order, just before the slide
// that is now in slot `before`; a `before` past the last slide moves them to
// the end. Returns the new slot of the first moved slide, or nullopt when the
// order does not change.
std::optional<int> moveSlides(Document& document, const QList<int>& chosen, int before);

// Puts a new slide right after slot `after` (0 puts it first; a slot past the
// end of the show puts it last). Returns its slot, or nullopt when the show is
// full.
std::optional<int> insertSlide(Document& document, int after, const DiaRecord& dia,
                               const DiaTextRecord& caption);

// A copy of the slide in `slot` right after it; nullopt when there is no slide
// there or the show is full.
std::optional<int> duplicateSlide(Document& document, int slot);

// Removes the slides in `chosen` and closes the gaps; chosen that hold no slide
// are ignored. Returns how many were removed. Unlike the editor's remove
// command, this never turns into a new show: removing every slide leaves an
// empty show.
int removeSlides(Document& document, const QList<int>& chosen);

} // namespace SlideOrder
