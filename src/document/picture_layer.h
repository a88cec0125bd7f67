#pragma once

#include <QString>

// One picture on a slide: the file, where it stands and how large it is
// shown. The stored path is kept as written (a path made on Windows keeps its
// drive letter and backslashes); numbers are the show file's singles.
struct PictureLayer
{
    QString path; // the stored path
    QString name; // the stored bare name, sought beside the show when the path fails
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float scale = 0;
    // The picture's natural size as last measured (not stored in the file).
    float pictureWidth = 0;
    float pictureHeight = 0;

    bool operator==(const PictureLayer&) const = default;
};
