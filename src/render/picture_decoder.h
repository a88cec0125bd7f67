#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// A decoded picture and the upright natural size of its file.
struct LoadedPicture
{
    QImage image; // null for the empty path
    QSize naturalSize;
};

// Decodes picture files for the stage: the platform's picture loader in the
// program, a fake in tests.
class PictureDecoder
{
public:
    virtual ~PictureDecoder() = default;

    // Loads a picture for a control of targetSize when that is valid, else at
    // its natural size. It comes stretched to targetSize unless that copy
    // would be huge (PictureLoader::largestStretchedCopy); then it is at most
    // its natural size and the control stretches it. The empty path gives an empty picture
    // and succeeds. std::nullopt when the file cannot be read as a picture.
    virtual std::optional<LoadedPicture> loadPicture(const QString& path,
                                                     QSize targetSize = QSize()) = 0;
};
