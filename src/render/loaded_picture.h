#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// A decoded picture and the upright natural size of its file.
struct LoadedPicture
{
    QImage image; // null for the empty path
    QSize naturalSize;
};

// Decodes the file at a path at a target size (invalid: the natural size);
// std::nullopt when the file cannot be read as a picture. The platform's
// picture loading is one; tests give their own.
using PictureDecoder = std::function<std::optional<LoadedPicture>(const QString&, QSize)>;
