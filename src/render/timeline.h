#pragma once

#include "transition.h"

#include <QString>
#include <QtGlobal>

#include <limits>
#include <optional>
#include <vector>

// When each slide of a show is on view, alike for the player's automatic
// mode, the video and the web page. A slide's time holds the transition
// that enters it: the transition plays at the start of the slide's time and
// the slide then stands for the rest, so a show lasts the sum of its
// display times.

// A slide's own display time in whole milliseconds: rounded (halves to
// even), at least 1 for any time above 0. Nothing for a slide without a
// time of its own (0 or less, not a number) or a time no timer can take.
std::optional<int> displayTimeMs(float displayTime);

struct TimelineSlide
{
    float displayTime = 0; // as the slide stores it
    QString effectWord;    // the transition that enters this slide
    bool moving = false;   // its picture moves: no two frames of it are alike
};

// What is on view at one moment.
struct TimelinePosition
{
    int slide = -1;     // the slide on view, or being entered; -1 when there is none
    int fromSlide = -1; // the slide a transition under way leaves; -1 when none is under way
    TransitionKind transition = TransitionKind::Cut;
    double transitionProgress = 1; // 0 … 1 through the transition
    // How far each slide's motion has come, 0 … 1, over the whole time it is
    // on view: from the start of the transition that enters it to the end of
    // the one that leaves it, so neither slide's picture stops while they
    // blend.
    double motion = 0;
    double fromMotion = 1; // the slide being left
    // Milliseconds since the slide came on view; infinite when it has stood
    // long enough for everything on it to have entered.
    double slideMs = std::numeric_limits<double>::infinity();

    bool inTransition() const { return fromSlide >= 0; }
    // A slide standing on its own, its transition over.
    static TimelinePosition still(int slide, double motion = 0)
    {
        TimelinePosition position;
        position.slide = slide;
        position.motion = motion;
        return position;
    }
};

class Timeline
{
public:
    // What a slide without a display time of its own stands for in a show
    // that plays by itself: a video cannot wait for a click.
    static constexpr int untimedSlideMs = 5000;

    explicit Timeline(const std::vector<TimelineSlide>& slides, int untimedMs = untimedSlideMs);

    int count() const { return int(m_slides.size()); }
    // When slide `index` comes on view (its transition starts), and for how
    // long it is on view, its transition included.
    qint64 startMs(int index) const;
    qint64 lengthMs(int index) const;
    // The transition that enters a slide whenever another slide was on view
    // before it, as the player plays it: 800 ms, or half the slide's own
    // display time when that is shorter. The first slide of a show played
    // from its start has nothing to come from: at() shows it at once.
    TransitionPlan transitionInto(int index) const;
    qint64 totalMs() const { return m_totalMs; }
    // How long a slide's picture moves: its own time and the transition
    // into the next slide, during which it is still on view.
    qint64 motionMs(int index) const;

    // What is on view `ms` after the start. Before the start the first slide
    // stands; from the end on the last one stands at the end of its time.
    TimelinePosition at(double ms) const;

    // A video of the show: as many frames as its length holds, rounded, and
    // the frame showing the middle of its interval, so a transition's frames
    // show neither slide alone.
    qint64 frameCount(int fps) const;
    TimelinePosition atFrame(qint64 frame, int fps) const;

private:
    struct Slide
    {
        qint64 startMs = 0;
        qint64 lengthMs = 0;
        TransitionPlan entering;
    };
    std::vector<Slide> m_slides;
    qint64 m_totalMs = 0;
};
