#include "slide_order.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

struct Slide
{
    DiaRecord dia;
    DiaTextRecord caption;
};

// The slides of the show, slot 1 first, and the first empty slot behind them
// (when the arrays have one), whose records the removals copy down as the
// described remove command does.
struct ShowSlides
{
    std::vector<Slide> slides;
    std::optional<Slide> emptySlot;
};

ShowSlides takeSlides(const Document& document)
{
    ShowSlides result;
    const int count = document.occupiedCount();
    result.slides.reserve(size_t(count) + 1);
    for (int i = 1; i <= count; ++i)
        result.slides.push_back({*document.Dias(i), *document.DiaTexts(i)});
    if (count < Document::Capacity)
        result.emptySlot = Slide{*document.Dias(count + 1), *document.DiaTexts(count + 1)};
    return result;
}

// Writes `slides` back into chosen 1 … n; chosen from n + 1 up to `oldCount`
// (the slides that are no longer there) get the empty slot's records.
void putSlides(Document& document, const std::vector<Slide>& slides, int oldCount,
               const std::optional<Slide>& emptySlot)
{
    const QString music = document.Dias(1)->MusicPath;
    int slot = 1;
    for (const Slide& slide : slides) {
        *document.Dias(slot) = slide.dia;
        *document.DiaTexts(slot) = slide.caption;
        ++slot;
    }
    for (; slot <= oldCount; ++slot) {
        *document.Dias(slot) = emptySlot ? emptySlot->dia : DiaRecord();
        *document.DiaTexts(slot) = emptySlot ? emptySlot->caption : DiaTextRecord();
    }
    document.Dias(1)->MusicPath = music;
}

std::set<int> occupiedAmong(const Document& document, const QList<int>& chosen)
{
    std::set<int> result;
    const int count = document.occupiedCount();
    for (int slot : chosen)
        if (slot >= 1 && slot <= count)
            result.insert(slot);
    return result;
}

} // namespace

namespace SlideOrder {

std::optional<int> moveSlide(Document& document, int slot, int delta)
{
    const int count = document.occupiedCount();
    const int target = slot + delta;
    if (slot < 1 || slot > count || target < 1 || target > count || (delta != -1 && delta != 1))
        return std::nullopt;
    // Past the neighbour when moving towards the end, before it otherwise.
    return moveSlides(document, {slot}, delta > 0 ? target + 1 : target);
}

std::optional<int> moveSlides(Document& document, const QList<int>& chosen, int before)
{
    const std::set<int> moving = occupiedAmong(document, chosen);
    if (moving.empty())
        return std::nullopt;
    ShowSlides show = takeSlides(document);
    const int count = int(show.slides.size());
    before = std::clamp(before, 1, count + 1);

    std::vector<Slide> moved;
    std::vector<Slide> staying;
    int insertAt = 0; // index into `staying`
    for (int slot = 1; slot <= count; ++slot) {
        if (slot == before)
            insertAt = int(staying.size());
        if (moving.count(slot))
            moved.push_back(show.slides[size_t(slot - 1)]);
        else
            staying.push_back(show.slides[size_t(slot - 1)]);
    }
    if (before == count + 1)
        insertAt = int(staying.size());

    // Nothing changes when the moved slides already stand together there.
    const int firstNew = insertAt + 1;
    bool unchanged = true;
    int expected = firstNew;
    for (int slot : moving)
        unchanged = unchanged && slot == expected++;
    if (unchanged)
        return std::nullopt;

    staying.insert(staying.begin() + insertAt, moved.begin(), moved.end());
    putSlides(document, staying, count, show.emptySlot);
    return firstNew;
}

std::optional<int> insertSlide(Document& document, int after, const DiaRecord& dia,
                               const DiaTextRecord& caption)
{
    ShowSlides show = takeSlides(document);
    const int count = int(show.slides.size());
    if (count >= Document::Capacity)
        return std::nullopt;
    after = std::clamp(after, 0, count);
    show.slides.insert(show.slides.begin() + after, Slide{dia, caption});
    putSlides(document, show.slides, count, show.emptySlot);
    document.DiaCount = qint16(std::min<int>(document.DiaCount + 1, Document::Capacity));
    return after + 1;
}

std::optional<int> duplicateSlide(Document& document, int slot)
{
    if (slot < 1 || slot > document.occupiedCount())
        return std::nullopt;
    const DiaRecord dia = *document.Dias(slot);
    const DiaTextRecord caption = *document.DiaTexts(slot);
    return insertSlide(document, slot, dia, caption);
}

int removeSlides(Document& document, const QList<int>& chosen)
{
    const std::set<int> removing = occupiedAmong(document, chosen);
    if (removing.empty())
        return 0;
    ShowSlides show = takeSlides(document);
    const int count = int(show.slides.size());
    std::vector<Slide> staying;
    staying.reserve(show.slides.size());
    for (int slot = 1; slot <= count; ++slot)
        if (!removing.count(slot))
            staying.push_back(show.slides[size_t(slot - 1)]);
    putSlides(document, staying, count, show.emptySlot);
    const int removed = int(removing.size());
    document.DiaCount = qint16(std::max(0, document.DiaCount - removed));
    return removed;
}

} // namespace SlideOrder
