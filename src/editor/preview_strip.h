#pragma once

#include <QPixmap>
#include <QWidget>

// The preview strip's box: black under its background picture, which is
// drawn once at the strip's size and kept until the size changes.
class StripBox : public QWidget
{
public:
    explicit StripBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_background;
};

// The places of the thumbnails Image2(1) … Image2(14) and the close icon
// Image3 inside the strip, in pixels (the design gives twips).
QRect thumbnailPlace(int index);
QRect closeIconPlace();
