#pragma once

#include "render/transition.h"

#include <QString>

#include <cstdint>
#include <vector>

// The plan of a video: which slide stands still for how many frames, and
// which transition plays between two slides for how many frames.
namespace video {

// The transitions are the player's, so the video and the player agree on
// which words name one and how long it takes.
using Effect = TransitionKind;

// The transition a slide's effect word names. The words are matched as the
// show file holds them; every other word (the empty one, "Kein", words of
// shows made elsewhere) is a cut.
Effect effectForWord(const QString& word);

struct TimelineSlide
{
    int displayMs = 0;  // 0 (or less) counts as 5000 ms: a video cannot wait for a click
    QString effectWord; // the transition that enters this slide
};

struct Segment
{
    enum class Kind
    {
        Still,
        Transition
    };
    Kind kind = Kind::Still;
    int fromSlide = 0; // index into the slides; the slide left by a transition
    int toSlide = 0;   // the slide shown (still) or entered (transition)
    Effect effect = Effect::Cut;
    int64_t firstFrame = 0;
    int64_t frames = 0;
};

// What one frame shows. For a still, fromSlide == toSlide and progress is 1.
struct FrameRequest
{
    int fromSlide = 0;
    int toSlide = 0;
    Effect effect = Effect::Cut;
    double progress = 1; // 0 … 1 through the transition
};

constexpr int stillForZeroDisplayMs = 5000;
constexpr int transitionMs = fullTransitionMs;

int effectiveDisplayMs(int displayMs);

// Every slide stands for its display time; a transition into a slide plays
// between the two stills and adds its length to the video (the display time
// is the time the slide stands fully visible, as in the player's automatic
// mode). The first slide has nothing to come from and starts at once.
// Segment boundaries are rounded on the running time, so a long show does
// not drift from its clock. Segments of no frames are left out.
std::vector<Segment> buildTimeline(const std::vector<TimelineSlide>& slides, int fps);

int64_t totalFrames(const std::vector<Segment>& timeline);

// Frame k of a transition of n frames shows the middle of its interval,
// (k + 0.5) / n: neither the old slide alone nor the new one alone.
double transitionProgress(int64_t frameInSegment, int64_t frames);

// The frame at a position of the video; a position past the end gives the
// last frame.
FrameRequest frameAt(const std::vector<Segment>& timeline, int64_t frame);

} // namespace video
