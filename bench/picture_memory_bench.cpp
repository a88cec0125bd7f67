#include "bench.h"

#include "platform/picture_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <QThreadPool>

// palette_png_memory: a colour-mapped 16000 × 16000 PNG (a few hundred KB
// on disk) decoded for a 1920 × 1080 slide, as the strip, the import and the
// player decode it: the peak resident memory of the decode above what was
// resident before, in MB. The floor reads the same file with QImageReader
// alone at its own size, in its own 8 bits a pixel: no decode through Qt's
// PNG reader holds less. palette_png_memory.parallel decodes it on 14
// workers at once, as the strip does on a machine of that many cores.

namespace {
const QSize natural(16000, 16000);
const QSize shown(1920, 1080);

QString palettePicture()
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("kormel-bench-palette.png"));
    if (QFileInfo(path).size() > 0)
        return path;
    QImage image(natural, QImage::Format_Indexed8);
    image.setColorTable(
        {qRgb(20, 40, 160), qRgb(230, 200, 30), qRgb(250, 250, 250), qRgb(30, 130, 60)});
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = uchar(((x / 400) + (y / 300)) % 4);
    }
    QImageWriter writer(path, "png");
    writer.setQuality(0); // PNG: the strongest compression
    if (!writer.write(image))
        qFatal("%s", qPrintable(writer.errorString()));
    return path;
}

double peakAboveMb(const std::function<void()>& work)
{
    const double before = bench::residentMemoryMb();
    bench::resetPeakMemory();
    work();
    return bench::peakMemoryMb() - before;
}
} // namespace

KORMEL_BENCH("palette_png_memory", [] {
    const QString path = palettePicture();
    const double loaded = peakAboveMb([&] {
        if (!PictureLoader::load(path, shown))
            qFatal("not decoded: %s", qPrintable(path));
    });
    const double floor = peakAboveMb([&] {
        QImageReader reader(path);
        if (reader.read().isNull())
            qFatal("%s", qPrintable(reader.errorString()));
    });
    const double parallel = peakAboveMb([&] {
        QThreadPool pool;
        pool.setMaxThreadCount(14);
        for (int i = 0; i < 14; ++i)
            pool.start([&] { PictureLoader::load(path, shown); });
        pool.waitForDone();
    });
    bench::report(QStringLiteral("palette_png_memory"), loaded, QStringLiteral("MB"));
    bench::report(QStringLiteral("palette_png_memory.floor"), floor, QStringLiteral("MB"));
    bench::report(QStringLiteral("palette_png_memory.parallel"), parallel, QStringLiteral("MB"));
});
