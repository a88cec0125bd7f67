#pragma once

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Items of a list made on the workers of a pool and taken in list order on
// the calling thread: an export's pictures decoded, scaled and encoded on
// every core and written one after another, as a run on one thread writes
// them. At most `ahead` items are being made or wait to be taken, so the run
// holds at most that many results, whatever the length of the list.
template <class T> class OrderedRun
{
public:
    // Makes item `index`; runs on a worker, so it touches no GUI object.
    using Make = std::function<T(int index)>;
    // Takes item `index` on the calling thread; false stops the run.
    using Take = std::function<bool(int index, T item)>;
    // Told on the calling thread how many items are made so far; false stops
    // the run.
    using Finished = std::function<bool(int made)>;

    // How many items may be under way when each holds about itemBytes at its
    // largest, within budgetBytes: at least one, at most twice the workers.
    static int aheadFor(const QThreadPool& pool, qint64 itemBytes, qint64 budgetBytes)
    {
        const qint64 byMemory = itemBytes > 0 ? budgetBytes / itemBytes : budgetBytes;
        return int(std::clamp<qint64>(byMemory, 1, 2 * std::max(1, pool.maxThreadCount())));
    }

    // True when every item was taken. A stopped run starts nothing more and
    // returns once the items under way are made (their results are dropped).
    static bool run(QThreadPool& pool, int count, int ahead, const Make& make, const Take& take,
                    const Finished& finished = {})
    {
        auto state = std::make_shared<State>();
        state->items.resize(size_t(std::max(count, 0)));
        ahead = std::max(ahead, 1);
        int started = 0;
        int taken = 0;
        int madeSeen = 0;
        const auto startMore = [&] {
            for (; started < count && started - taken < ahead; ++started) {
                {
                    const QMutexLocker lock(&state->mutex);
                    ++state->running;
                }
                const int index = started;
                pool.start([state, index, make] {
                    std::optional<T> item;
                    if (!state->stopped.load())
                        item = make(index);
                    const QMutexLocker lock(&state->mutex);
                    state->items[size_t(index)] = std::move(item);
                    ++state->made;
                    --state->running;
                    state->changed.wakeAll();
                });
            }
        };

        bool complete = true;
        startMore();
        while (taken < count) {
            std::optional<T> next;
            int made = 0;
            {
                QMutexLocker lock(&state->mutex);
                while (!state->items[size_t(taken)] && state->made == madeSeen)
                    state->changed.wait(&state->mutex);
                made = state->made;
                if (state->items[size_t(taken)])
                    next = std::exchange(state->items[size_t(taken)], std::nullopt);
            }
            if (made != madeSeen) {
                madeSeen = made;
                if (finished && !finished(made)) {
                    complete = false;
                    break;
                }
            }
            if (next) {
                if (!take(taken, std::move(*next))) {
                    complete = false;
                    break;
                }
                ++taken;
                startMore();
            }
        }
        state->stopped.store(true);
        QMutexLocker lock(&state->mutex);
        while (state->running > 0)
            state->changed.wait(&state->mutex);
        return complete;
    }

private:
    struct State
    {
        QMutex mutex;
        QWaitCondition changed;
        std::vector<std::optional<T>> items;
        int running = 0;
        int made = 0;
        std::atomic<bool> stopped{false};
    };
};
