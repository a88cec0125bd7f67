/*
 * Tests automatic framing on pictures whose important spot is known beforehand: drawn discs, plain
 * grey and a photograph. Most tests hand a picture, the size of its place and a slide number to
 * automaticMotion, then check the start and end frames or sample frameAt between them. Frames and
 * regions are fractions of the picture, from 0 to 1, so pixel positions are converted before they
 * are compared. The tests share no state, and each can run alone.
 */
#include "framing/auto_framing.h"
#include "framing/framing_region.h"
#include "test_pictures.h"

#include <QTest>

#include <cmath>

namespace {

QRectF discBox(QSize size, QPointF centre, double radius)
{
    // Divides x by the width and y by the height, so a round disc gets an oblong box: radius 40 at
    // (300, 200) in 600 x 400 gives left 0.433, top 0.4, width 0.133, height 0.2. Nothing is
    // clipped, so the disc must lie inside the picture.
    return QRectF((centre.x() - radius) / size.width(), (centre.y() - radius) / size.height(),
                  2 * radius / size.width(), 2 * radius / size.height());
}

bool holds(const QRectF& frame, const QRectF& box)
{
    // Touching edges count as held; the slack only absorbs rounding, far below one pixel.
    constexpr double slack = 1e-9;
    return frame.left() <= box.left() + slack && frame.top() <= box.top() + slack &&
           frame.right() >= box.right() - slack && frame.bottom() >= box.bottom() - slack;
}

// The frame's proportions in picture pixels.
double aspectOf(const QRectF& frame, QSize picture)
{
    return frame.width() * picture.width() / (frame.height() * picture.height());
}

} // namespace

// Qt Test runs the private slots and calls a slot once for each row of the _data slot with the
// same name.
class AutoFramingTest : public QObject
{
    Q_OBJECT

private slots:
    void discKeptInView_data();
    void discKeptInView();
    void panAxis_data();
    void panAxis();
    void directionAlternates();
    void pictureWithoutDetail();
    void faceFramed();
    void noFaceInADisc();
    void readSize_data();
    void readSize();
};

void AutoFramingTest::discKeptInView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QSizeF>("place");
    QTest::newRow("landscape, disc in the middle")
        << QSize(600, 400) << QPointF(300, 200) << 40.0 << QSizeF(600, 400);
    QTest::newRow("landscape, disc in a corner")
        << QSize(600, 400) << QPointF(45, 45) << 40.0 << QSizeF(300, 200);
    QTest::newRow("landscape, disc at the right edge")
        << QSize(600, 400) << QPointF(570, 220) << 30.0 << QSizeF(600, 400);
    QTest::newRow("landscape in a square place")
        << QSize(600, 400) << QPointF(500, 100) << 50.0 << QSizeF(100, 100);
    QTest::newRow("landscape in a wide place")
        << QSize(600, 400) << QPointF(150, 330) << 40.0 << QSizeF(1920, 800);
    QTest::newRow("portrait, disc low")
        << QSize(400, 600) << QPointF(120, 520) << 50.0 << QSizeF(400, 600);
    QTest::newRow("panorama, disc at the left")
        << QSize(1500, 400) << QPointF(120, 200) << 60.0 << QSizeF(1500, 400);
    // The disc fills 350 of 400 pixels, 0.875 of the height, but a zoom of 115 % leaves only 0.87
    // visible. The motion has to stop short of the full zoom here.
    QTest::newRow("large disc") << QSize(600, 400) << QPointF(300, 200) << 175.0
                                << QSizeF(600, 400);
    // An empty place has no proportions, so the picture's own are expected.
    QTest::newRow("place without size")
        << QSize(500, 500) << QPointF(400, 300) << 40.0 << QSizeF(0, 0);
}

// At every moment of the motion, on either slide direction, the disc is
// whole in the frame, the frame lies within the picture, keeps the place's
// proportions and zooms between 100 % and 115 %.
void AutoFramingTest::discKeptInView()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(QSizeF, place);
    const QImage picture = discPicture(size, centre, radius);
    const QRectF disc = discBox(size, centre, radius);
    const double pictureAspect = double(size.width()) / size.height();
    const double placeAspect = place.isEmpty() ? pictureAspect : place.width() / place.height();
    // Width of the largest frame with the place's proportions that fits the picture. A square
    // place on 600 x 400 gives 1 / 1.5 = 0.667, that is 400 pixels; a place of 1920 x 800 is wider
    // than the picture, so the full width stays and the height is cut.
    const double fullWidth = placeAspect >= pictureAspect ? 1.0 : placeAspect / pictureAspect;

    for (int slide : {0, 1}) {
        const SlideMotion motion = automaticMotion(picture, place, slide);
        QCOMPARE(motion.mode, SlideMotion::Mode::Automatic);
        // A still frame could pass all the checks below.
        QVERIFY2(motion.start != motion.end, "the picture does not move");
        for (int step = 0; step <= 20; ++step) {
            const QRectF frame = motion.frameAt(step / 20.0);
            // Names the moment in a failure message, such as "35 %" for step 7.
            const QByteArray where = QByteArray::number(step * 5) + " %";
            QVERIFY2(holds(frame, disc), where);
            QVERIFY2(holds(QRectF(0, 0, 1, 1), frame), where);
            QVERIFY2(std::abs(aspectOf(frame, size) / placeAspect - 1) < 1e-6, where);
            // The width alone measures the zoom, as the proportions were checked just before.
            QVERIFY2(frame.width() <= fullWidth + 1e-9, where);
            QVERIFY2(frame.width() >= fullWidth / Framing::largestZoom - 1e-9, where);
        }
    }
}

void AutoFramingTest::panAxis_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("portrait, detail high") << QSize(400, 600) << QPointF(250, 120) << true;
    QTest::newRow("portrait, detail low") << QSize(400, 600) << QPointF(100, 500) << true;
    QTest::newRow("portrait, detail in the middle") << QSize(400, 600) << QPointF(200, 300) << true;
    QTest::newRow("panorama, detail right") << QSize(1600, 500) << QPointF(1400, 150) << false;
    QTest::newRow("panorama, detail left") << QSize(1600, 500) << QPointF(300, 300) << false;
}

// Portraits travel up or down and panoramas sideways, nothing else, and the
// first slide's motion ends nearer the detail than it starts.
void AutoFramingTest::panAxis()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, centre);
    QFETCH(bool, vertical);
    const QImage picture = discPicture(size, centre, 30);
    // The place has the picture's own proportions, so even the whole picture would fit and the
    // travel comes from the shape alone.
    const SlideMotion motion = automaticMotion(picture, QSizeF(size), 0);
    const QPointF travel = motion.end.center() - motion.start.center();
    const double along = vertical ? travel.y() : travel.x();
    const double across = vertical ? travel.x() : travel.y();
    // More than a twentieth of the picture, even for the row whose detail lies in the middle.
    QVERIFY2(std::abs(along) > 0.05, QByteArray::number(along));
    // The fuzzy comparison is relative, so against 0.0 only an exact zero passes: both centres
    // must agree on this axis to the last bit.
    QCOMPARE(across, 0.0);
    // Equal sizes mean a pan without zoom.
    QCOMPARE(motion.start.size(), motion.end.size());
    const QPointF target(centre.x() / size.width(), centre.y() / size.height());
    const auto distance = [&](const QRectF& frame) {
        const QPointF d = frame.center() - target;
        return std::hypot(d.x(), d.y());
    };
    // A tie is allowed, since a detail in the middle can be equally far from both ends.
    QVERIFY(distance(motion.end) <= distance(motion.start));
}

void AutoFramingTest::directionAlternates()
{
    const QImage picture = discPicture(QSize(600, 400), QPointF(420, 150), 40);
    const SlideMotion first = automaticMotion(picture, QSizeF(600, 400), 0);
    const SlideMotion second = automaticMotion(picture, QSizeF(600, 400), 1);
    const SlideMotion third = automaticMotion(picture, QSizeF(600, 400), 2);
    // Without movement the swapped comparisons below would hold even if the direction never
    // changed.
    QVERIFY(first.start != first.end);
    QCOMPARE(second.start, first.end);
    QCOMPARE(second.end, first.start);
    // Slide 2 repeats slide 0, so the direction depends on whether the number is even or odd.
    QCOMPARE(third, first);
}

// A plain picture has nothing to frame: the motion zooms on its middle.
void AutoFramingTest::pictureWithoutDetail()
{
    QImage plain(600, 400, QImage::Format_RGB32);
    plain.fill(Qt::gray);
    QCOMPARE(Framing::detailRegion(plain), QRectF());
    const SlideMotion motion = automaticMotion(plain, QSizeF(600, 400), 0);
    QCOMPARE(motion.start, QRectF(0, 0, 1, 1));
    QCOMPARE(motion.end.center(), QPointF(0.5, 0.5));
    // Together with the centre this fixes the end frame, as slide 0 zooms in from the whole
    // picture.
    QCOMPARE(motion.end.width(), 1 / Framing::largestZoom);
}

// A photograph of a person: the detector finds the face, the region is the
// head (not the whole picture) and every moment of the motion shows it.
void AutoFramingTest::faceFramed()
{
    const QImage photo(QStringLiteral(FRAMING_TEST_DATA "/astronaut.jpg"));
    // Stops at once if the photograph can't be loaded, before an empty image reaches the detector.
    QVERIFY(!photo.isNull());
    const Framing::ImportantRegion region = Framing::importantRegion(photo);
    QVERIFY(region.faces);
    // Position of the nose as fractions of the photograph; it has to change if the picture is
    // replaced or cropped.
    const QPointF nose(0.44, 0.24);
    QVERIFY2(region.box.contains(nose), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                       .arg(region.box.x())
                                                       .arg(region.box.y())
                                                       .arg(region.box.width())
                                                       .arg(region.box.height())));
    // A region covering the whole picture would contain the nose as well, so its size is limited
    // too.
    QVERIFY(region.box.width() < 0.5 && region.box.height() < 0.5);
    for (int slide : {0, 1}) {
        const SlideMotion motion = automaticMotion(photo, QSizeF(4, 3), slide);
        for (int step = 0; step <= 10; ++step)
            QVERIFY(holds(motion.frameAt(step / 10.0), region.box));
    }

    // Cut upright, the photograph pans vertically and ends on the face.
    const QImage upright = photo.copy(60, 0, 200, 320);
    // Fractions now refer to the 200 x 320 cut, so the region found in the full photograph can't
    // be reused.
    const Framing::ImportantRegion head = Framing::importantRegion(upright);
    QVERIFY(head.faces);
    const SlideMotion motion = automaticMotion(upright, QSizeF(upright.size()), 0);
    QCOMPARE(motion.start.x(), motion.end.x());
    // y grows downwards, so a smaller y at the end means the frame has travelled up towards the
    // face.
    QVERIFY(motion.end.y() < motion.start.y() - 0.05);
    for (int step = 0; step <= 10; ++step)
        QVERIFY(holds(motion.frameAt(step / 10.0), head.box));
}

void AutoFramingTest::noFaceInADisc()
{
    const QImage picture = discPicture(QSize(600, 400), QPointF(300, 200), 60);
    const Framing::ImportantRegion region = Framing::importantRegion(picture);
    QVERIFY(!region.faces);
    // Without a face the region must still cover the detail, here 0.4 to 0.6 across and 0.35 to
    // 0.65 down.
    QVERIFY(holds(region.box, discBox(QSize(600, 400), QPointF(300, 200), 60)));
}

void AutoFramingTest::readSize_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("expected");
    // The longer side shrinks to 640 and the other follows, rounded down: 4000 * 640 / 6000 =
    // 426.67 becomes 426.
    QTest::newRow("24 megapixels") << QSize(6000, 4000) << QSize(640, 426);
    QTest::newRow("upright") << QSize(3000, 4500) << QSize(426, 640);
    // Pictures already below the limit are not enlarged.
    QTest::newRow("small stays") << QSize(320, 200) << QSize(320, 200);
    // 2 * 640 / 20000 is 0.064, which would round down to an empty size; one pixel is the least.
    QTest::newRow("a hair line") << QSize(20000, 2) << QSize(640, 1);
}

void AutoFramingTest::readSize()
{
    QFETCH(QSize, natural);
    QFETCH(QSize, expected);
    QCOMPARE(Framing::framingReadSize(natural), expected);
}

// QImage works without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(AutoFramingTest)
#include "auto_framing_test.moc"
