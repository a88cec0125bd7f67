#include "page_frame.h"

#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>

namespace {
// A screen reader hears the page, and the area that shows it, as a
// surface with a picture on it rather than as an empty filler.
QAccessibleInterface* pageAccessible(const QString& key, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const auto* frame = qobject_cast<PageFrame*>(widget->parentWidget());
    if (key == QLatin1String("PageFrame") || (frame && frame->viewport() == widget))
        return new QAccessibleWidget(widget, QAccessible::Canvas);
    return nullptr;
}
} // namespace

PageFrame::PageFrame(QWidget* page, QWidget* parent) : QGraphicsView(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pageAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("pageFrame"));
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(QColor(72, 72, 72));
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing |
                   QPainter::Antialiasing);
    // Files dropped on the page go to the window like anywhere else.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    auto* scene = new QGraphicsScene(this);
    // The page sits in a holder, so that it is a child widget as on any
    // window: the toolkit treats the children of an embedded window apart
    // (a picture far larger than the page would be hidden).
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("pageHolder"));
    page->setParent(holder);
    page->move(0, 0);
    m_page = page;
    m_proxy = scene->addWidget(holder);
    setScene(scene);
    fit();
}

void PageFrame::setPageSize(QSize size)
{
    m_page->setFixedSize(size);
    m_proxy->widget()->setFixedSize(size);
    m_proxy->resize(size);
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    fit();
}

void PageFrame::setWholePage(bool whole)
{
    m_wholePage = whole;
    fit();
}

double PageFrame::pageScale() const
{
    return transform().m11();
}

QPoint PageFrame::viewportPoint(QPointF pagePoint) const
{
    return mapFromScene(m_proxy->mapToScene(m_page->mapTo(m_proxy->widget(), pagePoint)));
}

void PageFrame::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void PageFrame::fit()
{
    const QSizeF page = m_proxy->size();
    const QSizeF room = viewport()->size();
    double scale = 1;
    if (m_wholePage && !page.isEmpty() && !room.isEmpty())
        scale = std::min(room.width() / page.width(), room.height() / page.height());
    setHorizontalScrollBarPolicy(m_wholePage ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(m_wholePage ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setTransform(QTransform::fromScale(scale, scale));
    if (scale != m_reportedScale) {
        m_reportedScale = scale;
        emit pageScaleChanged(scale);
    }
}
