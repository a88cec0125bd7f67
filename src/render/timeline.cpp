/*
 * Lays the slides end to end once, in the constructor, and answers every later question from those
 * stored starts, lengths and transitions. A moment is looked up by binary search over the starts,
 * and a video frame is first turned into a moment and then looked up the same way.
 */
#include "timeline.h"

#include "document/conversions.h"

#include <algorithm>
#include <cmath>

std::optional<int> displayTimeMs(float displayTime)
{
    if (!(displayTime > 0)) // NaN too
        return std::nullopt;
    const std::optional<int> ms = rounded<int>(displayTime);
    if (!ms)
        return std::nullopt;
    // A time such as 0.3 rounds to 0 and is lifted to 1, so the slide still gets its turn.
    return std::max(*ms, 1);
}

Timeline::Timeline(const std::vector<TimelineSlide>& slides, int untimedMs)
{
    m_slides.reserve(slides.size());
    for (size_t i = 0; i < slides.size(); ++i) {
        Slide slide;
        slide.startMs = m_totalMs;
        slide.lengthMs = displayTimeMs(slides[i].displayTime).value_or(std::max(untimedMs, 0));
        slide.entering = transitionFor(slides[i].effectWord, slides[i].displayTime);
        // A transition must end within its slide's own time. An untimed slide asks for the full
        // duration, which a short untimedMs can cut down; with no time left it becomes a cut.
        slide.entering.durationMs =
            int(std::min<qint64>(slide.entering.durationMs, slide.lengthMs));
        if (slide.entering.durationMs <= 0)
            slide.entering = {};
        m_totalMs += slide.lengthMs;
        m_slides.push_back(slide);
    }
}

// An index outside the show throws std::out_of_range, here and in the accessors below.
qint64 Timeline::startMs(int index) const
{
    return m_slides.at(size_t(index)).startMs;
}

qint64 Timeline::lengthMs(int index) const
{
    return m_slides.at(size_t(index)).lengthMs;
}

TransitionPlan Timeline::transitionInto(int index) const
{
    return m_slides.at(size_t(index)).entering;
}

// A slide of 3000 ms followed by one entering over 800 ms moves for 3800 ms; the last slide has
// only its own time.
qint64 Timeline::motionMs(int index) const
{
    const qint64 own = lengthMs(index);
    if (size_t(index) + 1 >= m_slides.size())
        return own;
    return own + m_slides[size_t(index) + 1].entering.durationMs;
}

namespace {
// A length of 0 counts as fully gone, which also avoids dividing by it.
double shareOf(double gone, qint64 length)
{
    return length > 0 ? std::clamp(gone / double(length), 0.0, 1.0) : 1.0;
}
} // namespace

TimelinePosition Timeline::at(double ms) const
{
    if (m_slides.empty())
        return {};
    if (!(ms < double(m_totalMs))) // NaN too
        return TimelinePosition::still(count() - 1, 1);
    // The first start is 0, so with ms at 0 or more the search below finds at least one slide and
    // the index cannot become -1.
    ms = std::max(ms, 0.0);
    // The last slide that starts at or before ms; slides of no length start
    // where the next one does and are never on view.
    const auto next =
        std::upper_bound(m_slides.begin(), m_slides.end(), ms,
                         [](double time, const Slide& slide) { return time < slide.startMs; });
    const int index = int(next - m_slides.begin()) - 1;
    const Slide& slide = m_slides[size_t(index)];
    const double gone = ms - double(slide.startMs);
    TimelinePosition position = TimelinePosition::still(index, shareOf(gone, motionMs(index)));
    position.slideMs = gone;
    // The first slide has nothing to come from and stands at once.
    if (index > 0 && !slide.entering.isCut() && gone < slide.entering.durationMs) {
        // Say slide 0 lasts 3000 ms and slide 1 enters over 800 ms. At 3200 ms the progress is 200
        // / 800 = 0.25, and the slide being left has come 3200 / 3800 of its motion.
        position.fromSlide = index - 1;
        position.fromMotion =
            shareOf(ms - double(m_slides[size_t(index) - 1].startMs), motionMs(index - 1));
        position.transition = slide.entering.kind;
        position.transitionProgress = gone / slide.entering.durationMs;
    }
    return position;
}

qint64 Timeline::frameCount(int fps) const
{
    if (fps <= 0)
        return 0;
    // Adding 500 rounds to the nearest frame: at 25 fps, 1010 ms give 25 frames and 1020 ms give
    // 26.
    return (m_totalMs * fps + 500) / 1000;
}

TimelinePosition Timeline::atFrame(qint64 frame, int fps) const
{
    if (fps <= 0)
        return at(0);
    // Frame 0 at 25 fps shows the moment 20 ms, the middle of its 40.
    return at((double(frame) + 0.5) * 1000.0 / fps);
}
