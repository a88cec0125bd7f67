/*
 * Recognises a drag between thumbnails by filtering their mouse events. watch() stores an index on
 * each thumbnail, a left press remembers that index and its position, and the release decides
 * whether dropped is called.
 */
#include "strip_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

StripDragWatcher::StripDragWatcher(QWidget* strip, std::function<int(QPoint)> thumbnailAt,
                                   std::function<void(int, int)> dropped, QObject* parent)
    : QObject(parent), m_strip(strip), m_thumbnailAt(std::move(thumbnailAt)),
      m_dropped(std::move(dropped))
{}

void StripDragWatcher::watch(QWidget* thumbnail, int index)
{
    thumbnail->setProperty("stripIndex", index);
    thumbnail->installEventFilter(this);
}

bool StripDragWatcher::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Index 0 stands for no press, so thumbnails need indexes from 1.
            m_pressedIndex = widget->property("stripIndex").toInt();
            // Both points are mapped to the strip, which makes press and release comparable.
            m_pressedAt = widget->mapTo(m_strip, mouse->position().toPoint());
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int from = m_pressedIndex;
        // Cleared before the checks, so a release that fails them leaves no press behind.
        m_pressedIndex = 0;
        if (from == 0 || mouse->button() != Qt::LeftButton)
            break;
        const QPoint at = widget->mapTo(m_strip, mouse->position().toPoint());
        // With a drag distance of 10, a move of 6 right and 3 down makes 9 and is no drag.
        if ((at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            break;
        const int to = m_thumbnailAt(at);
        if (to != 0 && to != from) {
            m_dropped(from, to);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}
