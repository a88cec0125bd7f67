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

// Sets the painter to paint the slide's screen into target and gives its
// look with the caption's font for the device: points are turned into pixels
// at the device's resolution.
SlideLook lookOnDevice(QPainter& painter, const FrameSource& source, int slide,
                       const QRectF& target)
{
    const QSize screen = source.screen();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / screen.width(), target.height() / screen.height());
    SlideLook look = source.look(slide);
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : source.captionDpi();
    if (deviceDpi > 0 && source.captionDpi() > 0 && deviceDpi != source.captionDpi() &&
        look.captionFont.pointSizeF() > 0)
        look.captionFont.setPointSizeF(look.captionFont.pointSizeF() * source.captionDpi() /
                                       deviceDpi);
    return look;
}

// The slide alone, painted straight onto the device (the PDF keeps its
// caption as text); without its caption when `withCaption` is false.
void paintStill(QPainter& painter, const FrameSource& source, int slide, const QRectF& target,
                double slideMs, bool withCaption = true)
{
    if (source.screen().isEmpty())
        return;
    painter.save();
    const SlideLook look = lookOnDevice(painter, source, slide, target);
    painter.fillRect(QRect(QPoint(0, 0), look.screen), look.background);
    QImage picture;
    if (look.cells.isEmpty() && !look.pictureRect.isEmpty())
        picture = source.picture(slide, devicePixelsOf(painter, QRectF(look.pictureRect)));
    paintPictureArea(painter, look, picture, layoutPicturesFor(painter, source, slide, look));
    if (withCaption)
        paintCaption(painter, look, captionStateOf(look, slideMs));
    painter.restore();
}
} // namespace

QList<QImage> layoutPicturesFor(const QPainter& painter, const FrameSource& source, int slide,
                                const SlideLook& look)
{
    QList<QImage> pictures;
    for (qsizetype i = 0; i < look.cells.size(); ++i)
        pictures.append(source.layoutPicture(slide, int(i),
                                             devicePixelsOf(painter, QRectF(look.cells[i].rect))));
    return pictures;
}

QImage framePage(const FrameSource& source, int slide, QSize size, double slideMs)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);
    QPainter painter(&image);
    paintStill(painter, source, slide, QRectF(QPointF(0, 0), QSizeF(size)), slideMs);
    return image;
}

QImage FramePages::composed(const FrameSource& source, int slide, QSize size, bool withCaption)
{
    for (const Page& known : m_pages) {
        if (known.slide == slide && known.withCaption == withCaption && known.image.size() == size)
            return known.image;
    }
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull()) {
        image.fill(Qt::black);
        QPainter painter(&image);
        paintStill(painter, source, slide, QRectF(QPointF(0, 0), QSizeF(size)),
                   std::numeric_limits<double>::infinity(), withCaption);
    }
    m_pages.push_back({slide, withCaption, image});
    // The slide left and the slide entered are all a transition needs (the
    // one entered perhaps twice: without its caption while that enters).
    if (m_pages.size() > 3)
        m_pages.pop_front();
    return m_pages.back().image;
}

QImage FramePages::page(const FrameSource& source, int slide, QSize size, double slideMs)
{
    const SlideLook& look = source.look(slide);
    const CaptionState state = captionStateOf(look, slideMs);
    if (state.settled(look.captionText.size()) || source.screen().isEmpty())
        return composed(source, slide, size, true);
    // While the caption enters, the page is composed once without it and
    // each frame paints the caption over a copy.
    QImage page = composed(source, slide, size, false).copy();
    QPainter painter(&page);
    const SlideLook onDevice =
        lookOnDevice(painter, source, slide, QRectF(QPointF(0, 0), QSizeF(size)));
    paintCaption(painter, onDevice, state);
    return page;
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
        paintStill(painter, source, position.slide, target, position.slideMs);
        return;
    }
    // With pages kept, a slide's page is composed once and serves its still
    // frames and both transitions it takes part in: its picture is decoded
    // once, not for every stretch.
    FramePages ownPages;
    FramePages& kept = pages ? *pages : ownPages;
    const QSize size = devicePixelsOf(painter, target);
    const QImage to = kept.page(source, position.slide, size, position.slideMs);
    if (!blending) {
        painter.drawImage(target, to, QRectF(to.rect()));
        return;
    }
    // The slide left stands as it stood at its end.
    const QImage from =
        kept.page(source, position.fromSlide, size, std::numeric_limits<double>::infinity());
    paintTransition(painter, position.transition, from, to, position.transitionProgress,
                    target.toAlignedRect());
}

SteppedSlides::SteppedSlides(QSize screen, int captionDpi)
    : m_screen(screen), m_captionDpi(captionDpi)
{}

void SteppedSlides::step(SlideLook look, QImage picture, QList<QImage> cellPictures)
{
    m_slides[0] = std::move(m_slides[1]);
    m_slides[1] = {std::move(look), std::move(picture), std::move(cellPictures)};
}
