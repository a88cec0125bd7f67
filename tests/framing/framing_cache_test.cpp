/*
 * Checks that the important region found in a picture is kept with its slide, survives the
 * companion file and is used again only while the picture file is unchanged. The first tests call
 * the Framing functions directly on a slide. The later ones fill a ShowSession, let a
 * FramingKeeper react to the session's notifications and then read the motion back from the
 * slides. They share one order: the keeper and the signal spy exist before the show is filled, and
 * settle() runs before anything is compared.
 */
#include "document/show_companion.h"
#include "document/show_session.h"
#include "framing/framing_cache.h"
#include "framing/framing_keeper.h"
#include "test_pictures.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The third argument of discPicture is the radius in pixels, so a disc centred at (480, 100)
// covers 450 to 510 across and 70 to 130 down. The rectangles the tests expect are worked out from
// this.
void saveDisc(const QString& path, QSize size, QPointF centre)
{
    // A failed QVERIFY returns from this helper only. The calling test is marked as failed but
    // runs on.
    QVERIFY(discPicture(size, centre, 30).save(path));
}

SlideMotion automatic()
{
    SlideMotion motion;
    motion.mode = SlideMotion::Mode::Automatic;
    return motion;
}

// Slides of the pictures, each 600 × 400 on the page, moving automatically.
void fillShow(ShowSession& session, const QStringList& pictures)
{
    Document& document = session.document();
    // Slots count from 1 and the list from 0, so slot 1 takes pictures[0].
    for (int slot = 1; slot <= pictures.size(); ++slot) {
        DiaRecord& dia = *document.Dias(slot);
        dia.PicturePath = pictures[slot - 1];
        dia.Width = 600;
        dia.Height = 400;
        // setMotion works on a Slide, not on the record, so the record is wrapped in one and the
        // Extras that now carry the motion are copied back.
        Slide slide(dia, *document.DiaTexts(slot));
        setMotion(slide, automatic());
        dia.Extras = slide.dia().Extras;
    }
    // The count has to be set before the notification, because listeners read the show when it
    // arrives. The modified mark is cleared last, so that a mark found later comes from what ran
    // after the filling.
    document.DiaCount = qint16(pictures.size());
    session.notifyShowReplaced();
    session.setModified(false);
}

// Lets the keeper look, frame on its workers and fill in what it found.
void settle(FramingKeeper& keeper)
{
    // Each round lets queued events start work, waits for the workers and then delivers their
    // results. Delivered results can queue more work, which the following rounds pick up.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        keeper.framer().waitForIdle();
        QCoreApplication::processEvents();
    }
}

bool holds(const QRectF& frame, const QRectF& box)
{
    // contains() compares the edges exactly, while == on QRectF allows for rounding. The second
    // half therefore accepts a frame whose edge misses the box by a rounding error only.
    return frame.contains(box) || frame == frame.united(box);
}

} // namespace

class FramingCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void keptWithThePictureState()
    {
        Slide slide;
        const Framing::PictureStamp stamp{QSize(6000, 4000), 1766300000123};
        // The fractions are sums of powers of two, so they are exact as floating point numbers and
        // can be compared after the round trip without a tolerance.
        const Framing::ImportantRegion region{QRectF(0.25, 0.125, 0.5, 0.25), true};
        Framing::keepRegion(slide, stamp, region);
        QCOMPARE(Framing::keptRegion(slide, stamp), region);

        // Through the companion file and back.
        Show show;
        slide.editDia().PicturePath = QStringLiteral("/bilder/a.jpg");
        show.setSlides({slide});
        const QByteArray dia("x");
        const QByteArray companion = ShowCompanion::bytes(show, dia);
        Slide plain;
        // The bare slide has the same picture path but no region, so a region found after apply()
        // can only come from the companion bytes.
        plain.editDia().PicturePath = slide.dia().PicturePath;
        Show bare;
        bare.setSlides({plain});
        const auto read = ShowCompanion::apply(bare, ShowCompanion::identityOf(dia), companion);
        QVERIFY(read);
        QCOMPARE(Framing::keptRegion(*read->show.slide(1), stamp), region);

        // Another state of the file is not the one the region was found in.
        for (const Framing::PictureStamp& other :
             {Framing::PictureStamp{QSize(6000, 4001), stamp.modified},
              Framing::PictureStamp{stamp.size, stamp.modified + 1000}})
            QCOMPARE(Framing::keptRegion(slide, other), std::nullopt);
    }

    void unreadableKeptDataIsNone_data()
    {
        QTest::addColumn<QJsonValue>("kept");
        // The starting point for the rows: each object row below copies it and spoils one entry,
        // so a failure points at the check for that entry.
        const QJsonObject whole{{"width", 600},
                                {"height", 400},
                                {"modified", 5.0},
                                {"box", QJsonArray{0.1, 0.1, 0.2, 0.2}}};
        QJsonObject noSize = whole;
        noSize.remove("width");
        QJsonObject shortBox = whole;
        shortBox["box"] = QJsonArray{0.1, 0.1, 0.2};
        QJsonObject outside = whole;
        // Box values are fractions of the picture, whose far edge is 1, so an extent of 2.0
        // reaches outside.
        outside["box"] = QJsonArray{0.1, 0.1, 2.0, 0.2};
        QJsonObject textTime = whole;
        textTime["modified"] = "gestern";
        QTest::newRow("no size") << QJsonValue(noSize);
        QTest::newRow("a box of three") << QJsonValue(shortBox);
        QTest::newRow("a box beyond the picture") << QJsonValue(outside);
        QTest::newRow("time as text") << QJsonValue(textTime);
        QTest::newRow("not an object") << QJsonValue(3);
    }

    void unreadableKeptDataIsNone()
    {
        QFETCH(QJsonValue, kept);
        Slide slide;
        slide.setExtra(QStringLiteral("autoFraming"), kept);
        QCOMPARE(Framing::keptFraming(slide), std::nullopt);
    }

    // The keeper frames each automatic slide's picture once, keeps what it
    // found with the slide and frames the slide around it, without an undo
    // step and without marking the show changed; a picture changed since
    // is framed afresh.
    void keeperFramesOnceAndAfterAChange()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("a.png"));
        saveDisc(picture, QSize(600, 400), QPointF(480, 100));
        ShowSession session;
        FramingKeeper keeper(session);
        QSignalSpy framed(&keeper.framer(), &AutoFramer::framed);
        fillShow(session, {picture, picture});
        settle(keeper);

        QCOMPARE(framed.count(), 1); // the same picture on two slides
        QVERIFY(!session.isModified());
        QVERIFY(!session.history().canUndo());
        // The disc as fractions of the picture: 450/600 = 0.75 from the left, 70/400 = 0.175 from
        // the top, 0.1 wide and 0.15 high.
        const QRectF disc(450.0 / 600, 70.0 / 400, 60.0 / 600, 60.0 / 400);
        for (int page : {1, 2}) {
            const Slide& slide = *session.show().slide(page);
            const auto kept = Framing::keptFraming(slide);
            QVERIFY(kept);
            QCOMPARE(kept->first.size, QSize(600, 400));
            QVERIFY(holds(kept->second.box, disc));
            const SlideMotion motion = motionOf(slide);
            QCOMPARE(motion.mode, SlideMotion::Mode::Automatic);
            QVERIFY(motion.start != motion.end);
            QVERIFY(holds(motion.start, disc) && holds(motion.end, disc));
        }
        // The second slide goes the other way.
        QCOMPARE(motionOf(*session.show().slide(2)).start, motionOf(*session.show().slide(1)).end);

        // Opening the show again with the picture unchanged frames nothing.
        session.notifyShowReplaced();
        settle(keeper);
        QCOMPARE(framed.count(), 1);

        // The file changes: the disc is now at the left.
        saveDisc(picture, QSize(600, 400), QPointF(100, 300));
        // The new picture has the same size as the old one, so only the file time can show the
        // change. It is set a minute ahead, because two saves in quick succession could end up
        // with the same time on a coarse clock.
        QFile file(picture);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
        file.close();
        session.notifyShowReplaced();
        settle(keeper);
        QCOMPARE(framed.count(), 2);
        // The disc around (100, 300) covers 70 to 130 across and 270 to 330 down.
        const QRectF moved(70.0 / 600, 270.0 / 400, 60.0 / 600, 60.0 / 400);
        const SlideMotion motion = motionOf(*session.show().slide(1));
        QVERIFY(holds(motion.start, moved) && holds(motion.end, moved));
    }

    // A slide given a larger place on the page keeps the place's proportions.
    void framesFollowThePlace()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("b.png"));
        saveDisc(picture, QSize(600, 400), QPointF(300, 200));
        ShowSession session;
        FramingKeeper keeper(session);
        fillShow(session, {picture});
        settle(keeper);
        // The place changes from 600 × 400 to 400 × 400, so the frames have to become square.
        session.document().Dias(1)->Width = 400;
        session.notifySlidesChanged();
        settle(keeper);
        const SlideMotion motion = motionOf(*session.show().slide(1));
        // Frame sides are fractions, so they are multiplied by the picture's sides to compare
        // pixels. A frame 0.4 wide and 0.6 high is 240 × 240, a ratio of 1, which gives 1000 here.
        // Rounding after the factor accepts an error of up to half a thousandth.
        QCOMPARE(qRound(1000 * motion.start.width() * 600 / (motion.start.height() * 400)), 1000);
    }

    // Slides that stand still or move by the user's frames are left alone.
    void otherMotionsLeftAlone()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("c.png"));
        saveDisc(picture, QSize(600, 400), QPointF(300, 200));
        ShowSession session;
        FramingKeeper keeper(session);
        QSignalSpy framed(&keeper.framer(), &AutoFramer::framed);
        fillShow(session, {picture, picture});
        // Both slides lose the automatic motion before settle() is called: the first gets frames
        // of its own, the second has its Extras emptied.
        Slide custom = *session.show().slide(1);
        SlideMotion mine;
        mine.mode = SlideMotion::Mode::Custom;
        mine.start = QRectF(0.1, 0.1, 0.5, 0.5);
        setMotion(custom, mine);
        session.document().Dias(1)->Extras = custom.dia().Extras;
        session.document().Dias(2)->Extras = {};
        session.notifyShowReplaced();
        settle(keeper);
        QCOMPARE(framed.count(), 0);
        QCOMPARE(motionOf(*session.show().slide(1)), mine);
        // An entry kept by the keeper would be an extra on the slide and would make it need a
        // companion file.
        QVERIFY(!session.show().slide(2)->needsCompanion());
    }
};

QTEST_GUILESS_MAIN(FramingCacheTest)
#include "framing_cache_test.moc"
