#include "document/document.h"
#include "document/show.h"
#include "render/automatic_motion.h"
#include "test_pictures.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>

namespace {

SlideMotion automatic()
{
    SlideMotion motion;
    motion.mode = SlideMotion::Mode::Automatic;
    return motion;
}

// Pans to the right on even slides, to the left on odd ones, and counts
// how often it was asked.
std::atomic<int> chosen{0};
SlideMotion panning(const QString&, QSizeF, int slideIndex)
{
    ++chosen;
    SlideMotion motion = automatic();
    motion.start = QRectF(slideIndex % 2 ? 0.1 : 0, 0, 0.9, 0.9);
    motion.end = QRectF(slideIndex % 2 ? 0 : 0.1, 0.1, 0.9, 0.9);
    return motion;
}

} // namespace

class AutomaticMotionTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        setMotionChooser(panning);
        chosen = 0;
    }
    void cleanupTestCase() { setMotionChooser({}); }

    // Frames are chosen once per picture, place and direction, however many
    // slides and threads ask; a picture changed since is framed afresh.
    void chosenOncePerPicture()
    {
        QTemporaryDir folder;
        const QString path = writeTestPicture(folder.path(), QStringLiteral("a.png"), {60, 40});
        const QSizeF place(300, 200);
        QVERIFY(!isMotionReady(automatic(), path, place, 0));
        QThreadPool pool;
        for (int i = 0; i < 4; ++i)
            prepareMotion(automatic(), path, place, 2, pool);
        pool.waitForDone();
        QVERIFY(isMotionReady(automatic(), path, place, 0));
        const SlideMotion even = playedMotion(automatic(), path, place, 4);
        QCOMPARE(chosen.load(), 1);
        QCOMPARE(even.start, QRectF(0, 0, 0.9, 0.9));
        QCOMPARE(even.easing, SlideMotion::Easing::InOut); // the slide's own

        QCOMPARE(playedMotion(automatic(), path, place, 3).start, QRectF(0.1, 0, 0.9, 0.9));
        QCOMPARE(chosen.load(), 2);
        playedMotion(automatic(), path, QSizeF(200, 200), 0); // another place
        QCOMPARE(chosen.load(), 3);

        writeTestPicture(folder.path(), QStringLiteral("a.png"), {80, 40});
        playedMotion(automatic(), path, place, 0);
        QCOMPARE(chosen.load(), 4);
    }

    // A slide's own frames and a still slide play as they are; automatic
    // motion without frames stands still where none can be chosen (no
    // picture, no chooser).
    void ownMotionPlaysAsItIs()
    {
        QTemporaryDir folder;
        const QString path = writeTestPicture(folder.path(), QStringLiteral("b.png"), {60, 40});
        SlideMotion framed = automatic();
        framed.end = QRectF(0.2, 0.2, 0.8, 0.8);
        QCOMPARE(playedMotion(framed, path, QSizeF(3, 2), 0), framed);
        QCOMPARE(playedMotion(SlideMotion(), path, QSizeF(3, 2), 0), SlideMotion());
        QCOMPARE(playedMotion(automatic(), QString(), QSizeF(3, 2), 0), SlideMotion());
        QCOMPARE(chosen.load(), 0);
        setMotionChooser({});
        QCOMPARE(playedMotion(automatic(), path, QSizeF(3, 2), 0), SlideMotion());
    }

    // --motion auto: the still slides get automatic motion, a slide with a
    // motion of its own keeps it.
    void everyStillSlideMoves()
    {
        Document document;
        for (int slot = 1; slot <= 3; ++slot)
            document.Dias(slot)->PicturePath = QStringLiteral("/bilder/%1.jpg").arg(slot);
        SlideMotion custom;
        custom.mode = SlideMotion::Mode::Custom;
        custom.start = QRectF(0, 0, 0.5, 0.5);
        Slide second(*document.Dias(2), *document.DiaTexts(2));
        setMotion(second, custom);
        document.Dias(2)->Extras = second.dia().Extras;

        moveEveryStillSlide(document);
        QCOMPARE(motionOf(*document.Dias(1)), automatic());
        QCOMPARE(motionOf(*document.Dias(2)), custom);
        QCOMPARE(motionOf(*document.Dias(3)), automatic());
        QVERIFY(!motionOf(*document.Dias(4)).moves()); // no slide there
    }
};

QTEST_GUILESS_MAIN(AutomaticMotionTest)
#include "automatic_motion_test.moc"
