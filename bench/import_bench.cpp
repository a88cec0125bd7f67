#include "bench.h"

#include "app/program.h"
#include "document/layout.h"
#include "import/import_window.h"
#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImageReader>
#include <QListWidget>
#include <QPushButton>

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
    const std::vector<double> medians =
        bench::medianMsInTurns({importAll, [&] { readAlone(photos, screen); }}, runs);
    const double importMs = medians[0];
    const double floorMs = medians[1];
    bench::report(QStringLiteral("import_per_picture"), importMs / photos.size(),
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("import_per_picture.floor"), floorMs / photos.size(),
                  QStringLiteral("ms"));
}
} // namespace

KORMEL_BENCH("import_per_picture", importPerPicture);
