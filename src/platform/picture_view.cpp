#include "picture_view.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
// A screen reader hears a picture as a picture, not as an empty area.
QAccessibleInterface* pictureAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("PictureView"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PictureView::setImage(const QImage& image, QSize proportions)
{
    m_image = image;
    m_proportions = proportions;
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_image.isNull())
        paintImage(painter);
    // The keyboard's place is always in sight, on any picture.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void PictureView::paintImage(QPainter& painter)
{
    if (!m_proportions.isEmpty()) {
        QRect shown(QPoint(0, 0), m_proportions.scaled(size(), Qt::KeepAspectRatio));
        shown.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(shown, m_image);
        return;
    }
    // An image decoded at device pixels carries its ratio and paints pixel
    // for pixel when its logical size is the control's.
    if (m_image.deviceIndependentSize().toSize() == size()) {
        painter.drawImage(0, 0, m_image);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_image);
    }
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position().toPoint(), event->button());
    event->accept();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint point = event->position().toPoint();
    const bool inside = rect().contains(point);
    // A handler of released() may close the window that holds this view.
    const QPointer<PictureView> alive(this);
    emit released(point, event->button());
    if (alive && inside)
        emit clicked();
}
