#pragma once

#include "export/pdf/pdf_export.h"

#include <QString>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <optional>

// `kormel --export-web SHOW FOLDER` and `kormel --export-pdf SHOW FILE`: the
// show file is read as "Öffnen" reads it, laid out on the screen its header
// names, and its pictures are found as the player finds them (the show
// file's folder included). Progress and messages go to errors; the result is
// the exit status: 0 only when the page or the PDF is complete.

//
// stop, when given, is asked between the steps; true ends the export as a
// cancel does, leaving nothing of what it was writing.
using StopRequested = std::function<bool()>;

int exportWebCommand(const QString& showFile, const QString& folder, QTextStream& errors,
                     const StopRequested& stop = {});

// Empty painterFor paints through the slide renderer (renderedSlidePainter).
int exportPdfCommand(const QString& showFile, const QString& pdfFile, QTextStream& errors,
                     const SlidePainterFactory& painterFor = {}, const StopRequested& stop = {});

// `kormel --export-video SHOW FILE [--size WxH] [--fps N]`: the format
// follows FILE's extension (.mp4, .webm); without --size and --fps the video
// is 1920 × 1080 at 25 frames per second. The frames are composed by the
// slide renderer, the show's music is mixed in. Messages go to errors, the
// progress to progressOut (both standard error in the program).
int exportVideoCommand(const QString& showFile, const QString& videoFile, std::optional<QSize> size,
                       std::optional<int> framesPerSecond, QTextStream& errors,
                       std::FILE* progressOut = stderr, const StopRequested& stop = {});
