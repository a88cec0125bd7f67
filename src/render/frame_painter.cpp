#include "frame_painter.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// No picture is decoded larger than this per side, whatever the slide asks.
constexpr double largestDecodedSide = 16384;

QSize devicePixelsOf(const QPainter& painter, const QRectF& rect)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRectF onDevice = painter.combinedTransform().mapRect(rect);
    const auto side = [ratio](qreal length) {
        return int(std::ceil(std::clamp(double(length * ratio), 1.0, largestDecodedSide)));
    };
    return QSize(side(onDevice.width()), side(onDevice.height()));
}

// The slide alone, painted straight onto the device (the PDF keeps its
// caption as text).
void paintStill(QPainter& painter, const FrameSource& source, int slide, const QRectF& target)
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

    QImage picture;
    if (!look.pictureRect.isEmpty())
        picture = source.picture(slide, devicePixelsOf(painter, QRectF(look.pictureRect)));
    paintSlide(painter, look, picture);
    painter.restore();
}
} // namespace

QImage framePage(const FrameSource& source, int slide, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);
    QPainter painter(&image);
    paintStill(painter, source, slide, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage FramePages::page(const FrameSource& source, int slide, QSize size)
{
    for (const Page& known : m_pages) {
        if (known.slide == slide && known.image.size() == size)
            return known.image;
    }
    m_pages.push_back({slide, framePage(source, slide, size)});
    // The slide left and the slide entered are all a transition needs.
    if (m_pages.size() > 2)
        m_pages.pop_front();
    return m_pages.back().image;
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
        paintStill(painter, source, position.slide, target);
        return;
    }
    // With pages kept, a slide's page is composed once and serves its still
    // frames and both transitions it takes part in: its picture is decoded
    // once, not for every stretch.
    FramePages ownPages;
    FramePages& kept = pages ? *pages : ownPages;
    const QSize size = devicePixelsOf(painter, target);
    const QImage to = kept.page(source, position.slide, size);
    if (!blending) {
        painter.drawImage(target, to, QRectF(to.rect()));
        return;
    }
    const QImage from = kept.page(source, position.fromSlide, size);
    paintTransition(painter, position.transition, from, to, position.transitionProgress,
                    target.toAlignedRect());
}

SteppedSlides::SteppedSlides(QSize screen, int captionDpi)
    : m_screen(screen), m_captionDpi(captionDpi)
{}

void SteppedSlides::step(SlideLook look, QImage picture)
{
    m_slides[0] = std::move(m_slides[1]);
    m_slides[1] = {std::move(look), std::move(picture)};
}
