#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// A picture control that stretches its picture to its own size. It paints
// the image it was given 1:1 when that already has its size (the loaders
// decode at the size shown) and stretches it only otherwise.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // With proportions (a picture's natural size) the picture is painted
    // centred at those proportions instead of stretched to the control.
    void setImage(const QImage& image, QSize proportions = QSize());
    void clear() { setImage(QImage()); }
    const QImage& image() const { return m_image; }
    bool hasPicture() const { return !m_image.isNull(); }

signals:
    // Any mouse button; offset from the control's top-left corner.
    void pressed(QPoint offset, Qt::MouseButton button);
    void released(QPoint offset, Qt::MouseButton button);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintImage(QPainter& painter);

    QImage m_image;
    QSize m_proportions;
};
