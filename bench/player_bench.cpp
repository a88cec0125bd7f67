#include "bench.h"
#include "playing_show.h"
#include "step_timing.h"
#include "window_controls.h"

#include "app/program.h"
#include "document/document.h"
#include "editor/main_window.h"
#include "platform/qt_platform.h"
#include "player/playback_controller.h"
#include "player/player.h"
#include "render/decode_ahead.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {
using bench::photos;
using bench::PlayingShow;
using bench::shownSize;

// Whether a JPEG file's frame is progressive (SOF2) rather than baseline.
bool isProgressive(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(1 << 20);
    qsizetype at = 2; // after SOI
    while (at + 4 <= head.size() && uchar(head[at]) == 0xFF) {
        const uchar marker = uchar(head[at + 1]);
        if (marker == 0xC2)
            return true;
        if (marker == 0xC0 || marker == 0xC1)
            return false;
        at += 2 + (uchar(head[at + 2]) << 8 | uchar(head[at + 3]));
    }
    return false;
}

// The step, its floor and the full decode of one set of photos, measured in
// turns so that a change in the machine's load touches all three alike.
// Prints ms per step.
// The step without anything decoded ahead (a jump: the pictures are
// stepped through with the cache emptied and no event between two steps), the
// step onto a slide decoded ahead while the one before was shown
// (".prefetched"), the floor and the full decode, measured in turns so that
// a change in the machine's load touches all alike. Prints ms per step.
void measureSteps(const QString& name, const QStringList& pictures)
{
    const int count = int(pictures.size());
    // One slide more, so stepping on from the last picture stays in the show.
    PlayingShow show(pictures, count + 1);
    const auto jumps = [&] {
        for (int i = 1; i <= count; ++i)
            show.jump(i);
    };
    int prefetchedFrom = 0;
    const auto showPrevious = [&] {
        show.forget();
        show.player->showSlideNow(prefetchedFrom % count + 1);
        ++prefetchedFrom;
        show.player->repaint();
        show.settle();
    };
    const auto floor = [&] {
        for (const QString& path : pictures) {
            QImageReader reader(path);
            reader.setScaledSize(shownSize);
            if (reader.read().size() != shownSize)
                qWarning("%s: not decoded", qPrintable(path));
        }
    };
    const auto fullDecode = [&] {
        for (const QString& path : pictures) {
            QImageReader reader(path);
            const QImage image =
                reader.read().scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (image.size() != shownSize)
                qWarning("%s: not decoded", qPrintable(path));
        }
    };
    const std::vector<double> medians =
        bench::medianMsOfStepsInTurns({{[&] { show.forget(); }, jumps},
                                       {{}, floor},
                                       {{}, fullDecode},
                                       {showPrevious, [&] { show.step(); }}},
                                      2 * count + 1);
    bench::report(name, medians[0] / count, QStringLiteral("ms"));
    bench::report(name + QStringLiteral(".floor"), medians[1] / count, QStringLiteral("ms"));
    bench::report(name + QStringLiteral(".full_decode"), medians[2] / count, QStringLiteral("ms"));
    bench::report(name + QStringLiteral(".prefetched"), medians[3], QStringLiteral("ms"));
}

void playerStep()
{
    const QStringList pictures = photos();
    if (pictures.isEmpty())
        return;
    measureSteps(QStringLiteral("player_step"), pictures);
    // The two kinds of JPEG apart: progressive files gain less from scaled
    // decoding, since all their scans must be read whatever the size.
    QStringList progressive;
    QStringList baseline;
    for (const QString& path : pictures) {
        (isProgressive(path) ? progressive : baseline) << path;
    }
    if (!baseline.isEmpty() && !progressive.isEmpty()) {
        measureSteps(QStringLiteral("player_step.baseline"), baseline);
        measureSteps(QStringLiteral("player_step.progressive"), progressive);
    }
}

void playerMemory()
{
    const QStringList pictures = photos();
    if (pictures.isEmpty())
        return;
    // Start the peak afresh, so cases run before this one do not count.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    clearRefs.close();

    PlayingShow show(pictures, 210);
    for (int i = 1; i < 20; ++i)
        show.step();
    bench::report(QStringLiteral("player_memory.after_20"), bench::peakMemoryMb(),
                  QStringLiteral("MB"));
    for (int i = 20; i < 200; ++i)
        show.step();
    bench::report(QStringLiteral("player_memory.after_200"), bench::peakMemoryMb(),
                  QStringLiteral("MB"));
}
// 200 steps through a show of 50 large photos in the player, once with each
// picture decoded on the spot and nothing kept (as without the cache), once
// with the shared cache and the slides around each one decoded ahead while
// it is shown. Peak memory of each run above where it started, and the
// cache's bound.
void cacheMemory()
{
    const QStringList pictures = bench::distinctPaths(photos(), 50);
    if (pictures.isEmpty())
        return;
    constexpr int steps = 200;
    const auto run = [&](bool ahead) {
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        if (clearRefs.open(QIODevice::WriteOnly))
            clearRefs.write("5");
        clearRefs.close();
        const double start = bench::residentMemoryMb();
        qint64 cachePeak = 0;
        {
            // One round through the show and back to its start, four times.
            PlayingShow show(pictures, int(pictures.size()));
            if (!ahead)
                show.player->setPictures(nullptr);
            for (int step = 1; step < steps; ++step) {
                if (show.player->slideNumber() >= pictures.size())
                    show.jump(1);
                else
                    show.step();
                if (ahead)
                    show.settle();
                else
                    QCoreApplication::processEvents();
            }
            cachePeak = show.program.pictures().cache().peakBytes();
        }
        return std::pair<double, qint64>(bench::peakMemoryMb() - start, cachePeak);
    };
    const auto [without, unused] = run(false);
    Q_UNUSED(unused);
    const auto [with, cachePeak] = run(true);
    const double mb = 1024.0 * 1024.0;
    bench::report(QStringLiteral("cache_memory.player.without_ahead"), without,
                  QStringLiteral("MB above start"));
    bench::report(QStringLiteral("cache_memory.player.with_ahead"), with,
                  QStringLiteral("MB above start"));
    bench::report(QStringLiteral("cache_memory.player.cache_peak"), double(cachePeak) / mb,
                  QStringLiteral("MB"));
    bench::report(QStringLiteral("cache_memory.player.bound"),
                  double(PictureCache::budgetForScreen(QSize(1920, 1080))) / mb,
                  QStringLiteral("MB"));
}
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Ten presses of ">>" 100 ms apart, as a finger on a key or a remote gives
// them, starting on a slide the user has looked at (its neighbours and the
// show's ends decoded meanwhile). Measured from the last press until the
// slide it asks for is painted, beside one decode of that slide's picture
// at its shown size.
void playerBurst()
{
    const QStringList pictures = bench::distinctPaths(photos(), 14);
    if (pictures.isEmpty())
        return;
    constexpr int presses = 10;
    PlayingShow show(pictures, int(pictures.size()));
    const QString landing = pictures[presses];
    std::vector<double> bursts;
    std::vector<double> decodes;
    for (int run = 0; run < 6; ++run) {
        show.forget();
        show.player->showSlideNow(1);
        show.player->repaint();
        show.settle();
        QElapsedTimer clock;
        clock.start();
        for (int press = 0; press < presses; ++press) {
            while (clock.elapsed() < press * 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            click(show.player, QStringLiteral("Command2"));
        }
        QElapsedTimer last;
        last.start();
        show.waitUntilShown();
        show.player->repaint();
        const double ms = double(last.nsecsElapsed()) / 1e6;
        if (show.player->shownSlideNumber() != presses + 1)
            qWarning("player_burst: ended on the wrong slide");
        show.settle();

        QElapsedTimer decode;
        decode.start();
        QImageReader reader(landing);
        reader.setScaledSize(shownSize);
        if (reader.read().size() != shownSize)
            qWarning("%s: not decoded", qPrintable(landing));
        const double decodeMs = double(decode.nsecsElapsed()) / 1e6;
        if (run > 0) { // the first run warms up
            bursts.push_back(ms);
            decodes.push_back(decodeMs);
        }
    }
    bench::report(QStringLiteral("player_burst"), median(bursts), QStringLiteral("ms"));
    bench::report(QStringLiteral("player_burst.decode"), median(decodes), QStringLiteral("ms"));
}

// End and Home while the show plays on a slide in its middle, up to the
// slide painted, beside a paint of a decoded page (the floor).
void playerJump()
{
    const QStringList pictures = bench::distinctPaths(photos(), 8);
    if (pictures.isEmpty())
        return;
    PlayingShow show(pictures, int(pictures.size()));
    const int middle = int(pictures.size()) / 2;
    const auto fromMiddle = [&] {
        show.forget();
        show.player->showSlideNow(middle);
        show.player->repaint();
        show.settle();
    };
    const std::vector<double> medians =
        bench::medianMsOfStepsInTurns({{fromMiddle, [&] { show.jump(int(pictures.size())); }},
                                       {fromMiddle, [&] { show.jump(1); }},
                                       {{}, [&] { show.player->repaint(); }}},
                                      7);
    bench::report(QStringLiteral("player_jump.end"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("player_jump.home"), medians[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("player_jump.floor"), medians[2], QStringLiteral("ms"));
}
} // namespace

KORMEL_BENCH("player_burst", playerBurst);
KORMEL_BENCH("player_jump", playerJump);
KORMEL_BENCH("cache_memory.player", cacheMemory);

// Memory first: its peak should not include the full decodes of the step case.
KORMEL_BENCH("player_memory", playerMemory);
KORMEL_BENCH("player_step", playerStep);
