/*
 * Checks how pictures are decoded before they are needed, one by one through DecodeAhead and in
 * batches through a PictureRun, and who gets the result when requests overlap, come too late or
 * find no picture. GatedDecoder wraps the real loader, counts what passes through it and can stop
 * a decode halfway. A test that holds a file does so before asking for it, waits until the decode
 * has begun, changes something, then opens the gate and counts decodes and deliveries. Deliveries
 * need a running event loop, so the tests spin or flush it before checking them.
 */
#include "platform/picture_loader.h"
#include "render/decode_ahead.h"
#include "render/parallel_decode.h"
#include "test_pictures.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

// The real decoder, counting its calls per file, and holding the decodes of
// chosen files until the test opens the gate, so the test decides what is
// still under way.
class GatedDecoder
{
public:
    // The returned function keeps its own reference to the state, so it may be copied and run on
    // several threads at once, and its counters do not depend on the GatedDecoder still being
    // there.
    DecodeAhead::Decoder decoder()
    {
        return [state = m_state](const QString& path, QSize size) {
            // The lock covers only the bookkeeping. Were it still held at the gate, calls() and
            // hold() in the test and the decodes of other files would block until the gate opened,
            // and a test that checks something first would hang.
            bool gated;
            {
                const QMutexLocker lock(&state->mutex);
                ++state->calls[path];
                state->threads << QThread::currentThread();
                gated = state->gated.contains(path);
            }
            if (gated) {
                // Announced before stopping at the gate: once waitUntilEntered() returns, the
                // decode is counted in calls but not yet in returned, and stays so until open().
                state->entered.release();
                state->gate.acquire();
            }
            std::optional<LoadedPicture> picture = PictureLoader::load(path, size);
            const QMutexLocker lock(&state->mutex);
            ++state->returned[path];
            return picture;
        };
    }

    // Call it before the request: a decode looks at the list once, at its start, so one already
    // running is not stopped. The list holds absolute paths and the decoder compares the path it
    // receives as it stands, so that one has to be absolute too.
    void hold(const QString& path)
    {
        const QMutexLocker lock(&m_state->mutex);
        m_state->gated << QFileInfo(path).absoluteFilePath();
    }
    // Waits until a held decode has begun.
    void waitUntilEntered() { m_state->entered.acquire(); }
    // One permit lets one held decode through, so 1000 keep the gate open for the rest of a test,
    // also for decodes that reach it later. Opening twice just adds permits, which lets a test
    // open the gate itself and leave the guard in place.
    void open() { m_state->gate.release(1000); }
    // Declared after the DecodeAhead, so a failed check never leaves its
    // end waiting for a held decode.
    [[nodiscard]] auto openOnExit()
    {
        // The guard keeps a pointer to this object, so the GatedDecoder is declared first and
        // destroyed last: the guard opens the gate, the DecodeAhead finishes, then the decoder
        // goes.
        return qScopeGuard([this] { open(); });
    }

    // Counts decodes begun, including one still held at the gate. A file never decoded gives 0,
    // without an entry being added.
    int calls(const QString& path) const
    {
        const QMutexLocker lock(&m_state->mutex);
        return m_state->calls.value(QFileInfo(path).absoluteFilePath());
    }
    // Counts decodes that came back from the loader, whether or not they found a picture.
    int returned(const QString& path) const
    {
        const QMutexLocker lock(&m_state->mutex);
        return m_state->returned.value(QFileInfo(path).absoluteFilePath());
    }
    // Tells whether any decode ran on this thread, whatever the file. A test with several files
    // has to know where the others ran before it can draw a conclusion from it.
    bool ranOn(QThread* thread) const
    {
        const QMutexLocker lock(&m_state->mutex);
        return m_state->threads.contains(thread);
    }

private:
    // Shared by the test and the decoding threads. The mutex guards the containers; the semaphores
    // do their own locking and are used without it, since waiting on one under the mutex would
    // lock everybody else out.
    struct State
    {
        QMutex mutex;
        QHash<QString, int> calls;
        QHash<QString, int> returned;
        // The pointers are only compared, never followed, so it does not matter if a worker thread
        // has ended since.
        QSet<QThread*> threads;
        QSet<QString> gated;
        QSemaphore entered;
        // Starts without permits, so a held decode waits until open() is called.
        QSemaphore gate;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The colour away from the contrasting top-left quarter.
QColor bodyColor(const QImage& image)
{
    // At 60 x 40 this is pixel (45, 30), well inside the bottom right quarter, so a blurred edge
    // from scaling does not reach it.
    return image.pixelColor(image.width() * 3 / 4, image.height() * 3 / 4);
}

bool near(const QColor& a, const QColor& b)
{
    // Each channel may be off by up to 39, which leaves room for changes from scaling. Red and
    // yellow still differ clearly: their green channels are 0 and 255.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

// How the second asker meets the first one's request. The number of the value also goes into the
// file name, so the rows do not share a picture.
enum class SecondAsker
{
    Request,
    GetWhileDecoding,
    GetBeforeAWorkerIsFree,
};

// What happens between the start of a held decode and its return.
enum class Late
{
    Nothing,
    RequesterDestroyed,
    NewGeneration,
    DecodeAheadDestroyed,
};

} // namespace

// Needed to carry the enums as columns of the test tables. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SecondAsker)
Q_DECLARE_METATYPE(Late)
Q_DECLARE_METATYPE(DeliveryOrder)

class DecodeAheadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Half the default 120 x 80 in the same proportions: a decoded picture fills it exactly, and
    // cannot be confused with one left at its natural size.
    const QSize m_shown{60, 40};

    // The folder is shared by all tests of the class, so each picks names of its own. Writing to a
    // name again replaces the file, which the test of replaced files relies on.
    QString picture(const QString& name, QColor color = Qt::red, QSize size = QSize(120, 80))
    {
        return writeTestPicture(m_dir.path(), name, size, color);
    }

private slots:
    // A failure here makes Qt Test skip the remaining tests, none of which could write its
    // pictures.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void getDecodesOnTheSpotThenHits()
    {
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        const QString path = picture(QStringLiteral("spot.png"));
        // The first round decodes on this thread, the second has to come from the cache. The
        // natural size is checked in both, as it has to survive being cached.
        for (int i = 0; i < 2; ++i) {
            const std::optional<LoadedPicture> got = ahead.get(path, m_shown);
            QVERIFY(got);
            QCOMPARE(got->image.size(), m_shown);
            QCOMPARE(got->naturalSize, QSize(120, 80));
        }
        QCOMPARE(decoder.calls(path), 1);
        QVERIFY(decoder.ranOn(QThread::currentThread()));
        QVERIFY(ahead.isReady(path, m_shown));
    }

    // A request without a requester only fills the cache and says so.
    void plainRequestFillsTheCache()
    {
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        const QString path = picture(QStringLiteral("plain.png"));
        // Connected before the request, so the signal cannot be missed.
        QSignalSpy ready(&ahead, &DecodeAhead::pictureReady);
        ahead.request(path, m_shown);
        QVERIFY(ready.wait());
        QCOMPARE(ready.size(), 1);
        QCOMPARE(ready.first().at(0).toString(), path);
        QCOMPARE(ready.first().at(1).toSize(), m_shown);
        QVERIFY(ahead.isReady(path, m_shown));
        QVERIFY(!decoder.ranOn(QThread::currentThread()));
        QVERIFY(ahead.get(path, m_shown));
        QCOMPARE(decoder.calls(path), 1);
    }

    // Someone asks for a picture while it is being decoded or waits for a
    // worker: the one decode serves both.
    void oneDecodeForTwoAskers_data()
    {
        QTest::addColumn<SecondAsker>("second");
        QTest::newRow("a second request joins the first") << SecondAsker::Request;
        QTest::newRow("get waits for the decode under way") << SecondAsker::GetWhileDecoding;
        QTest::newRow("get takes over a decode no worker has begun")
            << SecondAsker::GetBeforeAWorkerIsFree;
    }
    void oneDecodeForTwoAskers()
    {
        QFETCH(SecondAsker, second);
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        const QString path = picture(QStringLiteral("twice-%1.png").arg(int(second)));
        QObject requester;
        int delivered = 0;
        // A failed check inside the lambda leaves only the lambda, not the test. The count then
        // stays too low, so the comparison at the end fails as well.
        const auto count = [&](const std::optional<LoadedPicture>& got) {
            QVERIFY(got);
            QCOMPARE(got->image.size(), m_shown);
            ++delivered;
        };

        int expectedDeliveries = 1;
        switch (second) {
        case SecondAsker::Request:
            decoder.hold(path);
            // The first decode is held at the gate when the second request comes, so it can be
            // neither finished nor merely queued. One decode, two calls back.
            ahead.request(path, m_shown, &requester, count);
            decoder.waitUntilEntered();
            ahead.request(path, m_shown, &requester, count);
            decoder.open();
            expectedDeliveries = 2;
            break;
        case SecondAsker::GetWhileDecoding: {
            decoder.hold(path);
            ahead.request(path, m_shown, &requester, count);
            decoder.waitUntilEntered();
            std::optional<LoadedPicture> got;
            // On a thread of its own, because get may block until the gate opens, and it is this
            // thread that opens it. Whether the asker arrives before or after the decode ends is
            // left open; the count has to be 1 either way. The result is read only after the join.
            std::thread asker([&] { got = ahead.get(path, m_shown); });
            decoder.open();
            asker.join();
            QVERIFY(got);
            QCOMPARE(got->image.size(), m_shown);
            break;
        }
        case SecondAsker::GetBeforeAWorkerIsFree: {
            // The only worker is busy with another picture.
            ahead.requestPool().setMaxThreadCount(1);
            const QString blocker = picture(QStringLiteral("blocker.png"));
            decoder.hold(blocker);
            ahead.request(blocker, m_shown);
            decoder.waitUntilEntered();
            ahead.request(path, m_shown, &requester, count);
            // The gate is still closed here, so a get that waited for the busy worker would hang.
            // The blocker runs on the worker, so a decode seen on this thread can only be this
            // picture's.
            const std::optional<LoadedPicture> got = ahead.get(path, m_shown);
            QVERIFY(got);
            QVERIFY(decoder.ranOn(QThread::currentThread()));
            decoder.open();
            break;
        }
        }
        ahead.waitForIdle();
        // The calls back may still be waiting as events when the decoding is done, so this runs
        // the event loop until they have arrived.
        QTRY_COMPARE(delivered, expectedDeliveries);
        QCOMPARE(decoder.calls(path), 1);
        QVERIFY(ahead.isReady(path, m_shown));
    }

    // A result that comes back when nobody wants it any more does nothing:
    // no call back, and for a replaced show nothing kept either.
    void lateResult_data()
    {
        // The column "delivered" stands for the call back and the pictureReady signal together,
        // "kept" for the cache. With only the requester gone, both stay silent but the picture is
        // still kept for the next asker.
        QTest::addColumn<Late>("late");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("kept");
        QTest::newRow("requester still there") << Late::Nothing << true << true;
        QTest::newRow("requester destroyed") << Late::RequesterDestroyed << false << true;
        QTest::newRow("show replaced") << Late::NewGeneration << false << false;
        QTest::newRow("decoding ahead itself gone") << Late::DecodeAheadDestroyed << false << false;
    }
    void lateResult()
    {
        QFETCH(Late, late);
        QFETCH(bool, delivered);
        QFETCH(bool, kept);
        GatedDecoder decoder;
        // On the heap, so that one row can destroy it in the middle of the test.
        auto ahead = std::make_unique<DecodeAhead>(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        const QString path = picture(QStringLiteral("late-%1.png").arg(int(late)));
        decoder.hold(path);
        auto requester = std::make_unique<QObject>();
        bool called = false;
        int readySignals = 0;
        connect(ahead.get(), &DecodeAhead::pictureReady, this, [&] { ++readySignals; });
        ahead->request(path, m_shown, requester.get(),
                       [&](const std::optional<LoadedPicture>&) { called = true; });
        // The change has to hit a decode under way; without this wait it could hit a request still
        // in the queue, which is another case.
        decoder.waitUntilEntered();

        switch (late) {
        case Late::Nothing:
            break;
        case Late::RequesterDestroyed:
            requester.reset();
            break;
        case Late::NewGeneration:
            ahead->startNewGeneration();
            break;
        case Late::DecodeAheadDestroyed:
            decoder.open(); // its end waits for the decode under way
            ahead.reset();
            break;
        }
        decoder.open();
        if (ahead)
            ahead->waitForIdle();
        // Flushes whatever was posted, so that a wrong delivery shows up before the checks.
        // Waiting for a condition would not do, as three of the four rows expect nothing to come.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // Shows that the late result did come back, so silence below means it was dropped and not
        // that it is still on its way.
        QCOMPARE(decoder.returned(path), 1);
        QCOMPARE(called, delivered);
        QCOMPARE(readySignals, delivered ? 1 : 0);
        if (ahead)
            QCOMPARE(ahead->isReady(path, m_shown), kept);
    }

    // After a new generation, queued work of the old show is skipped rather
    // than decoded for nobody.
    void oldShowsQueuedWorkSkipped()
    {
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        // With a single worker, held by the blocker, the second request is certain to be still
        // queued when the generation changes.
        ahead.requestPool().setMaxThreadCount(1);
        const QString blocker = picture(QStringLiteral("old-blocker.png"));
        const QString queued = picture(QStringLiteral("old-queued.png"));
        decoder.hold(blocker);
        ahead.request(blocker, m_shown);
        decoder.waitUntilEntered();
        ahead.request(queued, m_shown);
        // Has to come before the gate opens, or the freed worker could take up the queued picture
        // while its show is still the current one.
        ahead.startNewGeneration();
        decoder.open();
        // Both waits come before the count, so that 0 means skipped and not just not begun yet.
        ahead.waitForIdle();
        ahead.requestPool().waitForDone();
        QCOMPARE(decoder.calls(queued), 0);
        // Asked for again in the new show, it is decoded as usual.
        QVERIFY(ahead.get(queued, m_shown));
        QCOMPARE(decoder.calls(queued), 1);
    }

    // What is shown is what the file holds now.
    void fileReplacedOnDiskIsDecodedAfresh()
    {
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        const QString path = picture(QStringLiteral("replaced.bmp"), Qt::red);
        const std::optional<LoadedPicture> before = ahead.get(path, m_shown);
        QVERIFY(before);
        QVERIFY(near(bodyColor(before->image), Qt::red));

        picture(QStringLiteral("replaced.bmp"), Qt::yellow);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Both versions may be written within one tick of the file system's clock. Two seconds
        // more make the change visible in the time stamp, however fast the test runs.
        QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(2),
                                 QFileDevice::FileModificationTime));
        file.close();

        std::optional<LoadedPicture> requested;
        // A failed decode would leave the variable empty, so the wait below runs out instead of
        // passing with no picture.
        ahead.request(path, m_shown, this,
                      [&](const std::optional<LoadedPicture>& got) { requested = got; });
        QTRY_VERIFY(requested.has_value());
        QVERIFY(near(bodyColor(requested->image), Qt::yellow));
        const std::optional<LoadedPicture> after = ahead.get(path, m_shown);
        QVERIFY(after);
        QVERIFY(near(bodyColor(after->image), Qt::yellow));
        // One decode for the red version and one for the yellow, made by the request; the last get
        // is answered from the cache.
        QCOMPARE(decoder.calls(path), 2);
        // The old picture no longer takes room.
        QCOMPARE(ahead.cache().count(), 1);
    }

    void requestsForNoPictureAnswerToo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        // The column "picture" says whether the answer holds one. An empty path does give a
        // picture, the two bad files give an empty answer, and none of the three leaves anything
        // in the cache.
        QTest::newRow("missing file") << QStringLiteral("fehlt.png") << false;
        QTest::newRow("not a picture") << QStringLiteral("text.png") << false;
        QTest::newRow("empty path") << QString() << true;
    }
    void requestsForNoPictureAnswerToo()
    {
        QFETCH(QString, name);
        // This local variable hides the member function picture() for the rest of the test.
        QFETCH(bool, picture);
        if (name == u"text.png") {
            QFile text(m_dir.filePath(name));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("kein Bild");
        }
        // An empty name has to stay an empty path; joined with the folder it would name the folder
        // itself.
        const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        // A separate flag, because the empty answer for a bad file looks just like no answer yet.
        bool answered = false;
        std::optional<LoadedPicture> got;
        ahead.request(path, m_shown, this, [&](const std::optional<LoadedPicture>& result) {
            answered = true;
            got = result;
        });
        QTRY_VERIFY(answered);
        QCOMPARE(got.has_value(), picture);
        QCOMPARE(ahead.cache().count(), 0);
    }

    void decodeSizeFor_data()
    {
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("device");
        QTest::newRow("ratio 1") << QSize(100, 50) << qreal(1) << QSize(100, 50);
        QTest::newRow("200 %") << QSize(100, 50) << qreal(2) << QSize(200, 100);
        // 101 x 1.5 is 151.5 and becomes 152, 33 x 1.5 is 49.5 and becomes 50. In the next row
        // 0.25 would round to 0 and is raised to 1.
        QTest::newRow("150 %, halves rounded") << QSize(101, 33) << qreal(1.5) << QSize(152, 50);
        QTest::newRow("never below one pixel") << QSize(1, 1) << qreal(0.25) << QSize(1, 1);
        QTest::newRow("no ratio counts as 1") << QSize(80, 60) << qreal(0) << QSize(80, 60);
        // A default QSize is invalid, -1 x -1, and has to come back unscaled.
        QTest::newRow("natural size stays natural") << QSize() << qreal(2) << QSize();
    }
    void decodeSizeFor()
    {
        QFETCH(QSize, logical);
        QFETCH(qreal, ratio);
        QFETCH(QSize, device);
        // The test function of the same name hides the free function, so the call needs the
        // leading colons.
        QCOMPARE(::decodeSizeFor(logical, ratio), device);
    }

    void sharpOnHiDpi()
    {
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        const QString path = picture(QStringLiteral("hidpi.png"));
        // 60 x 40 at ratio 2 is decoded as 120 x 80 pixels and marked with the ratio, so it still
        // measures 60 x 40 when laid out.
        const std::optional<LoadedPicture> got = ahead.getForScreen(path, m_shown, 2);
        QVERIFY(got);
        QCOMPARE(got->image.size(), m_shown * 2);
        QCOMPARE(got->image.devicePixelRatio(), qreal(2));
        QCOMPARE(got->image.deviceIndependentSize().toSize(), m_shown);
        // The cache holds it at device pixels, for the next get at 200 %.
        QVERIFY(ahead.isReady(path, m_shown * 2));
    }

    // Picture 0 is held back until all others are decoded: in order it still
    // comes first, as ready it comes last.
    void parallelDelivery_data()
    {
        QTest::addColumn<DeliveryOrder>("order");
        QTest::newRow("in order") << DeliveryOrder::InOrder;
        QTest::newRow("as ready") << DeliveryOrder::AsReady;
    }
    void parallelDelivery()
    {
        QFETCH(DeliveryOrder, order);
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        // One worker is held back; the others need one more at least.
        ahead.parallelPool().setMaxThreadCount(std::max(2, ahead.parallelPool().maxThreadCount()));
        // Each picture has its own colour, and its own size from 20 x 10 to 25 x 15, so a result
        // delivered under the wrong index is noticed.
        const QList<QColor> colors{Qt::red, Qt::green, Qt::yellow, Qt::cyan, Qt::magenta, Qt::gray};
        QList<PictureRequest> requests;
        for (int i = 0; i < colors.size(); ++i) {
            const QString path =
                picture(QStringLiteral("strip-%1-%2.png").arg(int(order)).arg(i), colors[i]);
            requests.push_back({path, QSize(20 + i, 10 + i)});
        }
        decoder.hold(requests[0].path);

        QObject owner;
        PictureRun* run = decodePictures(ahead, requests, order, &owner);
        QList<int> indices;
        bool finished = false;
        // Both calls back are set before start(), so no delivery can come before there is someone
        // to take it.
        run->delivered = [&](int index, const std::optional<LoadedPicture>& got) {
            QVERIFY(got);
            QCOMPARE(got->image.size(), requests[index].size);
            QVERIFY(near(bodyColor(got->image), colors[index]));
            indices << index;
        };
        run->finished = [&] { finished = true; };
        run->start();
        QVERIFY(run->workerCount() >= 1);
        decoder.waitUntilEntered();
        for (int i = 1; i < requests.size(); ++i)
            QTRY_VERIFY(run->isReady(i));
        // With picture 0 held, in order nothing may overtake it and none has arrived; as ready the
        // other five have.
        QCOMPARE(int(indices.size()), order == DeliveryOrder::AsReady ? 5 : 0);
        decoder.open();
        QTRY_VERIFY(finished);

        QCOMPARE(int(indices.size()), int(requests.size()));
        if (order == DeliveryOrder::InOrder) {
            QCOMPARE(indices, (QList<int>{0, 1, 2, 3, 4, 5}));
        } else {
            // Among the other five the order depends on the workers, so only the last place is
            // fixed; sorting shows that none is missing or doubled.
            QCOMPARE(indices.last(), 0);
            QList<int> sorted = indices;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, (QList<int>{0, 1, 2, 3, 4, 5}));
        }
        for (const PictureRequest& request : requests)
            QCOMPARE(decoder.calls(request.path), 1);
    }

    // The import waits for the next slide's picture: taken on the spot when
    // no worker has begun it, and the delivery still follows once.
    void waitForRunsOnTheSpot()
    {
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        const QString path = picture(QStringLiteral("wait.png"));
        QObject owner;
        PictureRun* run = decodePictures(ahead, {{path, m_shown}}, DeliveryOrder::InOrder, &owner);
        int delivered = 0;
        run->delivered = [&](int, const std::optional<LoadedPicture>&) { ++delivered; };
        // The run has not been started, so no worker can have the picture and this thread has to
        // decode it. Both levels of the result must be filled; the inner one is the decoder's own
        // answer, which is empty for a file it cannot read.
        const std::optional<std::optional<LoadedPicture>> got = run->waitFor(0);
        QVERIFY(got && *got);
        QCOMPARE((*got)->image.size(), m_shown);
        QVERIFY(decoder.ranOn(QThread::currentThread()));
        run->start(); // the worker finds it done
        QTRY_COMPARE(delivered, 1);
        // Lets the worker finish first, so that a second decode would be in the count.
        ahead.parallelPool().waitForDone();
        QCOMPARE(decoder.calls(path), 1);
    }

    void parallelRunGoneOrShowReplacedDeliversNothing_data()
    {
        QTest::addColumn<bool>("destroyRun");
        QTest::newRow("run destroyed") << true;
        QTest::newRow("show replaced") << false;
    }
    void parallelRunGoneOrShowReplacedDeliversNothing()
    {
        QFETCH(bool, destroyRun);
        GatedDecoder decoder;
        DecodeAhead ahead(decoder.decoder());
        const auto openAtEnd = decoder.openOnExit();
        QList<PictureRequest> requests;
        // All three files are held, so none can be delivered before the run is gone or the show
        // replaced.
        for (int i = 0; i < 3; ++i) {
            requests.push_back(
                {picture(QStringLiteral("gone-%1-%2.png").arg(destroyRun).arg(i)), m_shown});
            decoder.hold(requests.last().path);
        }
        auto owner = std::make_unique<QObject>();
        // The run belongs to the owner and goes with it. The QPointer then turns null, which the
        // last check uses; with only the show replaced the run has to be still there.
        QPointer<PictureRun> run =
            decodePictures(ahead, requests, DeliveryOrder::AsReady, owner.get());
        int delivered = 0;
        bool finished = false;
        run->delivered = [&](int, const std::optional<LoadedPicture>&) { ++delivered; };
        run->finished = [&] { finished = true; };
        run->start();
        decoder.waitUntilEntered();
        if (destroyRun)
            owner.reset();
        else
            ahead.startNewGeneration();
        decoder.open();
        ahead.parallelPool().waitForDone();
        // Gives a wrongly posted delivery the chance to arrive before the checks that there was
        // none.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(delivered, 0);
        QVERIFY(!finished);
        QCOMPARE(run.isNull(), destroyRun);
    }
};

QTEST_MAIN(DecodeAheadTest)
#include "decode_ahead_test.moc"
