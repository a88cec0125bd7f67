#pragma once

#include <QGraphicsView>
#include <QSize>

class QGraphicsProxyWidget;

// The editor's page as the window shows it: the page widget is as large as
// the show's screen and keeps that screen's pixels, so what is stored and
// every click it receives stay in them. The frame scales it to fit its
// window ("Ganze Seite") or shows it at 100 % with scroll bars
// ("Originalgröße").
class PageFrame : public QGraphicsView
{
    Q_OBJECT

public:
    PageFrame(QWidget* page, QWidget* parent = nullptr);

    void setPageSize(QSize size);
    void setWholePage(bool whole);
    bool wholePage() const { return m_wholePage; }
    // Window pixels per page pixel.
    double pageScale() const;
    // A point of the page in the frame's viewport, and back.
    QPoint viewportPoint(QPointF pagePoint) const;

signals:
    // The page is shown at another scale: pictures are decoded anew for it.
    void pageScaleChanged(double scale);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QGraphicsProxyWidget* m_proxy = nullptr;
    QWidget* m_page = nullptr;
    bool m_wholePage = true;
    double m_reportedScale = 0;
};
