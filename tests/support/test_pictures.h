#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// Writes a picture of one colour (with a contrasting top-left quarter, so
// stretching and orientation can be seen) and returns its path. The format
// follows the file name's extension.
QString writeTestPicture(const QString& folder, const QString& name, QSize size,
                         QColor color = Qt::red, int quality = 90);

// A bright disc on a plain dark field: one thing that matters in a picture
// that holds nothing else.
QImage discPicture(QSize size, QPointF centre, double radius);

// Writes a mono 16-bit PCM WAV file holding a quiet 440 Hz tone of the given
// length and returns its path (empty when it cannot be written).
QString writeTestTone(const QString& folder, const QString& name, int milliseconds);

// A picture whose every pixel says where in the picture it lies: red across,
// green down, each 0 … 255 from edge to edge. Moving pictures are checked
// with it: picturePlace() reads back where a painted pixel came from.
QImage placeMarkedPicture(QSize size);
QPointF picturePlace(QRgb pixel);
// The part of a place-marked picture (in its 0 … 1 coordinates) that fills
// `place` of image, read from two points well inside the place.
QRectF shownFrame(const QImage& image, const QRectF& place);
