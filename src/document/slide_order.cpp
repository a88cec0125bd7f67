/*
 * Edits a document's slots by way of a Show: the slots are turned into one, a ShowEdits function
 * returns an edited copy, and that is put back into the document. Every function here goes through
 * editSlots, so the rules of each edit stay in ShowEdits.
 */
#include "slide_order.h"

#include "show.h"
#include "show_edits.h"

// The document's slots as a show, edited by the one set of show edits, and
// put back.
namespace {

// `edit` runs before this returns, which is why the callers' lambdas may capture their arguments
// by reference.
std::optional<int>
editSlots(Document& document,
          const std::function<std::optional<ShowEdits::Edited>(const Show&)>& edit)
{
    const std::optional<ShowEdits::Edited> edited = edit(showOfDocument(document, QSize()));
    // A refused edit leaves the document untouched.
    if (!edited)
        return std::nullopt;
    putShowIntoDocument(document, edited->show);
    return edited->page;
}

} // namespace

namespace SlideOrder {

std::optional<int> moveSlide(Document& document, int slot, int delta)
{
    return editSlots(document,
                     [&](const Show& show) { return ShowEdits::moveSlide(show, slot, delta); });
}

std::optional<int> moveSlides(Document& document, const QList<int>& chosen, int before)
{
    return editSlots(document,
                     [&](const Show& show) { return ShowEdits::moveSlides(show, chosen, before); });
}

std::optional<int> insertSlide(Document& document, int after, const DiaRecord& dia,
                               const DiaTextRecord& caption)
{
    return editSlots(document, [&](const Show& show) {
        return ShowEdits::insertSlide(show, after, Slide(dia, caption));
    });
}

std::optional<int> duplicateSlide(Document& document, int slot)
{
    return editSlots(document,
                     [&](const Show& show) { return ShowEdits::duplicateSlide(show, slot); });
}

int removeSlides(Document& document, const QList<int>& chosen)
{
    // The removed slides are counted by the difference, which is 0 when the edit was refused.
    const int before = document.occupiedCount();
    editSlots(document, [&](const Show& show) { return ShowEdits::removeSlides(show, chosen); });
    return before - document.occupiedCount();
}

} // namespace SlideOrder
