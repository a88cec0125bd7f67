#include "pdf_export.h"

#include "document/file_errors.h"
#include "document/layout.h"
#include "document/safe_write.h"
#include "platform/picture_loader.h"
#include "render/ordered_run.h"
#include "render/slide_look.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThreadPool>

#include <cmath>

namespace {
// The player's caption before any slide sets it.
QFont startingCaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}
} // namespace

PdfExportResult exportPdf(const Document& document, const PdfExportRequest& request,
                          const SlidePainter& paint, const PdfProgress& progress)
{
    PdfExportResult result;
    const int slideCount = document.occupiedCount();
    if (slideCount == 0) {
        result.error = QCoreApplication::translate("PdfExport", "Die Show enthält keine Dias.");
        return result;
    }
    const QSize screen = request.screenPixels;
    if (!screen.isValid() || screen.isEmpty() || !paint || request.pageWidthMm <= 0 ||
        request.resolution <= 0) {
        result.error =
            QCoreApplication::translate("PdfExport", "Die Bildschirmgröße der Show ist unbekannt.");
        return result;
    }

    const auto canShow = [](const QString& path) { return PictureLoader::size(path).has_value(); };
    for (int slot = 1; slot <= slideCount; ++slot) {
        const DiaRecord& dia = *document.Dias(slot);
        if (!resolvePicture(dia, request.showFolder, canShow))
            result.failures.push_back(
                {dia.PictureName.isEmpty() ? dia.PicturePath : dia.PictureName,
                 ExportProblem::PictureMissing,
                 {}});
    }

    // The pages go through the safe write: a full disk, a cancel or a
    // failure leaves what was there before, and says why.
    bool cancelled = false;
    const std::optional<QString> reason =
        writeSafely(request.file, [&](QIODevice& file) -> std::optional<QString> {
            QPdfWriter writer(&file);
            writer.setResolution(request.resolution);
            const double heightMm = request.pageWidthMm * screen.height() / screen.width();
            writer.setPageSize(
                QPageSize(QSizeF(request.pageWidthMm, heightMm), QPageSize::Millimeter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setTitle(request.title.isEmpty() ? QStringLiteral("Dia-Show") : request.title);
            writer.setCreator(QStringLiteral("Kormel"));

            QPainter painter;
            if (!painter.begin(&writer))
                return fileErrorText(0);
            const QRectF pageRect(0, 0, writer.width(), writer.height());
            // Pages are prepared on the workers and painted here, in order.
            QThreadPool workers;
            if (request.threads > 0)
                workers.setMaxThreadCount(request.threads);
            if (!paint.prepares())
                workers.setMaxThreadCount(1);
            constexpr qint64 preparedBudget = qint64(512) << 20;
            const qint64 pageBytes = qint64(pageRect.width()) * qint64(pageRect.height()) * 4;
            bool pageFailed = false;
            const bool allPainted = OrderedRun<QImage>::run(
                workers, slideCount,
                OrderedRun<QImage>::aheadFor(workers, pageBytes, preparedBudget),
                [&paint, pageRect](int index) { return paint.prepare(index + 1, pageRect); },
                [&](int index, QImage prepared) {
                    const int slot = index + 1;
                    if (slot > 1 && !writer.newPage()) {
                        pageFailed = true;
                        return false;
                    }
                    painter.save();
                    painter.setClipRect(pageRect);
                    paint.paint(painter, slot, pageRect, prepared);
                    painter.restore();
                    ++result.pages;
                    return !progress || progress(slot, slideCount);
                });
            if (pageFailed)
                return fileErrorText(0);
            if (!allPainted) {
                cancelled = true;
                return QCoreApplication::translate("PdfExport", "Der Export wurde abgebrochen.");
            }
            if (!painter.end())
                return fileErrorText(0);
            return std::nullopt;
        });
    if (reason) {
        result.pages = 0;
        result.error = cancelled ? *reason
                                 : QCoreApplication::translate(
                                       "PdfExport", "%1 konnte nicht geschrieben werden (%2).")
                                       .arg(request.file, *reason);
        return result;
    }
    result.complete = true;
    return result;
}

SlidePainter plainSlidePainter(const Document& document, QSize screenPixels, QString showFolder)
{
    return [&document, screenPixels, showFolder](QPainter& painter, int slot, QRectF pageRect) {
        const DiaRecord* dia = document.Dias(slot);
        const DiaTextRecord* caption = document.DiaTexts(slot);
        if (!dia || !caption || screenPixels.isEmpty())
            return;
        // Everything below is in the show's screen pixels.
        const double scale = pageRect.width() / screenPixels.width();
        painter.translate(pageRect.topLeft());
        painter.scale(scale, scale);
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(screenPixels)),
                         colorOf(pageColorNumber(dia->BackColor)).value_or(Qt::black));

        const QRectF box(dia->Left, dia->Top, dia->Width, dia->Height);
        const bool drawable = std::isfinite(box.left()) && std::isfinite(box.top()) &&
                              std::isfinite(box.width()) && std::isfinite(box.height()) &&
                              box.width() > 0 && box.height() > 0;
        if (drawable) {
            const auto canShow = [](const QString& path) {
                return PictureLoader::size(path).has_value();
            };
            if (const std::optional<QString> path = resolvePicture(*dia, showFolder, canShow)) {
                // The pixels the picture takes on the page, up to the file's own.
                const QSize onPage(int(std::ceil(std::min(box.width() * scale, 1e5))),
                                   int(std::ceil(std::min(box.height() * scale, 1e5))));
                const QSize size = onPage.boundedTo(PictureLoader::size(*path).value_or(onPage));
                if (const auto picture = PictureLoader::load(*path, size))
                    painter.drawImage(box, picture->image);
            }
        }

        QFont font = captionFont(startingCaptionFont(), *caption);
        // Points of the show's screen, where 72 points are 96 pixels.
        font.setPointSizeF(font.pointSizeF() * 96.0 / painter.device()->logicalDpiY());
        painter.setFont(font);
        painter.setPen(colorOf(captionColorNumber(caption->ForeColor)).value_or(Qt::white));
        const QFontMetricsF metrics(font, painter.device());
        const QSizeF textSize =
            metrics
                .boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, caption->Text)
                .size();
        const std::optional<CaptionPosition> at =
            captionPlacement(caption->Alignment, {dia->Left, dia->Top, dia->Width, dia->Height},
                             float(textSize.width()), float(textSize.height()));
        const QPointF topLeft = at ? QPointF(at->left, at->top) : QPointF(0, 0);
        painter.drawText(QRectF(topLeft, textSize), Qt::AlignLeft | Qt::AlignTop, caption->Text);
    };
}
