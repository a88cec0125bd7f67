#include "frame_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
// No picture is decoded larger than this per side, whatever the slide asks.
constexpr double largestDecodedSide = 16384;

QSize devicePixelsOf(const QPainter& painter, const QRectF& rect, QSizeF scale = QSizeF(1, 1))
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRectF onDevice = painter.combinedTransform().mapRect(rect);
    const auto side = [ratio](qreal length) {
        return int(std::ceil(std::clamp(double(length * ratio), 1.0, largestDecodedSide)));
    };
    return QSize(side(onDevice.width() * scale.width()), side(onDevice.height() * scale.height()));
}

// The picture a slide's frames are drawn from: large enough for its
// smallest frame.
QImage pictureFor(QPainter& painter, const FrameSource& source, int slide, const SlideLook& look)
{
    if (look.pictureRect.isEmpty())
        return {};
    return source.picture(slide, devicePixelsOf(painter, QRectF(look.pictureRect),
                                                motionDecodeScale(source.motion(slide))));
}

// The slide alone, painted straight onto the device (the PDF keeps its
// caption as text), a moving slide's picture through its frame at `motion`.
void paintStill(QPainter& painter, const FrameSource& source, int slide, const QRectF& target,
                double motion)
{
    const QSize screen = source.screen();
    if (screen.isEmpty())
        return;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / screen.width(), target.height() / screen.height());

    SlideLook look = source.look(slide);
    // Points are turned into pixels at the device's resolution.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : source.captionDpi();
    if (deviceDpi > 0 && source.captionDpi() > 0 && deviceDpi != source.captionDpi() &&
        look.captionFont.pointSizeF() > 0)
        look.captionFont.setPointSizeF(look.captionFont.pointSizeF() * source.captionDpi() /
                                       deviceDpi);

    const QImage picture = pictureFor(painter, source, slide, look);
    const SlideMotion moving = source.motion(slide);
    if (moving.moves()) {
        painter.fillRect(QRect(QPoint(0, 0), look.screen), look.background);
        paintPictureArea(painter, QRectF(look.pictureRect), picture, moving.frameAt(motion));
        paintSlideCaption(painter, look);
    } else {
        paintSlide(painter, look, picture);
    }
    painter.restore();
}

// Scales a page's screen onto an image of `size`.
QTransform screenToPage(QSize screen, QSize size)
{
    if (screen.isEmpty())
        return {};
    return QTransform::fromScale(qreal(size.width()) / screen.width(),
                                 qreal(size.height()) / screen.height());
}
} // namespace

QImage framePage(const FrameSource& source, int slide, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);
    QPainter painter(&image);
    paintStill(painter, source, slide, QRectF(QPointF(0, 0), QSizeF(size)), 0);
    return image;
}

QImage FramePages::page(const FrameSource& source, int slide, QSize size, double motion)
{
    const SlideMotion moving = source.motion(slide);
    Page* page = nullptr;
    for (Page& known : m_pages) {
        if (known.slide == slide && known.image.size() == size)
            page = &known;
    }
    if (page && (!moving.moves() || page->shownMotion == motion))
        return page->image;
    if (!page) {
        m_pages.push_back({slide, {}, {}, {}, {}, -1});
        // The slide left and the slide entered are all a transition needs.
        if (m_pages.size() > 2)
            m_pages.pop_front();
        page = &m_pages.back();
        if (!moving.moves()) {
            page->image = framePage(source, slide, size);
            return page->image;
        }
        page->image = QImage(size, QImage::Format_RGB32);
        if (page->image.isNull())
            return page->image;
        const SlideLook& look = source.look(slide);
        const QTransform toPage = screenToPage(source.screen(), size);
        QPainter measuring(&page->image);
        measuring.setTransform(toPage);
        page->picture = pictureFor(measuring, source, slide, look);
        measuring.end();
        // The caption's own layer: only the rectangle it may paint, with room
        // for its outline.
        if (look.captionShown && !look.captionText.isEmpty()) {
            const int margin = look.captionRect.height() / 10 + 2;
            const QRect area =
                toPage.mapRect(QRectF(look.captionRect.adjusted(-margin, -margin, margin, margin)))
                    .toAlignedRect() &
                page->image.rect();
            if (!area.isEmpty()) {
                page->caption = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
                page->caption.fill(Qt::transparent);
                QPainter captionPainter(&page->caption);
                captionPainter.translate(-area.topLeft());
                captionPainter.setTransform(toPage, true);
                paintSlideCaption(captionPainter, look);
                page->captionAt = area.topLeft();
            }
        }
    }
    // Background, the picture through the frame of this moment, the caption.
    const SlideLook& look = source.look(slide);
    QPainter painter(&page->image);
    painter.setTransform(screenToPage(source.screen(), size));
    painter.fillRect(QRect(QPoint(0, 0), look.screen), look.background);
    paintPictureArea(painter, QRectF(look.pictureRect), page->picture, moving.frameAt(motion));
    painter.resetTransform();
    if (!page->caption.isNull())
        painter.drawImage(page->captionAt, page->caption);
    page->shownMotion = motion;
    return page->image;
}

void paintFrame(QPainter& painter, const FrameSource& source, const TimelinePosition& position,
                const QRectF& target, FramePages* pages)
{
    if (position.slide < 0 || position.slide >= source.count() || target.isEmpty())
        return;
    const bool blending = position.inTransition() && position.fromSlide < source.count() &&
                          transitionRow(position.transition).paint &&
                          position.transitionProgress < 1;
    if (!blending && !pages) {
        paintStill(painter, source, position.slide, target, position.motion);
        return;
    }
    // With pages kept, a slide's page is composed once and serves its still
    // frames and both transitions it takes part in: its picture is decoded
    // once, not for every stretch.
    FramePages ownPages;
    FramePages& kept = pages ? *pages : ownPages;
    const QSize size = devicePixelsOf(painter, target);
    const QImage to = kept.page(source, position.slide, size, position.motion);
    if (!blending) {
        painter.drawImage(target, to, QRectF(to.rect()));
        return;
    }
    const QImage from = kept.page(source, position.fromSlide, size, position.fromMotion);
    paintTransition(painter, position.transition, from, to, position.transitionProgress,
                    target.toAlignedRect());
}

SteppedSlides::SteppedSlides(QSize screen, int captionDpi)
    : m_screen(screen), m_captionDpi(captionDpi)
{}

void SteppedSlides::step(SlideLook look, QImage picture, SlideMotion motion)
{
    m_slides[0] = std::move(m_slides[1]);
    m_slides[1] = {std::move(look), std::move(picture), motion};
}
