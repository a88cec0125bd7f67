#include "test_pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>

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
