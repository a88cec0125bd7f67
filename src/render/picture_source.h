#pragma once

#include <QSize>
#include <QString>

#include <functional>

struct DiaRecord;

// The one place a slide's picture is found and decoded. Every window and
// export asks here, so the rule is the same everywhere: the stored path as
// written; when that gives no picture, the stored bare name (or the last part
// of the stored path split at "\" or "/", so a Windows path with its drive
// letter finds its file) beside the show, in any letter case. A show without
// a folder looks in the working folder.
namespace PictureSource {

// The file beside the show that stands in for the slide's stored path;
// empty when there is none (or `accept` takes none).
QString besideShow(const DiaRecord& dia, const QString& showFolder,
                   const std::function<bool(const QString&)>& accept = {});

// The file the slide's picture is read from: the stored path when `accept`
// takes it (a readable picture file when accept is empty), else besideShow().
QString fileOf(const DiaRecord& dia, const QString& showFolder,
               const std::function<bool(const QString&)>& accept = {});

} // namespace PictureSource
