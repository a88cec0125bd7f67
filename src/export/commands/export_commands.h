#pragma once

#include "export/pdf/pdf_export.h"

#include <QString>
#include <QTextStream>

#include <functional>

// `kormel --export-web SHOW FOLDER` and `kormel --export-pdf SHOW FILE`: the
// show file is read as "Öffnen" reads it, laid out on the screen its header
// names, and its pictures are found as the player finds them (the show
// file's folder included). Progress and messages go to errors; the result is
// the exit status: 0 only when the page or the PDF is complete.

int exportWebCommand(const QString& showFile, const QString& folder, QTextStream& errors);

int exportPdfCommand(const QString& showFile, const QString& pdfFile, QTextStream& errors,
                     const SlidePainterFactory& painterFor = {});
