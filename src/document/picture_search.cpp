/*
 * Looks for a slide's picture in the show folder by its bare name, in the exact spelling first and
 * then in any letter case. The folder listing stays in the object, so later calls see the folder
 * as it was when first listed.
 */
#include "picture_search.h"

#include "conversions.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

ShowFolderSearch::ShowFolderSearch(QString showFolder) : m_showFolder(std::move(showFolder)) {}

QString ShowFolderSearch::find(const QString& pictureName, const QString& picturePath,
                               const std::function<bool(const QString&)>& accept)
{
    if (m_showFolder.isEmpty())
        return {};
    const QString name = bareName(pictureName.isEmpty() ? picturePath : pictureName);
    if (name.isEmpty() || name == u"." || name == u"..")
        return {};
    const auto fits = [&accept](const QString& path) {
        return QFileInfo(path).isFile() && (!accept || accept(path));
    };
    // A direct hit needs no listing; that is made only after the first miss.
    const QString exact = joinPath(m_showFolder, name);
    if (fits(exact))
        return exact;
    // Shows made on Windows name their pictures in any letter case.
    if (!m_entries)
        m_entries = QDir(m_showFolder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QString& entry : std::as_const(*m_entries)) {
        // The exact name was already turned down above, so accept is not asked about it twice.
        if (entry == name || entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString path = joinPath(m_showFolder, entry);
        if (fits(path))
            return path;
    }
    return {};
}

// The listing ends with this call; for many slides, one ShowFolderSearch spares the repeats.
QString pictureInShowFolder(const QString& showFolder, const QString& pictureName,
                            const QString& picturePath)
{
    return ShowFolderSearch(showFolder).find(pictureName, picturePath);
}
