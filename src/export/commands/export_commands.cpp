#include "export_commands.h"

#include "document/show_file.h"
#include "export/frames/show_frames.h"
#include "export/video/video_command_line.h"
#include "export/web/web_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>

namespace {

struct LoadedShow
{
    std::unique_ptr<Document> document;
    QSize screen;
    QString folder;
    QString title;
    QString file;
};

// An export never writes over the show it exports.
bool refused(const LoadedShow& show, const QString& target, QTextStream& errors)
{
    const std::optional<QString> refusal =
        refusedTarget(target, filesOfTheShow(*show.document, show.file, show.folder));
    if (refusal)
        errors << *refusal << Qt::endl;
    return refusal.has_value();
}

std::optional<LoadedShow> loadShow(const QString& path, QTextStream& errors)
{
    const QFileInfo info(path);
    const ShowFileReading reading = readShowFile(path);
    if (!reading.content) {
        errors << QCoreApplication::translate("ExportCommands",
                                              "Die Show-Datei %1 konnte nicht gelesen werden (%2).")
                      .arg(path, readingFailureReason(reading))
               << Qt::endl;
        return std::nullopt;
    }
    const ShowFileContent* content = &*reading.content;
    // The show is laid out on the screen it was saved on, so nothing is
    // rescaled.
    const double width = content->screenWidth;
    const double height = content->screenHeight;
    if (!(width >= 1 && height >= 1 && width <= 100000 && height <= 100000)) {
        errors << QCoreApplication::translate("ExportCommands", "%1 nennt keine Bildschirmgröße.")
                      .arg(path)
               << Qt::endl;
        return std::nullopt;
    }
    LoadedShow show{std::make_unique<Document>(),
                    QSize(int(std::lround(width)), int(std::lround(height))), info.absolutePath(),
                    info.completeBaseName(), info.absoluteFilePath()};
    show.document->initialiseSlots();
    applyShowFile(*show.document, *content, show.screen);
    return show;
}

void reportProgress(QTextStream& errors, const QString& what, int done, int total)
{
    errors << QCoreApplication::translate("ExportCommands", "%1: %2 von %3")
                  .arg(what)
                  .arg(done)
                  .arg(total)
           << Qt::endl;
}

} // namespace

int exportWebCommand(const QString& showFile, const QString& folder, QTextStream& errors,
                     const StopRequested& stop)
{
    const std::optional<LoadedShow> show = loadShow(showFile, errors);
    if (!show)
        return 1;
    // Without a window nobody can be asked: a page this program wrote is
    // brought up to date, anyone else's stays.
    const bool replacePage = WebExport::pageInFolder(folder) == WebExport::PageInFolder::Kormel;
    const WebExportResult result = exportWebPage(
        *show->document, {folder, show->screen, show->folder, show->title, replacePage},
        [&errors, &stop](int done, int total) {
            reportProgress(errors, QCoreApplication::translate("ExportCommands", "Webseite"), done,
                           total);
            return !stop || !stop();
        });
    for (const ExportFailure& failure : result.failures)
        errors << QCoreApplication::translate("ExportCommands", "Nicht übernommen: ")
               << WebExport::failureText(failure) << Qt::endl;
    if (!result.complete) {
        errors << result.error << Qt::endl;
        if (result.pageInTheWay)
            errors << QCoreApplication::translate(
                          "ExportCommands",
                          "Kormel ersetzt nur eine Webseite, die es selbst geschrieben hat.")
                   << Qt::endl;
        return 1;
    }
    errors << QCoreApplication::translate("ExportCommands", "Geschrieben: ") << result.indexPath
           << Qt::endl;
    return 0;
}

int exportPdfCommand(const QString& showFile, const QString& pdfFile, QTextStream& errors,
                     const SlidePainterFactory& painterFor, const StopRequested& stop)
{
    const std::optional<LoadedShow> show = loadShow(showFile, errors);
    if (!show || refused(*show, pdfFile, errors))
        return 1;
    const SlidePainter painter =
        painterFor ? painterFor(*show->document, show->screen, show->folder)
                   : renderedSlidePainter(*show->document, show->screen, show->folder);
    const PdfExportResult result =
        exportPdf(*show->document, {pdfFile, show->screen, show->folder, show->title}, painter,
                  [&errors, &stop](int done, int total) {
                      reportProgress(errors, QStringLiteral("PDF"), done, total);
                      return !stop || !stop();
                  });
    for (const ExportFailure& failure : result.failures)
        errors << QCoreApplication::translate("ExportCommands", "Nicht übernommen: ")
               << WebExport::failureText(failure) << Qt::endl;
    if (!result.complete) {
        errors << result.error << Qt::endl;
        return 1;
    }
    errors << QCoreApplication::translate("ExportCommands", "Geschrieben: ")
           << QFileInfo(pdfFile).absoluteFilePath() << Qt::endl;
    return 0;
}

int exportVideoCommand(const QString& showFile, const QString& videoFile, std::optional<QSize> size,
                       std::optional<int> framesPerSecond, QTextStream& errors,
                       std::FILE* progressOut, const StopRequested& stop)
{
    const std::optional<LoadedShow> show = loadShow(showFile, errors);
    if (!show || refused(*show, videoFile, errors))
        return 1;
    QStringList options;
    if (size)
        options << QStringLiteral("--size")
                << QStringLiteral("%1x%2").arg(size->width()).arg(size->height());
    if (framesPerSecond)
        options << QStringLiteral("--fps") << QString::number(*framesPerSecond);
    const std::variant<video::VideoSettings, QString> chosen =
        video::settingsFromCommandLine(videoFile, options);
    if (const QString* problem = std::get_if<QString>(&chosen)) {
        errors << *problem << Qt::endl;
        return 1;
    }
    video::VideoSettings settings = std::get<video::VideoSettings>(chosen);
    settings.musicPath = showMusicFile(*show->document, show->folder);

    const auto frames =
        std::make_shared<const ShowFrames>(*show->document, show->screen, show->folder);
    for (const QString& missing : frames->missingPictures())
        errors << QCoreApplication::translate("ExportCommands", "Nicht übernommen: ")
               << WebExport::failureText({missing, ExportProblem::PictureMissing, {}}) << Qt::endl;
    errors.flush();
    return video::exportVideoFromCommandLine(settings, frames->timelineSlides(),
                                             videoFrameComposer(frames), progressOut, stop);
}
