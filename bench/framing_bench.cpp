// Automatic framing of one large photo (its header, the decode at the size
// the detector reads, the face detector and the detail search) beside the
// decode alone, by QImageReader at the same size.
#include "bench.h"
#include "step_timing.h"

#include "framing/framing_cache.h"

#include <QImageReader>

namespace {

void autoFraming()
{
    const QStringList photos = bench::largeJpegs(4);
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
