/*
 * Measures a web page export against a plain decode, scale and write of the same JPEG photos, both
 * given as milliseconds per picture. The photos become a document with one slide each, which is
 * turned into a show once, before timing. Both measured steps then write into one temporary folder
 * that is removed when the case ends.
 */
#include "bench.h"

#include "document/document.h"
#include "export/web/web_export.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <memory>

namespace {
const QSize shownSize(1900, 1000);

// Lower-casing the suffix lets "JPG" count too. Other formats are dropped, so fewer than six
// paths, or none, may come back.
QStringList jpegPhotos()
{
    QStringList result;
    for (const QString& path : bench::largePhotos(6)) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == u"jpg" || suffix == u"jpeg")
            result << path;
    }
    return result;
}

// One slide per photo, each shown at about a full-HD screen's size.
std::unique_ptr<Document> showOf(const QStringList& photos)
{
    auto document = std::make_unique<Document>();
    // Slots count from 1 and the list from 0, hence slot - 1 below.
    for (int slot = 1; slot <= photos.size(); ++slot) {
        DiaRecord& dia = *document->Dias(slot);
        dia.PicturePath = photos[slot - 1];
        dia.PictureName = QFileInfo(dia.PicturePath).fileName();
        // On the 1920 × 1080 page, 10 + 1900 and 40 + 1000 leave equal margins: 10 at the sides,
        // 40 above and below.
        dia.Left = 10;
        dia.Top = 40;
        dia.Width = float(shownSize.width());
        dia.Height = float(shownSize.height());
        dia.BackColor = QStringLiteral("0");
        dia.Duration = 3000;
        DiaTextRecord& caption = *document->DiaTexts(slot);
        caption.Text = QStringLiteral("Dia %1").arg(slot);
        caption.ForeColor = QStringLiteral("16777215");
        caption.Alignment = QStringLiteral("Unten");
    }
    document->DiaCount = qint16(photos.size());
    return document;
}
} // namespace

// The web page export of a show of large photos, per picture, beside the
// same photos decoded by QImageReader at the shown size and written as JPEG
// by QImageWriter: the work no export can leave out.
KORMEL_BENCH("web_export_per_picture", [] {
    const QStringList photos = jpegPhotos();
    // Without photos the division per picture below would be by zero, so nothing is reported.
    if (photos.isEmpty())
        return;
    const Show show = showOfDocument(*showOf(photos), QSize(1920, 1080));
    QTemporaryDir target;
    // Both steps count up this one number, so each call writes to a new folder name and does not
    // overwrite an earlier run's files.
    int run = 0;
    const auto exportPage = [&] {
        const QString folder = target.filePath(QStringLiteral("seite%1").arg(run++));
        exportWebPage(show, {folder, QSize(1920, 1080), {}, {}});
    };
    const auto floor = [&] {
        const QString folder = target.filePath(QStringLiteral("floor%1").arg(run++));
        // QImageWriter does not create missing folders.
        QDir().mkpath(folder);
        for (const QString& photo : photos) {
            QImageReader reader(photo);
            // Set before read(), so that the decoder can scale while decoding. The size is forced
            // without keeping the aspect ratio, matching the slide's width and height.
            reader.setScaledSize(shownSize);
            const QImage image = reader.read();
            QImageWriter writer(
                QDir(folder).filePath(QFileInfo(photo).completeBaseName() + QStringLiteral(".jpg")),
                "jpeg");
            writer.setQuality(90);
            writer.write(image);
        }
    };
    const std::vector<double> ms = bench::medianMsInTurns({exportPage, floor}, 5);
    // Each median covers a whole show, so 600 ms for 6 photos is reported as 100 ms.
    bench::report(QStringLiteral("web_export_per_picture"), ms[0] / photos.size(),
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("web_export_per_picture.floor"), ms[1] / photos.size(),
                  QStringLiteral("ms"));
});
