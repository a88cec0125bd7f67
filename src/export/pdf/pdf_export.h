#pragma once

#include "document/document.h"
#include "export/export_plan.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// The show as a PDF: one page per slide at the proportions of the show's
// screen, for printing or mail.

// Paints slide `slot` into pageRect, which stands for the whole of the show's
// screen in the painter's device pixels (the PDF at its resolution).
using SlidePainter = std::function<void(QPainter& painter, int slot, QRectF pageRect)>;

struct PdfExportRequest
{
    QString file;       // the PDF to write; replaced only when complete
    QSize screenPixels; // the screen the show is laid out for
    QString showFolder; // where pictures are sought by their bare name
    QString title;      // the document title; empty gives "Dia-Show"
    // The page is this wide; its height follows the screen's proportions.
    double pageWidthMm = 297;
    int resolution = 300; // dots per inch of the page, also the pictures'
};

struct PdfExportResult
{
    bool complete = false;
    int pages = 0;
    QString error; // why no file was written; empty when complete
    // Pictures found neither at their path nor in the show folder: their
    // pages are written without them.
    std::vector<ExportFailure> failures;
};

// done of total slides; returning false cancels, and no file is left.
using PdfProgress = std::function<bool(int done, int total)>;

// Slides 1 up to the first empty slot, as the player plays them. The file
// is written through a temporary file, so a failed or cancelled export
// leaves what was there before.
PdfExportResult exportPdf(const Document& document, const PdfExportRequest& request,
                          const SlidePainter& paint, const PdfProgress& progress = {});
