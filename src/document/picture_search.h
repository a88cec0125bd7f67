#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where a slide's picture is sought when its stored path cannot be loaded:
// in the show folder, by the bare name of the stored picture name, or of the
// stored path (split at "\" or "/") when no name was stored. A file of that
// name in another letter case is found too. Only regular files count, so a
// name read from a show file never leads out of the show folder.
class ShowFolderSearch
{
public:
    explicit ShowFolderSearch(QString showFolder);

    // The first file that fits and that accept takes (every one when accept
    // is empty): the exact name first, then the name in other letter cases.
    // Empty when the folder is empty, the name is "", "." or "..", or no
    // file fits. The folder is listed at most once per search object, however
    // many slides are sought.
    QString find(const QString& pictureName, const QString& picturePath,
                 const std::function<bool(const QString&)>& accept = {});

private:
    QString m_showFolder;
    std::optional<QStringList> m_entries;
};

// One search for one slide.
QString pictureInShowFolder(const QString& showFolder, const QString& pictureName,
                            const QString& picturePath);
