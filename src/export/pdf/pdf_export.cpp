/*
 * Turns a show into a PDF. exportPdf checks the request, notes the pictures it cannot find, then
 * writes every page inside one writeSafely call, whose callback reports success or a reason.
 * Workers prepare the slide images ahead, while the single painter and writer are used in slide
 * order by the paint callback. paintNotesPage draws with that same painter, on a page of its own
 * behind a slide that has notes.
 */
#include "pdf_export.h"

#include "document/file_errors.h"
#include "document/safe_write.h"
#include "document/slide_notes.h"
#include "platform/picture_loader.h"
#include "render/ordered_run.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThreadPool>

void paintNotesPage(QPainter& painter, int slot, const QString& caption, const QString& notes,
                    QRectF pageRect)
{
    painter.fillRect(pageRect, Qt::white);
    painter.setPen(Qt::black);
    // Sizes in points, so the page reads the same at any resolution.
    const qreal pointsToDevice = painter.device()->logicalDpiY() / 72.0;
    const qreal margin = pageRect.height() / 12;
    QRectF area = pageRect.adjusted(margin, margin, -margin, -margin);

    // Only the caption's first line goes into the heading, and a blank one leaves just the number.
    // The caption is filled in last, so a "%1" typed in it stays as it is.
    const QString firstLine = caption.section(u'\n', 0, 0).trimmed();
    const QString heading =
        firstLine.isEmpty()
            ? QCoreApplication::translate("PdfExport", "Notizen zu Dia %1").arg(slot)
            : QCoreApplication::translate("PdfExport", "Notizen zu Dia %1: %2")
                  .arg(slot)
                  .arg(firstLine);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // At 300 dots per inch 18 points are 18 * 300 / 72 = 75 pixels. setPixelSize needs a size
    // above zero, hence the qMax.
    font.setPixelSize(qMax(1, qRound(18 * pointsToDevice)));
    painter.setFont(font);
    const int headingFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF headingRect = painter.boundingRect(area, headingFlags, heading);
    painter.drawText(area, headingFlags, heading);
    area.setTop(headingRect.bottom() + margin / 3);

    font.setBold(false);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
    constexpr double largestPoints = 14;
    constexpr double smallestPoints = 7;
    // Tries 14, 13, 12 points and so on until the notes fit the height left under the heading. At
    // 7 points it stops without measuring, so the loop ends for notes of any length.
    for (double points = largestPoints;; points -= 1) {
        font.setPixelSize(qMax(1, qRound(points * pointsToDevice)));
        painter.setFont(font);
        if (points <= smallestPoints ||
            painter.boundingRect(area, flags, notes).height() <= area.height())
            break;
    }
    painter.drawText(area, flags, notes);
}

PdfExportResult exportPdf(const Show& show, const PdfExportRequest& request,
                          const SlidePainter& paint, const PdfProgress& progress)
{
    PdfExportResult result;
    const int slideCount = show.count();
    if (slideCount == 0) {
        result.error = QCoreApplication::translate("PdfExport", "Die Show enthält keine Dias.");
        return result;
    }
    const QSize screen = request.screenPixels;
    // The page height is divided by the screen's width below, so an empty size must not get past
    // here.
    if (!screen.isValid() || screen.isEmpty() || !paint || request.pageWidthMm <= 0 ||
        request.resolution <= 0) {
        result.error =
            QCoreApplication::translate("PdfExport", "Die Bildschirmgröße der Show ist unbekannt.");
        return result;
    }

    // A picture counts as found only when its size can be read. A missing one is noted and does
    // not stop the export.
    const auto canShow = [](const QString& path) { return PictureLoader::size(path).has_value(); };
    for (const Slide& slide : show.slides()) {
        const DiaRecord& dia = slide.dia();
        if (!resolvePicture(dia, request.showFolder, canShow))
            result.failures.push_back(
                {dia.PictureName.isEmpty() ? dia.PicturePath : dia.PictureName,
                 ExportProblem::PictureMissing,
                 {}});
    }

    // The pages go through the safe write: a full disk, a cancel or a
    // failure leaves what was there before, and says why.
    bool cancelled = false;
    // The callback gives nothing on success and a text otherwise. A cancel also comes back as a
    // text, so `cancelled` keeps it apart from a failure.
    const std::optional<QString> reason =
        writeSafely(request.file, [&](QIODevice& file) -> std::optional<QString> {
            QPdfWriter writer(&file);
            writer.setResolution(request.resolution);
            // A 1920 x 1080 screen on a page 297 mm wide gives 297 * 1080 / 1920, about 167 mm.
            const double heightMm = request.pageWidthMm * screen.height() / screen.width();
            writer.setPageSize(
                QPageSize(QSizeF(request.pageWidthMm, heightMm), QPageSize::Millimeter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setTitle(request.title.isEmpty()
                                ? QCoreApplication::translate("PdfExport", "Dia-Show")
                                : request.title);
            writer.setCreator(QStringLiteral("Kormel"));

            // Declared after the writer, so an early return destroys the painter while the writer
            // still exists.
            QPainter painter;
            if (!painter.begin(&writer))
                return fileErrorText(0);
            const QRectF pageRect(0, 0, writer.width(), writer.height());
            // Pages are prepared on the workers and painted here, in order.
            QThreadPool workers;
            if (request.threads > 0)
                workers.setMaxThreadCount(request.threads);
            // Without a prepare step the workers only hand back null images, so one is enough
            // whatever request.threads says.
            if (!paint.prepares())
                workers.setMaxThreadCount(1);
            constexpr qint64 preparedBudget = qint64(512) << 20;
            // Four bytes a pixel: a page of 3508 x 1973 pixels takes about 28 MB, so some 19 of
            // them fill the budget.
            const qint64 pageBytes = qint64(pageRect.width()) * qint64(pageRect.height()) * 4;
            bool pageFailed = false;
            const bool allPainted = OrderedRun<QImage>::run(
                workers, slideCount,
                OrderedRun<QImage>::aheadFor(workers, pageBytes, preparedBudget),
                [&paint, pageRect](int index) { return paint.prepare(index + 1, pageRect); },
                [&](int index, QImage prepared) {
                    const int slot = index + 1;
                    // begin() has already opened the first page, so only later slides ask for a
                    // new one.
                    if (slot > 1 && !writer.newPage()) {
                        pageFailed = true;
                        return false;
                    }
                    painter.save();
                    painter.setClipRect(pageRect);
                    paint.paint(painter, slot, pageRect, prepared);
                    painter.restore();
                    ++result.pages;
                    const Slide& slide = show.slides()[index];
                    const QString notes = notesOf(slide);
                    if (request.withNotes && !notes.trimmed().isEmpty()) {
                        if (!writer.newPage()) {
                            pageFailed = true;
                            return false;
                        }
                        painter.save();
                        painter.setClipRect(pageRect);
                        paintNotesPage(painter, slot, slide.caption().Text, notes, pageRect);
                        painter.restore();
                        ++result.pages;
                    }
                    return !progress || progress(slot, slideCount);
                });
            // Must come before the check of allPainted: a failed page stops the run as well and
            // would otherwise be reported as a cancel.
            if (pageFailed)
                return fileErrorText(0);
            if (!allPainted) {
                cancelled = true;
                return QCoreApplication::translate("PdfExport", "Der Export wurde abgebrochen.");
            }
            // Ending the painter writes the closing parts of the PDF, so it has to succeed before
            // the file counts as whole.
            if (!painter.end())
                return fileErrorText(0);
            return std::nullopt;
        });
    if (reason) {
        result.pages = 0;
        // The cancel text is a full sentence and stands alone; any other reason is put in brackets
        // after the file name.
        result.error = cancelled ? *reason
                                 : QCoreApplication::translate(
                                       "PdfExport", "%1 konnte nicht geschrieben werden (%2).")
                                       .arg(request.file, *reason);
        return result;
    }
    result.complete = true;
    return result;
}
