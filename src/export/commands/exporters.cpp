/*
 * Implements the exports to a folder, video, web page, PDF and packed file, and gathers them in
 * one registry. Each run() takes an ExportJob, hands it to the export code of its format and
 * translates the result into an ExportOutcome with the same meaning of complete, error, written
 * and notTaken. The progress callback doubles as the way to cancel: it may be empty, and false
 * from it asks for a stop. The video exporter also has its own command line path, which shares its
 * settings with run().
 */
#include "exporters.h"

#include "document/show_companion.h"
#include "export/frames/show_frames.h"
#include "export/pack/show_bundle.h"
#include "export/pdf/pdf_export.h"
#include "export/video/video_command_line.h"
#include "export/web/web_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Keeps the order of the failures, so the first text belongs to the first failure; the folder
// export uses that one as its error.
QStringList failureTexts(const std::vector<ExportFailure>& failures)
{
    QStringList texts;
    for (const ExportFailure& failure : failures)
        texts << exportFailureText(failure);
    return texts;
}

// The show and a copy of each picture in a folder, the show file named after
// the show.
class FolderExporter : public Exporter
{
public:
    QString name() const override { return QStringLiteral("folder"); }
    QString menuText() const override
    {
        return QCoreApplication::translate("Exporters", "Exportieren");
    }
    QString commandLineHelp() const override
    {
        return QCoreApplication::translate(
            "Exporters", "Kopiert die Show mit allen Bildern in den Zielordner, ohne Fenster.");
    }
    Target target() const override { return Target::Folder; }
    // The target is a folder, so there are no file types to offer.
    QString fileKinds() const override { return {}; }
    QString progressWord() const override
    {
        return QCoreApplication::translate("Exporters", "Ordner");
    }
    ExportOutcome run(const ExportJob& job, const ExportProgress& progress) const override
    {
        ExportOutcome outcome;
        if (!QFileInfo::exists(job.target))
            QDir().mkpath(job.target);
        // This one check covers both a folder that could not be made and a target that is an
        // existing file, which is why the result of mkpath is not looked at.
        if (!QFileInfo(job.target).isDir()) {
            outcome.error =
                QCoreApplication::translate("Exporters", "%1 ist kein Ordner.").arg(job.target);
            return outcome;
        }
        // The title becomes the name of the show file, so an empty one needs a substitute.
        const QString name = job.title.isEmpty() ? QStringLiteral("DiaShow") : job.title;
        // The path of the show file is known once the plan is made. The checks for overwriting
        // therefore come after planning and look at that path, not at the folder, and they must
        // stay ahead of runExportPlan, which carries the plan out.
        const ExportPlan plan =
            planExport(job.show, {job.target, name, job.show.screen(), job.showFolder, {}});
        // Nobody can be asked here: a show file of that name is replaced only
        // when it already holds what the export would write, and never when
        // it is the show being exported.
        if (const std::optional<QString> refusal = refusedTarget(
                plan.showFilePath, filesOfTheShow(job.show, job.showFile, job.showFolder))) {
            outcome.error = *refusal;
            return outcome;
        }
        if (QFileInfo::exists(plan.showFilePath)) {
            QFile existing(plan.showFilePath);
            // A file that cannot be opened counts as different and is kept. The whole content is
            // compared, so exporting the same show again passes while a single changed byte stops
            // the export. The file is closed at the end of this block, before the plan runs.
            if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != plan.showFileBytes) {
                outcome.error =
                    QCoreApplication::translate("Exporters", "Die Datei %1 gibt es schon.")
                        .arg(plan.showFilePath);
                return outcome;
            }
        }
        bool stopped = false;
        const std::vector<ExportFailure> failures = runExportPlan(plan, [&](int done, int total) {
            // An empty progress never stops the export. Otherwise a false answer is remembered in
            // stopped, because the failures returned by the plan do not tell whether it was
            // cancelled.
            stopped = progress && !progress(done, total);
            return !stopped;
        });
        outcome.notTaken = failureTexts(failures);
        outcome.written = plan.showFilePath;
        outcome.cancelled = stopped;
        // Pictures that were not taken do not make the export incomplete: what counts is that it
        // ran to its end and the show file is there. With 2 of 10 pictures missing, complete is
        // true and notTaken has the two texts.
        outcome.complete = !stopped && QFileInfo(plan.showFilePath).isFile();
        if (!outcome.complete)
            outcome.error =
                stopped ? QCoreApplication::translate("Exporters", "Der Export wurde abgebrochen.")
                        : outcome.notTaken.value(0);
        // Without a stop, the error above is the first failure, or an empty text when there is
        // none, since value(0) accepts an empty list.
        return outcome;
    }
};

class VideoExporter : public Exporter
{
public:
    // exportVideoCommand looks this exporter up by the same literal, as the web and PDF commands
    // do with theirs, so a name has to be changed in both places.
    QString name() const override { return QStringLiteral("video"); }
    QString menuText() const override
    {
        return QCoreApplication::translate("Exporters", "Als Video exportieren...");
    }
    QString commandLineHelp() const override
    {
        return QCoreApplication::translate(
            "Exporters", "Schreibt die Show als Video in die Zieldatei, ohne Fenster.");
    }
    Target target() const override { return Target::File; }
    QString fileKinds() const override
    {
        return QCoreApplication::translate("Exporters", "Video (*.mp4 *.webm)");
    }
    // The size and frame rate the command line has read.
    static std::variant<video::VideoSettings, QString> settingsFor(const ExportJob& job)
    {
        // Holds either usable settings or the message that explains why there are none. Callers
        // have to test for the message before they take the settings, since std::get throws on the
        // wrong alternative.
        std::variant<video::VideoSettings, QString> chosen =
            video::settingsForCommandLine(job.target, job.videoSize, job.framesPerSecond);
        // The music comes from the show and not from the command line, so it is added here for
        // both ways of running; a message passes through untouched.
        if (auto* settings = std::get_if<video::VideoSettings>(&chosen))
            settings->musicPath = showMusicFile(job.show, job.showFolder);
        return chosen;
    }

    // The percentage is rewritten in place on a terminal.
    int runFromCommandLine(const ExportJob& job, QTextStream& errors,
                           const std::function<bool()>& stop) const override
    {
        // The settings are checked first, so a wrong size or frame rate ends the command before
        // the frames are prepared.
        const std::variant<video::VideoSettings, QString> chosen = settingsFor(job);
        if (const QString* problem = std::get_if<QString>(&chosen)) {
            errors << *problem << Qt::endl;
            return 1;
        }
        const auto frames = std::make_shared<const ShowFrames>(job.show, job.showFolder);
        // Missing pictures are reported, but the video is still made.
        for (const QString& missing : frames->missingPictures())
            errors << QCoreApplication::translate("ExportCommands", "Nicht übernommen: ")
                   << exportFailureText({missing, ExportProblem::PictureMissing, {}}) << Qt::endl;
        errors.flush();
        // Progress goes straight to stderr and not through the errors stream. The value returned
        // here becomes the exit status of the command.
        return video::exportVideoFromCommandLine(std::get<video::VideoSettings>(chosen),
                                                 frames->timelineSlides(),
                                                 videoFrameComposer(frames), stderr, stop);
    }

    ExportOutcome run(const ExportJob& job, const ExportProgress& progress) const override
    {
        ExportOutcome outcome;
        const std::variant<video::VideoSettings, QString> chosen = settingsFor(job);
        if (const QString* problem = std::get_if<QString>(&chosen)) {
            outcome.error = *problem;
            return outcome;
        }
        const video::VideoSettings& settings = std::get<video::VideoSettings>(chosen);
        const auto frames = std::make_shared<const ShowFrames>(job.show, job.showFolder);
        for (const QString& missing : frames->missingPictures())
            outcome.notTaken << exportFailureText({missing, ExportProblem::PictureMissing, {}});
        // Shared by the two callbacks below: the progress callback sets it and the stop callback
        // reads it, so it must outlive the call to exportVideo.
        bool stopped = false;
        const video::ExportResult result = video::exportVideo(
            settings, frames->timelineSlides(), videoFrameComposer(frames),
            [&](int64_t done, int64_t total) {
                // Multiplied before dividing, in 64 bits, because done / total alone would be 0
                // until the end: 3 of 8 gives 300 / 8 = 37. A total of 0 counts as finished and
                // avoids the division.
                const int percent = total > 0 ? int(done * 100 / total) : 100;
                stopped = progress && !progress(percent, 100);
            },
            [&stopped] { return stopped; });
        // Taken from the result and not from stopped: a stop asked for after the last step need
        // not mean that the video was cancelled.
        outcome.complete = result.ok;
        outcome.cancelled = result.cancelled;
        outcome.error = result.message;
        outcome.written = QFileInfo(job.target).absoluteFilePath();
        return outcome;
    }
};

class WebExporter : public Exporter
{
public:
    QString name() const override { return QStringLiteral("web"); }
    QString menuText() const override
    {
        return QCoreApplication::translate("Exporters", "Als Webseite exportieren...");
    }
    QString commandLineHelp() const override
    {
        return QCoreApplication::translate(
            "Exporters", "Schreibt die Show als Webseite in den Zielordner, ohne Fenster.");
    }
    Target target() const override { return Target::Folder; }
    QString fileKinds() const override { return {}; }
    QString progressWord() const override
    {
        return QCoreApplication::translate("ExportCommands", "Webseite");
    }
    ExportOutcome run(const ExportJob& job, const ExportProgress& progress) const override
    {
        // Run on its own, nobody can be asked: a page this program wrote is
        // brought up to date, anyone else's stays.
        const bool replacePage =
            WebExport::pageInFolder(job.target) == WebExport::PageInFolder::Kormel;
        // When replacePage is false and a page stands in the way, the result says so in
        // pageInTheWay, which is handled below.
        const WebExportResult result = exportWebPage(
            job.show, {job.target, job.show.screen(), job.showFolder, job.title, replacePage},
            progress);
        ExportOutcome outcome;
        outcome.complete = result.complete;
        outcome.error = result.error;
        // The explanation is added on a line of its own, after the error the web export gave.
        if (result.pageInTheWay)
            outcome.error +=
                u'\n' + QCoreApplication::translate(
                            "ExportCommands", "Kormel ersetzt nur eine Webseite, die es selbst "
                                              "geschrieben hat.");
        // This is the path of the index page and not the target folder, unlike in the video, PDF
        // and pack exports, where the target itself is named.
        outcome.written = result.indexPath;
        outcome.notTaken = failureTexts(result.failures);
        return outcome;
    }
};

class PdfExporter : public Exporter
{
public:
    QString name() const override { return QStringLiteral("pdf"); }
    QString menuText() const override
    {
        return QCoreApplication::translate("Exporters", "Als PDF exportieren...");
    }
    QString commandLineHelp() const override
    {
        return QCoreApplication::translate(
            "Exporters", "Schreibt die Show als PDF-Datei in die Zieldatei, ohne Fenster.");
    }
    Target target() const override { return Target::File; }
    QString fileKinds() const override
    {
        return QCoreApplication::translate("Exporters", "PDF-Dokument (*.pdf)");
    }
    QString progressWord() const override { return QStringLiteral("PDF"); }
    bool takesNotes() const override { return true; }
    ExportOutcome run(const ExportJob& job, const ExportProgress& progress) const override
    {
        // The screen gives the page its measure and the folder is where pictures are looked for.
        // Notes are set separately, because they are not among the values listed here.
        PdfExportRequest request{job.target, job.show.screen(), job.showFolder, job.title};
        request.withNotes = job.withNotes;
        // The slides are drawn by a painter made from the same show and folder as the request; the
        // two have to match, or the pages would show other slides than the request describes.
        const PdfExportResult result =
            exportPdf(job.show, request, renderedSlidePainter(job.show, job.showFolder), progress);
        ExportOutcome outcome;
        outcome.complete = result.complete;
        outcome.error = result.error;
        outcome.written = QFileInfo(job.target).absoluteFilePath();
        outcome.notTaken = failureTexts(result.failures);
        return outcome;
    }
};

// The show, its companion, its pictures and its music in one file
// (NAME.kormel) that opens anywhere with everything in it.
class PackExporter : public Exporter
{
public:
    QString name() const override { return QStringLiteral("pack"); }
    QString commandLineOption() const override { return QStringLiteral("pack"); }
    QString menuText() const override
    {
        return QCoreApplication::translate("Exporters", "Show packen...");
    }
    QString commandLineHelp() const override
    {
        return QCoreApplication::translate(
            "Exporters", "Packt die Show mit allen Bildern und der Musik in eine Datei "
                         "(.kormel), ohne Fenster.");
    }
    Target target() const override { return Target::File; }
    QString fileKinds() const override
    {
        return QCoreApplication::translate("Exporters", "Gepackte Dia-Show (*.kormel)");
    }
    QString progressWord() const override
    {
        return QCoreApplication::translate("Exporters", "Packen");
    }
    ExportOutcome run(const ExportJob& job, const ExportProgress& progress) const override
    {
        // Removes the last suffix: "Urlaub.2.kormel" gives "Urlaub.2", which then names the show
        // file inside the bundle. A target such as ".kormel" leaves nothing, hence the substitute
        // below.
        const QString base = QFileInfo(job.target).completeBaseName();
        ExportRequest request{QString(),
                              base.isEmpty() ? QStringLiteral("DiaShow") : base,
                              job.show.screen(),
                              job.showFolder,
                              {}};
        // Together with the empty folder above, this makes the plan's targets names inside the
        // bundle instead of paths on disk. The plan is never run here; it only supplies the
        // entries.
        request.bareNames = true;
        const ExportPlan plan = planExport(job.show, request);
        // An entry has a name, a source file and bytes. The show file and its companion exist just
        // in memory, so they carry bytes and no source; the copies below are the reverse and name
        // the file to read.
        std::vector<ShowBundle::Entry> entries{{plan.showFilePath, {}, plan.showFileBytes}};
        // The companion gets its name from the show file's name, so the two are found beside each
        // other after unpacking. Without content it gets no entry.
        if (!plan.companionBytes.isEmpty())
            entries.push_back({ShowCompanion::pathFor(plan.showFilePath), {}, plan.companionBytes});
        for (const ExportCopy& copy : plan.copies)
            entries.push_back({copy.target, copy.source, {}});
        const ShowBundle::WriteResult result =
            ShowBundle::write(job.target, entries, [&progress](qint64 done, qint64 total) {
                // Progress is scaled to 1000 steps because the 64-bit counts may not fit the int
                // that progress takes: 1 of 8 becomes 125. A total of 0 reports the last step.
                constexpr int steps = 1000;
                return !progress || progress(total > 0 ? int(done * steps / total) : steps, steps);
            });
        ExportOutcome outcome;
        outcome.complete = result.complete;
        outcome.cancelled = result.cancelled;
        outcome.error = result.error;
        outcome.written = QFileInfo(job.target).absoluteFilePath();
        // These failures come from planning; what goes wrong while writing is in result.error. A
        // packed file can thus be complete and still list pictures that were not taken.
        outcome.notTaken = failureTexts(plan.failures);
        return outcome;
    }
};

} // namespace

ExporterRegistry& standardExporters()
{
    // Built on the first call and kept until the program ends; later calls return the same
    // registry by reference, so a change made through it is seen by all callers. An exporter has
    // to be added here to be found by runExportCommand.
    static ExporterRegistry registry = [] {
        ExporterRegistry made;
        made.add(std::make_shared<FolderExporter>());
        made.add(std::make_shared<VideoExporter>());
        made.add(std::make_shared<WebExporter>());
        made.add(std::make_shared<PdfExporter>());
        made.add(std::make_shared<PackExporter>());
        return made;
    }();
    return registry;
}
