/*
 * Works out where a caption stands, how large a picture is shown and how much of a caption is
 * worth laying out. The three functions do not call each other and keep no state. Where a
 * conversion yields no number, the fit yields nothing instead of a wrong size.
 */
#include "layout.h"

#include "conversions.h"

#include <algorithm>

std::optional<CaptionPosition> captionPlacement(const QString& alignment, const PictureBox& picture,
                                                float captionWidth, float captionHeight)
{
    const float centredLeft = picture.left + picture.width / 2 - captionWidth / 2;
    if (alignment == u"Unten")
        return CaptionPosition{centredLeft, picture.top + picture.height + 10};
    // Above, the caption's lower edge meets the picture's top without a gap; below leaves 10 and
    // the sides leave 30.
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
    // Stays empty when the quotient does not convert to a single, which ends the fit below.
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
    // A 60000 x 1 strip on a screen 1920 wide gets scale 3.2; its height of 0.032 is floored to 0
    // and then raised to 1.
    const auto height = floored<qint64>(double(*scale) / 100 * pictureHeight);
    const auto width = floored<qint64>(double(*scale) / 100 * pictureWidth);
    if (!height || !width)
        return std::nullopt;
    // A side cut to 0 would make an invisible slide (a 1 x 60000 strip).
    const auto visible = [](qint64 side, double natural) {
        // A side that had no extent to begin with is not raised.
        return natural > 0 ? std::max<qint64>(side, 1) : side;
    };
    return FittedSize{*scale, float(visible(*height, pictureHeight)),
                      float(visible(*width, pictureWidth))};
}

QString captionPartShown(const QString& text, int screenWidth, int screenHeight, double lineHeight)
{
    // One more line and character than fit, so a cut caption still reaches
    // past the screen's edge.
    const double height = std::max(lineHeight, 1.0);
    const qsizetype lines = qsizetype(std::max(screenHeight, 0) / height) + 1;
    const qsizetype perLine = qsizetype(std::max(screenWidth, 0)) + 1;
    if (text.size() <= perLine && text.count(u'\n') < lines)
        return text;

    QString shown;
    qsizetype start = 0;
    // start may equal the size: after a closing line break one empty line follows, and it is kept.
    for (qsizetype line = 0; line < lines && start <= text.size(); ++line) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        qsizetype cut = std::min(end, start + perLine);
        // A character outside the basic plane is never split in two.
        if (cut < end && cut > start && text[cut - 1].isHighSurrogate())
            --cut;
        if (line > 0)
            shown += u'\n';
        shown += QStringView(text).mid(start, cut - start);
        if (last)
            break;
        // Goes on behind the line break, so the rest of a cut line is dropped, not wrapped.
        start = end + 1;
    }
    return shown;
}
