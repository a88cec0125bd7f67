/*
 * Runs the PDF export from the editor: it asks for a file, calls exportPdf on the calling thread
 * behind a progress dialog, and reports the outcome. The progress callback keeps the dialog alive
 * and carries a cancel or a program exit back into the export.
 */
#include "pdf_export_menu.h"

#include "document/show_session.h"
#include "export/web/web_export.h"
#include "platform/message_text.h"
#include "platform/platform.h"
#include "platform/program_title.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

void exportPdfFromMenu(ShowSession& session, Platform& platform,
                       const std::function<bool()>& isQuitting,
                       const SlidePainterFactory& painterFor, QWidget* parent)
{
    Document& document = session.document();
    const QString showFolder = session.showFolder();
    const FileChoice choice = platform.saveFileDialog(
        QCoreApplication::translate("PdfExport", "Als PDF exportieren"),
        QCoreApplication::translate("PdfExport", "PDF-Dokument (*.pdf)"), showFolder);
    if (choice.isEmpty())
        return;
    QString file = choice.fullPath;
    // "urlaub" becomes "urlaub.pdf", while "urlaub.v2" already has a suffix and stays.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".pdf");

    const QSize screen = platform.screenSizePixels();
    // The painter and the request get the same screen size, so the slide layout and the page
    // proportions agree.
    const SlidePainter painter = painterFor(document, screen, showFolder);
    QProgressDialog progress(
        QCoreApplication::translate("PdfExport", "Die Seiten werden geschrieben..."),
        QCoreApplication::translate("PdfExport", "Abbrechen"), 0, document.occupiedCount(), parent);
    progress.setWindowTitle(programTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const QString current = document.CurrentFileName;
    // The fields not given here keep their defaults: 297 mm, 300 dots per inch, every core and no
    // notes pages. An unsaved show passes an empty title, which exportPdf replaces.
    const PdfExportResult result =
        exportPdf(document,
                  {file, screen, showFolder,
                   current.isEmpty() ? QString() : QFileInfo(current).completeBaseName()},
                  painter, [&](int done, int) {
                      progress.setValue(done);
                      // The export runs on this thread, so a click on the cancel button or a
                      // request to quit only arrives when events are processed here.
                      QCoreApplication::processEvents();
                      return !progress.wasCanceled() && !isQuitting();
                  });
    progress.reset();
    // While the program is closing no message box may open, whether the export succeeded or not.
    if (isQuitting())
        return;
    // A cancel by the user ends here too, with its own text in result.error.
    if (!result.complete) {
        platform.showMessage(
            QCoreApplication::translate("PdfExport", "Das PDF konnte nicht geschrieben werden.\n%1")
                .arg(result.error),
            MessageIcon::Stop, programTitle());
        return;
    }
    if (!result.failures.empty()) {
        QStringList problems;
        for (const ExportFailure& failure : result.failures)
            problems << WebExport::failureText(failure);
        platform.showMessage(
            QCoreApplication::translate("PdfExport",
                                        "Das PDF %1 wurde geschrieben, ohne diese Bilder:\n%2")
                .arg(file, shortList(problems)),
            MessageIcon::Exclamation, programTitle());
    }
}
