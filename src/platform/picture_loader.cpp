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

    const bool scaled = targetSize.isValid() && !targetSize.isEmpty() && natural.isValid() &&
                        targetSize.width() <= natural.width() &&
                        targetSize.height() <= natural.height();
    if (scaled) {
        // The scaled size applies to the stored picture, before it is turned.
        reader.setScaledSize(swap ? targetSize.transposed() : targetSize);
    }
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (!natural.isValid())
        natural = image.size();
    if (targetSize.isValid() && !targetSize.isEmpty() && image.size() != targetSize)
        image = image.scaled(targetSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return LoadedPicture{image, natural};
}

QStringList patterns()
{
    return {QStringLiteral("*.bmp"),  QStringLiteral("*.jpg"), QStringLiteral("*.gif"),
            QStringLiteral("*.jpeg"), QStringLiteral("*.tif"), QStringLiteral("*.png"),
            QStringLiteral("*.tiff"), QStringLiteral("*.webp")};
}

} // namespace PictureLoader
