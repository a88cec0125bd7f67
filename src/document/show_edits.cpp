/*
 * Edits a show by copying its slide list, rearranging or changing the copy, and putting it into a
 * copy of the show, so the show passed in stays as it was. Page numbers count from 1 and list
 * indexes from 0, hence the `page - 1` throughout. Edits that take several pages first turn them
 * into a sorted set of existing ones, and edits that change how many slides there are also adjust
 * the show's counter, which is kept apart from the list's length. The last function carries the
 * music timing over to a Document by way of a Show.
 */
#include "show_edits.h"

#include "slide_layout.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

// The ordered set does three jobs at once: duplicates collapse, pages outside the show drop out,
// and callers walk the rest in show order whatever order they were chosen in.
std::set<int> slidesAmong(const Show& show, const QList<int>& chosen)
{
    std::set<int> result;
    for (int page : chosen)
        if (page >= 1 && page <= show.count())
            result.insert(page);
    return result;
}

// Whatever else the show holds comes along with the copy. The counter is not touched here; callers
// that add or remove slides set it afterwards.
ShowEdits::Edited withSlides(const Show& show, const QList<Slide>& slides, int page)
{
    Show edited = show;
    edited.setSlides(slides);
    return {edited, page};
}

} // namespace

namespace ShowEdits {

std::optional<Edited> moveSlide(const Show& show, int page, int delta)
{
    const int count = show.count();
    const int target = page + delta;
    if (page < 1 || page > count || target < 1 || target > count || (delta != -1 && delta != 1))
        return std::nullopt;
    // Past the neighbour when moving towards the end, before it otherwise.
    return moveSlides(show, {page}, delta > 0 ? target + 1 : target);
}

// `before` counts pages as they are before the move. Moving page 2 of 4 one place on therefore
// arrives here as `before` 4: pages 1 and 3 stay ahead of it and the slide lands on page 3.
std::optional<Edited> moveSlides(const Show& show, const QList<int>& chosen, int before)
{
    const std::set<int> moving = slidesAmong(show, chosen);
    if (moving.empty())
        return std::nullopt;
    const QList<Slide>& slides = show.slides();
    const int count = show.count();
    before = std::clamp(before, 1, count + 1);

    QList<Slide> moved;
    QList<Slide> staying;
    // Taken when the loop reaches `before`, as the number of staying slides seen so far, so chosen
    // slides ahead of that point don't shift the target.
    int insertAt = 0; // index into `staying`
    for (int page = 1; page <= count; ++page) {
        if (page == before)
            insertAt = int(staying.size());
        if (moving.count(page))
            moved.append(slides[page - 1]);
        else
            staying.append(slides[page - 1]);
    }
    // The loop ends at `count`, so a move to the very end is never met inside it.
    if (before == count + 1)
        insertAt = int(staying.size());

    // Nothing changes when the moved slides already stand together there.
    const int firstNew = insertAt + 1;
    // With pages 2 and 3 chosen and `before` 4, one slide stays ahead, so the first new page is 2;
    // the set runs 2, 3 just as expected and nothing would move.
    bool unchanged = true;
    int expected = firstNew;
    for (int page : moving)
        unchanged = unchanged && page == expected++;
    if (unchanged)
        return std::nullopt;

    for (qsizetype i = 0; i < moved.size(); ++i)
        staying.insert(insertAt + i, moved[i]);
    return withSlides(show, staying, firstNew);
}

std::optional<Edited> insertSlide(const Show& show, int after, const Slide& slide)
{
    const int count = show.count();
    if (count >= Show::Capacity)
        return std::nullopt;
    after = std::clamp(after, 0, count);
    QList<Slide> slides = show.slides();
    slides.insert(after, slide);
    Edited edited = withSlides(show, slides, after + 1);
    // The sum is made as int and held to Capacity before it is narrowed to qint16.
    edited.show.setCounter(qint16(std::min<int>(show.counter() + 1, Show::Capacity)));
    return edited;
}

std::optional<Edited> duplicateSlide(const Show& show, int page)
{
    const Slide* slide = show.slide(page);
    if (!slide)
        return std::nullopt;
    return insertSlide(show, page, *slide);
}

std::optional<Edited> removeSlides(const Show& show, const QList<int>& chosen, int pageInView)
{
    const std::set<int> removing = slidesAmong(show, chosen);
    if (removing.empty())
        return std::nullopt;
    QList<Slide> staying;
    staying.reserve(show.count());
    for (int page = 1; page <= show.count(); ++page)
        if (!removing.count(page))
            staying.append(show.slides()[page - 1]);
    // The inner max keeps the upper bound at 1 when every slide goes, since std::clamp needs low
    // <= high. With page 5 in view and two of five slides removed, page 3 is shown.
    const int page = std::clamp(pageInView, 1, std::max(int(staying.size()), 1));
    Edited edited = withSlides(show, staying, page);
    edited.show.setCounter(qint16(std::max(0, show.counter() - int(removing.size()))));
    return edited;
}

std::optional<Edited> replaceSlide(const Show& show, int page, const Slide& slide)
{
    if (!show.slide(page))
        return std::nullopt;
    Show edited = show;
    edited.setSlide(page, slide);
    return Edited{edited, page};
}

std::optional<Edited> appendSlides(const Show& show, const QList<Slide>& slides)
{
    const int count = show.count();
    // Without the floor at 0, a show already over Capacity would give a negative number, which
    // passes the test for 0 below and is no valid length for mid().
    const int room = std::max(0, int(Show::Capacity) - count);
    const int adding = std::min(room, int(slides.size()));
    if (adding == 0)
        return std::nullopt;
    QList<Slide> all = show.slides();
    all.append(slides.mid(0, adding));
    Edited edited = withSlides(show, all, count + 1);
    edited.show.setCounter(qint16(std::min<int>(show.counter() + adding, Show::Capacity)));
    return edited;
}

std::optional<Edited> mergeSlides(const Show& show, const QList<int>& chosen, const QRectF& area)
{
    const std::set<int> merging = slidesAmong(show, chosen);
    if (merging.size() < 2 || area.isEmpty())
        return std::nullopt;
    QList<PictureLayer> pictures;
    for (int page : merging)
        pictures.append(picturesOf(show.slide(page)->dia()));
    if (pictures.size() > largestPictureCount)
        return std::nullopt;

    const int first = *merging.begin();
    Slide merged = *show.slide(first);
    // Read before the record is changed: the old layout and the old Left to Height are needed for
    // `ownPlace`, which splitSlide() later restores.
    const SlideLayout before = layoutOf(merged.dia());
    DiaRecord& dia = merged.editDia();
    SlideLayout layout;
    layout.kind = defaultLayoutFor(int(pictures.size()), area.size());
    // A slide that already held several pictures keeps the place its
    // first picture had on its own.
    layout.ownPlace = before.ownPlace.isEmpty() ? QRectF(dia.Left, dia.Top, dia.Width, dia.Height)
                                                : before.ownPlace;
    // The merged slide is a copy of the first one and so already has the first picture; only the
    // rest become extra pictures.
    dia.ExtraPictures = pictures.mid(1);
    dia.Left = float(area.left());
    dia.Top = float(area.top());
    dia.Width = float(area.width());
    dia.Height = float(area.height());
    setSlideLayout(dia, layout);

    QList<Slide> slides;
    for (int page = 1; page <= show.count(); ++page) {
        if (page == first)
            slides.append(merged);
        else if (!merging.count(page))
            slides.append(show.slides()[page - 1]);
    }
    Edited edited = withSlides(show, slides, first);
    // Several slides become one, so the counter drops by one less than their number: three merged
    // at counter 10 give 8.
    edited.show.setCounter(qint16(std::max(0, show.counter() - int(merging.size()) + 1)));
    return edited;
}

std::optional<Edited> splitSlide(const Show& show, int page)
{
    const Slide* slide = show.slide(page);
    if (!slide || slide->dia().ExtraPictures.isEmpty())
        return std::nullopt;
    const QList<PictureLayer> extra = slide->dia().ExtraPictures;
    // All or nothing, unlike appendSlides(): a slide is never split only in part.
    if (show.count() + extra.size() > Show::Capacity)
        return std::nullopt;

    // Must be read before the layout is reset below, or the first picture's own place would be
    // lost.
    const SlideLayout layout = layoutOf(slide->dia());
    Slide alone = *slide;
    DiaRecord& dia = alone.editDia();
    dia.ExtraPictures.clear();
    setSlideLayout(dia, SlideLayout());
    if (!layout.ownPlace.isEmpty()) {
        dia.Left = float(layout.ownPlace.left());
        dia.Top = float(layout.ownPlace.top());
        dia.Width = float(layout.ownPlace.width());
        dia.Height = float(layout.ownPlace.height());
    }

    QList<Slide> slides = show.slides();
    slides[page - 1] = alone;
    // Index `page` is the place right behind the split slide. For page 2 with two extra pictures,
    // the parts go to indexes 2 and 3, which are pages 3 and 4.
    for (qsizetype i = 0; i < extra.size(); ++i) {
        Slide part = alone;
        part.setPicture(extra[i]);
        part.editCaption().Text.clear();
        slides.insert(page + i, part);
    }
    Edited edited = withSlides(show, slides, page);
    edited.show.setCounter(
        qint16(std::min<qsizetype>(show.counter() + extra.size(), Show::Capacity)));
    return edited;
}

Show applyToAll(const Show& show, const std::function<void(Slide&)>& edit)
{
    QList<Slide> slides = show.slides();
    for (Slide& slide : slides) {
        Slide edited = slide;
        edit(edited);
        // An edit that changed nothing keeps the slide shared.
        if (edited != slide)
            slide = edited;
    }
    Show result = show;
    result.setSlides(slides);
    return result;
}

QList<int> displayTimesForMusic(qint64 musicMs, int slideCount)
{
    if (slideCount <= 0 || musicMs <= 0)
        return {};
    constexpr qint64 shortest = 1000;
    // For 10003 ms and 4 slides, `each` is 2500 and `left` 3, so three slides get 2501 ms and the
    // last 2500. For 5000 ms and 8 slides, 625 ms is raised to 1000.
    const qint64 each = musicMs / slideCount;
    const qint64 left = musicMs % slideCount;
    QList<int> times;
    times.reserve(slideCount);
    for (int i = 0; i < slideCount; ++i) {
        const qint64 time = std::max(shortest, each + (i < left ? 1 : 0));
        times.append(int(std::min<qint64>(time, std::numeric_limits<int>::max())));
    }
    return times;
}

Show fitTimesToMusic(const Show& show, qint64 musicMs)
{
    const QList<int> times = displayTimesForMusic(musicMs, show.count());
    if (times.isEmpty())
        return show;
    QList<Slide> slides = show.slides();
    // Compared as float, the type Duration is stored in, so that a slide whose time already fits
    // is not opened for editing.
    for (qsizetype i = 0; i < times.size(); ++i)
        if (slides[i].dia().Duration != float(times[i]))
            slides[i].editDia().Duration = float(times[i]);
    Show result = show;
    result.setSlides(slides);
    return result;
}

} // namespace ShowEdits

int fitDisplayTimesToMusic(Document& document, qint64 musicMs)
{
    const Show show = showOfDocument(document, QSize());
    putShowIntoDocument(document, ShowEdits::fitTimesToMusic(show, musicMs));
    // Counts the slides given a time, including those that already had it; 0 for an empty show or
    // music without a length.
    return int(ShowEdits::displayTimesForMusic(musicMs, show.count()).size());
}
