#pragma once

#include <QObject>

class QWidget;

// A held key sends repeats faster than a slow command (a page turn that
// decodes a photo, removing a slide from a long show) can follow; left
// alone they pile up and the window goes on working long after the key was
// let go. This lets one repeat into a window at a time: the repeats that
// arrive before what the last one did has been painted are dropped, so the
// window follows the key and stops when it is released. Presses that are no
// repeats always count.
class HeldKeys : public QObject
{
    Q_OBJECT

public:
    // Watches every key of the window's widgets; lives as long as it.
    explicit HeldKeys(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    QWidget* m_window;
    // A repeat was let in and the window has not painted since.
    bool m_busy = false;
    // The repeat let in last: its shortcut check and its press both pass.
    quint64 m_passed = 0;
};
