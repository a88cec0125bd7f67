#pragma once

#include "show.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The companion file: beside `Reise.dia`, `Reise.dia.json` holds what the
// `.dia` has no place for (each slide's DiaRecord::Extras and
// ExtraPictures). A show that holds nothing of that kind has no companion,
// so a plain show stays one file. Versioned JSON:
//
//   { "format": "kormel-show-companion", "version": 1,
//     "dia": { "size": 1234, "sha256": "…" },        the .dia it was written with
//     "slides": [ { "page": 3, "picture": "C:\\Bilder\\a.jpg",
//                   "extras": { "notes": "…" },
//                   "pictures": [ { "path": …, "name": …, "left": …, "top": …,
//                                   "width": …, "height": …, "scale": … } ] } ] }
//
// Only slides with something to hold are listed. When the `.dia` is no
// longer the one the companion was written with (edited on Windows), each
// entry goes to the first slide not yet given one whose picture path is the
// same; entries that find none are dropped.
namespace ShowCompanion {

constexpr int Version = 1;

// Which `.dia` a companion belongs to.
struct DiaIdentity
{
    qint64 size = 0;
    QByteArray sha256; // hex
    bool operator==(const DiaIdentity&) const = default;
};
DiaIdentity identityOf(const QByteArray& diaBytes);

// `Reise.dia` → `Reise.dia.json`.
QString pathFor(const QString& showPath);

// The companion of `show` whose `.dia` bytes are `diaBytes`; empty when the
// show holds nothing a `.dia` cannot.
QByteArray bytes(const Show& show, const QByteArray& diaBytes);

struct Reading
{
    Show show;                  // the show with the companion's data put in
    bool matchedByPath = false; // the .dia had changed since the companion was written
    int dropped = 0;            // entries that matched no slide
};

// Puts the companion's data into `show`, read from the `.dia` bytes
// `diaBytes`. nullopt when the companion cannot be read (no JSON object,
// another format, a newer version); the show is then used without it.
std::optional<Reading> apply(const Show& show, const DiaIdentity& dia, const QByteArray& companion);

// The companion beside `showPath` read into `show`. Without a companion file
// the show comes back as it is; nullopt when there is one that cannot be
// read (or is no regular file, or is larger than any companion could be).
std::optional<Reading> readBeside(const QString& showPath, const Show& show,
                                  const DiaIdentity& dia);

// The words the status bar shows after a companion was matched by path;
// empty when it needed no matching.
QString matchingNotice(const Reading& reading);

} // namespace ShowCompanion
