#include "bench.h"
#include "step_timing.h"
#include "window_controls.h"

#include "app/program.h"
#include "document/layout.h"
#include "import/import_window.h"
#include "platform/qt_platform.h"
#include "render/decode_ahead.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {
constexpr int photoCount = 40;
constexpr int runs = 5;

// What the import cannot do without: each header read, and each picture
// decoded once at the size the page shows it.
void readAlone(const QStringList& photos, QSize screen)
{
    QImageReader::setAllocationLimit(1024);
    for (const QString& path : photos) {
        QImageReader header(path);
        header.setAutoTransform(true);
        const QSize natural = header.size();
        const auto fitted =
            fitToScreen(natural.width(), natural.height(), screen.width(), screen.height());
        QImageReader reader(path);
        reader.setAutoTransform(true);
        if (fitted && QSize(int(fitted->width), int(fitted->height)) != natural)
            reader.setScaledSize(QSize(int(fitted->width), int(fitted->height)));
        if (reader.read().isNull())
            qFatal("cannot decode %s", qPrintable(path));
    }
}

void importPerPicture()
{
    // Distinct paths, so the cache cannot answer a repeated photo.
    const QStringList photos = bench::distinctPaths(bench::largePhotos(photoCount), photoCount);
    QtPlatform platform;
    Program program(platform);
    program.start();
    // The cache's bound for a full-HD screen, as in the other window cases
    // (the offscreen screen is smaller).
    program.pictures().cache().setBudgetBytes(PictureCache::budgetForScreen(QSize(1920, 1080)));

    const QSize screen = platform.screenSizePixels();
    std::vector<double> stalls;
    const auto importAll = [&] {
        program.document().clearShow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.pictures().waitForIdle();
        program.pictures().cache().clear();
        ImportWindow* window = program.showForm4();
        control<QListWidget>(window, QStringLiteral("List1"))->addItems(photos);
        bench::StallMeter stall;
        stall.start();
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        stalls.push_back(stall.stop());
        if (program.document().DiaCount != photos.size())
            qFatal("the import made %d slides of %d", int(program.document().DiaCount),
                   int(photos.size()));
    };
    const std::vector<double> medians =
        bench::medianMsInTurns({importAll, [&] { readAlone(photos, screen); }}, runs);
    const double importMs = medians[0];
    const double floorMs = medians[1];
    bench::report(QStringLiteral("import_per_picture"), importMs / photos.size(),
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("import_per_picture.floor"), floorMs / photos.size(),
                  QStringLiteral("ms"));
    std::sort(stalls.begin(), stalls.end());
    bench::report(QStringLiteral("ui_stall.import"), stalls[stalls.size() / 2],
                  QStringLiteral("ms (median run)"));
    bench::report(QStringLiteral("ui_stall.import.longest"), stalls.back(), QStringLiteral("ms"));
}
} // namespace

KORMEL_BENCH("import_per_picture", importPerPicture);
