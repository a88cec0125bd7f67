#include "picture_source.h"

#include "document/document.h"
#include "document/picture_search.h"

#include <QFileInfo>
#include <QImageReader>

namespace PictureSource {

QString besideShow(const DiaRecord& dia, const QString& showFolder,
                   const std::function<bool(const QString&)>& accept)
{
    const QString folder = showFolder.isEmpty() ? QStringLiteral(".") : showFolder;
    return ShowFolderSearch(folder).find(dia.PictureName, dia.PicturePath, accept);
}

QString fileOf(const DiaRecord& dia, const QString& showFolder,
               const std::function<bool(const QString&)>& accept)
{
    const bool stored =
        !dia.PicturePath.isEmpty() && QFileInfo(dia.PicturePath).isFile() &&
        (accept ? accept(dia.PicturePath) : QImageReader(dia.PicturePath).canRead());
    return stored ? dia.PicturePath : besideShow(dia, showFolder, accept);
}

} // namespace PictureSource
