/*
 * Runs an export from the command line without a window. The request's name picks an exporter from
 * the registry, a packed show is first unpacked into a temporary folder, and loadShow turns the
 * show file into a LoadedShow. The target is checked against the show's files before the exporter
 * gets its ExportJob. Failures on the way are written to errors and end with status 1; after that
 * the exporter's own status is returned.
 */
#include "export_commands.h"

#include "document/show.h"
#include "document/show_companion.h"
#include "document/show_file.h"
#include "document/slide_motion.h"
#include "export/commands/exporters.h"
#include "export/export_plan.h"
#include "export/pack/show_bundle.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

struct LoadedShow
{
    Show show; // laid out on the screen its file names
    QString folder;
    QString title;
    QString file;
};

// An export never writes over the show it exports.
bool refused(const LoadedShow& show, const QString& target, QTextStream& errors)
{
    // The refusal is the message itself; an empty optional means the target may be used.
    const std::optional<QString> refusal =
        refusedTarget(target, filesOfTheShow(show.show, show.file, show.folder));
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
    // Written as a negated range so that a NaN, for which each comparison is false, is refused
    // too. The limits also keep the rounding to int below within range: 1023.6 by 768 becomes 1024
    // by 768.
    if (!(width >= 1 && height >= 1 && width <= 100000 && height <= 100000)) {
        errors << QCoreApplication::translate("ExportCommands", "%1 nennt keine Bildschirmgröße.")
                      .arg(path)
               << Qt::endl;
        return std::nullopt;
    }
    const QSize screen(int(std::lround(width)), int(std::lround(height)));
    // Read into slots as "Öffnen" reads it, so the show is the same.
    const auto document = std::make_unique<Document>();
    // The slots have to be set up before the file's content is applied to them.
    document->initialiseSlots();
    applyShowFile(*document, *content, screen);
    // Folder and file are made absolute here, so they no longer depend on the working directory.
    // The title is the file name without its last suffix: "a.b.dia" gives "a.b".
    LoadedShow show{showOfDocument(*document, screen), info.absolutePath(), info.completeBaseName(),
                    info.absoluteFilePath()};
    // What the .dia cannot hold (notes, …) comes from its companion, as when
    // the show is opened; one that cannot be read is said and left out.
    const std::optional<ShowCompanion::Reading> companion = ShowCompanion::readBeside(
        path, show.show, ShowCompanion::DiaIdentity{reading.size, reading.sha256});
    if (companion)
        show.show = companion->show;
    else
        errors << QCoreApplication::translate("ExportCommands",
                                              "Die Zusatzdatei %1 konnte nicht gelesen werden; die "
                                              "Show wird ohne sie exportiert.")
                      .arg(ShowCompanion::pathFor(path))
               << Qt::endl;
    return show;
}

} // namespace

int runExportCommand(const CommandLineExport& request, QTextStream& errors,
                     const StopRequested& stop)
{
    const Exporter* exporter = standardExporters().find(request.name);
    if (!exporter) {
        errors << QCoreApplication::translate("ExportCommands", "Kormel kennt keinen Export „%1“.")
                      .arg(request.name)
               << Qt::endl;
        return 1;
    }
    // A packed show is unpacked into a folder of its own that goes again
    // when the export has ended.
    std::optional<QTemporaryDir> unpackedInto;
    // Stays the requested path unless a bundle is unpacked; from then on it names the show file
    // inside the temporary folder. That folder must last until the exporter has returned, because
    // the job's show folder points into it, and so it is declared at function level.
    QString showFile = request.showFile;
    if (ShowBundle::isBundle(showFile)) {
        unpackedInto.emplace();
        // An invalid temporary folder is turned into an Unpacked that carries the error, so both
        // failures end in the same check below.
        const ShowBundle::Unpacked unpacked =
            unpackedInto->isValid() ? ShowBundle::unpack(showFile, unpackedInto->path())
                                    : ShowBundle::Unpacked{{}, unpackedInto->errorString()};
        if (!unpacked.ok()) {
            errors << unpacked.error << Qt::endl;
            return 1;
        }
        showFile = unpacked.showFile;
    }
    // loadShow has already written its message when it returns nothing, and refused() writes its
    // own.
    std::optional<LoadedShow> show = loadShow(showFile, errors);
    if (!show || refused(*show, request.target, errors))
        return 1;
    // For a packed show the check above compares the target with the unpacked files, which are not
    // what the user named. The bundle itself is therefore checked separately, or the export could
    // write over it.
    if (unpackedInto) {
        if (const std::optional<QString> refusal =
                refusedTarget(request.target, {request.showFile})) {
            errors << *refusal << Qt::endl;
            return 1;
        }
    }
    // Changes the loaded copy in memory, and has to come before the job takes the show.
    if (request.automaticMotion)
        moveEveryStillSlide(show->show);
    ExportJob job;
    job.show = show->show;
    job.showFile = show->file;
    job.showFolder = show->folder;
    job.title = show->title;
    job.target = request.target;
    job.videoSize = request.videoSize;
    job.framesPerSecond = request.framesPerSecond;
    job.withNotes = request.withNotes;
    return exporter->runFromCommandLine(job, errors, stop);
}

int exportWebCommand(const QString& showFile, const QString& folder, QTextStream& errors,
                     const StopRequested& stop)
{
    // The values follow the order of CommandLineExport: name, show file, target, no size, no frame
    // rate, no notes. automaticMotion is left at its default, false.
    return runExportCommand({QStringLiteral("web"), showFile, folder, {}, {}, false}, errors, stop);
}

int exportPdfCommand(const QString& showFile, const QString& pdfFile, QTextStream& errors,
                     const StopRequested& stop)
{
    return runExportCommand({QStringLiteral("pdf"), showFile, pdfFile, {}, {}, false}, errors,
                            stop);
}

int exportVideoCommand(const QString& showFile, const QString& videoFile, std::optional<QSize> size,
                       std::optional<int> framesPerSecond, QTextStream& errors,
                       const StopRequested& stop)
{
    // Size and frame rate are passed on even when empty; the video exporter settles what that
    // means.
    return runExportCommand(
        {QStringLiteral("video"), showFile, videoFile, size, framesPerSecond, false}, errors, stop);
}
