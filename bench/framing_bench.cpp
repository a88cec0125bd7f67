// Automatic framing of one 24-megapixel photo (its header, the decode at
// the size the detector reads, the face detector and the detail search)
// beside the decode alone, by QImageReader at the same size.
#include "bench.h"
#include "step_timing.h"

#include "framing/framing_cache.h"

#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

// 6000 × 4000 JPEGs: the first large photo brought to that size, baseline
// and progressive, and the face photograph of the tests the same, so the
// detector has a face to find as well as a landscape to search.
QStringList photos24()
{
    static QTemporaryDir folder;
    static QStringList made;
    if (!made.isEmpty() || !folder.isValid())
        return made;
    const QStringList large = bench::largeJpegs(1);
    QStringList sources{QStringLiteral(KORMEL_BENCH_FACE_PHOTO)};
    if (!large.isEmpty())
        sources.prepend(large.first());
    int index = 0;
    for (const QString& source : sources) {
        QImageReader reader(source);
        reader.setAllocationLimit(1024);
        const QImage photo =
            reader.read().scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (bool progressive : {false, true}) {
            const QString path =
                QDir(folder.path()).filePath(QStringLiteral("photo-%1.jpg").arg(index++));
            QImageWriter writer(path);
            writer.setQuality(90);
            writer.setProgressiveScanWrite(progressive);
            if (writer.write(photo))
                made << path;
        }
    }
    return made;
}

void autoFraming()
{
    const QStringList photos = photos24();
    if (photos.isEmpty())
        return;
    const std::vector<double> medians = bench::medianMsInTurns({
        [&] {
            for (const QString& path : photos)
                if (!Framing::frame(path))
                    qWarning("%s: not framed", qPrintable(path));
        },
        [&] {
            for (const QString& path : photos) {
                QImageReader reader(path);
                reader.setAutoTransform(true);
                reader.setScaledSize(Framing::framingReadSize(reader.size()));
                if (reader.read().isNull())
                    qWarning("%s: not decoded", qPrintable(path));
            }
        },
    });
    bench::report(QStringLiteral("auto_framing"), medians[0] / photos.size(), QStringLiteral("ms"));
    bench::report(QStringLiteral("auto_framing.floor"), medians[1] / photos.size(),
                  QStringLiteral("ms"));
}

KORMEL_BENCH("auto_framing", autoFraming);

} // namespace
