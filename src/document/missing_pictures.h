#pragma once

#include "show.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// Pictures of a show that are found neither at their stored path nor beside
// the show, and the search that finds them again in a folder's tree: by
// file name first (in any letter case), and where the tree holds that name
// more than once, by the picture's size as the slide stored it and then by
// the date it was taken, nearest to the pictures of the slides around it.
namespace MissingPictures {

// What the search asks of a candidate file (the render library reads it
// from the file's header and Exif data).
struct PictureFacts
{
    QSize pixels; // upright, invalid when unknown
    std::optional<QDateTime> taken;
};
using FactsReader = std::function<PictureFacts(const QString& path)>;

// The pages (1-based) of the slides whose picture is not found as the
// windows find it: the stored path is no file, and no file of its bare name
// lies beside the show.
QList<int> missingPages(const Show& show, const QString& showFolder);

struct Outcome
{
    Show show;               // the show with every found picture relinked
    QList<int> relinked;     // pages whose picture was found
    QList<int> stillMissing; // pages whose picture is still not found
    // Of those, the pages whose name the tree holds several times without
    // one that fits better than the others.
    QList<int> ambiguous;
};

// Searches `folder` and its subfolders (links to folders are not followed)
// for the pictures of `show` that are missing. `facts` is asked only about
// names found more than once; `stop`, asked during the walk, ends it early.
Outcome search(const Show& show, const QString& showFolder, const QString& folder,
               const FactsReader& facts, const std::function<bool()>& stop = {});

} // namespace MissingPictures
