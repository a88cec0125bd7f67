#pragma once

#include "document/show.h"
#include "document/slide_motion.h"
#include "export/export_plan.h"

#include <QByteArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The show as a web page: a folder with index.html, its script and style,
// every picture once (decoded at the size it is shown on the show's screen)
// and the music, which plays in any browser opened from the folder, with no
// server and nothing fetched from elsewhere.

struct WebExportRequest
{
    QString folder;     // the target; made when it does not exist yet
    QSize screenPixels; // the screen the show is laid out for
    QString showFolder; // where pictures are sought by their bare name
    QString title;      // the page's title; empty gives "Dia-Show"
    // The folder's page (index.html, or show.js or show.css of other bytes)
    // is replaced only when this is set: otherwise nothing is written and
    // the result says pageInTheWay. No other file of the folder is ever
    // replaced; a picture whose name is taken gets the next free one.
    bool replacePage = false;
    int threads = 0; // cores that make the pictures; 0 takes every core
};

struct WebExportResult
{
    // Every file of the page was written. Pictures or music that could not
    // be taken along are listed in failures and do not make it incomplete:
    // the page plays without them.
    bool complete = false;
    QString indexPath;
    QStringList written; // bare names inside the folder, in the order written
    std::vector<ExportFailure> failures;
    // Why nothing usable was written (the folder cannot be made, the show is
    // empty, index.html cannot be written); empty when complete.
    QString error;
    // The folder holds a page and replacePage was not set.
    bool pageInTheWay = false;
};

// progress (done of total steps) returning false cancels: the files this
// run made are removed again, and the result says it is incomplete. Once the
// page's own files are being written the export runs to its end.

// Every slide of the show, as the player plays them.
WebExportResult exportWebPage(const Show& show, const WebExportRequest& request,
                              const ExportProgress& progress = {});

// The parts of the export that are worth testing on their own.
namespace WebExport {

// The three files every page consists of; no picture takes these names.
inline constexpr const char* indexName = "index.html";
inline constexpr const char* scriptName = "show.js";
inline constexpr const char* styleName = "show.css";

// What a folder holds of a page: nothing, one this program wrote (its
// index.html says so), or someone else's.
enum class PageInFolder
{
    None,
    Kormel,
    Other,
};
PageInFolder pageInFolder(const QString& folder);

// The CSS font list for a caption font: the name first, then the families
// that measure like it, then the generic family.
QString fontFamilies(const QString& fontName);

// The word that names a transition in the page: "cut", "fade", "push",
// "wipe" or "zoom". Words other than the five play as a cut.
QString transitionOf(const QString& effect);

// How the page animates each transition but the cut, by its page name: the
// keyframes of the layer coming in and of the one going out, from the
// transition table, so the page's script knows no transition of its own.
QJsonObject transitionAnimations();

// JSON placed inside a <script> element: "<", ">" and "&" and the two
// JavaScript line separators escaped, so no text can end the element.
QByteArray jsonForScriptElement(const QJsonObject& object);

// How the page moves a slide's picture: its two frames, its easing ("linear"
// or "inOut", as the page's script eases them) and how long it moves.
QJsonObject motionObject(const SlideMotion& motion, qint64 lengthMs);

// The size a picture is written at: the shown size when the picture is at
// least as large, otherwise its natural size (the browser stretches it, as
// more pixels would add nothing). Invalid when nothing is shown.
QSize writtenSize(QSize shown, QSize natural);

} // namespace WebExport
