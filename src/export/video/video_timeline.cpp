/*
 * Lays slides and transitions out as consecutive frame ranges and finds which slides a given frame
 * shows. buildTimeline walks a running millisecond clock; totalFrames and frameAt rely on its
 * segments being ordered, gapless and never empty. Nothing is kept between calls.
 */
#include "video_timeline.h"

#include <algorithm>

namespace video {

Effect effectForWord(const QString& word)
{
    return transitionKind(word);
}

int effectiveDisplayMs(int displayMs)
{
    return displayMs > 0 ? displayMs : stillForZeroDisplayMs;
}

namespace {
// The frame that starts at a time, rounded to the nearest frame.
int64_t frameAtMs(int64_t ms, int fps)
{
    return (ms * fps + 500) / 1000;
}
} // namespace

std::vector<Segment> buildTimeline(const std::vector<TimelineSlide>& slides, int fps)
{
    std::vector<Segment> timeline;
    if (fps <= 0)
        return timeline;
    int64_t clockMs = 0;
    const auto append = [&](Segment segment, int64_t lengthMs) {
        // Both ends are rounded from the running clock, so a segment starts where the one before
        // ended, even when an empty one was dropped between. Three 50 ms segments at 30 fps end at
        // frames 2, 3 and 5 and so last 2, 1 and 2 frames.
        const int64_t first = frameAtMs(clockMs, fps);
        clockMs += lengthMs;
        segment.firstFrame = first;
        segment.frames = frameAtMs(clockMs, fps) - first;
        if (segment.frames > 0)
            timeline.push_back(segment);
    };
    for (size_t i = 0; i < slides.size(); ++i) {
        const int slide = int(i);
        const TransitionPlan plan =
            transitionFor(slides[i].effectWord, float(effectiveDisplayMs(slides[i].displayMs)));
        if (i > 0 && !plan.isCut())
            append({Segment::Kind::Transition, slide - 1, slide, plan.kind, 0, 0}, plan.durationMs);
        append({Segment::Kind::Still, slide, slide, Effect::Cut, 0, 0},
               effectiveDisplayMs(slides[i].displayMs));
    }
    return timeline;
}

int64_t totalFrames(const std::vector<Segment>& timeline)
{
    return timeline.empty() ? 0 : timeline.back().firstFrame + timeline.back().frames;
}

double transitionProgress(int64_t frameInSegment, int64_t frames)
{
    return frames > 0 ? (double(frameInSegment) + 0.5) / double(frames) : 1.0;
}

FrameRequest frameAt(const std::vector<Segment>& timeline, int64_t frame)
{
    if (timeline.empty())
        return {};
    auto segment = std::upper_bound(
        timeline.begin(), timeline.end(), frame,
        [](int64_t position, const Segment& s) { return position < s.firstFrame; });
    if (segment != timeline.begin())
        --segment;
    // A negative frame lands in the first segment and one past the end in the last, so both are
    // pulled into range here. The clamp needs at least one frame per segment.
    frame = std::clamp(frame, segment->firstFrame, segment->firstFrame + segment->frames - 1);
    if (segment->kind == Segment::Kind::Still)
        return {segment->toSlide, segment->toSlide, Effect::Cut, 1.0};
    return {segment->fromSlide, segment->toSlide, segment->effect,
            transitionProgress(frame - segment->firstFrame, segment->frames)};
}

} // namespace video
