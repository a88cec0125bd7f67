#include "pdf_export_menu.h"

#include "app/program.h"
#include "editor/main_window.h"
#include "export/web/web_export.h"
#include "platform/message_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

void exportPdfFromMenu(Program& program, const SlidePainterFactory& painterFor, QWidget* parent)
{
    Platform& platform = program.platform();
    Document& document = program.document();
    const QString showFolder = program.editor().showFolder();
    const FileChoice choice = platform.saveFileDialog(
        QStringLiteral("Als PDF exportieren"), QStringLiteral("PDF-Dokument (*.pdf)"), showFolder);
    if (choice.isEmpty())
        return;
    QString file = choice.fullPath;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".pdf");

    const QSize screen = platform.screenSizePixels();
    const SlidePainter painter = painterFor ? painterFor(document, screen, showFolder)
                                            : plainSlidePainter(document, screen, showFolder);
    QProgressDialog progress(QStringLiteral("Die Seiten werden geschrieben..."),
                             QStringLiteral("Abbrechen"), 0, document.occupiedCount(), parent);
    progress.setWindowTitle(Program::title());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const QString current = document.CurrentFileName;
    const PdfExportResult result =
        exportPdf(document,
                  {file, screen, showFolder,
                   current.isEmpty() ? QString() : QFileInfo(current).completeBaseName()},
                  painter, [&](int done, int) {
                      progress.setValue(done);
                      QCoreApplication::processEvents();
                      return !progress.wasCanceled() && !program.isQuitting();
                  });
    progress.reset();
    if (program.isQuitting())
        return;
    if (!result.complete) {
        platform.showMessage(
            QStringLiteral("Das PDF konnte nicht geschrieben werden.\n%1").arg(result.error),
            MessageIcon::Stop, Program::title());
        return;
    }
    if (!result.failures.empty()) {
        QStringList problems;
        for (const ExportFailure& failure : result.failures)
            problems << WebExport::failureText(failure);
        platform.showMessage(QStringLiteral("Das PDF %1 wurde geschrieben, ohne diese Bilder:\n%2")
                                 .arg(file, shortList(problems)),
                             MessageIcon::Exclamation, Program::title());
    }
}
