#pragma once

#include "picture_cache.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

// The size to decode a picture at for a control of this logical size on a
// screen of this device pixel ratio: sharp on HiDPI screens, while the
// control's place and size stay logical pixels.
QSize decodeSizeFor(QSize logicalSize, qreal devicePixelRatio);
// Marks a picture decoded at decodeSizeFor() with its ratio, so a painter
// draws it at the logical size. Only the image's metadata is copied.
QImage withDevicePixelRatio(QImage image, qreal devicePixelRatio);

// Pictures decoded ahead on worker threads into a PictureCache, and on the
// spot when asked for before they are ready. Lives on the GUI thread.
//
// A picture being decoded is never decoded a second time: whoever asks for
// it meanwhile waits for that decode. Results reach the GUI thread by queued
// call; a result for a requester that is gone, or one asked for before
// startNewGeneration(), does nothing there.
class DecodeAhead : public QObject
{
    Q_OBJECT

public:
    // Decodes one picture at a size (stretched to it; invalid for the
    // natural size), orientation applied; std::nullopt when the file is no
    // picture. Called on worker threads, so it touches no GUI object.
    using Decoder = std::function<std::optional<LoadedPicture>(const QString& path, QSize size)>;
    // Called on the GUI thread with the picture, or std::nullopt when it
    // could not be decoded.
    using Delivery = std::function<void(const std::optional<LoadedPicture>& picture)>;

    explicit DecodeAhead(Decoder decoder, qint64 cacheBudgetBytes = PictureCache::hardLimitBytes,
                         QObject* parent = nullptr);
    // Work not yet started is dropped; decodes under way are finished first,
    // so the decoder is never called after this returns (a threadSafeGet()
    // kept beyond it answers std::nullopt).
    ~DecodeAhead() override;

    // Asks for a picture at a size in device pixels. Higher priorities are
    // decoded first. With a requester, onReady is called once on the GUI
    // thread (never from within this call), unless the requester is gone or
    // a new generation has begun by then.
    void request(const QString& path, QSize size, int priority = 0);
    void request(const QString& path, QSize size, QObject* requester, Delivery onReady,
                 int priority = 0);

    // Decodes a picture at once on a worker of the parallel pool, not behind
    // the queued requests (joining its decode when one is under way), for a
    // view that is waiting for it. onReady as for request().
    void fetch(const QString& path, QSize size, QObject* requester, Delivery onReady);

    // The picture when the cache has it; nothing is decoded.
    std::optional<LoadedPicture> cached(const QString& path, QSize size);

    // The picture now: from the cache, by waiting for its decode under way,
    // or decoded on the spot. Any thread.
    std::optional<LoadedPicture> get(const QString& path, QSize size);
    // The same at a logical size on a screen of this ratio; the image carries
    // the ratio.
    std::optional<LoadedPicture> getForScreen(const QString& path, QSize logicalSize,
                                              qreal devicePixelRatio);
    // Whether get() would be answered from the cache.
    bool isReady(const QString& path, QSize size) const;

    // The show was replaced: what was asked for before is no longer wanted.
    // Decodes not started are skipped, late results deliver nothing and are
    // not kept. The cache keeps what it has; its keys still say the truth.
    void startNewGeneration();
    quint64 generation() const;

    // Blocks until nothing is being decoded or waiting for a worker (for
    // benchmarks and tests; windows never wait).
    void waitForIdle();

    // get() as a callable that outlives nothing it needs, for work run on
    // other threads (ParallelRun).
    std::function<std::optional<LoadedPicture>(const QString&, QSize)> threadSafeGet() const;

    PictureCache& cache();
    // Requests are decoded one at a time, the highest priority first: the
    // next slide is known long before it is asked for, and a second decode
    // at once would add a whole photo's decoding memory (a progressive
    // 5120 × 2880 JPEG holds about 90 MB while it is read) to the cache's.
    QThreadPool& requestPool() { return m_requestPool; }
    // All cores, for lists of pictures wanted at once (ParallelRun).
    QThreadPool& parallelPool() { return m_parallelPool; }

signals:
    // A requested picture of the current generation is in the cache.
    void pictureReady(const QString& path, QSize size);

private:
    class Core;
    struct Mailbox;
    struct Ticket
    {
        QPointer<QObject> requester;
        bool hasRequester = false;
        Delivery onReady;
        QString path;
        QSize size;
    };

    void deliver(quint64 ticketId, quint64 generation, const std::optional<LoadedPicture>& picture);

    std::shared_ptr<Core> m_core;
    std::shared_ptr<Mailbox> m_mailbox;
    QHash<quint64, Ticket> m_tickets;
    quint64 m_nextTicket = 1;
    // Last: destroyed first, each waits for its workers.
    QThreadPool m_parallelPool;
    QThreadPool m_requestPool;
};
