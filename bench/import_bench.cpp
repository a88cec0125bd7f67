#include "bench.h"

#include "app/program.h"
#include "document/layout.h"
#include "import/import_window.h"
#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImageReader>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
constexpr int photoCount = 40;
constexpr int runs = 5;

double timeMs(const std::function<void()>& fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
    const QStringList photos = bench::largePhotos(photoCount);
    QtPlatform platform;
    Program program(platform);
    program.start();

    const QSize screen = platform.screenSizePixels();
    const auto importAll = [&] {
        program.document().clearShow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form4* window = program.showForm4();
        window->List1->addItems(photos);
        window->Command4->click();
        if (program.document().DiaCount != photos.size())
            qFatal("the import made %d slides of %d", int(program.document().DiaCount),
                   int(photos.size()));
    };
    // Taken in turns, so that the load of a busy machine falls on both alike.
    std::vector<double> importTimes;
    std::vector<double> floorTimes;
    importAll();
    readAlone(photos, screen);
    for (int i = 0; i < runs; ++i) {
        importTimes.push_back(timeMs(importAll));
        floorTimes.push_back(timeMs([&] { readAlone(photos, screen); }));
    }
    const double importMs = median(importTimes);
    const double floorMs = median(floorTimes);
    bench::report(QStringLiteral("import_per_picture"), importMs / photos.size(),
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("import_per_picture.floor"), floorMs / photos.size(),
                  QStringLiteral("ms"));
}
} // namespace

KORMEL_BENCH("import_per_picture", importPerPicture);
