#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// A window's control by its object name, as a test reaches it. Only the
// window's own objects are searched: a window parented to it (the slide
// dialog on the editor) has controls of the same names, which belong to
// that window. Menus are popups of their own but part of the window.
namespace window_controls {

inline bool ownsWindow(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget);
}

template <typename T> T* find(const QObject* parent, const QString& name)
{
    for (QObject* child : parent->children()) {
        if (ownsWindow(child))
            continue;
        if (auto* found = qobject_cast<T*>(child); found && child->objectName() == name)
            return found;
    }
    for (QObject* child : parent->children()) {
        if (ownsWindow(child))
            continue;
        if (T* found = find<T>(child, name))
            return found;
    }
    return nullptr;
}

} // namespace window_controls

// The control `name` of `window`; a control that is not there ends the test
// with its name, so a renamed control cannot pass unnoticed.
template <typename T> T* control(const QObject* window, const QString& name)
{
    T* found = window ? window_controls::find<T>(window, name) : nullptr;
    if (!found) {
        std::fprintf(stderr, "FAIL! no control \"%s\" of type %s in %s\n",
                     name.toUtf8().constData(), T::staticMetaObject.className(),
                     window ? window->objectName().toUtf8().constData() : "(no window)");
        std::abort();
    }
    return found;
}

template <typename T> T* control(const QObject& window, const QString& name)
{
    return control<T>(&window, name);
}

// A button clicked and an action triggered as the user does it.
inline void click(const QObject& window, const QString& name)
{
    control<QAbstractButton>(window, name)->click();
}
inline void click(const QObject* window, const QString& name)
{
    control<QAbstractButton>(window, name)->click();
}
inline void trigger(const QObject& window, const QString& name)
{
    control<QAction>(window, name)->trigger();
}
inline void trigger(const QObject* window, const QString& name)
{
    control<QAction>(window, name)->trigger();
}
