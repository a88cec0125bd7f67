#include "picture_loader.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QMutex>
#include <QWaitCondition>

#include <algorithm>
#include <vector>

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

// Pictures whose codec decodes them whole (PNG, GIF, BMP, TIFF) in at most
// eight bits a pixel. Smooth scaling works in 32 bits, so Qt would first
// turn the whole picture into a 32-bit copy: a 16000 x 16000 palette PNG is
// 256 MB as read and 1 GB in 32 bits.
bool isNarrow(QImage::Format format)
{
    return isColourMapped(format) || format == QImage::Format_Grayscale8 ||
           format == QImage::Format_Alpha8;
}

// A narrow picture reduced to `size` (no larger than it, side by side): each
// pixel the mean colour of its share of the picture, read a row at a time,
// so only what is shown is ever held in 32 bits.
QImage averagedDown(const QImage& image, QSize size)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format format =
        alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage reduced(size, format);
    if (reduced.isNull())
        return {};
    const int sourceWidth = image.width();
    const int sourceHeight = image.height();
    std::vector<int> columnOf(size_t(sourceWidth), 0);
    std::vector<quint32> columnCount(size_t(size.width()), 0);
    for (int x = 0; x < sourceWidth; ++x) {
        columnOf[size_t(x)] = int(qint64(x) * size.width() / sourceWidth);
        ++columnCount[size_t(columnOf[size_t(x)])];
    }
    std::vector<quint64> sums(size_t(size.width()) * 4);
    int sourceY = 0;
    for (int y = 0; y < size.height(); ++y) {
        const int end = int(qint64(y + 1) * sourceHeight / size.height());
        std::fill(sums.begin(), sums.end(), 0);
        const int rows = end - sourceY;
        for (; sourceY < end; ++sourceY) {
            const QImage row = image.copy(0, sourceY, sourceWidth, 1).convertToFormat(format);
            const auto* pixels = reinterpret_cast<const QRgb*>(row.constScanLine(0));
            for (int x = 0; x < sourceWidth; ++x) {
                quint64* sum = &sums[size_t(columnOf[size_t(x)]) * 4];
                sum[0] += quint32(qAlpha(pixels[x]));
                sum[1] += quint32(qRed(pixels[x]));
                sum[2] += quint32(qGreen(pixels[x]));
                sum[3] += quint32(qBlue(pixels[x]));
            }
        }
        auto* line = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint64 count = quint64(std::max(rows, 1)) * std::max(columnCount[size_t(x)], 1u);
            const quint64* sum = &sums[size_t(x) * 4];
            const auto mean = [count](quint64 total) { return int((total + count / 2) / count); };
            line[x] = qRgba(mean(sum[1]), mean(sum[2]), mean(sum[3]), alpha ? mean(sum[0]) : 255);
        }
    }
    return reduced;
}

// What decodes may hold at once, together. Pictures are decoded on every
// core at once (the strip, the import, decoding ahead, the exports); counted
// by threads, fourteen large PNGs took 10 GB. A decode that would take more
// than the whole budget waits until it runs alone.
class DecodeMemory
{
public:
    static constexpr qint64 budgetBytes = qint64(1) << 30;

    static DecodeMemory& instance()
    {
        static DecodeMemory memory;
        return memory;
    }

    // First come, first served, so a large picture is not starved by small ones.
    qint64 acquire(qint64 bytes)
    {
        bytes = std::clamp<qint64>(bytes, 1, budgetBytes);
        QMutexLocker lock(&m_mutex);
        const quint64 ticket = m_nextTicket++;
        while (ticket != m_serving || m_inUse + bytes > budgetBytes)
            m_changed.wait(&m_mutex);
        m_inUse += bytes;
        ++m_serving;
        m_changed.wakeAll();
        return bytes;
    }

    void release(qint64 bytes)
    {
        const QMutexLocker lock(&m_mutex);
        m_inUse -= bytes;
        m_changed.wakeAll();
    }

private:
    QMutex m_mutex;
    QWaitCondition m_changed;
    qint64 m_inUse = 0;
    quint64 m_nextTicket = 0;
    quint64 m_serving = 0;
};

class DecodeMemoryHeld
{
public:
    explicit DecodeMemoryHeld(qint64 bytes) : m_bytes(DecodeMemory::instance().acquire(bytes)) {}
    ~DecodeMemoryHeld() { DecodeMemory::instance().release(m_bytes); }
    DecodeMemoryHeld(const DecodeMemoryHeld&) = delete;
    DecodeMemoryHeld& operator=(const DecodeMemoryHeld&) = delete;

private:
    qint64 m_bytes;
};

qint64 pixelBytes(QSize size, int bytesPerPixel)
{
    return size.isValid() ? qint64(size.width()) * size.height() * bytesPerPixel : 0;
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
    const QImage::Format fileFormat = reader.imageFormat();
    const QSize decoded = hasTarget ? decodedSize(natural, targetSize) : natural;
    // A codec that scales while it decodes works on the stored pixels; a
    // narrow picture is decoded whole and reduced below.
    const bool codecScales = hasTarget && natural.isValid() && !isNarrow(fileFormat) &&
                             reader.supportsOption(QImageIOHandler::ScaledSize);
    if (codecScales && decoded != natural) {
        // The scaled size applies to the stored picture, before it is turned.
        reader.setScaledSize(swap ? decoded.transposed() : decoded);
    }
    // An estimate of the decode's peak: the stored pixels as the codec reads
    // them (JPEG reads at the wanted size, up to twice each side), plus the
    // 32-bit result.
    const int storedDepth = fileFormat == QImage::Format_Invalid
                                ? 4
                                : std::max(1, QImage::toPixelFormat(fileFormat).bitsPerPixel() / 8);
    const bool jpegScales = codecScales && reader.format() == "jpeg";
    const qint64 estimate = (jpegScales ? pixelBytes((decoded * 2).boundedTo(stored), 4)
                                        : pixelBytes(stored, storedDepth)) +
                            pixelBytes(decoded, 4);
    const DecodeMemoryHeld held(estimate);

    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (!natural.isValid())
        natural = image.size();
    if (hasTarget) {
        const QSize wanted = decodedSize(image.size(), targetSize);
        if (isNarrow(image.format()) && image.size() != wanted)
            image = averagedDown(image, wanted);
        image = inTrueColour(image);
        if (image.size() != wanted)
            image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image = stretchedCopy(image, targetSize);
    } else {
        image = inTrueColour(image);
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
