#include "framing/face_detector.h"

#include <QObject>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>

namespace {

// OpenCV's LBP cascade for frontal faces (Debian's opencv-data): a few
// milliseconds on a picture at framing size, where the Haar cascades take
// several times as long for the same faces.
const char* const cascadeFile = KORMEL_FACE_CASCADE;

class FaceModule : public QObject, public FaceDetector
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KORMEL_FACE_DETECTOR_IID)
    Q_INTERFACES(FaceDetector)

public:
    QList<QRectF> faces(const QImage& picture) override
    {
        // A classifier keeps scratch buffers while it detects: one per thread.
        thread_local cv::CascadeClassifier classifier;
        thread_local bool loaded = classifier.load(cascadeFile);
        if (!loaded || picture.isNull())
            return {};
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
        const cv::Mat view(grey.height(), grey.width(), CV_8UC1,
                           const_cast<uchar*>(grey.constBits()), size_t(grey.bytesPerLine()));
        cv::Mat equalised;
        cv::equalizeHist(view, equalised);
        // Faces smaller than a twentieth of the short side are no subject.
        const int smallest = std::max(24, std::min(grey.width(), grey.height()) / 20);
        std::vector<cv::Rect> found;
        classifier.detectMultiScale(equalised, found, 1.1, 4, 0, cv::Size(smallest, smallest));
        QList<QRectF> result;
        for (const cv::Rect& r : found)
            result << QRectF(double(r.x) / grey.width(), double(r.y) / grey.height(),
                             double(r.width) / grey.width(), double(r.height) / grey.height());
        return result;
    }
};

} // namespace

#include "face_module.moc"
