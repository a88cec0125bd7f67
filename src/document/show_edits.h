#pragma once

#include "show.h"

#include <QList>
#include <QRectF>

#include <functional>
#include <optional>

// The pure edits of a show: each takes a show and gives the edited show (or
// nothing when the edit does not apply), and says which slide to turn to.
// The editor, the slide sorter, the import and drops all edit through these
// and hand the result to ShowSession::apply(), which records the undo step.
// A slide's picture, caption and extras always move together, and the
// show's music stays the show's whichever slide is first.
namespace ShowEdits {

struct Edited
{
    Show show;
    int page = 1; // the slide the edit leaves in view
};

// Moves the slide on `page` one place towards the start (delta -1) or the
// end (delta +1); nullopt when it cannot move (no slide there, or already at
// that end). page: its new place.
std::optional<Edited> moveSlide(const Show& show, int page, int delta);

// Moves the slides on `chosen` (any order; duplicates and pages without a
// slide are ignored) so that they stand, in their present order, just
// before the slide now on page `before`; a `before` past the last slide
// moves them to the end. nullopt when the order does not change. page: the
// new place of the first moved slide.
std::optional<Edited> moveSlides(const Show& show, const QList<int>& chosen, int before);

// A new slide right after page `after` (0 puts it first; a page past the end
// puts it last), counted by the show's counter; nullopt when the show is
// full. page: the new slide's.
std::optional<Edited> insertSlide(const Show& show, int after, const Slide& slide);

// A copy of the slide on `page` right after it; nullopt when there is no
// slide there or the show is full.
std::optional<Edited> duplicateSlide(const Show& show, int page);

// Removes the slides on `chosen` and closes the gaps; pages without a slide
// are ignored, nullopt when none is left to remove. Removing every slide
// leaves an empty show. page: the page in view, kept within the show.
std::optional<Edited> removeSlides(const Show& show, const QList<int>& chosen, int pageInView = 1);

// The slide on `page` replaced by `slide`; nullopt when there is no slide
// there. page: that page.
std::optional<Edited> replaceSlide(const Show& show, int page, const Slide& slide);

// `slides` behind the show's last slide, as many as the show can still take;
// nullopt when none can be added. The counter counts each one. page: the
// first added slide's.
std::optional<Edited> appendSlides(const Show& show, const QList<Slide>& slides);

// The pictures of the slides on `chosen` (at least two slides; duplicates
// and pages without a slide are ignored) put together on the first of them,
// in show order, laid out in `area` (page pixels) by the default layout for
// their count; the other slides go. nullopt when fewer than two slides are
// chosen or they hold more pictures than a slide takes. page: the slide
// they are on.
std::optional<Edited> mergeSlides(const Show& show, const QList<int>& chosen, const QRectF& area);

// The slide on `page` taken apart into one slide per picture, the others
// right behind it, each with the slide's page, time and caption style (the
// caption's text stays with the first); the first picture gets back the
// place it had before the slides were put together. nullopt when the slide
// holds one picture or the show has no room. page: that page.
std::optional<Edited> splitSlide(const Show& show, int page);

// `edit` run over every slide; slides it leaves equal stay shared.
Show applyToAll(const Show& show, const std::function<void(Slide&)>& edit);

// Each slide's display time in milliseconds, so the slides together last as
// long as the music; the milliseconds that do not divide evenly go one each
// to the first slides. No slide gets less than 1000 ms (the show then
// outlasts the music, which loops). Empty for no slides or music without a
// length.
QList<int> displayTimesForMusic(qint64 musicMs, int slideCount);

// Every slide's display time from displayTimesForMusic().
Show fitTimesToMusic(const Show& show, qint64 musicMs);

} // namespace ShowEdits

// The slides of the document's show (slot 1 up to the first empty slot) timed
// to the music; returns how many slides were changed.
int fitDisplayTimesToMusic(Document& document, qint64 musicMs);
