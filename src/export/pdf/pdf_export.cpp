#include "pdf_export.h"

#include "document/file_errors.h"
#include "document/safe_write.h"
#include "platform/picture_loader.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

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
            for (int slot = 1; slot <= slideCount; ++slot) {
                if (slot > 1 && !writer.newPage())
                    return fileErrorText(0);
                painter.save();
                painter.setClipRect(pageRect);
                paint(painter, slot, pageRect);
                painter.restore();
                ++result.pages;
                if (progress && !progress(slot, slideCount)) {
                    cancelled = true;
                    return QCoreApplication::translate("PdfExport",
                                                       "Der Export wurde abgebrochen.");
                }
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
