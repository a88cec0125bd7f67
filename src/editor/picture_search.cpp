/*
 * Builds the path of a picture in the show folder, trying the exact name first and then comparing
 * the folder's entries without regard to case.
 */
#include "picture_search.h"

#include "document/conversions.h"

#include <QDir>
#include <QFileInfo>

QString pictureInShowFolder(const QString& showFolder, const QString& pictureName,
                            const QString& picturePath)
{
    if (showFolder.isEmpty())
        return {};
    const QString name = pictureName.isEmpty() ? bareName(picturePath) : pictureName;
    // These two name folders, not a picture.
    if (name.isEmpty() || name == u"." || name == u"..")
        return {};
    const QString exact = joinPath(showFolder, name);
    if (QFileInfo(exact).isFile())
        return exact;
    // Shows made on Windows name their pictures in any letter case.
    const QDir folder(showFolder);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    // Nothing matched: the path is returned although no file is there, so a result that is not
    // empty proves nothing.
    return exact;
}
