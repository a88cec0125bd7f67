#pragma once

#include "document/slide_motion.h"
#include "slide_look.h"
#include "timeline.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <deque>

class QPainter;

// The one place that paints what a show puts on screen: the player, the
// video's frames and the PDF's pages all paint through paintFrame().

// The slides a frame is painted from: each slide composed on the show's
// screen, and its picture.
class FrameSource
{
public:
    virtual ~FrameSource() = default;

    // The screen the slides are composed on.
    virtual QSize screen() const = 0;
    virtual int count() const = 0;
    virtual const SlideLook& look(int slide) const = 0;
    // The slide's picture for its area when that takes `devicePixels` on
    // the device being painted; null when the slide shows none. A moving
    // slide asks for it larger, so that its smallest frame fills the area
    // pixel for pixel.
    virtual QImage picture(int slide, QSize devicePixels) const = 0;
    // How the slide's picture moves; a still one by default.
    virtual SlideMotion motion(int) const { return {}; }
    // The resolution the captions were measured at: a device of another
    // resolution (the PDF) gets the size that covers the same share of the
    // screen.
    virtual int captionDpi() const = 0;
};

// Whole composed pages kept from one frame to the next, so the frames of a
// transition compose each of its two slides once. A moving slide's page
// changes with every frame: what stays (its picture decoded once, its
// caption as a layer of its own) is kept, and each frame draws the picture
// through the frame of the moment. Forget them (clear) when the source's
// slides change.
class FramePages
{
public:
    void clear() { m_pages.clear(); }

private:
    friend void paintFrame(QPainter&, const FrameSource&, const TimelinePosition&, const QRectF&,
                           FramePages*);
    struct Page
    {
        int slide;
        QSize size;
        QImage image; // composed when a frame needs the whole page
        // A moving slide's: what its frames are drawn from, and the share of
        // its motion the image shows.
        QImage picture;
        QImage caption;
        QPoint captionAt;
        double shownMotion = -1;
    };
    Page& layers(const FrameSource& source, int slide, QSize size);
    static void paintMoving(QPainter& painter, const FrameSource& source, const Page& page,
                            const QRectF& target, double motion);
    QImage page(const FrameSource& source, int slide, QSize size, double motion);
    std::deque<Page> m_pages;
};

// Paints the frame at `position` into target: the slide's whole screen, its
// picture seen through its motion's frame at the position
// stretched to target (so uniformly when target has the screen's
// proportions) and clipped to it. A transition under way blends the pages
// of the two slides by the transition table's paint function. With pages,
// every frame is drawn from composed pages kept there (a raster target: the
// video, the player); without, a still is painted straight onto the device
// (the PDF keeps its captions as text). Nothing is painted for a position
// without a slide.
void paintFrame(QPainter& painter, const FrameSource& source, const TimelinePosition& position,
                const QRectF& target, FramePages* pages = nullptr);

// A slide's whole screen as an image of `size`.
QImage framePage(const FrameSource& source, int slide, QSize size);

// The slides of a show stepped through by hand, as the player steps: the
// slide it left and the slide on view (1), each with the picture already
// decoded for it. Slide 0 is the one left.
class SteppedSlides : public FrameSource
{
public:
    SteppedSlides(QSize screen, int captionDpi);

    // The slide on view becomes the one left.
    void step(SlideLook look, QImage picture, SlideMotion motion = {});

    QSize screen() const override { return m_screen; }
    int count() const override { return 2; }
    const SlideLook& look(int slide) const override { return m_slides[slide > 0 ? 1 : 0].look; }
    QImage picture(int slide, QSize) const override { return m_slides[slide > 0 ? 1 : 0].picture; }
    int captionDpi() const override { return m_captionDpi; }
    SlideMotion motion(int slide) const override { return m_slides[slide > 0 ? 1 : 0].motion; }

private:
    struct Slide
    {
        SlideLook look;
        QImage picture;
        SlideMotion motion;
    };
    QSize m_screen;
    int m_captionDpi;
    Slide m_slides[2];
};
