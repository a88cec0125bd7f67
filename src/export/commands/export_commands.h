#pragma once

#include <QSize>
#include <QString>
#include <QTextStream>

#include <functional>
#include <optional>

// `kormel --export-NAME SHOW TARGET`, for every export of the registry
// (standardExporters()): the show file is read as "Öffnen" reads it, laid
// out on the screen its header names, and its pictures are found as the
// player finds them (the show file's folder included). A target that is one
// of the show's own files is refused. Progress and messages go to errors;
// the result is the exit status: 0 only when the export is complete.
//
// stop, when given, is asked between the steps; true ends the export as a
// cancel does, leaving nothing of what it was writing.
using StopRequested = std::function<bool()>;

struct CommandLineExport
{
    QString name; // the registry's name: "video", "web", "pdf", "folder", …
    QString showFile;
    QString target;
    // Only the video reads these: --size WxH, --fps N.
    std::optional<QSize> videoSize;
    std::optional<int> framesPerSecond;
    // Only the PDF reads this: --notes.
    bool withNotes = false;
    // --motion auto: slides without a motion of their own move automatically.
    bool automaticMotion = false;
};

int runExportCommand(const CommandLineExport& request, QTextStream& errors,
                     const StopRequested& stop = {});

// The three of today, by name: `--export-web SHOW FOLDER`, `--export-pdf SHOW
// FILE`, `--export-video SHOW FILE [--size WxH] [--fps N]` (the format
// follows FILE's extension, .mp4 or .webm; without --size and --fps the video
// is 1920 × 1080 at 25 frames per second).
int exportWebCommand(const QString& showFile, const QString& folder, QTextStream& errors,
                     const StopRequested& stop = {});
int exportPdfCommand(const QString& showFile, const QString& pdfFile, QTextStream& errors,
                     const StopRequested& stop = {});
int exportVideoCommand(const QString& showFile, const QString& videoFile, std::optional<QSize> size,
                       std::optional<int> framesPerSecond, QTextStream& errors,
                       const StopRequested& stop = {});
