/*
 * Builds the path of a slide's picture inside the show folder, first with the exact name and then
 * by comparing the folder's entries without regard to letter case.
 */
#include "picture_fallback.h"

#include "document/conversions.h"

#include <QDir>
#include <QFileInfo>

QString showFolderPicturePath(const QString& showFolder, const QString& pictureName,
                              const QString& picturePath)
{
    const QString name = pictureName.isEmpty() ? bareName(picturePath) : pictureName;
    const QString exact = joinPath(showFolder, name);
    // An empty name ends here too, as no entry could match it.
    if (name.isEmpty() || QFileInfo(exact).isFile())
        return exact;

    // Only a plain name can be matched against the folder's entries.
    if (name.contains(u'/') || name.contains(u'\\'))
        return exact;
    const QDir folder(showFolder.isEmpty() ? QStringLiteral(".") : showFolder);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        // The entry's own spelling is returned: "BEACH.JPG" can find "beach.jpg" on a
        // case-sensitive file system.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return joinPath(showFolder, entry);
    }
    return exact;
}
