#pragma once

#include "decode_ahead.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class DeliveryOrder
{
    AsReady, // each result as soon as it is there (a thumbnail strip)
    InOrder  // results in the order of the tasks (slides added in list order)
};

// Runs a list of tasks on all cores and hands their results to the GUI
// thread by queued call, so the window keeps turning its event loop. Lives on
// the GUI thread; destroying it (or its parent) drops what is still to come
// and skips the tasks no worker has started.
template <class T> class ParallelRun : public QObject
{
public:
    using Task = std::function<T()>;

    ParallelRun(QThreadPool& pool, std::vector<Task> tasks, DeliveryOrder order,
                QObject* parent = nullptr)
        : QObject(parent), m_pool(pool), m_order(order), m_state(std::make_shared<State>())
    {
        m_state->target = this;
        m_state->tasks = std::move(tasks);
        const size_t count = m_state->tasks.size();
        m_state->claimed.assign(count, false);
        m_state->results.assign(count, std::nullopt);
        m_arrived.assign(count, std::nullopt);
        m_delivered.assign(count, false);
    }

    ~ParallelRun() override
    {
        const QMutexLocker lock(&m_state->mutex);
        m_state->target = nullptr;
        m_state->cancelled = true;
    }

    // Called on the GUI thread: one result, by its index in the task list.
    std::function<void(int index, const T& result)> delivered;
    // Called on the GUI thread once every result has been delivered.
    std::function<void()> finished;
    // Checked before each delivery; false drops it (a replaced show).
    std::function<bool()> stillWanted;

    void start(int priority = 0)
    {
        if (m_state->tasks.empty()) {
            QMetaObject::invokeMethod(
                this, [this] { finishIfDone(); }, Qt::QueuedConnection);
            return;
        }
        for (int index = 0; index < count(); ++index)
            m_pool.start([state = m_state, index] { runTask(state, index); }, priority);
    }

    int count() const { return int(m_state->tasks.size()); }
    int workerCount() const { return std::min(m_pool.maxThreadCount(), count()); }

    // Whether this index's result has reached the GUI thread.
    bool isReady(int index) const { return validIndex(index) && m_arrived[size_t(index)]; }
    std::optional<T> result(int index) const
    {
        return isReady(index) ? m_arrived[size_t(index)] : std::nullopt;
    }

    // The result now: run here when no worker has started it, else waited
    // for. Its delivery still follows by queued call.
    std::optional<T> waitFor(int index)
    {
        if (!validIndex(index))
            return std::nullopt;
        if (isReady(index))
            return m_arrived[size_t(index)];
        runTask(m_state, index);
        QMutexLocker lock(&m_state->mutex);
        while (!m_state->results[size_t(index)])
            m_state->done.wait(&m_state->mutex);
        return m_state->results[size_t(index)];
    }

private:
    struct State
    {
        QMutex mutex;
        QWaitCondition done;
        QObject* target = nullptr;
        bool cancelled = false;
        std::vector<Task> tasks;
        std::vector<bool> claimed;
        std::vector<std::optional<T>> results;
    };

    bool validIndex(int index) const { return index >= 0 && index < count(); }

    static void runTask(const std::shared_ptr<State>& state, int index)
    {
        {
            const QMutexLocker lock(&state->mutex);
            if (state->cancelled || state->claimed[size_t(index)])
                return;
            state->claimed[size_t(index)] = true;
        }
        T result = state->tasks[size_t(index)]();
        const QMutexLocker lock(&state->mutex);
        state->results[size_t(index)] = result;
        state->done.wakeAll();
        if (auto* self = static_cast<ParallelRun*>(state->target)) {
            QMetaObject::invokeMethod(
                self, [self, index, result = std::move(result)] { self->arrive(index, result); },
                Qt::QueuedConnection);
        }
    }

    void arrive(int index, const T& value)
    {
        m_arrived[size_t(index)] = value;
        if (m_order == DeliveryOrder::AsReady) {
            deliver(index);
        } else {
            while (m_nextInOrder < count() && m_arrived[size_t(m_nextInOrder)])
                deliver(m_nextInOrder++);
        }
        finishIfDone();
    }

    void deliver(int index)
    {
        if (m_delivered[size_t(index)])
            return;
        m_delivered[size_t(index)] = true;
        ++m_deliveredCount;
        if (delivered && (!stillWanted || stillWanted()))
            delivered(index, *m_arrived[size_t(index)]);
    }

    void finishIfDone()
    {
        if (m_deliveredCount == count() && !m_finishedCalled) {
            m_finishedCalled = true;
            if (finished && (!stillWanted || stillWanted()))
                finished();
        }
    }

    QThreadPool& m_pool;
    const DeliveryOrder m_order;
    std::shared_ptr<State> m_state;
    std::vector<std::optional<T>> m_arrived; // GUI thread's copy
    std::vector<bool> m_delivered;
    int m_nextInOrder = 0;
    int m_deliveredCount = 0;
    bool m_finishedCalled = false;
};

struct PictureRequest
{
    QString path;
    QSize size; // device pixels
};

using PictureRun = ParallelRun<std::optional<LoadedPicture>>;

// Decodes the pictures on the workers of `ahead`, through its cache (a
// picture already decoded or under way is not decoded again). Results for a
// show replaced meanwhile are dropped. The run belongs to `parent`; call
// start() after setting the callbacks.
PictureRun* decodePictures(DecodeAhead& ahead, const QList<PictureRequest>& requests,
                           DeliveryOrder order, QObject* parent);
