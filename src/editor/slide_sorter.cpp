#include "slide_sorter.h"
#include "page_look.h"

#include "document/document.h"
#include "document/slide_notes.h"
#include "platform/picture_loader.h"
#include "render/frame_painter.h"
#include "render/picture_source.h"
#include "render/slide_look.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

const QString SlideListModel::mimeType = QStringLiteral("application/x-kormel-slide-slots");

namespace {
const QSize defaultThumbnailSize(160, 120);
const QSize largestThumbnailSize(512, 512);
// About 800 thumbnails of 160 × 120: far more than a screen holds, so
// scrolling back finds the recent ones still there.
constexpr qint64 thumbnailMemoryKb = 64 * 1024;
constexpr int cellPadding = 10;
constexpr int captionLines = 2;

// A caption of several lines reads as one in the grid.
QString oneLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.simplified();
}

qint64 memoryKb(const QPixmap& pixmap)
{
    return std::max<qint64>(1, qint64(pixmap.width()) * pixmap.height() * 4 / 1024);
}

// Each item fills its grid cell, so there is no gap between items where a
// drop would find none; the cell's edge is drawn a little inside it.
class GridCellDelegate : public QStyledItemDelegate
{
public:
    explicit GridCellDelegate(QListView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize grid = m_view->gridSize();
        return grid.isValid() ? grid : QStyledItemDelegate::sizeHint(option, index);
    }

    // A chosen slide is marked by its whole cell rather than by its caption
    // alone, and its picture keeps its colours (the style would tint it).
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem inside(option);
        inside.rect.adjust(4, 8, -4, -4);
        if (option.state.testFlag(QStyle::State_Selected)) {
            QColor mark = option.palette.color(QPalette::Highlight);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(mark, 2));
            mark.setAlphaF(0.25f);
            painter->setBrush(mark);
            painter->drawRoundedRect(QRectF(option.rect).adjusted(3, 3, -3, -3), 5, 5);
            painter->restore();
            inside.state.setFlag(QStyle::State_Selected, false);
        }
        QStyledItemDelegate::paint(painter, inside, index);
    }

private:
    QListView* m_view;
};
} // namespace

// --- SlideListModel ------------------------------------------------------

SlideListModel::SlideListModel(const Document& document, QObject* parent)
    : QAbstractListModel(parent), m_document(document), m_count(document.occupiedCount()),
      m_boxSize(defaultThumbnailSize)
{
    m_thumbnails.setMaxCost(thumbnailMemoryKb);
    m_slides.setMaxCost(thumbnailMemoryKb);
}

int SlideListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QModelIndex SlideListModel::indexOfSlot(int slot) const
{
    return slot >= 1 && slot <= m_count ? index(slot - 1) : QModelIndex();
}

// The document may already have changed when the view asks, before the
// change is signalled: a row whose slot is empty now shows nothing.
const DiaRecord* SlideListModel::slideAt(int slot) const
{
    if (slot < 1 || slot > m_count)
        return nullptr;
    const DiaRecord* dia = m_document.Dias(slot);
    return dia && dia->isOccupied() ? dia : nullptr;
}

QVariant SlideListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_count)
        return {};
    const int slot = slotOf(index);
    switch (role) {
    case Qt::DisplayRole:
        return text(slot);
    case Qt::DecorationRole:
        return decoration(slot);
    case Qt::ToolTipRole:
        if (const DiaRecord* dia = slideAt(slot))
            return toolTip(*dia);
        return {};
    default:
        return {};
    }
}

// The picture's path, and the notes below it as they were typed. Both are
// escaped: a path or a note that looks like markup is shown as written.
QString SlideListModel::toolTip(const DiaRecord& dia) const
{
    const QString notes = notesOf(dia);
    if (notes.isEmpty())
        return dia.PicturePath;
    return QStringLiteral("<p>%1</p><p><b>%2</b></p><p style=\"white-space:pre-wrap\">%3</p>")
        .arg(dia.PicturePath.toHtmlEscaped(), tr("Notizen").toHtmlEscaped(), notes.toHtmlEscaped());
}

QString SlideListModel::text(int slot) const
{
    const QString number = QString::number(slot);
    const DiaTextRecord* caption = m_document.DiaTexts(slot);
    const QString line = caption ? oneLine(caption->Text) : QString();
    return line.isEmpty() ? number : QStringLiteral("%1: %2").arg(number, line);
}

QVariant SlideListModel::decoration(int slot) const
{
    const DiaRecord* dia = slideAt(slot);
    if (!dia)
        return placeholder(false);
    if (const QPixmap* composed = m_slides.object(slot))
        return *composed;
    const QString& path = dia->PicturePath;
    if (!m_thumbnails.contains(path) && !m_unreadable.contains(path))
        requestThumbnail(slot, path);
    if (const QImage* picture = m_thumbnails.object(path)) {
        const DiaTextRecord* caption = m_document.DiaTexts(slot);
        auto* thumbnail = new QPixmap(framed(*dia, caption ? *caption : DiaTextRecord(), *picture));
        const QPixmap shown = *thumbnail;
        m_slides.insert(slot, thumbnail, memoryKb(*thumbnail));
        return shown;
    }
    return placeholder(m_unreadable.contains(path));
}

void SlideListModel::requestThumbnail(int slot, const QString& path) const
{
    const auto waiting = m_pending.find(path);
    if (waiting != m_pending.end()) {
        waiting->insert(slot);
        return;
    }
    m_pending.insert(path, {slot});
    if (!m_request)
        return;
    const ThumbnailRequest request = m_request;
    // A provider that has the picture at hand answers inside the call; the
    // row being painted then needs no second paint.
    const QScopedValueRollback<std::optional<QString>> askedNow(m_pathAskedNow, path);
    request(slot, path, thumbnailDeviceSize());
}

void SlideListModel::setThumbnail(int slot, const QString& path, const QImage& image)
{
    const auto waiting = m_pending.find(path);
    if (waiting == m_pending.end())
        return;
    QSet<int> asked = waiting.value();
    asked.insert(slot);
    m_pending.erase(waiting);

    QList<int> showing;
    for (int s : std::as_const(asked)) {
        const DiaRecord* dia = slideAt(s);
        if (dia && dia->PicturePath == path)
            showing << s;
    }
    if (showing.isEmpty())
        return;

    if (image.isNull())
        m_unreadable.insert(path);
    else
        m_thumbnails.insert(path, new QImage(image),
                            std::max<qint64>(1, image.sizeInBytes() / 1024));
    for (int s : std::as_const(showing))
        m_slides.remove(s);
    if (m_pathAskedNow && *m_pathAskedNow == path)
        return;
    for (int s : std::as_const(showing)) {
        const QModelIndex changed = index(s - 1);
        emit dataChanged(changed, changed, {Qt::DecorationRole});
    }
}

// The slide as the player shows it (background, picture, caption), its
// screen fitted into the thumbnail box on a clear ground; every thumbnail has
// the box's size, so captions line up. The picture was decoded to fit the
// box, so it is never smaller than its place in the thumbnail.
QPixmap SlideListModel::framed(const DiaRecord& dia, const DiaTextRecord& caption,
                               const QImage& picture) const
{
    const QSize box = thumbnailDeviceSize();
    QImage canvas(box, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const QSize fitted = m_screen.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QRect place(
        QPoint((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted);
    // Composed on the show's screen and painted by the frame painter, like
    // every other output of a slide.
    SteppedSlides slide(m_screen, m_captionDpi);
    // A slide of several pictures shows its first picture in its cell; the
    // others are not decoded for a thumbnail.
    slide.step(composeSlideLook(startingSlideLook(m_screen), dia, caption), picture, {}, {picture});
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintFrame(painter, slide, TimelinePosition::still(1), QRectF(place));
    // A faint edge, so a white slide does not melt into the window.
    painter.setPen(QColor(0, 0, 0, 70));
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(std::move(canvas));
    pixmap.setDevicePixelRatio(m_pixelRatio);
    return pixmap;
}

void SlideListModel::setShowScreen(QSize screen, int captionDpi)
{
    if (screen.isEmpty() || (screen == m_screen && captionDpi == m_captionDpi))
        return;
    m_screen = screen;
    m_captionDpi = captionDpi;
    m_slides.clear();
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1), {Qt::DecorationRole});
}

const QPixmap& SlideListModel::placeholder(bool unreadable) const
{
    QPixmap& kept = unreadable ? m_unreadablePlaceholder : m_placeholder;
    const QSize box = thumbnailDeviceSize();
    if (kept.size() == box)
        return kept;
    QImage canvas(box, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = 6 * m_pixelRatio;
    const QRectF frame = QRectF(canvas.rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(QColor(128, 128, 128, 170), m_pixelRatio));
    painter.setBrush(QColor(128, 128, 128, 45));
    painter.drawRoundedRect(frame, 4 * m_pixelRatio, 4 * m_pixelRatio);
    if (unreadable) {
        painter.drawLine(frame.topLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomLeft());
    }
    painter.end();
    kept = QPixmap::fromImage(std::move(canvas));
    kept.setDevicePixelRatio(m_pixelRatio);
    return kept;
}

void SlideListModel::setThumbnailRequest(ThumbnailRequest request)
{
    m_request = std::move(request);
    // Requests made of the old provider are not answered by the new one.
    m_pending.clear();
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1), {Qt::DecorationRole});
}

void SlideListModel::setThumbnailSize(QSize logicalSize, qreal devicePixelRatio)
{
    const QSize box = logicalSize.expandedTo(QSize(16, 16)).boundedTo(largestThumbnailSize);
    const qreal ratio = std::clamp(devicePixelRatio, 1.0, 4.0);
    if (box == m_boxSize && qFuzzyCompare(ratio, m_pixelRatio))
        return;
    m_boxSize = box;
    m_pixelRatio = ratio;
    forgetThumbnails();
    m_placeholder = QPixmap();
    m_unreadablePlaceholder = QPixmap();
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1), {Qt::DecorationRole});
}

QSize SlideListModel::thumbnailDeviceSize() const
{
    return QSize(qRound(m_boxSize.width() * m_pixelRatio),
                 qRound(m_boxSize.height() * m_pixelRatio));
}

bool SlideListModel::hasThumbnail(int slot) const
{
    const DiaRecord* dia = slideAt(slot);
    return dia && m_thumbnails.contains(dia->PicturePath);
}

void SlideListModel::slidesChanged(int first, int last)
{
    ++m_generation;
    // A slide edited to a repaired picture gets another try, and every slide
    // is composed again from the picture kept for it (slides may have moved).
    m_unreadable.clear();
    m_slides.clear();
    const int count = m_document.occupiedCount();
    if (count > m_count) {
        beginInsertRows(QModelIndex(), m_count, count - 1);
        m_count = count;
        endInsertRows();
    } else if (count < m_count) {
        beginRemoveRows(QModelIndex(), count, m_count - 1);
        m_count = count;
        endRemoveRows();
    }
    const int from = std::max(first, 1);
    const int to = std::min(last, m_count);
    if (from <= to)
        emit dataChanged(index(from - 1), index(to - 1));
}

void SlideListModel::showReplaced()
{
    beginResetModel();
    ++m_generation;
    m_count = m_document.occupiedCount();
    forgetThumbnails();
    endResetModel();
}

void SlideListModel::forgetThumbnails()
{
    m_thumbnails.clear();
    m_slides.clear();
    m_unreadable.clear();
    m_pending.clear();
}

Qt::ItemFlags SlideListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions SlideListModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions SlideListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList SlideListModel::mimeTypes() const
{
    return {mimeType};
}

QMimeData* SlideListModel::mimeData(const QModelIndexList& indexes) const
{
    QList<int> chosen;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.model() == this && index.row() < m_count)
            chosen << slotOf(index);
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (chosen.isEmpty())
        return nullptr;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint64(QCoreApplication::applicationPid()) << quint64(quintptr(this)) << m_generation
        << chosen;
    auto* data = new QMimeData;
    data->setData(mimeType, bytes);
    return data;
}

// Slot numbers mean something only to the model that wrote them, and only
// while the show is as it was when the drag began: a drop from another
// program, another window or an older state of the show is refused.
std::optional<QList<int>> SlideListModel::chosenIn(const QMimeData* data) const
{
    if (!data || !data->hasFormat(mimeType))
        return std::nullopt;
    const QByteArray bytes = data->data(mimeType);
    QDataStream in(bytes);
    quint64 process = 0;
    quint64 model = 0;
    quint64 generation = 0;
    in >> process >> model >> generation;
    if (in.status() != QDataStream::Ok || process != quint64(QCoreApplication::applicationPid()) ||
        model != quint64(quintptr(this)) || generation != m_generation)
        return std::nullopt;
    QList<int> chosen;
    in >> chosen;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    chosen.removeIf([this](int slot) { return slot < 1 || slot > m_count; });
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

bool SlideListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                     const QModelIndex&) const
{
    return action == Qt::MoveAction && chosenIn(data).has_value();
}

bool SlideListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                  const QModelIndex& parent)
{
    if (action != Qt::MoveAction || (parent.isValid() && parent.model() != this))
        return false;
    const std::optional<QList<int>> chosen = chosenIn(data);
    if (!chosen)
        return false;
    int before = m_count + 1;
    if (parent.isValid())
        before = slotOf(parent);
    else if (row >= 0 && row < m_count)
        before = row + 1;
    // A block dropped at its own place, or right behind itself, stays.
    const bool block = chosen->back() - chosen->front() + 1 == chosen->size();
    if (block && before >= chosen->front() && before <= chosen->back() + 1)
        return false;
    emit moveRequested(*chosen, before);
    return true;
}

// --- ThumbnailDecoder ----------------------------------------------------

ThumbnailDecoder::ThumbnailDecoder(const Document& document, ShowFolder showFolder, QObject* parent)
    : QObject(parent), m_document(document), m_showFolder(std::move(showFolder))
{}

ThumbnailDecoder::~ThumbnailDecoder()
{
    m_pool.clear();
    m_pool.waitForDone();
}

void ThumbnailDecoder::request(int slot, const QString& path, QSize size)
{
    // What the worker needs of the document is copied here, on the
    // document's thread.
    const DiaRecord* dia = m_document.Dias(slot);
    const QString name = dia && dia->PicturePath == path ? dia->PictureName : QString();
    const QString folder = m_showFolder ? m_showFolder() : QString();
    // Rows scrolled into view last are the ones on screen: they go first.
    m_priority = m_priority < std::numeric_limits<int>::max() ? m_priority + 1 : 0;
    m_pool.start(
        [this, slot, path, size, name, folder] {
            QImage image = decode(path, size);
            if (image.isNull() && !folder.isEmpty()) {
                DiaRecord stored;
                stored.PicturePath = path;
                stored.PictureName = name;
                const QString besideShow = PictureSource::besideShow(stored, folder);
                if (!besideShow.isEmpty())
                    image = decode(besideShow, size);
            }
            QMetaObject::invokeMethod(
                this, [this, slot, path, image] { emit decoded(slot, path, image); },
                Qt::QueuedConnection);
        },
        m_priority);
}

QImage ThumbnailDecoder::decode(const QString& path, QSize box)
{
    const std::optional<QSize> natural = PictureLoader::size(path);
    if (!natural || natural->isEmpty() || box.isEmpty())
        return {};
    QSize fitted = *natural;
    if (fitted.width() > box.width() || fitted.height() > box.height())
        fitted = fitted.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const std::optional<LoadedPicture> loaded = PictureLoader::load(path, fitted);
    return loaded ? loaded->image : QImage();
}

// --- SlideSorterView -----------------------------------------------------

SlideSorterView::SlideSorterView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    // The items stand in the show's order; a drop asks for a move instead
    // of leaving an item where it fell.
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::InternalMove);
    viewport()->setAcceptDrops(true);
    setDefaultDropAction(Qt::MoveAction);
    // The view's own indicator marks above and below; ours marks between
    // neighbours in a line.
    setDropIndicatorShown(false);
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    // Always there, so a width where the bar would come and go cannot make
    // the grid flicker between two column counts.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setItemDelegate(new GridCellDelegate(this));
}

void SlideSorterView::fitGrid()
{
    const auto* slides = qobject_cast<const SlideListModel*>(model());
    const QSize box = slides ? slides->thumbnailSize() : defaultThumbnailSize;
    setIconSize(box);
    const int height = box.height() + captionLines * fontMetrics().lineSpacing() + 2 * cellPadding;
    const int narrowest = box.width() + 2 * cellPadding;
    // The layout wraps before an item that would reach the last pixel, so
    // the columns share one pixel less than the viewport's width.
    const int available = std::max(viewport()->width() - 1, narrowest);
    const int columns = std::max(1, available / narrowest);
    const QSize grid(available / columns, height);
    if (grid != gridSize())
        setGridSize(grid);
}

void SlideSorterView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    fitGrid();
}

void SlideSorterView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        if (selectionModel() && selectionModel()->hasSelection())
            emit removePressed();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier && currentIndex().isValid()) {
        emit openRequested(currentIndex());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

std::optional<SlideSorterView::DropMark> SlideSorterView::dropMarkAt(QPoint position) const
{
    const int count = model() ? model()->rowCount(rootIndex()) : 0;
    if (count == 0)
        return std::nullopt;
    // Right of a line's last item there is no item; looking leftwards finds
    // it. Below the last item nothing is found: the drop goes to the end.
    const int step = std::max(1, gridSize().width() / 4);
    QModelIndex index;
    for (QPoint probe = position; !index.isValid() && probe.x() >= 0; probe.rx() -= step)
        index = indexAt(probe);
    if (!index.isValid())
        return DropMark{count - 1, true};
    const QRect rect = visualRect(index);
    return DropMark{index.row(), position.x() > rect.center().x()};
}

int SlideSorterView::dropSlotAt(QPoint position) const
{
    const std::optional<DropMark> mark = dropMarkAt(position);
    return mark ? mark->row + (mark->afterIt ? 2 : 1) : 1;
}

void SlideSorterView::setDropMark(std::optional<DropMark> mark)
{
    const bool same =
        mark.has_value() == m_dropMark.has_value() &&
        (!mark || (mark->row == m_dropMark->row && mark->afterIt == m_dropMark->afterIt));
    if (same)
        return;
    m_dropMark = mark;
    viewport()->update();
}

void SlideSorterView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!m_dropMark || !model())
        return;
    const QRect rect = visualRect(model()->index(m_dropMark->row, 0, rootIndex()));
    if (!rect.isValid())
        return;
    const int x = m_dropMark->afterIt ? rect.right() : rect.left();
    QPainter painter(viewport());
    painter.fillRect(QRect(x - 1, rect.top() + 4, 3, rect.height() - 8),
                     palette().color(QPalette::Highlight));
}

// The drag carries the chosen slots; its picture is the thumbnail under the
// pointer, with the number of slides dragged when there are several.
void SlideSorterView::startDrag(Qt::DropActions)
{
    const QModelIndexList chosen = selectedIndexes();
    if (chosen.isEmpty() || !model())
        return;
    QMimeData* data = model()->mimeData(chosen);
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QModelIndex lead = chosen.contains(currentIndex()) ? currentIndex() : chosen.front();
    QPixmap picture = lead.data(Qt::DecorationRole).value<QPixmap>();
    if (!picture.isNull()) {
        const QSizeF size = picture.deviceIndependentSize();
        if (chosen.size() > 1) {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF badge(size.width() - 34, 4, 30, 22);
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().color(QPalette::Highlight));
            painter.drawRoundedRect(badge, 11, 11);
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(badge, Qt::AlignCenter, QString::number(chosen.size()));
        }
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(int(size.width() / 2), int(size.height() / 2)));
    }
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

void SlideSorterView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!model() ||
        !model()->canDropMimeData(event->mimeData(), Qt::MoveAction, -1, -1, rootIndex())) {
        event->ignore();
        return;
    }
    setState(QAbstractItemView::DraggingState);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    setDropMark(dropMarkAt(event->position().toPoint()));
}

void SlideSorterView::dragMoveEvent(QDragMoveEvent* event)
{
    // The item view's own handling scrolls near the edges; acceptance and
    // the mark are ours.
    QAbstractItemView::dragMoveEvent(event);
    if (!model() ||
        !model()->canDropMimeData(event->mimeData(), Qt::MoveAction, -1, -1, rootIndex())) {
        event->ignore();
        setDropMark(std::nullopt);
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    setDropMark(dropMarkAt(event->position().toPoint()));
}

void SlideSorterView::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDropMark(std::nullopt);
    QAbstractItemView::dragLeaveEvent(event);
}

void SlideSorterView::dropEvent(QDropEvent* event)
{
    const int before = dropSlotAt(event->position().toPoint());
    setDropMark(std::nullopt);
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    if (model() &&
        model()->dropMimeData(event->mimeData(), Qt::MoveAction, before - 1, 0, rootIndex())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// --- SlideSorter ---------------------------------------------------------

SlideSorter::SlideSorter(const Document& document, ThumbnailDecoder::ShowFolder showFolder,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document)
{
    setObjectName(QStringLiteral("SlideSorter"));
    setWindowTitle(tr("Übersicht"));

    // Made in this order so that the decoder, which the model calls, is the
    // first to go and waits for its workers before the model and view go.
    m_decoder = new ThumbnailDecoder(document, std::move(showFolder), this);
    m_model = new SlideListModel(document, this);
    m_model->setThumbnailRequest([decoder = m_decoder](int slot, const QString& path, QSize size) {
        decoder->request(slot, path, size);
    });
    connect(m_decoder, &ThumbnailDecoder::decoded, m_model, &SlideListModel::setThumbnail);

    m_view = new SlideSorterView(this);
    m_view->setObjectName(QStringLiteral("slideList"));
    m_view->setAccessibleName(tr("Dias"));
    // The arrow keys walk the thumbnails; Esc closes the window.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    m_view->setModel(m_model);
    m_view->fitGrid();
    setFocusProxy(m_view);

    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("showLength"));
    m_total->setContentsMargins(8, 4, 8, 4);

    m_merge = new QPushButton(tr("Zu einem Dia zusammenfassen"), this);
    m_merge->setObjectName(QStringLiteral("mergeSlides"));
    m_split = new QPushButton(tr("Dia aufteilen"), this);
    m_split->setObjectName(QStringLiteral("splitSlide"));
    connect(m_merge, &QPushButton::clicked, this, &SlideSorter::mergeAsked);
    connect(m_split, &QPushButton::clicked, this, &SlideSorter::splitAsked);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 8, 4);
    bottom->addWidget(m_total, 1);
    bottom->addWidget(m_merge);
    bottom->addWidget(m_split);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addLayout(bottom);
    const auto total = [this, &document] { showTotal(document); };
    connect(m_model, &QAbstractItemModel::modelReset, this, total);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, total);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, total);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, total);
    connect(m_model, &QAbstractItemModel::dataChanged, this, total);
    showTotal(document);

    connect(m_model, &SlideListModel::moveRequested, this, &SlideSorter::moveAsked);
    connect(m_view, &SlideSorterView::removePressed, this, &SlideSorter::removeAsked);
    const auto open = [this](const QModelIndex& index) {
        if (index.isValid())
            emit pageRequested(SlideListModel::slotOf(index));
    };
    connect(m_view, &QAbstractItemView::doubleClicked, this, open);
    connect(m_view, &SlideSorterView::openRequested, this, open);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SlideSorter::enableCommands);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &SlideSorter::enableCommands);
    connect(m_model, &QAbstractItemModel::modelReset, this, &SlideSorter::enableCommands);
    enableCommands();

    resize(900, 640);
}

QList<int> SlideSorter::selectedSlots() const
{
    QList<int> chosen;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes())
        chosen << SlideListModel::slotOf(index);
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

void SlideSorter::selectSlots(const QList<int>& chosen)
{
    QItemSelection selection;
    QModelIndex first;
    for (int slot : chosen) {
        const QModelIndex index = m_model->indexOfSlot(slot);
        if (!index.isValid())
            continue;
        selection.merge(QItemSelection(index, index), QItemSelectionModel::Select);
        if (!first.isValid())
            first = index;
    }
    m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (first.isValid()) {
        m_view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        m_view->scrollTo(first);
    }
}

void SlideSorter::setCurrentSlot(int slot)
{
    const QModelIndex index = m_model->indexOfSlot(slot);
    if (!index.isValid())
        return;
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_view->scrollTo(index);
}

void SlideSorter::showTotal(const Document& document)
{
    m_total->setText(tr("Dias: %1 · Dia-Show: %2 min")
                         .arg(document.occupiedCount())
                         .arg(lengthText(showLength(document))));
}

// The moved slides stay chosen at the places they move to. Rows are chosen
// by number, so this holds whether the move is made now or a moment later.
void SlideSorter::moveAsked(const QList<int>& chosen, int before)
{
    emit moveRequested(chosen, before);
    const int count = m_model->rowCount();
    const auto ahead = int(
        std::count_if(chosen.begin(), chosen.end(), [before](int slot) { return slot < before; }));
    const int first = std::min(before - ahead, count - int(chosen.size()) + 1);
    QList<int> moved;
    for (int i = 0; i < chosen.size(); ++i)
        moved << first + i;
    selectSlots(moved);
}

// After a removal the slide that followed the removed ones is chosen, so
// Entf can be pressed again.
void SlideSorter::removeAsked()
{
    const QList<int> chosen = selectedSlots();
    if (chosen.isEmpty())
        return;
    emit removeRequested(chosen);
    const int count = m_model->rowCount();
    if (count == 0) {
        m_view->clearSelection();
        return;
    }
    selectSlots({std::min(chosen.front(), count)});
}

void SlideSorter::enableCommands()
{
    const QList<int> chosen = selectedSlots();
    m_merge->setEnabled(chosen.size() >= 2);
    const DiaRecord* dia = chosen.size() == 1 ? m_document.Dias(chosen.front()) : nullptr;
    m_split->setEnabled(dia && !dia->ExtraPictures.isEmpty());
}

// The slide the pictures now share stays chosen.
void SlideSorter::mergeAsked()
{
    const QList<int> chosen = selectedSlots();
    if (chosen.size() < 2)
        return;
    emit mergeRequested(chosen);
    selectSlots({chosen.front()});
}

void SlideSorter::splitAsked()
{
    const QList<int> chosen = selectedSlots();
    if (chosen.size() != 1)
        return;
    emit splitRequested(chosen.front());
    enableCommands();
}

void SlideSorter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    matchPixelRatio();
    // The list is laid out once it is shown: then it can scroll to the
    // slide on view.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = m_view->currentIndex();
        if (current.isValid())
            m_view->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
}

void SlideSorter::matchPixelRatio()
{
    m_model->setThumbnailSize(m_model->thumbnailSize(), devicePixelRatioF());
    m_view->fitGrid();
}
