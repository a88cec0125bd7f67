#pragma once

#include <QString>

// Where a slide's picture is sought when its stored path cannot be loaded:
// in the show folder (the working folder while there is none) under the
// stored bare name, or, when that is empty, under the last part of the stored
// path. Shows made on another system may spell the name in another letter
// case; such a file is found too. The result may name no file at all.
QString showFolderPicturePath(const QString& showFolder, const QString& pictureName,
                              const QString& picturePath);
