/*
 * Generates pictures and sounds whose content is known in advance, so tests can check results by
 * calculation. placeMarkedPicture() encodes position as colour, picturePlace() decodes one pixel,
 * and shownFrame() combines two such readings into the visible part of the picture.
 */
#include "test_pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>

QString writeTestPicture(const QString& folder, const QString& name, QSize size, QColor color,
                         int quality)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 4, size.height() / 4, Qt::blue);
    painter.end();
    const QString path = QDir(folder).filePath(name);
    // The null format makes QImage choose it from the file extension.
    image.save(path, nullptr, quality);
    return path;
}

QImage placeMarkedPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Adding half the size rounds the integer division. For a width of 5, x = 2 gives (510 +
        // 2) / 4 = 128 and x = 4 gives 255. The max() avoids dividing by zero for a single pixel.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 255 + size.width() / 2) / std::max(1, size.width() - 1),
                           (y * 255 + size.height() / 2) / std::max(1, size.height() - 1), 128);
    }
    return image;
}

QPointF picturePlace(QRgb pixel)
{
    return QPointF(qRed(pixel) / 255.0, qGreen(pixel) / 255.0);
}

QRectF shownFrame(const QImage& image, const QRectF& place)
{
    constexpr double near = 0.2, far = 0.8;
    const auto at = [&](double share) {
        return picturePlace(image.pixel(
            QPointF(place.x() + place.width() * share, place.y() + place.height() * share)
                .toPoint()));
    };
    // Two points on the diagonal suffice, as the picture is only scaled and shifted. If they read
    // 0.12 and 0.48 across, the width is 0.36 / 0.6 = 0.6 and the left edge 0.12 - 0.2 * 0.6 = 0.
    const QPointF a = at(near);
    const QPointF b = at(far);
    const double width = (b.x() - a.x()) / (far - near);
    const double height = (b.y() - a.y()) / (far - near);
    return QRectF(a.x() - near * width, a.y() - near * height, width, height);
}

QString writeTestTone(const QString& folder, const QString& name, int milliseconds)
{
    const int rate = 8000;
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm;
    for (int i = 0; i < samples; ++i) {
        char bytes[2];
        qToLittleEndian(qint16(2000 * std::sin(2 * M_PI * 440 * i / rate)), bytes);
        pcm.append(bytes, 2);
    }
    // Encodes four bytes and keeps the first ones; in little-endian order these are the low bytes,
    // so the same helper serves 2-byte fields.
    const auto le = [](quint32 value, int size) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes.left(size);
    };
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the samples. A tone
    // of 500 ms has 4000 samples, 8000 bytes, and a RIFF size of 8036.
    const QByteArray wav = "RIFF" + le(36 + quint32(pcm.size()), 4) + "WAVEfmt " + le(16, 4) +
                           le(1, 2) + le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) +
                           le(16, 2) + "data" + le(quint32(pcm.size()), 4) + pcm;
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // A short write also returns the empty path.
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        return {};
    return path;
}

QImage discPicture(QSize size, QPointF centre, double radius)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 60, 50));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen the disc keeps exactly the given radius; an outline would widen it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 240, 200));
    painter.drawEllipse(centre, radius, radius);
    return image;
}
