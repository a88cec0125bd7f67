#include "bench.h"

#include "document/document.h"
#include "export/frames/show_frames.h"
#include "export/pdf/pdf_export.h"
#include "export/web/web_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cmath>
#include <filesystem>
#include <memory>

// web_export_all and pdf_export_all: a show of 200 large JPEG photos, each
// shown at about a full-HD screen's size, exported as a web page and as a
// PDF, in seconds. Each floor is the same work done by Qt alone on all cores:
// every photo decoded by QImageReader at the size the export writes it and
// encoded by QImageWriter as JPEG (quality 90 for the page; 94, the PDF
// writer's own, for the PDF), nothing written.
//
// The photos are 200 hard links to the few large photos, so each is a file
// of its own that the exports decode anew, as they would 200 photos.

namespace {
constexpr int photoCount = 200;
const QSize screen(1920, 1080);
const QRect shown(10, 40, 1900, 1000);

QStringList manyPhotos(const QString& folder)
{
    QStringList sources;
    for (const QString& path : bench::largePhotos(6)) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == u"jpg" || suffix == u"jpeg")
            sources << path;
    }
    QStringList photos;
    for (int i = 0; i < photoCount && !sources.isEmpty(); ++i) {
        const QString link = QDir(folder).filePath(QStringLiteral("foto%1.jpg").arg(i));
        std::error_code error;
        std::filesystem::create_hard_link(
            QFile::encodeName(QFileInfo(sources[i % sources.size()]).absoluteFilePath())
                .toStdString(),
            QFile::encodeName(link).toStdString(), error);
        if (error && !QFile::copy(sources[i % sources.size()], link))
            qFatal("cannot make %s", qPrintable(link));
        photos << link;
    }
    return photos;
}

std::unique_ptr<Document> showOf(const QStringList& photos)
{
    auto document = std::make_unique<Document>();
    for (int slot = 1; slot <= photos.size(); ++slot) {
        DiaRecord& dia = *document->Dias(slot);
        dia.PicturePath = photos[slot - 1];
        dia.PictureName = QFileInfo(dia.PicturePath).fileName();
        dia.Left = float(shown.left());
        dia.Top = float(shown.top());
        dia.Width = float(shown.width());
        dia.Height = float(shown.height());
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

// Qt alone: each photo decoded at `size` and encoded, on all cores.
void decodeScaleEncode(const QStringList& photos, QSize size, int quality)
{
    QThreadPool pool;
    for (const QString& photo : photos) {
        pool.start([photo, size, quality] {
            QImageReader reader(photo);
            reader.setScaledSize(size.boundedTo(reader.size()));
            const QImage image = reader.read();
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setQuality(quality);
            writer.write(image);
        });
    }
    pool.waitForDone();
}
} // namespace

KORMEL_BENCH("web_export_all", [] {
    QTemporaryDir folder;
    const QStringList photos = manyPhotos(folder.path());
    const Show show = showOfDocument(*showOf(photos), screen);
    int run = 0;
    const auto exportPage = [&] {
        const WebExportResult result = exportWebPage(
            show, {folder.filePath(QStringLiteral("seite%1").arg(run++)), screen, {}, {}});
        if (!result.complete)
            qFatal("%s", qPrintable(result.error));
        QDir(folder.filePath(QStringLiteral("seite%1").arg(run - 1))).removeRecursively();
    };
    const auto floor = [&] { decodeScaleEncode(photos, shown.size(), 90); };
    const std::vector<double> ms = bench::medianMsInTurns({exportPage, floor}, 3);
    bench::report(QStringLiteral("web_export_all"), ms[0] / 1000, QStringLiteral("s"));
    bench::report(QStringLiteral("web_export_all.floor"), ms[1] / 1000, QStringLiteral("s"));
});

KORMEL_BENCH("pdf_export_all", [] {
    QTemporaryDir folder;
    const QStringList photos = manyPhotos(folder.path());
    const Show show = showOfDocument(*showOf(photos), screen);
    const PdfExportRequest request{folder.filePath(QStringLiteral("show.pdf")), screen, {}, {}};
    // The picture's share of the page's width at the PDF's resolution.
    const double pagePixels = request.pageWidthMm / 25.4 * request.resolution;
    const QSize onPage(int(std::ceil(pagePixels * shown.width() / screen.width())),
                       int(std::ceil(pagePixels * shown.height() / screen.width())));
    const auto exportPages = [&] {
        const PdfExportResult result = exportPdf(show, request, renderedSlidePainter(show, {}));
        if (!result.complete)
            qFatal("%s", qPrintable(result.error));
    };
    const auto floor = [&] { decodeScaleEncode(photos, onPage, 94); };
    const std::vector<double> ms = bench::medianMsInTurns({exportPages, floor}, 2);
    bench::report(QStringLiteral("pdf_export_all"), ms[0] / 1000, QStringLiteral("s"));
    bench::report(QStringLiteral("pdf_export_all.floor"), ms[1] / 1000, QStringLiteral("s"));
    bench::report(QStringLiteral("pdf_export_all.page"),
                  double(QFileInfo(request.file).size()) / photos.size() / 1e6,
                  QStringLiteral("MB"));
});
