#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QtPlugin>

// Faces in a picture, from the face module (kormel_faces.so, which alone
// links OpenCV and reads its face model), loaded the first time a picture
// is framed, so a start that frames nothing maps none of it.
class FaceDetector
{
public:
    virtual ~FaceDetector() = default;
    // The faces in the picture, each a box in the picture's 0 … 1
    // coordinates around the eyes, nose and mouth. Safe to call from
    // several threads at once.
    virtual QList<QRectF> faces(const QImage& picture) = 0;
};

#define KORMEL_FACE_DETECTOR_IID "org.kormel.FaceDetector/1"
Q_DECLARE_INTERFACE(FaceDetector, KORMEL_FACE_DETECTOR_IID)

namespace Framing {
// The module's detector; nullptr without the module (framing then goes by
// detail alone).
FaceDetector* faceDetector();
} // namespace Framing
