#include "test_pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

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
    image.save(path, nullptr, quality);
    return path;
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
    const auto le = [](quint32 value, int size) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes.left(size);
    };
    const QByteArray wav = "RIFF" + le(36 + quint32(pcm.size()), 4) + "WAVEfmt " + le(16, 4) +
                           le(1, 2) + le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) +
                           le(16, 2) + "data" + le(quint32(pcm.size()), 4) + pcm;
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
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
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 240, 200));
    painter.drawEllipse(centre, radius, radius);
    return image;
}
