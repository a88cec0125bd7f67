#pragma once

#include <QSize>
#include <QString>

#include "document/missing_pictures.h"
#include "document/picture_search.h"

#include <functional>

struct DiaRecord;

// Where a slide's picture is found when its stored path fails. The windows
// (page, player, sorter, slide dialog) ask here for one slide; the exports
// walk a whole show with one ShowFolder, which lists the folder once. The
// rule: the stored path as written; when that gives no picture, the stored bare name (or the
// last part of the stored path split at "\" or "/", so a Windows path with its drive letter finds
// its file) beside the show, in any letter case. Where a show without a folder looks is the
// caller's: the player and the exports pass the working folder ("."), the editor's page looks
// nowhere.
namespace PictureSource {

// The file beside the show that stands in for the slide's stored path;
// empty when there is none (or `accept` takes none).
QString besideShow(const DiaRecord& dia, const QString& showFolder,
                   const std::function<bool(const QString&)>& accept = {});

// The pictures of a whole show, sought beside it with the folder listed once.
class ShowFolder
{
public:
    explicit ShowFolder(QString showFolder);

    // The file that holds the slide's picture: its stored path when `accept`
    // takes it, else the file beside the show; empty when neither is taken.
    QString find(const DiaRecord& dia, const std::function<bool(const QString&)>& accept);
    // Only the file beside the show, as besideShow() gives it.
    QString besideShow(const DiaRecord& dia, const std::function<bool(const QString&)>& accept);
    // The file beside the show named as the last part of `storedPath` (the
    // show's music, which the same rule finds).
    QString besideShow(const QString& storedPath);

private:
    ShowFolderSearch m_search;
};

// What the search for missing pictures compares among files of one name:
// the upright size from the file's header and the Exif date it was taken.
MissingPictures::PictureFacts factsOf(const QString& path);

// The show's missing pictures sought in `folder` and its subfolders, with
// the facts read from the files (MissingPictures::search).
MissingPictures::Outcome findMissing(const Show& show, const QString& showFolder,
                                     const QString& folder, const std::function<bool()>& stop = {});

} // namespace PictureSource
