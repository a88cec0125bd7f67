#include "decode_ahead.h"

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <cmath>
#include <vector>

QSize decodeSizeFor(QSize logicalSize, qreal devicePixelRatio)
{
    if (!logicalSize.isValid())
        return logicalSize;
    const qreal ratio =
        std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1;
    return QSize(std::max(1, qRound(logicalSize.width() * ratio)),
                 std::max(1, qRound(logicalSize.height() * ratio)));
}

QImage withDevicePixelRatio(QImage image, qreal devicePixelRatio)
{
    if (std::isfinite(devicePixelRatio) && devicePixelRatio > 0)
        image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// Where workers post their results. The window side clears target under the
// mutex before it goes, so no worker posts to an object being destroyed.
struct DecodeAhead::Mailbox
{
    QMutex mutex;
    QObject* target = nullptr;

    template <class Fn> void post(Fn&& fn)
    {
        const QMutexLocker lock(&mutex);
        if (target)
            QMetaObject::invokeMethod(target, std::forward<Fn>(fn), Qt::QueuedConnection);
    }
};

// The part the workers share: the cache, the decodes under way and the
// generation. Everything here may be called from any thread.
class DecodeAhead::Core
{
public:
    using Continuation = std::function<void(const std::optional<LoadedPicture>&)>;

    Core(Decoder decoder, qint64 budget) : m_cache(budget), m_decoder(std::move(decoder)) {}

    PictureCache& cache() { return m_cache; }
    quint64 generation() const { return m_generation.load(); }
    void startNewGeneration() { m_generation.fetch_add(1); }
    void close() { m_closed.store(true); }

    std::optional<LoadedPicture> obtain(const QString& path, QSize size)
    {
        // The decoder may hold what its owner destroys after the DecodeAhead.
        if (m_closed.load())
            return std::nullopt;
        const std::optional<PictureKey> key = PictureKey::forFile(path, size);
        if (!key)
            return m_decoder(path, size); // nothing to key: the empty path, a missing file
        QMutexLocker lock(&m_mutex);
        if (std::optional<LoadedPicture> hit = m_cache.find(*key))
            return hit;
        std::shared_ptr<InFlight> entry = m_inFlight.value(*key);
        if (!entry) {
            entry = std::make_shared<InFlight>();
            m_inFlight.insert(*key, entry);
        }
        entry->generation = generation(); // wanted now, whoever asked first
        if (!entry->claimed) {
            entry->claimed = true;
            lock.unlock();
            return decode(*key, entry);
        }
        while (!entry->finished)
            m_finished.wait(&m_mutex);
        return entry->result;
    }

    std::optional<LoadedPicture> findCached(const QString& path, QSize size)
    {
        const std::optional<PictureKey> key = PictureKey::forFile(path, size);
        if (!key)
            return std::nullopt;
        const QMutexLocker lock(&m_mutex);
        return m_cache.find(*key);
    }

    // obtain() on a worker, its result handed on; waitForIdle() waits for it.
    void fetch(const QString& path, QSize size, Continuation then,
               const std::function<void(std::function<void()>)>& schedule)
    {
        {
            const QMutexLocker lock(&m_mutex);
            ++m_delivering;
        }
        schedule([this, path, size, then = std::move(then)] {
            then(obtain(path, size));
            const QMutexLocker lock(&m_mutex);
            --m_delivering;
            m_finished.wakeAll();
        });
    }

    bool isCached(const QString& path, QSize size) const
    {
        const std::optional<PictureKey> key = PictureKey::forFile(path, size);
        return key && m_cache.contains(*key);
    }

    // What a request finds: the picture at once, or a decode to join or to
    // start. A started decode is handed to `schedule` to run on a worker.
    void ask(const QString& path, QSize size, Continuation then,
             const std::function<void(std::function<void()>)>& schedule)
    {
        const std::optional<PictureKey> key = PictureKey::forFile(path, size);
        if (!key) {
            // Nothing to keep; decoded on a worker all the same, so the
            // answer comes the same way as for any other request.
            {
                const QMutexLocker lock(&m_mutex);
                ++m_delivering;
            }
            schedule([this, path, size, then = std::move(then)] {
                if (!m_closed.load())
                    then(m_decoder(path, size));
                const QMutexLocker lock(&m_mutex);
                --m_delivering;
                m_finished.wakeAll();
            });
            return;
        }
        QMutexLocker lock(&m_mutex);
        if (std::optional<LoadedPicture> hit = m_cache.find(*key)) {
            lock.unlock();
            then(hit);
            return;
        }
        std::shared_ptr<InFlight> entry = m_inFlight.value(*key);
        const bool start = !entry;
        if (start) {
            entry = std::make_shared<InFlight>();
            m_inFlight.insert(*key, entry);
        }
        entry->generation = generation();
        entry->continuations.push_back(std::move(then));
        lock.unlock();
        if (start)
            schedule([this, key = *key, entry] { runAhead(key, entry); });
    }

    void waitForIdle()
    {
        QMutexLocker lock(&m_mutex);
        while (!m_inFlight.isEmpty() || m_delivering > 0)
            m_finished.wait(&m_mutex);
    }

    // Entries whose worker will never run (the pool dropped it) are left to
    // whoever asks next; waitForIdle() must not wait for them.
    void abandonUnclaimed()
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = m_inFlight.begin(); it != m_inFlight.end();) {
            if (!(*it)->claimed) {
                (*it)->finished = true;
                it = m_inFlight.erase(it);
            } else {
                ++it;
            }
        }
        m_finished.wakeAll();
    }

private:
    struct InFlight
    {
        quint64 generation = 0;
        bool claimed = false;
        bool finished = false;
        std::optional<LoadedPicture> result;
        std::vector<Continuation> continuations;
    };

    void runAhead(const PictureKey& key, const std::shared_ptr<InFlight>& entry)
    {
        QMutexLocker lock(&m_mutex);
        if (entry->claimed || entry->finished)
            return; // someone asked for it and decoded it meanwhile
        if (m_closed.load() || entry->generation != generation()) {
            finishLocked(key, entry, std::nullopt);
            return;
        }
        entry->claimed = true;
        lock.unlock();
        decode(key, entry);
    }

    std::optional<LoadedPicture> decode(const PictureKey& key,
                                        const std::shared_ptr<InFlight>& entry)
    {
        std::optional<LoadedPicture> result = m_decoder(key.path, key.decodedSize);
        QMutexLocker lock(&m_mutex);
        // A result nobody of the current show asked for is not kept.
        if (result && entry->generation == generation())
            m_cache.insert(key, *result);
        std::vector<Continuation> continuations = finishLocked(key, entry, result);
        ++m_delivering;
        lock.unlock();
        for (const Continuation& then : continuations)
            then(result);
        lock.relock();
        --m_delivering;
        m_finished.wakeAll();
        return result;
    }

    std::vector<Continuation> finishLocked(const PictureKey& key,
                                           const std::shared_ptr<InFlight>& entry,
                                           const std::optional<LoadedPicture>& result)
    {
        if (m_inFlight.value(key) == entry)
            m_inFlight.remove(key);
        entry->finished = true;
        entry->result = result;
        m_finished.wakeAll();
        return std::exchange(entry->continuations, {});
    }

    mutable QMutex m_mutex;
    QWaitCondition m_finished;
    PictureCache m_cache;
    const Decoder m_decoder;
    QHash<PictureKey, std::shared_ptr<InFlight>> m_inFlight;
    int m_delivering = 0; // decodes done whose results are being posted
    std::atomic<quint64> m_generation{0};
    std::atomic<bool> m_closed{false};
};

DecodeAhead::DecodeAhead(Decoder decoder, qint64 cacheBudgetBytes, QObject* parent)
    : QObject(parent), m_core(std::make_shared<Core>(std::move(decoder), cacheBudgetBytes)),
      m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->target = this;
    m_requestPool.setMaxThreadCount(1);
}

DecodeAhead::~DecodeAhead()
{
    {
        const QMutexLocker lock(&m_mailbox->mutex);
        m_mailbox->target = nullptr;
    }
    m_core->close();
    for (QThreadPool* pool : {&m_requestPool, &m_parallelPool}) {
        pool->clear();
        pool->waitForDone();
    }
    m_core->abandonUnclaimed();
}

void DecodeAhead::request(const QString& path, QSize size, int priority)
{
    request(path, size, nullptr, {}, priority);
}

void DecodeAhead::request(const QString& path, QSize size, QObject* requester, Delivery onReady,
                          int priority)
{
    const quint64 ticketId = m_nextTicket++;
    // The picture itself travels only to a requester that takes it: a posted
    // result holds its pixels until the GUI thread gets round to it.
    const bool takesPicture = bool(onReady);
    m_tickets.insert(ticketId, {requester, requester != nullptr, std::move(onReady), path, size});
    const quint64 generation = m_core->generation();
    // Even a picture found in the cache is delivered by queued call, so a
    // requester is never called back from within request().
    m_core->ask(
        path, size,
        [mailbox = m_mailbox, ticketId, generation,
         takesPicture](const std::optional<LoadedPicture>& picture) {
            std::optional<LoadedPicture> passed;
            if (picture)
                passed = takesPicture ? *picture : LoadedPicture{QImage(), picture->naturalSize};
            mailbox->post([mailbox, ticketId, generation, passed = std::move(passed)] {
                if (auto* self = static_cast<DecodeAhead*>(mailbox->target))
                    self->deliver(ticketId, generation, passed);
            });
        },
        [this, priority](std::function<void()> work) {
            m_requestPool.start(std::move(work), priority);
        });
}

void DecodeAhead::fetch(const QString& path, QSize size, QObject* requester, Delivery onReady)
{
    const quint64 ticketId = m_nextTicket++;
    m_tickets.insert(ticketId, {requester, requester != nullptr, std::move(onReady), path, size});
    const quint64 generation = m_core->generation();
    m_core->fetch(
        path, size,
        [mailbox = m_mailbox, ticketId, generation](const std::optional<LoadedPicture>& picture) {
            mailbox->post([mailbox, ticketId, generation, picture] {
                if (auto* self = static_cast<DecodeAhead*>(mailbox->target))
                    self->deliver(ticketId, generation, picture);
            });
        },
        [this](std::function<void()> work) { m_parallelPool.start(std::move(work)); });
}

std::optional<LoadedPicture> DecodeAhead::cached(const QString& path, QSize size)
{
    return m_core->findCached(path, size);
}

void DecodeAhead::deliver(quint64 ticketId, quint64 generation,
                          const std::optional<LoadedPicture>& picture)
{
    // Tickets of an earlier generation were dropped with it.
    const auto found = m_tickets.constFind(ticketId);
    if (found == m_tickets.constEnd() || generation != m_core->generation())
        return;
    const Ticket ticket = *found;
    m_tickets.erase(found);
    if (ticket.hasRequester && !ticket.requester)
        return;
    if (picture)
        emit pictureReady(ticket.path, ticket.size);
    if (ticket.onReady)
        ticket.onReady(picture);
}

std::optional<LoadedPicture> DecodeAhead::get(const QString& path, QSize size)
{
    return m_core->obtain(path, size);
}

std::optional<LoadedPicture> DecodeAhead::getForScreen(const QString& path, QSize logicalSize,
                                                       qreal devicePixelRatio)
{
    std::optional<LoadedPicture> picture = get(path, decodeSizeFor(logicalSize, devicePixelRatio));
    if (picture)
        picture->image = withDevicePixelRatio(std::move(picture->image), devicePixelRatio);
    return picture;
}

bool DecodeAhead::isReady(const QString& path, QSize size) const
{
    return m_core->isCached(path, size);
}

void DecodeAhead::startNewGeneration()
{
    m_core->startNewGeneration();
    m_tickets.clear();
}

quint64 DecodeAhead::generation() const
{
    return m_core->generation();
}

void DecodeAhead::waitForIdle()
{
    m_core->waitForIdle();
}

std::function<std::optional<LoadedPicture>(const QString&, QSize)>
DecodeAhead::threadSafeGet() const
{
    return [core = m_core](const QString& path, QSize size) { return core->obtain(path, size); };
}

PictureCache& DecodeAhead::cache()
{
    return m_core->cache();
}
