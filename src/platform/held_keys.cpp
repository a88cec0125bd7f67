#include "held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Posted at a repeat below the paint requests' low priority, so it comes
// behind the paint that the repeat's command asks for: once it arrives, the
// window has painted.
const QEvent::Type paintedEvent = QEvent::Type(QEvent::registerEventType());
constexpr int afterPaint = int(Qt::LowEventPriority) - 1;
} // namespace

HeldKeys::HeldKeys(QWidget* window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat())
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    if (key->timestamp() == m_passed)
        return false;
    if (m_busy) {
        // Taken as the widget's own key, so no shortcut fires for it either.
        event->accept();
        return true;
    }
    m_busy = true;
    m_passed = key->timestamp();
    QCoreApplication::postEvent(this, new QEvent(paintedEvent), afterPaint);
    return false;
}

void HeldKeys::customEvent(QEvent* event)
{
    if (event->type() == paintedEvent)
        m_busy = false;
}
