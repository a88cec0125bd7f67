// Run at 200 % scaling (QT_SCALE_FACTOR=2): a picture decoded at device
// pixels and marked with the ratio is painted pixel for pixel.
#include "platform/picture_loader.h"
#include "platform/picture_view.h"
#include "render/decode_ahead.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

// Follows one picture the whole way, from file through decoding and the view to the grabbed
// window, and compares the end with the source pixel by pixel.
class HiDpiTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // One-pixel stripes survive only when nothing is scaled on the way.
    void stripesStaySharp()
    {
        const QSize logical(60, 40);
        // 120 × 80 pixels, the device pixels a 60 × 40 view covers at ratio 2.
        QImage stripes(logical * 2, QImage::Format_RGB32);
        for (int x = 0; x < stripes.width(); ++x) {
            for (int y = 0; y < stripes.height(); ++y)
                stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
        const QString path = m_dir.filePath(QStringLiteral("streifen.png"));
        QVERIFY(stripes.save(path));

        PictureView view;
        view.resize(logical);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const qreal ratio = view.devicePixelRatioF();
        // The stripes are built for exactly this ratio; under another one the size checks below
        // would fail without showing why.
        QCOMPARE(ratio, qreal(2));

        DecodeAhead ahead(
            [](const QString& file, QSize size) { return PictureLoader::load(file, size); });
        // The view's size is logical and the ratio goes in beside it: 60 × 40 at 2 has to come
        // back as 120 × 80.
        const std::optional<LoadedPicture> picture = ahead.getForScreen(path, view.size(), ratio);
        QVERIFY(picture);
        QCOMPARE(picture->image.size(), stripes.size());
        view.setImage(picture->image);

        const QImage painted = view.grab().toImage();
        QCOMPARE(painted.size(), stripes.size());
        for (int x = 0; x < stripes.width(); ++x) {
            const QRgb want = stripes.pixel(x, 20);
            const QRgb got = painted.pixel(x, 20);
            // Black and white are 255 grey levels apart. Blending two neighbouring columns would
            // give about 127, so a tolerance of 16 forgives rounding but no scaling.
            QVERIFY2(qAbs(qGray(want) - qGray(got)) < 16,
                     qPrintable(QStringLiteral("column %1: %2").arg(x).arg(qGray(got))));
        }
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
