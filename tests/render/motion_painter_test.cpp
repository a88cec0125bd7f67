#include "render/frame_painter.h"
#include "test_pictures.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

const QSize screenSize(320, 200);
const QRect area(40, 20, 200, 120);

// One slide with a caption below its picture area, moving as asked.
class MovingSlide : public FrameSource
{
public:
    explicit MovingSlide(SlideMotion motion) : m_motion(motion)
    {
        m_look.screen = screenSize;
        m_look.background = QColor(0, 0, 255);
        m_look.pictureRect = area;
        m_look.captionShown = true;
        m_look.captionText = QStringLiteral("Am See");
        m_look.captionFont = QFont(QStringLiteral("Liberation Sans"));
        m_look.captionFont.setPointSize(14);
        m_look.captionColor = Qt::white;
        m_look.captionRect = QRect(120, 150, 80, 30);
    }
    QSize screen() const override { return screenSize; }
    int count() const override { return 1; }
    const SlideLook& look(int) const override { return m_look; }
    QImage picture(int, QSize devicePixels) const override
    {
        asked = devicePixels;
        ++decodes;
        return placeMarkedPicture(devicePixels);
    }
    int captionDpi() const override { return 96; }
    SlideMotion motion(int) const override { return m_motion; }

    mutable QSize asked;
    mutable int decodes = 0;

private:
    SlideLook m_look;
    SlideMotion m_motion;
};

SlideMotion panAndZoom(SlideMotion::Easing easing)
{
    SlideMotion motion;
    motion.mode = SlideMotion::Mode::Custom;
    motion.easing = easing;
    motion.start = QRectF(0, 0, 0.5, 0.5);
    motion.end = QRectF(0.25, 0.5, 0.75, 0.5);
    return motion;
}

QImage painted(const FrameSource& source, double motion, FramePages* pages)
{
    QImage image(screenSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintFrame(painter, source, TimelinePosition::still(0, motion), QRectF(image.rect()), pages);
    return image;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

class MotionPainterTest : public QObject
{
    Q_OBJECT

private slots:
    // The picture area shows exactly the frame of the moment: its corners
    // and its middle come from the frame's corners and middle, whether the
    // frame is painted straight onto the device or from kept pages.
    void frameOfTheMoment_data()
    {
        QTest::addColumn<SlideMotion::Easing>("easing");
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("keptPages");
        QTest::addColumn<QRectF>("frame");
        const auto linear = SlideMotion::Easing::Linear;
        const auto inOut = SlideMotion::Easing::InOut;
        QTest::newRow("start") << linear << 0.0 << true << QRectF(0, 0, 0.5, 0.5);
        QTest::newRow("middle") << linear << 0.5 << true << QRectF(0.125, 0.25, 0.625, 0.5);
        QTest::newRow("end") << linear << 1.0 << true << QRectF(0.25, 0.5, 0.75, 0.5);
        QTest::newRow("middle, straight")
            << linear << 0.5 << false << QRectF(0.125, 0.25, 0.625, 0.5);
        QTest::newRow("end, straight") << linear << 1.0 << false << QRectF(0.25, 0.5, 0.75, 0.5);
        // Eased, a quarter of the time has gone 0.15625 of the way.
        QTest::newRow("eased quarter")
            << inOut << 0.25 << true << QRectF(0.0390625, 0.078125, 0.5390625, 0.5);
    }
    void frameOfTheMoment()
    {
        QFETCH(SlideMotion::Easing, easing);
        QFETCH(double, share);
        QFETCH(bool, keptPages);
        QFETCH(QRectF, frame);
        const MovingSlide slide(panAndZoom(easing));
        FramePages pages;
        const QImage image = painted(slide, share, keptPages ? &pages : nullptr);
        const QRectF inside = QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5);
        for (const QPointF point : {inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                                    inside.bottomRight(), inside.center()}) {
            const QPointF expected(
                frame.x() + (point.x() - area.x()) / area.width() * frame.width(),
                frame.y() + (point.y() - area.y()) / area.height() * frame.height());
            const QPointF shown = picturePlace(image.pixel(point.toPoint()));
            QVERIFY2(std::abs(shown.x() - expected.x()) < 0.015 &&
                         std::abs(shown.y() - expected.y()) < 0.015,
                     qPrintable(QStringLiteral("at %1, %2: %3, %4 instead of %5, %6")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(expected.x())
                                    .arg(expected.y())));
        }
        // Nothing of the picture outside its area.
        QCOMPARE(image.pixel(area.left() - 2, area.center().y()), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(area.right() + 2, area.center().y()), qRgb(0, 0, 255));
    }

    // The picture is decoded once, as large as the smallest frame needs to
    // fill the area pixel for pixel (half the picture across: twice the
    // area's width), and every frame is drawn from it.
    void pictureDecodedOnceAtTheSizeItNeeds()
    {
        const MovingSlide slide(panAndZoom(SlideMotion::Easing::Linear));
        FramePages pages;
        for (const double share : {0.0, 0.3, 0.6, 1.0})
            painted(slide, share, &pages);
        QCOMPARE(slide.decodes, 1);
        QCOMPARE(slide.asked, QSize(400, 240));
    }

    // The kept layers paint what the slide painted straight would: the
    // background, the picture and the caption over it.
    void keptLayersPaintTheWholeSlide()
    {
        const MovingSlide slide(panAndZoom(SlideMotion::Easing::InOut));
        FramePages pages;
        painted(slide, 0.1, &pages);
        const QImage kept = painted(slide, 0.4, &pages);
        QVERIFY(largestDifference(kept, painted(slide, 0.4, nullptr)) <= 2);
        // The caption is there: white letters below the picture.
        bool white = false;
        for (int x = 120; x < 200 && !white; ++x)
            for (int y = 150; y < 180 && !white; ++y)
                white = kept.pixel(x, y) == qRgb(255, 255, 255);
        QVERIFY(white);
    }

    // A still slide ignores the share of its time: every moment paints the
    // same page.
    void stillSlideStandsStill()
    {
        const MovingSlide slide{SlideMotion()};
        FramePages pages;
        const QImage start = painted(slide, 0, &pages);
        QCOMPARE(painted(slide, 0.7, &pages), start);
        QCOMPARE(painted(slide, 0.7, nullptr), start);
        QCOMPARE(slide.asked, area.size());
    }
};

QTEST_MAIN(MotionPainterTest)
#include "motion_painter_test.moc"
