#include "picture_source.h"

#include "document/document.h"
#include "document/picture_search.h"

namespace PictureSource {

QString besideShow(const DiaRecord& dia, const QString& showFolder,
                   const std::function<bool(const QString&)>& accept)
{
    return ShowFolderSearch(showFolder).find(dia.PictureName, dia.PicturePath, accept);
}

} // namespace PictureSource
