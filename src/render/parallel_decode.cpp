/*
 * Turns each request into a task that calls the getter of `ahead`, and returns the run unstarted.
 */
#include "parallel_decode.h"

PictureRun* decodePictures(DecodeAhead& ahead, const QList<PictureRequest>& requests,
                           DeliveryOrder order, QObject* parent)
{
    const auto get = ahead.threadSafeGet();
    std::vector<PictureRun::Task> tasks;
    tasks.reserve(size_t(requests.size()));
    for (const PictureRequest& request : requests)
        tasks.push_back([get, request] { return get(request.path, request.size); });
    auto* run = new PictureRun(ahead.parallelPool(), std::move(tasks), order, parent);
    // The QPointer turns null when the DecodeAhead is destroyed, so late results are dropped
    // without touching it.
    run->stillWanted = [ahead = QPointer<DecodeAhead>(&ahead), generation = ahead.generation()] {
        return ahead && ahead->generation() == generation;
    };
    return run;
}
