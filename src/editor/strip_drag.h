#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

// Watches the preview strip's thumbnails for a drag: a press on one, moved
// further than the toolkit's drag distance, released over another. The
// thumbnail pressed keeps the mouse while the button is held, so its own
// click does not fire on a release elsewhere.
class StripDragWatcher : public QObject
{
public:
    // `thumbnailAt` names the thumbnail under a point of the strip (0: none);
    // `dropped` gets the thumbnail dragged and the one it was dropped on.
    StripDragWatcher(QWidget* strip, std::function<int(QPoint)> thumbnailAt,
                     std::function<void(int from, int to)> dropped, QObject* parent = nullptr);

    // Starts watching the thumbnail `index`.
    void watch(QWidget* thumbnail, int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_strip;
    std::function<int(QPoint)> m_thumbnailAt;
    std::function<void(int, int)> m_dropped;
    int m_pressedIndex = 0;
    QPoint m_pressedAt;
};
