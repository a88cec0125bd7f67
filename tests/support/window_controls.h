#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// A window's control by its object name, as a test reaches it. Only the
// window's own objects are searched: a window parented to it (the slide
// dialog on the editor) has controls of the same names, which belong to
// that window. Menus are popups of their own but part of the window, and so
// is a widget that a view of the window embeds in its scene (the editor's
// page).
namespace window_controls {

inline bool ownsWindow(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget);
}

template <typename T> T* find(const QObject* parent, const QString& name);

// The widgets embedded in a graphics view's scene.
inline QList<QObject*> embedded(const QObject* object)
{
    QList<QObject*> widgets;
    const auto* view = qobject_cast<const QGraphicsView*>(object);
    if (!view || !view->scene())
        return widgets;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item); proxy && proxy->widget())
            widgets.append(proxy->widget());
    }
    return widgets;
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
    for (QObject* widget : embedded(parent)) {
        if (auto* found = qobject_cast<T*>(widget); found && widget->objectName() == name)
            return found;
        if (T* found = find<T>(widget, name))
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

// The page number typed again into the editor's page box, as a user makes
// it draw the page that it already shows.
inline void retypePage(const QObject& editor)
{
    auto* box = control<QLineEdit>(editor, QStringLiteral("Text1"));
    const QString page = box->text();
    box->clear();
    box->setText(page);
}
