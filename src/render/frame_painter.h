#pragma once

#include "document/slide_motion.h"
#include "slide_look.h"
#include "timeline.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>

#include <deque>
#include <limits>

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
    // Picture `index` of a slide of several pictures (look().cells), decoded
    // at coverSize() for its cell of `cellPixels` on the device; null when
    // it shows none.
    virtual QImage layoutPicture(int slide, int index, QSize cellPixels) const
    {
        Q_UNUSED(slide);
        Q_UNUSED(index);
        Q_UNUSED(cellPixels);
        return {};
    }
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
        // A moving slide's: what its frames are drawn from (its picture, or
        // the picture area of a slide of several pictures), and the share
        // of its motion the image shows.
        QImage picture;
        QImage caption;
        QPoint captionAt;
        double shownMotion = -1;
        bool shownEntering = false; // the image shows the caption entering
        // A still slide's page without its caption, which enters over it.
        QImage bare;
    };
    Page& layers(const FrameSource& source, int slide, QSize size);
    static void paintMoving(QPainter& painter, const FrameSource& source, const Page& page,
                            const QRectF& target, double motion, double slideMs);
    QImage page(const FrameSource& source, int slide, QSize size, double motion, double slideMs);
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

// A slide's whole screen as an image of `size`, its caption as it stands
// `slideMs` after the slide came on view.
QImage framePage(const FrameSource& source, int slide, QSize size,
                 double slideMs = std::numeric_limits<double>::infinity());

// The pictures of a slide of several pictures for painting onto a device
// through `painter`'s transformation, one for each of look.cells.
QList<QImage> layoutPicturesFor(const QPainter& painter, const FrameSource& source, int slide,
                                const SlideLook& look);

// The slides of a show stepped through by hand, as the player steps: the
// slide it left and the slide on view (1), each with the picture already
// decoded for it. Slide 0 is the one left.
class SteppedSlides : public FrameSource
{
public:
    SteppedSlides(QSize screen, int captionDpi);

    // The slide on view becomes the one left. cellPictures: those of a
    // slide of several pictures, in cell order.
    void step(SlideLook look, QImage picture, SlideMotion motion = {},
              QList<QImage> cellPictures = {});

    QSize screen() const override { return m_screen; }
    int count() const override { return 2; }
    const SlideLook& look(int slide) const override { return m_slides[slide > 0 ? 1 : 0].look; }
    QImage picture(int slide, QSize) const override { return m_slides[slide > 0 ? 1 : 0].picture; }
    QImage layoutPicture(int slide, int index, QSize) const override
    {
        return m_slides[slide > 0 ? 1 : 0].cellPictures.value(index);
    }
    int captionDpi() const override { return m_captionDpi; }
    SlideMotion motion(int slide) const override { return m_slides[slide > 0 ? 1 : 0].motion; }

private:
    struct Slide
    {
        SlideLook look;
        QImage picture;
        SlideMotion motion;
        QList<QImage> cellPictures;
    };
    QSize m_screen;
    int m_captionDpi;
    Slide m_slides[2];
};
