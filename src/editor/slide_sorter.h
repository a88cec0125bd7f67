#pragma once

#include "document/document.h"

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QSet>
#include <QThreadPool>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The slides of a show as a list, one row per slide from slot 1 up to the
// first empty slot: the number and caption as text, the picture's thumbnail
// as decoration. The model only reads the document; moves that a drag and
// drop asks for are signalled, and whoever changes the document tells the
// model through slidesChanged() and showReplaced().
//
// Thumbnails are asked for only when a row is painted, once per picture
// path however many slides show it, and kept, bounded by memory, until the
// show is replaced. Until one arrives the row shows a placeholder.
class SlideListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Asks for the picture stored as `path` in `slot`, decoded to fit `size`
    // in device pixels. The answer comes through setThumbnail(), at once or
    // later; a null image there means the picture cannot be read.
    using ThumbnailRequest = std::function<void(int slot, const QString& path, QSize size)>;

    // The drag and drop format: the chosen slots of this very model.
    static const QString mimeType;

    explicit SlideListModel(const Document& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Emits moveRequested() for the slots in `data` and returns true when
    // the move would change the order. The slides go before the slide in
    // `parent` when it is valid, else before row `row`; row -1 is the end.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    static int slotOf(const QModelIndex& index) { return index.row() + 1; }
    QModelIndex indexOfSlot(int slot) const;

    void setThumbnailRequest(ThumbnailRequest request);
    // The thumbnail box in logical pixels and the screen's pixel ratio;
    // thumbnails are asked for at box × ratio. A change drops those kept.
    void setThumbnailSize(QSize logicalSize, qreal devicePixelRatio);
    QSize thumbnailSize() const { return m_boxSize; }
    QSize thumbnailDeviceSize() const;
    // The screen the show is laid out for, on which each slide is composed
    // as the player composes it, and the resolution its captions are
    // measured at. A thumbnail shows the slide's whole screen.
    void setShowScreen(QSize screen, int captionDpi);

    // Whether the slide in `slot` has its thumbnail (rather than a
    // placeholder), without asking for one.
    bool hasThumbnail(int slot) const;
    // Pictures asked for and not yet answered.
    int pendingThumbnails() const { return int(m_pending.size()); }

public slots:
    // Slots first … last changed (last may lie past the show); the count of
    // slides may have changed with them.
    void slidesChanged(int first, int last);
    // Another show stands in the document now.
    void showReplaced();
    // The answer to a request. Ignored unless a slide that asked for `path`
    // still shows it.
    void setThumbnail(int slot, const QString& path, const QImage& image);

signals:
    // Move the slides in `chosen` (ascending) so that they stand before the
    // slide now in slot `before`; one past the last slot is the end.
    void moveRequested(const QList<int>& chosen, int before);

private:
    const DiaRecord* slideAt(int slot) const;
    QString text(int slot) const;
    QString toolTip(const DiaRecord& dia) const;
    QVariant decoration(int slot) const;
    void requestThumbnail(int slot, const QString& path) const;
    QPixmap framed(const DiaRecord& dia, const DiaTextRecord& caption, const QImage& picture) const;
    const QPixmap& placeholder(bool unreadable) const;
    std::optional<QList<int>> chosenIn(const QMimeData* data) const;
    void forgetThumbnails();

    const Document& m_document;
    int m_count = 0;
    // Counts every change, so a drag begun before one does not move the
    // wrong slides.
    quint64 m_generation = 0;

    ThumbnailRequest m_request;
    QSize m_boxSize;
    qreal m_pixelRatio = 1;
    // The pictures by path, decoded to fit the box, and the slides composed
    // from them by slot.
    mutable QCache<QString, QImage> m_thumbnails;
    mutable QCache<int, QPixmap> m_slides;
    QSize m_screen{800, 600};
    int m_captionDpi = 96;
    mutable QSet<QString> m_unreadable;
    // Path → the slots that asked for it while it was decoded.
    mutable QHash<QString, QSet<int>> m_pending;
    // The path asked for inside the current request call, if any.
    mutable std::optional<QString> m_pathAskedNow;
    mutable QPixmap m_placeholder;
    mutable QPixmap m_unreadablePlaceholder;
};

// Decodes thumbnails on worker threads with the program's picture loading:
// at thumbnail size, upright, the newest request first (the rows on screen
// now), and looks for a picture that is not at its stored path in the show
// folder. Answers arrive by queued call on the thread that owns it.
class ThumbnailDecoder : public QObject
{
    Q_OBJECT

public:
    using ShowFolder = std::function<QString()>;

    ThumbnailDecoder(const Document& document, ShowFolder showFolder, QObject* parent = nullptr);
    // Waits for the decodes under way; those not begun are dropped.
    ~ThumbnailDecoder() override;

    void request(int slot, const QString& path, QSize size);

    // The picture at `path` scaled to fit `box`, aspect kept, never larger
    // than the picture itself; null when it cannot be read.
    static QImage decode(const QString& path, QSize box);

signals:
    void decoded(int slot, const QString& path, const QImage& image);

private:
    const Document& m_document;
    ShowFolder m_showFolder;
    QThreadPool m_pool;
    int m_priority = 0;
};

// The list view of the sorter: a grid of thumbnails that fills its width,
// rows moved by dragging them between others, Entf to remove, a double
// click or Enter to open.
class SlideSorterView : public QListView
{
    Q_OBJECT

public:
    explicit SlideSorterView(QWidget* parent = nullptr);

    // The slot before which a drop at `position` (viewport coordinates)
    // puts the slides: left of an item's middle before it, right of it
    // after it, past the last item the end.
    int dropSlotAt(QPoint position) const;
    // Sets the grid for the viewport's width and the thumbnail size.
    void fitGrid();

signals:
    void removePressed();
    void openRequested(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct DropMark
    {
        int row;
        bool afterIt;
    };
    std::optional<DropMark> dropMarkAt(QPoint position) const;
    void setDropMark(std::optional<DropMark> mark);

    std::optional<DropMark> m_dropMark;
};

// The sorter window "Übersicht": every slide of the show as a numbered
// thumbnail with its caption. It never changes the show: moves, removals
// and the page to turn to are asked for by signal, and the model follows
// the document when told that it changed.
class SlideSorter : public QWidget
{
    Q_OBJECT

public:
    // With its own thumbnail decoder, which looks for missing pictures in
    // the folder that showFolder names.
    SlideSorter(const Document& document, ThumbnailDecoder::ShowFolder showFolder,
                QWidget* parent = nullptr);

    SlideListModel& model() { return *m_model; }
    SlideSorterView* view() const { return m_view; }
    ThumbnailDecoder& decoder() { return *m_decoder; }

    // The chosen slots, ascending.
    QList<int> selectedSlots() const;
    void selectSlots(const QList<int>& chosen);
    // Marks the slide on view in the editor and scrolls to it, leaving the
    // selection as it is.
    void setCurrentSlot(int slot);

signals:
    void moveRequested(const QList<int>& chosen, int before);
    void removeRequested(const QList<int>& chosen);
    void pageRequested(int slot);
    // Put the pictures of the chosen slides on the first of them.
    void mergeRequested(const QList<int>& chosen);
    // Give each picture of the slide in `slot` a slide of its own.
    void splitRequested(int slot);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void moveAsked(const QList<int>& chosen, int before);
    void removeAsked();
    void mergeAsked();
    void splitAsked();
    // Merging needs two slides chosen, splitting one of several pictures.
    void enableCommands();
    void matchPixelRatio();
    // The number of slides and how long the show plays.
    void showTotal(const Document& document);

    SlideListModel* m_model = nullptr;
    QLabel* m_total = nullptr;
    ThumbnailDecoder* m_decoder = nullptr;
    SlideSorterView* m_view = nullptr;
    const Document& m_document;
    QPushButton* m_merge = nullptr;
    QPushButton* m_split = nullptr;
};
