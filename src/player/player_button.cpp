/*
 * Paints a fixed-size bevelled push button and keeps its mouse events from reaching the widget
 * behind it. The static face() draws the picture from a label and a pressed flag alone;
 * paintEvent() picks both from the button's state and adds the focus frame. Clicking and toggling
 * stay with QPushButton.
 */
#include "player_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor faceColor(0x5b, 0x3f, 0xc8); // blue-violet
const QColor lightEdge(0x9c, 0x8a, 0xf0);
const QColor darkEdge(0x2c, 0x1c, 0x6e);
} // namespace

PlayerButton::PlayerButton(const QString& label, QWidget* parent, const QString& checkedLabel)
    : QPushButton(parent), m_label(label), m_checkedLabel(checkedLabel)
{
    // The second label is what makes the button a toggle; without one it cannot become checked.
    setCheckable(!checkedLabel.isEmpty());
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(label);
    resize(FaceWidth, FaceHeight);
}

QImage PlayerButton::face(const QString& label, bool down)
{
    QImage image(FaceWidth, FaceHeight, QImage::Format_RGB32);
    image.fill(down ? faceColor.darker(125) : faceColor);
    QPainter painter(&image);
    // A raised bevel, sunk while pressed or on.
    painter.setPen(down ? darkEdge : lightEdge);
    painter.drawLine(0, 0, FaceWidth - 1, 0);
    painter.drawLine(0, 0, 0, FaceHeight - 1);
    painter.setPen(down ? lightEdge : darkEdge);
    // Starting at 1 leaves the corner pixels (0, 24) and (40, 0) to the top and left edges.
    painter.drawLine(1, FaceHeight - 1, FaceWidth - 1, FaceHeight - 1);
    painter.drawLine(FaceWidth - 1, 1, FaceWidth - 1, FaceHeight - 1);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QRect textRect = image.rect();
    if (down)
        textRect.translate(1, 1);
    painter.drawText(textRect, Qt::AlignCenter, label);
    return image;
}

void PlayerButton::paintEvent(QPaintEvent*)
{
    const bool down = isDown() || isChecked();
    const QString& label = isChecked() && !m_checkedLabel.isEmpty() ? m_checkedLabel : m_label;
    QPainter painter(this);
    painter.drawImage(rect(), face(label, down));
    if (hasFocus()) {
        QPen pen(Qt::white, 1, Qt::DotLine);
        painter.setPen(pen);
        // The pen draws one pixel beyond the rectangle's width and height, hence 4 against 3: the
        // frame runs from 3 to 37 across and 3 to 21 down.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void PlayerButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    // The base class ignores presses of other mouse buttons, and an ignored event goes on to the
    // parent.
    event->accept();
}

void PlayerButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    event->accept();
}
