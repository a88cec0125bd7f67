#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A packed show, `NAME.kormel`: a ZIP archive that holds the show file
// `NAME.dia`, its companion `NAME.dia.json` when there is one, and every
// picture and the music once, each under a bare name of its own, which the
// packed show file names. Pictures are stored as they are (they are
// compressed already); the show file and its companion are deflated.
//
// Reading trusts nothing in the archive: every name must be a bare file name
// (no folder, no "..", no absolute path), given once (in any letter case),
// every entry a plain file, and the number and the sizes of the entries stay
// below generous bounds, so a hostile or damaged bundle is refused before
// anything is written, and what is written stays inside the target folder.
namespace ShowBundle {

// bytes done of total; false cancels.
using Progress = std::function<bool(qint64 done, qint64 total)>;

QString extension(); // "kormel"
bool isBundle(const QString& path);

struct Entry
{
    QString name;   // the bare name inside the bundle
    QString source; // the file to store, or empty for `bytes`
    QByteArray bytes;
};

struct WriteResult
{
    bool complete = false;
    bool cancelled = false;
    QString error; // in German, with the file
};

// Writes the entries to `target` through the program's safe write: a hidden
// temporary file beside it that takes its place only when whole.
WriteResult write(const QString& target, const std::vector<Entry>& entries,
                  const Progress& progress = {});

// Bounds beyond any real show: 10000 slides with a few pictures each, no
// single file above 2 GB (three hours of CD sound), 64 GB in all.
constexpr qint64 largestEntryCount = 100000;
constexpr qint64 largestEntryBytes = qint64(2) << 30;
constexpr qint64 largestTotalBytes = qint64(64) << 30;

struct Unpacked
{
    QString showFile; // the unpacked show, inside the folder
    QString error;    // why nothing was unpacked, in German
    bool cancelled = false;
    bool ok() const { return !showFile.isEmpty(); }
};

// Unpacks `bundle` into `folder` (made when it is not there) and gives the
// show file there, whose picture and music paths then name the unpacked
// files. A name the folder holds already is fine only when the file there
// holds the same bytes; any other clash refuses the folder before anything is
// written. A failure on the way takes back every file it wrote.
Unpacked unpack(const QString& bundle, const QString& folder, const Progress& progress = {});

// Where unpack() puts a bundle when the user is not asked: a folder named
// after it beside it ("urlaub.kormel" → "urlaub"), or, when that holds other
// files by the same names, "urlaub (2)", "urlaub (3)", …
QString defaultFolder(const QString& bundle);

// Whether `folder` can take the bundle's files (see unpack()); the reason
// when it cannot, empty when it can. Reads the bundle's directory only.
QString folderProblem(const QString& bundle, const QString& folder);

} // namespace ShowBundle
