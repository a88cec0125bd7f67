#pragma once

#include "document/show.h"
#include "export/export_plan.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

class QPainter;

// The show as a PDF: one page per slide at the proportions of the show's
// screen, for printing or mail.

// Paints slide `slot` into pageRect, which stands for the whole of the show's
// screen in the painter's device pixels (the PDF at its resolution).
//
// A painter may split off the work that needs no painter (decoding the
// slide's picture at the size it takes on the page): the export then
// prepares the coming pages on every core and hands each result to the
// painter, page by page, in order.
class SlidePainter
{
public:
    // Called on worker threads, so it touches no GUI object.
    using Prepare = std::function<QImage(int slot, QRectF pageRect)>;
    using Paint =
        std::function<void(QPainter& painter, int slot, QRectF pageRect, const QImage& prepared)>;

    SlidePainter() = default;
    // A painter that prepares nothing ahead.
    template <class PaintSlide>
    requires std::is_invocable_v<PaintSlide&, QPainter&, int, QRectF> SlidePainter(PaintSlide paint)
        : m_paint(
              [paint = std::move(paint)](QPainter& painter, int slot, QRectF pageRect,
                                         const QImage&) mutable { paint(painter, slot, pageRect); })
    {}
    SlidePainter(Prepare prepare, Paint paint)
        : m_prepare(std::move(prepare)), m_paint(std::move(paint))
    {}

    explicit operator bool() const { return bool(m_paint); }
    bool prepares() const { return bool(m_prepare); }
    QImage prepare(int slot, QRectF pageRect) const
    {
        return m_prepare ? m_prepare(slot, pageRect) : QImage();
    }
    void paint(QPainter& painter, int slot, QRectF pageRect, const QImage& prepared) const
    {
        m_paint(painter, slot, pageRect, prepared);
    }
    // Prepared on the spot.
    void operator()(QPainter& painter, int slot, QRectF pageRect) const
    {
        paint(painter, slot, pageRect, prepare(slot, pageRect));
    }

private:
    Prepare m_prepare;
    Paint m_paint;
};

struct PdfExportRequest
{
    QString file;       // the PDF to write; replaced only when complete
    QSize screenPixels; // the screen the show is laid out for
    QString showFolder; // where pictures are sought by their bare name
    QString title;      // the document title; empty gives "Dia-Show"
    // The page is this wide; its height follows the screen's proportions.
    double pageWidthMm = 297;
    int resolution = 300; // dots per inch of the page, the pictures' at most
    int threads = 0;      // cores that prepare the pages; 0 takes every core
    // "Mit Notizen": after each slide with notes a page with its notes.
    bool withNotes = false;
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

// Paints the notes page of slide `slot` into pageRect: the slide's number
// and caption as its heading, the notes below, black on white, as text a
// reader can search and copy. Notes too long for the page are set smaller
// until they fit, down to a size that still reads on paper.
void paintNotesPage(QPainter& painter, int slot, const QString& caption, const QString& notes,
                    QRectF pageRect);

// Every slide of the show, as the player plays them. The file is written
// through a temporary file, so a failed or cancelled export leaves what was
// there before.
PdfExportResult exportPdf(const Show& show, const PdfExportRequest& request,
                          const SlidePainter& paint, const PdfProgress& progress = {});
