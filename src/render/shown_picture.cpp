/*
 * Hands the request to `ahead` when there is one and returns its result untouched; otherwise
 * decodes here, in the caller's thread.
 */
#include "shown_picture.h"

#include "decode_ahead.h"

std::optional<LoadedPicture> shownPicture(DecodeAhead* ahead, const PictureDecoder& decodeNow,
                                          const QString& path, QSize logicalSize,
                                          qreal devicePixelRatio)
{
    if (ahead)
        return ahead->getForScreen(path, logicalSize, devicePixelRatio);
    std::optional<LoadedPicture> picture =
        decodeNow(path, decodeSizeFor(logicalSize, devicePixelRatio));
    // Moved out and back to avoid a second reference to the pixels; a failed decode stays
    // std::nullopt.
    if (picture)
        picture->image = withDevicePixelRatio(std::move(picture->image), devicePixelRatio);
    return picture;
}
