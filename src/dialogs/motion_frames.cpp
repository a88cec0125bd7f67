/*
 * Provides a widget for dragging a motion's start and end frames on a picture, and one that plays
 * the motion. Frames are kept as shares of the picture, 0 to 1 on both axes, so they do not depend
 * on the widget's size; toWidget() and toPicture() convert. A new picture or place aspect sends
 * both frames through fitted() again, while a drag applies its own limits. A press records what is
 * held in m_dragged, m_anchor and m_grip, and moves work from these until the release. The preview
 * derives m_share from the time since play() and paints the part of the picture that frameAt()
 * gives for it.
 */
#include "motion_frames.h"

#include "framing/framing_region.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor startColour(40, 200, 70);
const QColor endColour(230, 50, 50);
// In widget pixels: the side of a drawn handle, and also the distance at which a press still
// catches a corner.
constexpr double handleSize = 7;
// The smallest frame, as a share of the widest: closer shows only blur.
constexpr double smallestShare = 0.2;

// The rectangle `inner` of proportions `aspect` centred in `outer`.
QRectF centredIn(const QRectF& outer, double aspect)
{
    // Written as a negation so that NaN is refused too; the outer rectangle is returned unchanged
    // then.
    if (!(aspect > 0) || outer.isEmpty())
        return outer;
    // Full width is tried first. In 200 x 100 with aspect 1 that gives 200 x 200, too high, so the
    // result is 100 x 100, centred.
    QSizeF size(outer.width(), outer.width() / aspect);
    if (size.height() > outer.height())
        size = QSizeF(outer.height() * aspect, outer.height());
    QRectF inner(QPointF(), size);
    inner.moveCenter(outer.center());
    return inner;
}

} // namespace

MotionFrameEditor::MotionFrameEditor(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(false);
}

void MotionFrameEditor::setPicture(const QImage& picture)
{
    m_picture = picture;
    // The frames' proportions in shares depend on the picture's, so the old frames are fitted
    // again.
    setFrames(m_frames[0], m_frames[1]);
}

void MotionFrameEditor::setPlaceAspect(double aspect)
{
    // Zero, negative, infinite and NaN values leave the last usable aspect in place, as
    // unitAspect() divides by a value that can come from it.
    if (!(aspect > 0) || !std::isfinite(aspect))
        return;
    m_placeAspect = aspect;
    setFrames(m_frames[0], m_frames[1]);
}

// The width of a frame divided by its height, both in shares of the picture. For a 16:9 place and
// a 4:3 picture it is 4/3: a frame over the full width covers 0.75 of the height. Without a
// picture it is 1.
double MotionFrameEditor::unitAspect() const
{
    const double pictureAspect =
        m_picture.isNull() ? m_placeAspect : double(m_picture.width()) / m_picture.height();
    return m_placeAspect / pictureAspect;
}

QRectF MotionFrameEditor::centredFrame(double share) const
{
    const double k = unitAspect();
    // The widest frame touches left and right when k is at least 1, else top and bottom. With k =
    // 0.75 it is 0.75 x 1, and a share of 0.2 gives 0.15 x 0.2.
    const QSizeF widest = k >= 1 ? QSizeF(1, 1 / k) : QSizeF(k, 1);
    QRectF frame(QPointF(), widest * share);
    frame.moveCenter(QPointF(0.5, 0.5));
    return frame;
}

// The frame given the proportions it must keep, no larger than the widest
// nor smaller than the smallest, moved into the picture.
QRectF MotionFrameEditor::fitted(const QRectF& frame) const
{
    return Framing::fittedFrame(frame, unitAspect(), smallestShare);
}

// Emits no framesChanged(), so a listener may set frames here without starting a loop.
void MotionFrameEditor::setFrames(const QRectF& start, const QRectF& end)
{
    m_frames[0] = fitted(start);
    m_frames[1] = fitted(end);
    update();
}

void MotionFrameEditor::setEditable(bool editable)
{
    m_editable = editable;
    // Ends a drag in progress; later moves are ignored until the next press.
    m_dragged = -1;
    setCursor(editable ? Qt::OpenHandCursor : Qt::ArrowCursor);
    update();
}

QRectF MotionFrameEditor::pictureArea() const
{
    const double aspect =
        m_picture.isNull() ? 4.0 / 3.0 : double(m_picture.width()) / m_picture.height();
    // The margin of 4 pixels leaves room for half a handle, 3.5 pixels, when a frame reaches the
    // picture's edge.
    return centredIn(QRectF(rect()).adjusted(4, 4, -4, -4), aspect);
}

// The result is not limited: a point beside the picture gives values below 0 or above 1, and
// mouseMoveEvent() brings the frame back inside.
QPointF MotionFrameEditor::toPicture(QPointF point) const
{
    const QRectF area = pictureArea();
    return QPointF((point.x() - area.left()) / area.width(),
                   (point.y() - area.top()) / area.height());
}

QRectF MotionFrameEditor::toWidget(const QRectF& frame) const
{
    const QRectF area = pictureArea();
    return QRectF(area.left() + frame.left() * area.width(),
                  area.top() + frame.top() * area.height(), frame.width() * area.width(),
                  frame.height() * area.height());
}

void MotionFrameEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QRectF area = pictureArea();
    if (!m_picture.isNull())
        painter.drawImage(area, m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i) {
        const QColor colour = i == 0 ? startColour : endColour;
        const QRectF frame = toWidget(m_frames[i]);
        painter.setPen(QPen(isEnabled() ? colour : colour.darker(150), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        if (m_editable) {
            painter.setBrush(colour);
            for (const QPointF& corner :
                 {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
                painter.drawRect(QRectF(corner - QPointF(handleSize / 2, handleSize / 2),
                                        QSizeF(handleSize, handleSize)));
        }
    }
}

void MotionFrameEditor::mousePressEvent(QMouseEvent* event)
{
    if (!m_editable || event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    // The end frame lies on top, so it is found first.
    for (int i : {1, 0}) {
        const QRectF frame = toWidget(m_frames[i]);
        const QPointF corners[4] = {frame.topLeft(), frame.topRight(), frame.bottomLeft(),
                                    frame.bottomRight()};
        for (int c = 0; c < 4; ++c) {
            if (QLineF(at, corners[c]).length() <= handleSize) {
                m_dragged = i;
                const QRectF unit = m_frames[i];
                // Lists the corners opposite to those in `corners`, index by index, so both orders
                // must change together. Grabbing the top left corner, c = 0, holds the bottom
                // right one still.
                const QPointF unitCorners[4] = {unit.bottomRight(), unit.bottomLeft(),
                                                unit.topRight(), unit.topLeft()};
                m_anchor = unitCorners[c];
                return;
            }
        }
    }
    // Insides are tried only after the corners of both frames, so a start handle covered by the
    // end frame can still be caught.
    for (int i : {1, 0}) {
        if (toWidget(m_frames[i]).contains(at)) {
            m_dragged = i;
            // An empty anchor marks a move instead of a resize. The grip is the pointer's distance
            // from the frame's top left corner, so the frame does not jump to the pointer.
            m_anchor.reset();
            m_grip = toPicture(at) - m_frames[i].topLeft();
            setCursor(Qt::ClosedHandCursor);
            return;
        }
    }
}

void MotionFrameEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged < 0)
        return;
    const QPointF at = toPicture(event->position());
    QRectF& frame = m_frames[m_dragged];
    if (!m_anchor) {
        QRectF moved = frame;
        moved.moveTopLeft(at - m_grip);
        // The size stays and only the position is limited: a frame 0.6 wide can have its left edge
        // from 0 to 0.4.
        moved.moveLeft(std::clamp(moved.left(), 0.0, 1.0 - moved.width()));
        moved.moveTop(std::clamp(moved.top(), 0.0, 1.0 - moved.height()));
        frame = moved;
    } else {
        // The corner held still stays; the frame grows towards the pointer,
        // in the place's proportions, as far as the picture reaches.
        const QPointF anchor = *m_anchor;
        const double k = unitAspect();
        // The side follows the pointer, not the corner grabbed, so dragging past the anchor flips
        // the frame over.
        const bool right = at.x() >= anchor.x();
        const bool down = at.y() >= anchor.y();
        // Room is measured as a width; multiplying by k turns a height into the width that goes
        // with it. With k = 4/3, the anchor at (0.2, 0.1) and the pointer to the lower right, 0.8
        // and 1.2 are available, so the width ends at 0.8 and the height at 0.6.
        const double room = std::min(right ? 1.0 - anchor.x() : anchor.x(),
                                     (down ? 1.0 - anchor.y() : anchor.y()) * k);
        const double smallest = centredFrame(smallestShare).width();
        const double wanted =
            std::max(std::abs(at.x() - anchor.x()), std::abs(at.y() - anchor.y()) * k);
        // std::clamp() needs a lower bound no greater than the upper. Close to the edge the room
        // can be less than the smallest width, and then the room decides.
        const double width = std::clamp(wanted, std::min(smallest, room), room);
        const double height = width / k;
        frame = QRectF(right ? anchor.x() : anchor.x() - width,
                       down ? anchor.y() : anchor.y() - height, width, height);
    }
    update();
    emit framesChanged(m_frames[0], m_frames[1]);
}

void MotionFrameEditor::mouseReleaseEvent(QMouseEvent*)
{
    if (m_dragged >= 0)
        setCursor(Qt::OpenHandCursor);
    m_dragged = -1;
}

MotionPreview::MotionPreview(QWidget* parent) : QWidget(parent)
{
    // About 30 pictures a second: smooth enough for a preview this small.
    m_clock.setInterval(33);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        // Four seconds of motion, then the end held for a moment.
        constexpr qint64 motionMs = 4000;
        constexpr qint64 holdMs = 700;
        // The share comes from the clock, not from counted ticks, so late ticks do not slow the
        // motion. One round lasts 4700 ms: after 2000 ms the share is 0.5, from 4000 ms it stays
        // at 1, and at 4700 ms it starts again.
        const qint64 elapsed =
            (QDateTime::currentMSecsSinceEpoch() - m_startedAt) % (motionMs + holdMs);
        m_share = std::min(1.0, double(elapsed) / motionMs);
        update();
    });
}

void MotionPreview::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void MotionPreview::setPlaceAspect(double aspect)
{
    if (aspect > 0 && std::isfinite(aspect))
        m_placeAspect = aspect;
    update();
}

void MotionPreview::setMotion(const SlideMotion& motion)
{
    m_motion = motion;
    update();
}

void MotionPreview::play()
{
    // Starts from the beginning even after stop(), which leaves the last moment on view.
    m_startedAt = QDateTime::currentMSecsSinceEpoch();
    m_share = 0;
    m_clock.start();
}

void MotionPreview::stop()
{
    m_clock.stop();
}

void MotionPreview::showMoment(double share)
{
    // The clock has to stop first, or its next tick would replace the share. repaint() draws
    // before this call returns, where update() would only schedule it.
    m_clock.stop();
    m_share = std::clamp(share, 0.0, 1.0);
    repaint();
}

void MotionPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull())
        return;
    const QRectF place = centredIn(QRectF(rect()), m_placeAspect);
    const QRectF frame = m_motion.frameAt(m_share);
    // Shares become picture pixels: x = 0.25 in a picture 800 wide is 200. The place has its own
    // aspect, so a source part of the same proportions is scaled without distortion.
    const QRectF source(frame.x() * m_picture.width(), frame.y() * m_picture.height(),
                        frame.width() * m_picture.width(), frame.height() * m_picture.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, m_picture, source);
}
