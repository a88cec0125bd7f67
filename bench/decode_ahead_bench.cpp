// Decoding ahead and on all cores, without the windows: a picture asked for
// after it was decoded ahead, a thumbnail strip decoded in parallel, and the
// memory the cache adds to a long show. Each figure beside its floor, the
// same files decoded at the same sizes by QImageReader alone.
#include "bench.h"
#include "step_timing.h"

#include "editor/preview_strip.h"
#include "platform/picture_loader.h"
#include "render/decode_ahead.h"
#include "render/parallel_decode.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QRect>

#include <atomic>

namespace {
const QSize shownSize(1900, 1000);

void decodeAlone(const QString& path, QSize size)
{
    QImageReader reader(path);
    reader.setScaledSize(size);
    if (reader.read().size() != size)
        qWarning("%s: not decoded", qPrintable(path));
}

DecodeAhead::Decoder pictureLoader()
{
    return [](const QString& path, QSize size) { return PictureLoader::load(path, size); };
}

void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// A picture asked for after it was decoded ahead (the next slide), and one
// asked for cold (a jump), beside one decode at the shown size.
void decodeAheadHit()
{
    const QStringList photos = bench::largeJpegs(8);
    if (photos.isEmpty())
        return;
    DecodeAhead ahead(pictureLoader());
    const double count = double(photos.size());
    const std::vector<double> medians = bench::medianMsOfStepsInTurns({
        {[&] {
             for (const QString& path : photos)
                 ahead.request(path, shownSize);
             ahead.waitForIdle();
         },
         [&] {
             for (const QString& path : photos)
                 ahead.get(path, shownSize);
         }},
        {[&] { ahead.cache().clear(); },
         [&] {
             for (const QString& path : photos)
                 ahead.get(path, shownSize);
         }},
        {{},
         [&] {
             for (const QString& path : photos)
                 decodeAlone(path, shownSize);
         }},
    });
    bench::report(QStringLiteral("decode_ahead.hit"), medians[0] / count, QStringLiteral("ms"));
    bench::report(QStringLiteral("decode_ahead.miss"), medians[1] / count, QStringLiteral("ms"));
    bench::report(QStringLiteral("decode_ahead.floor"), medians[2] / count, QStringLiteral("ms"));
}

// The fourteen thumbnails of the strip decoded on all cores, up to the last
// one handed to the GUI thread, beside the same decodes one after another.
void stripParallel()
{
    const QStringList photos = bench::distinctPaths(bench::largeJpegs(8), 14);
    if (photos.isEmpty())
        return;
    QList<PictureRequest> requests;
    for (int i = 1; i <= 14; ++i)
        requests.push_back({photos[i - 1], thumbnailPlace(i).size()});

    DecodeAhead ahead(pictureLoader());
    int workers = 0;
    double longestStall = 0;
    const auto decodeAll = [&] {
        QEventLoop loop;
        bench::StallMeter stall;
        PictureRun* run = decodePictures(ahead, requests, DeliveryOrder::AsReady, &loop);
        int delivered = 0;
        run->delivered = [&](int, const std::optional<LoadedPicture>& picture) {
            if (!picture)
                qWarning("a thumbnail was not decoded");
            ++delivered;
        };
        run->finished = [&] { loop.quit(); };
        workers = run->workerCount();
        stall.start();
        run->start();
        loop.exec();
        longestStall = std::max(longestStall, stall.stop());
        if (delivered != requests.size())
            qFatal("%d of %d thumbnails delivered", delivered, int(requests.size()));
    };
    const std::vector<double> medians =
        bench::medianMsOfStepsInTurns({{[&] { ahead.cache().clear(); }, decodeAll},
                                       {{},
                                        [&] {
                                            for (const PictureRequest& request : requests)
                                                decodeAlone(request.path, request.size);
                                        }}},
                                      9);
    bench::report(QStringLiteral("strip_decode.parallel"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("strip_decode.floor"), medians[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("strip_decode.workers"), workers, QStringLiteral("threads"));
    bench::report(QStringLiteral("strip_decode.ui_stall"), longestStall, QStringLiteral("ms"));
}

// 200 steps through a show of 50 large photos: each step shows its slide's
// picture at the shown size and, with decoding ahead, asks for the next and
// the one before, as the player does, and the decoding ahead is done before
// the next step, as it is while the user looks at a slide. Peak memory of each run, and the
// bound the cache was given for a full-HD screen.
void cacheMemory()
{
    const QStringList photos = bench::distinctPaths(bench::largeJpegs(8), 50);
    if (photos.isEmpty())
        return;
    constexpr int steps = 200;
    const auto slide = [&](int step) { return photos[step % photos.size()]; };

    resetPeakMemory();
    const double startWithout = bench::residentMemoryMb();
    {
        QImage shown;
        for (int step = 0; step < steps; ++step) {
            if (const auto picture = PictureLoader::load(slide(step), shownSize))
                shown = picture->image;
            QCoreApplication::processEvents();
        }
    }
    const double peakWithout = bench::peakMemoryMb();

    const qint64 budget = PictureCache::budgetForScreen(QSize(1920, 1080));
    resetPeakMemory();
    const double startWith = bench::residentMemoryMb();
    qint64 cachePeak = 0;
    std::atomic<int> decodes = 0;
    {
        DecodeAhead ahead(
            [&decodes](const QString& path, QSize size) {
                ++decodes;
                return PictureLoader::load(path, size);
            },
            budget);
        QImage shown;
        for (int step = 0; step < steps; ++step) {
            if (const auto picture = ahead.get(slide(step), shownSize))
                shown = picture->image;
            ahead.request(slide(step + 1), shownSize, 1);
            ahead.request(slide(step + photos.size() - 1), shownSize);
            // The player's event loop turns between two steps, and the
            // user looks at the slide while the next one is decoded.
            QCoreApplication::processEvents();
            ahead.waitForIdle();
        }
        ahead.waitForIdle();
        cachePeak = ahead.cache().peakBytes();
    }
    const double peakWith = bench::peakMemoryMb();

    const double mb = 1024.0 * 1024.0;
    bench::report(QStringLiteral("cache_memory.without_prefetch"), peakWithout,
                  QStringLiteral("MB"));
    bench::report(QStringLiteral("cache_memory.with_prefetch"), peakWith, QStringLiteral("MB"));
    // Above the memory each run started from, which the cases before leave
    // different.
    bench::report(QStringLiteral("cache_memory.growth_without"), peakWithout - startWithout,
                  QStringLiteral("MB"));
    bench::report(QStringLiteral("cache_memory.growth_with"), peakWith - startWith,
                  QStringLiteral("MB"));
    bench::report(QStringLiteral("cache_memory.cache_peak"), double(cachePeak) / mb,
                  QStringLiteral("MB"));
    bench::report(QStringLiteral("cache_memory.bound"), double(budget) / mb, QStringLiteral("MB"));
    bench::report(QStringLiteral("cache_memory.decodes_with"), decodes.load(),
                  QStringLiteral("decodes"));
    bench::report(QStringLiteral("cache_memory.decodes_without"), steps, QStringLiteral("decodes"));
}
} // namespace

// Memory first: its peak should not include what the other cases decoded.
KORMEL_BENCH("cache_memory", cacheMemory);
KORMEL_BENCH("decode_ahead", decodeAheadHit);
KORMEL_BENCH("strip_decode", stripParallel);
