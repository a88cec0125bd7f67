#include "layout.h"

#include "conversions.h"

std::optional<CaptionPosition> captionPlacement(const QString& alignment, const PictureBox& picture,
                                                float captionWidth, float captionHeight)
{
    const float centredLeft = picture.left + picture.width / 2 - captionWidth / 2;
    if (alignment == u"Unten")
        return CaptionPosition{centredLeft, picture.top + picture.height + 10};
    if (alignment == u"Oben")
        return CaptionPosition{centredLeft, picture.top - captionHeight};
    if (alignment == u"Rechts")
        return CaptionPosition{picture.left + picture.width + 30, picture.top};
    if (alignment == u"Links")
        return CaptionPosition{picture.left - captionWidth - 30, picture.top};
    return std::nullopt;
}

std::optional<FittedSize> fitToScreen(double pictureWidth, double pictureHeight, double screenWidth,
                                      double screenHeight)
{
    std::optional<float> scale;
    if (pictureHeight > screenHeight)
        scale = toSingle(100 * screenHeight / pictureHeight);
    else if (pictureWidth > screenWidth)
        scale = toSingle(100 * screenWidth / pictureWidth);
    else {
        const auto height = toSingle(pictureHeight);
        const auto width = toSingle(pictureWidth);
        if (!height || !width)
            return std::nullopt;
        return FittedSize{100, *height, *width};
    }
    if (!scale)
        return std::nullopt;
    const auto height = floored<qint64>(double(*scale) / 100 * pictureHeight);
    const auto width = floored<qint64>(double(*scale) / 100 * pictureWidth);
    if (!height || !width)
        return std::nullopt;
    return FittedSize{*scale, float(*height), float(*width)};
}
