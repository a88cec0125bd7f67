#include "frame_painter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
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

// What a moving slide's frames are drawn from, large enough for its
// smallest frame: its picture, or for a slide of several pictures its whole
// picture area composed (motion moves the slide's pictures together).
QImage movingPictureFor(QPainter& painter, const FrameSource& source, int slide,
                        const SlideLook& look)
{
    if (look.pictureRect.isEmpty())
        return {};
    const QSize pixels =
        devicePixelsOf(painter, QRectF(look.pictureRect), motionDecodeScale(source.motion(slide)));
    if (look.cells.isEmpty())
        return source.picture(slide, pixels);
    QImage area(pixels, QImage::Format_RGB32);
    if (area.isNull())
        return area;
    area.fill(look.background);
    QPainter composing(&area);
    composing.scale(qreal(pixels.width()) / look.pictureRect.width(),
                    qreal(pixels.height()) / look.pictureRect.height());
    composing.translate(-look.pictureRect.topLeft());
    paintPictureArea(composing, look, QImage(), layoutPicturesFor(composing, source, slide, look));
    return area;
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
// caption as text): a moving slide's picture area through its frame at
// `motion`, the caption as it stands `slideMs` after the slide came on view
// (none when `withCaption` is false).
void paintStill(QPainter& painter, const FrameSource& source, int slide, const QRectF& target,
                double motion, double slideMs, bool withCaption = true)
{
    if (source.screen().isEmpty())
        return;
    painter.save();
    const SlideLook look = lookOnDevice(painter, source, slide, target);
    painter.fillRect(QRect(QPoint(0, 0), look.screen), look.background);
    const SlideMotion moving = source.motion(slide);
    if (moving.moves()) {
        paintPictureArea(painter, QRectF(look.pictureRect),
                         movingPictureFor(painter, source, slide, look), moving.frameAt(motion));
    } else {
        QImage picture;
        if (look.cells.isEmpty() && !look.pictureRect.isEmpty())
            picture = source.picture(slide, devicePixelsOf(painter, QRectF(look.pictureRect)));
        paintPictureArea(painter, look, picture, layoutPicturesFor(painter, source, slide, look));
    }
    if (withCaption)
        paintCaption(painter, look, captionStateOf(look, slideMs));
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

QImage stillPage(const FrameSource& source, int slide, QSize size, double slideMs, bool withCaption)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);
    QPainter painter(&image);
    paintStill(painter, source, slide, QRectF(QPointF(0, 0), QSizeF(size)), 0, slideMs,
               withCaption);
    return image;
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
    return stillPage(source, slide, size, slideMs, true);
}

FramePages::Page& FramePages::layers(const FrameSource& source, int slide, QSize size)
{
    for (Page& known : m_pages) {
        if (known.slide == slide && known.size == size)
            return known;
    }
    m_pages.push_back({slide, size, {}, {}, {}, {}, -1, false, {}});
    // The slide left and the slide entered are all a transition needs.
    if (m_pages.size() > 2)
        m_pages.pop_front();
    Page& page = m_pages.back();
    if (!source.motion(slide).moves())
        return page;
    const SlideLook& look = source.look(slide);
    const QTransform toPage = screenToPage(source.screen(), size);
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter measuring(&probe);
    measuring.setTransform(toPage);
    page.picture = movingPictureFor(measuring, source, slide, look);
    measuring.end();
    // The caption's own layer, as it stands once it has entered: only the
    // rectangle it may paint, with room for its outline.
    if (look.captionShown && !look.captionText.isEmpty()) {
        const int margin = look.captionRect.height() / 10 + 2;
        const QRect area =
            toPage.mapRect(QRectF(look.captionRect.adjusted(-margin, -margin, margin, margin)))
                .toAlignedRect() &
            QRect(QPoint(0, 0), size);
        if (!area.isEmpty()) {
            page.caption = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            page.caption.fill(Qt::transparent);
            QPainter captionPainter(&page.caption);
            captionPainter.translate(-area.topLeft());
            captionPainter.setTransform(toPage, true);
            paintCaption(captionPainter, look,
                         captionStateOf(look, std::numeric_limits<double>::infinity()));
            page.captionAt = area.topLeft();
        }
    }
    return page;
}

// A moving slide at `motion` from its kept layers, into target: the
// background around the picture area, the picture area through the frame of
// the moment, the caption over it (its layer once it has entered).
void FramePages::paintMoving(QPainter& painter, const FrameSource& source, const Page& page,
                             const QRectF& target, double motion, double slideMs)
{
    const SlideLook& look = source.look(page.slide);
    const QSize screen = source.screen();
    const QRectF frame = source.motion(page.slide).frameAt(motion);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / screen.width(), target.height() / screen.height());
    // A frame within the picture covers its area: only what lies around it
    // needs the background.
    QRegion background(QRect(QPoint(0, 0), look.screen));
    if (!page.picture.isNull() && QRectF(0, 0, 1, 1).contains(frame))
        background -= look.pictureRect;
    for (const QRect& part : background)
        painter.fillRect(part, look.background);
    paintPictureArea(painter, QRectF(look.pictureRect), page.picture, frame);
    const CaptionState caption = captionStateOf(look, slideMs);
    const bool entering = !caption.settled(look.captionText.size());
    if (entering)
        paintCaption(
            painter,
            lookOnDevice(painter, source, page.slide, QRectF(QPointF(0, 0), QSizeF(screen))),
            caption);
    painter.restore();
    if (!entering && !page.caption.isNull()) {
        // The layer's pixels are the page's device pixels.
        const double across = target.width() / page.size.width();
        const double down = target.height() / page.size.height();
        const QRectF at(target.x() + page.captionAt.x() * across,
                        target.y() + page.captionAt.y() * down, page.caption.width() * across,
                        page.caption.height() * down);
        painter.drawImage(at, page.caption);
    }
}

QImage FramePages::page(const FrameSource& source, int slide, QSize size, double motion,
                        double slideMs)
{
    Page& page = layers(source, slide, size);
    if (!source.motion(slide).moves()) {
        const SlideLook& look = source.look(slide);
        const CaptionState state = captionStateOf(look, slideMs);
        if (state.settled(look.captionText.size()) || source.screen().isEmpty()) {
            if (page.image.isNull())
                page.image = framePage(source, slide, size);
            return page.image;
        }
        // While the caption enters, the page is composed once without it
        // and each frame paints the caption over a copy.
        if (page.bare.isNull())
            page.bare = stillPage(source, slide, size, slideMs, false);
        QImage entering = page.bare.copy();
        QPainter painter(&entering);
        const SlideLook onDevice =
            lookOnDevice(painter, source, slide, QRectF(QPointF(0, 0), QSizeF(size)));
        paintCaption(painter, onDevice, state);
        return entering;
    }
    if (page.image.size() != size)
        page.image = QImage(size, QImage::Format_RGB32);
    // The image changes with the motion, and with every frame while the
    // caption enters.
    const SlideLook& look = source.look(slide);
    const bool entering = !captionStateOf(look, slideMs).settled(look.captionText.size());
    if ((page.shownMotion != motion || entering || page.shownEntering) && !page.image.isNull()) {
        QPainter painter(&page.image);
        paintMoving(painter, source, page, QRectF(page.image.rect()), motion, slideMs);
        page.shownMotion = motion;
        page.shownEntering = entering;
    }
    return page.image;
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
        paintStill(painter, source, position.slide, target, position.motion, position.slideMs);
        return;
    }
    // With pages kept, a slide's page is composed once and serves its still
    // frames and both transitions it takes part in: its picture is decoded
    // once, not for every stretch.
    FramePages ownPages;
    FramePages& kept = pages ? *pages : ownPages;
    const QSize size = devicePixelsOf(painter, target);
    // A moving slide's frames are painted straight from its layers.
    if (!blending && source.motion(position.slide).moves()) {
        FramePages::paintMoving(painter, source, kept.layers(source, position.slide, size), target,
                                position.motion, position.slideMs);
        return;
    }
    const QImage to = kept.page(source, position.slide, size, position.motion, position.slideMs);
    if (!blending) {
        painter.drawImage(target, to, QRectF(to.rect()));
        return;
    }
    // The slide left stands as it stood at its end, its motion going on.
    const QImage from = kept.page(source, position.fromSlide, size, position.fromMotion,
                                  std::numeric_limits<double>::infinity());
    paintTransition(painter, position.transition, from, to, position.transitionProgress,
                    target.toAlignedRect());
}

SteppedSlides::SteppedSlides(QSize screen, int captionDpi)
    : m_screen(screen), m_captionDpi(captionDpi)
{}

void SteppedSlides::step(SlideLook look, QImage picture, SlideMotion motion,
                         QList<QImage> cellPictures)
{
    m_slides[0] = std::move(m_slides[1]);
    m_slides[1] = {std::move(look), std::move(picture), motion, std::move(cellPictures)};
}
