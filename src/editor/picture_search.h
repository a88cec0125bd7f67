#pragma once

#include <QString>

// Where a slide's picture is sought when its stored path cannot be loaded:
// in the show folder, by the stored bare name, or by the last part of the
// stored path (split at "\" or "/") when no bare name was stored. A file of
// that name in another letter case is found too. Empty when the folder is
// empty or no name is known.
QString pictureInShowFolder(const QString& showFolder, const QString& pictureName,
                            const QString& picturePath);
