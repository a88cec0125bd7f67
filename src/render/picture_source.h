#pragma once

#include <QSize>
#include <QString>

#include <functional>

struct DiaRecord;

// Where a slide's picture is found when its stored path fails. The windows
// (page, player, sorter, slide dialog) ask here; the exports walk a whole
// show with one ShowFolderSearch, which lists the folder once and follows the
// same rule: the stored path as written; when that gives no picture, the stored bare name (or the
// last part of the stored path split at "\" or "/", so a Windows path with its drive letter finds
// its file) beside the show, in any letter case. Where a show without a folder looks is the
// caller's: the player and the exports pass the working folder ("."), the editor's page looks
// nowhere.
namespace PictureSource {

// The file beside the show that stands in for the slide's stored path;
// empty when there is none (or `accept` takes none).
QString besideShow(const DiaRecord& dia, const QString& showFolder,
                   const std::function<bool(const QString&)>& accept = {});

} // namespace PictureSource
