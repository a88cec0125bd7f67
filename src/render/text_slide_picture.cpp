/*
 * Turns a text slide into a PNG file: the background and wrapped text are painted into an image,
 * the image is encoded in memory, and the bytes reach the disk only when they differ from what is
 * there. Writing for a whole show picks the text slides, settles a size for each and hands them
 * one by one to the single-slide writer, which calls the encoder, which calls the painter. No
 * state is kept between calls apart from one compiled name pattern.
 */
#include "text_slide_picture.h"

#include "slide_look.h"

#include "document/safe_write.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// A number outside the colour range becomes black, so painting goes on with a usable colour.
QColor colourOf(qint64 number)
{
    return colorOf(number).value_or(Qt::black);
}

// Pixel sizes make the text come out alike whatever resolution the paint device reports: 36 points
// give 36 * 96 / 72 = 48 pixels. The floor of 1 is there because Qt refuses a pixel size of 0 or
// less.
QFont textFont(const TextSlide& text, double points)
{
    QFont font(text.fontFamily);
    // Points at 96 dpi, as captions measure everywhere.
    font.setPixelSize(std::max(1, int(std::lround(points * 96 / 72))));
    font.setBold(text.bold);
    return font;
}

// Measuring and drawing must share these flags, or the lines would wrap differently from the
// rectangles computed for them.
constexpr int textFlags = Qt::AlignHCenter | Qt::TextWordWrap;

} // namespace

QImage textSlideImage(const TextSlide& text, QSize screen)
{
    // At least one pixel each way, since a painter cannot begin on an empty image.
    QImage image(screen.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&image);
    const QRect page = image.rect();
    // The gradient runs down the page, from backColor at the top edge to gradientColor at the
    // bottom edge.
    if (text.gradientColor) {
        QLinearGradient gradient(page.topLeft(), page.bottomLeft());
        gradient.setColorAt(0, colourOf(text.backColor));
        gradient.setColorAt(1, colourOf(*text.gradientColor));
        painter.fillRect(page, gradient);
    } else {
        painter.fillRect(page, colourOf(text.backColor));
    }
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A page of 1920 x 1080 gets a margin of 90 above or below the text and a text width of 1920 -
    // 384 = 1536, which leaves 192 on either side.
    const int margin = std::max(1, page.height() / 12);
    const int width = std::max(1, page.width() - 2 * page.width() / 10);
    const QFont titleFont = textFont(text, text.titlePoints);
    const QFont subtitleFont = textFont(text, text.titlePoints / 2.0);
    // Both texts are measured before anything is drawn, because the starting height depends on the
    // two together.
    const QRect titleRect = QFontMetrics(titleFont).boundingRect(QRect(0, 0, width, page.height()),
                                                                 textFlags, text.title);
    const QRect subtitleRect =
        text.subtitle.isEmpty()
            ? QRect()
            : QFontMetrics(subtitleFont)
                  .boundingRect(QRect(0, 0, width, page.height()), textFlags, text.subtitle);
    // Half a subtitle line separates the two texts; without a subtitle the gap and its rectangle
    // are both 0, so the title alone is placed.
    const int gap = text.subtitle.isEmpty() ? 0 : QFontMetrics(subtitleFont).height() / 2;
    const int block = titleRect.height() + gap + subtitleRect.height();
    int top = 0;
    // With a block 300 high on a page of 1080, Top starts it at 90, Middle at 390 and Bottom at
    // 690.
    switch (text.place) {
    case TextSlide::Place::Top:
        top = margin;
        break;
    case TextSlide::Place::Middle:
        top = (page.height() - block) / 2;
        break;
    case TextSlide::Place::Bottom:
        top = page.height() - margin - block;
        break;
    }
    const int left = (page.width() - width) / 2;
    painter.setPen(colourOf(text.textColor));
    painter.setFont(titleFont);
    painter.drawText(QRect(left, top, width, titleRect.height()), textFlags, text.title);
    if (!text.subtitle.isEmpty()) {
        painter.setFont(subtitleFont);
        painter.drawText(QRect(left, top + titleRect.height() + gap, width, subtitleRect.height()),
                         textFlags, text.subtitle);
    }
    return image;
}

QByteArray textSlidePng(const TextSlide& text, QSize screen)
{
    QByteArray bytes;
    // The buffer writes straight into bytes and has to be open before the image is saved to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    textSlideImage(text, screen).save(&buffer, "PNG");
    return bytes;
}

QString textSlidePictureFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/Textdias");
}

// Returns nothing both when the file was written and when it already matched; a value always means
// failure.
std::optional<TextSlidePictureFailure> writeTextSlidePicture(const TextSlide& text, QSize screen,
                                                             const QString& path)
{
    const QByteArray png = textSlidePng(text, screen);
    QFile existing(path);
    // The sizes are compared first, so a file of another length is never read. A match leaves the
    // file untouched, its modification time included.
    if (QFileInfo(path).isFile() && existing.size() == png.size() &&
        existing.open(QIODevice::ReadOnly) && existing.readAll() == png)
        return std::nullopt;
    // A folder that cannot be made gives its reason at the write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const std::optional<QString> reason = writeSafely(path, png))
        return TextSlidePictureFailure{path, *reason};
    return std::nullopt;
}

// Slides are written in show order, and those written before a failure stay on disk.
std::optional<TextSlidePictureFailure> writeTextSlidePictures(const Show& show,
                                                              const QString& folder)
{
    // The pattern admits no path separator. That matters because QDir::filePath() returns an
    // absolute name unchanged, which would leave the folder.
    static const QRegularExpression ownName(QStringLiteral("^Textdia-[0-9a-f]{12}\\.png$"));
    for (const Slide& slide : show.slides()) {
        const std::optional<TextSlide> text = textSlideOf(slide);
        if (!text || !ownName.match(slide.dia().PictureName).hasMatch())
            continue;
        // The picture is the show's screen; a record without one keeps the
        // size it was laid out at, within what a screen can be.
        QSize screen = show.screen();
        // One side of 0 or less is enough to count as empty. Then the record's sizes are used: one
        // that cannot be converted becomes 0 and is raised to 1, and 10000 is cut to 8192.
        if (screen.isEmpty()) {
            const std::optional<int> width = widgetExtent(slide.dia().Width);
            const std::optional<int> height = widgetExtent(slide.dia().Height);
            screen = QSize(std::clamp(width.value_or(0), 1, 8192),
                           std::clamp(height.value_or(0), 1, 8192));
        }
        if (auto failure = writeTextSlidePicture(*text, screen,
                                                 QDir(folder).filePath(slide.dia().PictureName)))
            return failure;
    }
    return std::nullopt;
}
