#include "picture_loader.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

namespace {
constexpr int allocationLimitMb = 1024;

bool swapsSides(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

void prepare(QImageReader& reader)
{
    // Set once: pictures are also decoded on worker threads, and the limit is
    // one value shared by all readers.
    static const bool limitSet = [] {
        QImageReader::setAllocationLimit(allocationLimitMb);
        return true;
    }();
    Q_UNUSED(limitSet);
    reader.setAutoTransform(true);
}

// Formats whose pixels are palette indices or single bits: scaling them
// picks or averages indices, which turns a plain picture into noise.
bool isColourMapped(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

QImage inTrueColour(const QImage& image)
{
    if (!isColourMapped(image.format()))
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}
} // namespace

namespace PictureLoader {

std::optional<QSize> size(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    prepare(reader);
    QSize natural = reader.size();
    if (!natural.isValid())
        return std::nullopt;
    if (swapsSides(reader.transformation()))
        natural.transpose();
    return natural;
}

std::optional<LoadedPicture> load(const QString& path, QSize targetSize)
{
    if (path.isEmpty())
        return LoadedPicture{};
    if (!QFileInfo(path).isFile())
        return std::nullopt;

    QImageReader reader(path);
    prepare(reader);
    QSize stored = reader.size(); // before orientation
    const bool swap = swapsSides(reader.transformation());
    QSize natural = stored;
    if (swap)
        natural.transpose();

    const bool hasTarget = targetSize.isValid() && !targetSize.isEmpty();
    // A codec that scales while it decodes works on the stored pixels; a
    // colour-mapped picture is decoded whole and scaled in true colour below.
    if (hasTarget && natural.isValid() && !isColourMapped(reader.imageFormat())) {
        const QSize decoded = decodedSize(natural, targetSize);
        if (decoded != natural) {
            // The scaled size applies to the stored picture, before it is turned.
            reader.setScaledSize(swap ? decoded.transposed() : decoded);
        }
    }
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (!natural.isValid())
        natural = image.size();
    image = inTrueColour(image);
    if (hasTarget) {
        const QSize decoded = decodedSize(image.size(), targetSize);
        if (image.size() != decoded)
            image = image.scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image = stretchedCopy(image, targetSize);
    }
    return LoadedPicture{image, natural};
}

QSize decodedSize(QSize natural, QSize target)
{
    if (!target.isValid() || target.isEmpty() || !natural.isValid() || natural.isEmpty())
        return natural;
    return natural.boundedTo(target);
}

QImage stretchedCopy(const QImage& image, QSize target)
{
    const QImage trueColour = inTrueColour(image);
    if (trueColour.isNull() || !target.isValid() || target.isEmpty() ||
        trueColour.size() == target ||
        qint64(target.width()) * target.height() > largestStretchedCopy)
        return trueColour;
    return trueColour.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QStringList patterns()
{
    return {QStringLiteral("*.bmp"),  QStringLiteral("*.jpg"), QStringLiteral("*.gif"),
            QStringLiteral("*.jpeg"), QStringLiteral("*.tif"), QStringLiteral("*.png"),
            QStringLiteral("*.tiff"), QStringLiteral("*.webp")};
}

} // namespace PictureLoader
