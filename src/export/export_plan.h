#pragma once

#include "document/document.h"
#include "document/show.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The show export as plain logic: which picture file is copied where and
// what the exported show file holds, worked out before anything is written,
// and the two writes (show file, picture copy) that never destroy a file on
// the way.

enum class ExportProblem
{
    PictureMissing, // neither the stored path nor the show folder holds it
    MusicMissing,   // the show's music, likewise
    InvalidName,    // the copy's name is ".", ".." or empty
    NotRegularFile, // the source is a folder, device, …
    NotAPicture,    // a file the page view could not show
    ReadFailed,
    WriteFailed,
};

struct ExportFailure
{
    ExportFailure() = default;
    ExportFailure(QString file, ExportProblem problem, QString detail = {}, QString target = {})
        : file(std::move(file)), problem(problem), detail(std::move(detail)),
          target(std::move(target))
    {}

    // The slide's picture (as stored when it was not found), or the show
    // file when that could not be written.
    QString file;
    ExportProblem problem = ExportProblem::WriteFailed;
    QString detail; // the reason in German, may be empty
    QString target; // for a copy that was not made: where it should have gone
};

// Why a file of the export failed, in the words of the failure lists.
QString exportFailureReason(const ExportFailure& failure);

// "file: reason", for the lists windows and the command line show.
QString exportFailureText(const ExportFailure& failure);

// The music of the show as stored, or empty: "" and "C:\Musik" mean none.
QString showMusicOf(const Show& show);

// done of total steps; returning false cancels the export.
using ExportProgress = std::function<bool(int done, int total)>;

struct ExportCopy
{
    QString source; // the picture file the page view would show
    QString target; // inside the export folder
    // The target holds this picture already (a show exported into its own
    // folder, or a copy of the same bytes): nothing is copied.
    bool sameFile = false;
};

struct ExportRequest
{
    QString folder;     // F, an existing folder
    QString showName;   // the show file's name without ".dia"
    QSize screenPixels; // written in the header
    QString showFolder; // where pictures are sought by their bare name
    // Whether the page view could show a readable file (the window asks the
    // picture loader); empty takes every readable file.
    std::function<bool(const QString&)> canShow;
    // The show names its copies by their bare names rather than by their
    // paths in the folder, and `folder` is not looked into: the packed show,
    // whose folder is not known yet.
    bool bareNames = false;
};

struct ExportPlan
{
    QString showFilePath;
    QByteArray showFileBytes;
    // The copy's companion file (showFilePath + ".json"), empty when the
    // show holds nothing a .dia cannot.
    QByteArray companionBytes;
    std::vector<ExportCopy> copies;      // each source file once, in slide order
    std::vector<ExportFailure> failures; // found while planning
};

// The export of the show's slides up to its counter (the number of slides
// the add commands count; a show holds no slide behind its last). Reads the
// file system (to find each picture and to tell files apart) but writes
// nothing. A file already in the export folder is replaced only by a copy of
// the same bytes; a picture whose name is taken by another file gets the
// next free name ("bild (2).jpg").
ExportPlan planExport(const Show& show, const ExportRequest& request);

// The file the page view would show for a slide: the stored path when it is a
// readable file, else the show folder with the stored bare name (in any letter
// case; when the bare name is empty, the last part of the stored path).
// Resolved to an absolute path; nullopt when neither exists.
std::optional<QString> resolvePicture(const DiaRecord& dia, const QString& showFolder,
                                      const std::function<bool(const QString&)>& canShow = {});

// The copy's bare name: the part of PictureName after the last "/" or "\"
// (when PictureName is empty, of PicturePath). ".", ".." and "" are refused.
std::optional<QString> copyName(const DiaRecord& dia);

// Whether two paths name regular files of the same bytes.
bool sameBytes(const QString& first, const QString& second);

// "bild.jpg", 2 gives "bild (2).jpg"; a name without an extension gets the
// number at its end.
QString numberedName(const QString& name, int number);

// Carries the plan out: the show file, then every copy not already there.
// progress (copies done of all) returning false stops before the next copy.
// Returns what could not be written, the plan's own failures first.
std::vector<ExportFailure> runExportPlan(const ExportPlan& plan,
                                         const ExportProgress& progress = {});

// Writes bytes to path by the program's one safe write (writeSafely), so an
// existing file is replaced whole or not at all. nullopt on success.
std::optional<ExportFailure> writeFileReplacing(const QString& path, const QByteArray& bytes);

// Copies a regular file the same way. Source and target being the same file
// is not an error and touches nothing. A failure names the source.
std::optional<ExportFailure> copyFileReplacing(const QString& source, const QString& target);

// The files an export of the show never writes over: the show file, its
// companion (NAME.dia.json), every picture the show shows and its music.
QStringList filesOfTheShow(const Show& show, const QString& showFile, const QString& showFolder);

// Why target may not be an export's file: it is one of files, by any path
// or link. nullopt when it may be written.
std::optional<QString> refusedTarget(const QString& target, const QStringList& files);
