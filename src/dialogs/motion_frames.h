#pragma once

#include "document/slide_motion.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

// The picture with a slide's two frames, start (green) and end (red), as
// rectangles to drag and to resize at their corners. Frames keep the place's
// proportions and stay within the picture. Read-only unless editable.
class MotionFrameEditor : public QWidget
{
    Q_OBJECT

public:
    explicit MotionFrameEditor(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    // The place's proportions (width / height) the frames keep; frames
    // already set are refitted around their centres.
    void setPlaceAspect(double aspect);
    void setFrames(const QRectF& start, const QRectF& end);
    void setEditable(bool editable);

    bool hasPicture() const { return !m_picture.isNull(); }
    QRectF start() const { return m_frames[0]; }
    QRectF end() const { return m_frames[1]; }
    // Where the picture stands in the widget.
    QRectF pictureArea() const;

    // The frame of `share` of the widest, with the place's proportions, centred.
    QRectF centredFrame(double share) const;

signals:
    void framesChanged(const QRectF& start, const QRectF& end);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The frame's width over its height in the picture's 0 … 1 units.
    double unitAspect() const;
    QRectF fitted(const QRectF& frame) const;
    QPointF toPicture(QPointF widgetPoint) const;
    QRectF toWidget(const QRectF& frame) const;

    QImage m_picture;
    double m_placeAspect = 4.0 / 3.0;
    QRectF m_frames[2] = {QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1)};
    bool m_editable = false;
    // The drag under way: which frame, and the corner held still while it
    // is resized (none: it moves).
    int m_dragged = -1;
    std::optional<QPointF> m_anchor;
    QPointF m_grip; // where in the frame the drag took hold
};

// The motion played in a small copy of the slide's place, in a loop.
class MotionPreview : public QWidget
{
    Q_OBJECT

public:
    explicit MotionPreview(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void setPlaceAspect(double aspect);
    void setMotion(const SlideMotion& motion);
    // Plays the motion over and over (a still picture while it stands still).
    void play();
    void stop();
    bool isPlaying() const { return m_clock.isActive(); }
    // Stops and shows the moment `share` (0 … 1) of the motion.
    void showMoment(double share);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    double m_placeAspect = 4.0 / 3.0;
    SlideMotion m_motion;
    double m_share = 0;
    qint64 m_startedAt = 0;
    QTimer m_clock;
};
