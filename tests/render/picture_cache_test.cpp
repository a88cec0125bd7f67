/*
 * Checks a store of decoded pictures: which keys it answers to, which pictures it drops to stay
 * within its byte budget, and how that budget follows from the screen. The lookup test keys real
 * files, then changes the file or the size asked for between putting in and finding. The eviction
 * and budget tests use invented keys and plain images of known byte size, so the expected contents
 * follow from arithmetic. No cache is shared between tests, only the temporary folder.
 */
#include "platform/picture_loader.h"
#include "render/picture_cache.h"
#include "test_pictures.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A picture of w × h pixels at 32 bits, keyed by a name that needs no file.
PictureKey keyFor(const QString& name, QSize size = QSize(10, 10))
{
    // The two middle values are the same in every key made here, so keys differ only by name and
    // decoded size. A test that needs another version of a file changes the key itself.
    return PictureKey{QStringLiteral("/bilder/") + name, 1000, 1, size};
}

// At four bytes a pixel the rows need no padding, so the image takes exactly width × height × 4
// bytes: 50 × 40 pixels are 8000 bytes. The budget tests rely on this.
LoadedPicture pictureOf(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::green);
    return LoadedPicture{image, size};
}

// Moves a file's modification time on, as a later edit by the user does;
// the file system's clock is too coarse to tell two writes within a few
// milliseconds apart.
bool touchLater(const QString& path, int seconds)
{
    QFile file(path);
    // QFile sets times only on an open file. ReadWrite keeps the contents, where WriteOnly alone
    // would empty the file.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    return file.setFileTime(modified.addSecs(seconds), QFileDevice::FileModificationTime);
}

// What happens in lookup() between putting the picture in and asking for it again.
enum class Change
{
    None,
    RewrittenSameSize,  // same name, same byte count, another picture
    RewrittenOtherSize, // same name, another byte count
    OtherDecodeSize,
    NaturalSize,
    OtherFileSameContent,
};

} // namespace

// Lets Change serve as a column type in lookup_data(). The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Change)

class PictureCacheTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void lookup_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("hit");
        QTest::newRow("same file and size hit") << Change::None << true;
        QTest::newRow("rewritten, same name and length, missed")
            << Change::RewrittenSameSize << false;
        QTest::newRow("rewritten, other length, missed") << Change::RewrittenOtherSize << false;
        QTest::newRow("other decode size missed") << Change::OtherDecodeSize << false;
        QTest::newRow("natural size is another size") << Change::NaturalSize << false;
        QTest::newRow("a copy under another name missed") << Change::OtherFileSameContent << false;
    }
    // Puts a picture in under the key of the file as it is, applies the change, then builds a
    // second key from the disk. The cache itself is not told of the change, so a miss has to come
    // from the keys differing.
    void lookup()
    {
        QFETCH(Change, change);
        QFETCH(bool, hit);
        // BMP keeps the byte count when only the colours change.
        const QString name =
            QStringLiteral("%1.bmp").arg(QTest::currentDataTag()).replace(u',', u'_');
        QString path = writeTestPicture(m_dir.path(), name, QSize(64, 48), Qt::red);
        const QSize shown(32, 24);
        const auto first = PictureKey::forFile(path, shown);
        QVERIFY(first);
        const auto decoded = PictureLoader::load(path, shown);
        QVERIFY(decoded);
        PictureCache cache;
        cache.insert(*first, *decoded);

        QSize asked = shown;
        switch (change) {
        case Change::None:
            break;
        case Change::RewrittenSameSize: {
            const qint64 before = QFileInfo(path).size();
            writeTestPicture(m_dir.path(), name, QSize(64, 48), Qt::yellow);
            // Makes sure that the length really is unchanged. Otherwise the row would pass on the
            // length alone and say nothing about the modification time.
            QCOMPARE(QFileInfo(path).size(), before);
            // With path, length and decode size all equal, the time is the only thing left to tell
            // the two pictures apart.
            QVERIFY(touchLater(path, 2));
            break;
        }
        case Change::RewrittenOtherSize:
            // Two more rows of pixels make the file longer, so the key differs even if the clock
            // has not moved on.
            writeTestPicture(m_dir.path(), name, QSize(64, 50), Qt::yellow);
            break;
        case Change::OtherDecodeSize:
            asked = QSize(16, 12);
            break;
        case Change::NaturalSize:
            // An empty size asks for the picture unscaled, here 64 × 48, so the 32 × 24 decode
            // must not be handed out for it.
            asked = QSize();
            break;
        case Change::OtherFileSameContent: {
            // The bytes are the same but the path is not: pictures are keyed by where they lie,
            // not by what they hold.
            const QString copy = path + QStringLiteral(".copy.bmp");
            QVERIFY(QFile::copy(path, copy));
            path = copy;
            break;
        }
        }
        const auto second = PictureKey::forFile(path, asked);
        QVERIFY(second);
        const std::optional<LoadedPicture> found = cache.find(*second);
        QCOMPARE(found.has_value(), hit);
        if (hit) {
            // A hit gives back both sizes: the image as decoded, and the size of the picture in
            // the file, which the small image alone could not tell.
            QCOMPARE(found->image.size(), shown);
            QCOMPARE(found->naturalSize, QSize(64, 48));
        }
    }

    void noKeyForWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("empty path") << QString();
        QTest::newRow("missing file") << QStringLiteral("fehlt.png");
        // A folder exists on disk, so a check for existence alone would not be enough to refuse
        // it.
        QTest::newRow("a folder") << QStringLiteral(".");
    }
    void noKeyForWhatIsNoFile()
    {
        QFETCH(QString, relative);
        // The empty path is passed on as it is. Joined to the temporary folder it would name that
        // folder and repeat the row before.
        const QString path = relative.isEmpty() ? QString() : m_dir.filePath(relative);
        QVERIFY(!PictureKey::forFile(path, QSize(10, 10)));
    }

    // Letters are pictures put in; a lower-case letter is a hit on it. Each
    // picture takes a third of the budget.
    void evictionOrder_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("kept");
        QTest::newRow("least recently put in goes first") << "ABCD"
                                                          << "BCD";
        // After A, B and C the oldest is A. The hit makes A the newest, so D pushes out B.
        QTest::newRow("a hit keeps a picture") << "ABCaD"
                                               << "ACD";
        // The hits on B and then A leave C as the one unused for longest, so D pushes out C.
        QTest::newRow("two hits, the older use goes") << "ABCbaD"
                                                      << "ABD";
        // The second A replaces the first and takes no further room, so nothing goes until D
        // arrives and pushes out B.
        QTest::newRow("putting in again counts as use") << "ABCAD"
                                                        << "ACD";
        // D pushes out B and E pushes out C, as A was used after both.
        QTest::newRow("several go for one") << "ABCaDE"
                                            << "ADE";
    }
    void evictionOrder()
    {
        QFETCH(QString, steps);
        QFETCH(QString, kept);
        const QSize size(50, 40);
        const qint64 one = pictureOf(size).image.sizeInBytes();
        // Room for exactly three pictures: 3 × 8000 bytes.
        PictureCache cache(3 * one);
        for (const QChar step : steps) {
            const QString name = step.toUpper();
            if (step.isUpper())
                cache.insert(keyFor(name, size), pictureOf(size));
            else
                QVERIFY(cache.find(keyFor(name, size)));
        }
        // The letters are tried in alphabetical order, so `kept` has to be written alphabetically
        // too, not by age.
        QString found;
        for (const QChar letter : QStringLiteral("ABCDE")) {
            if (cache.contains(keyFor(letter, size)))
                found += letter;
        }
        QCOMPARE(found, kept);
        // The byte count must come down with each eviction and must not count a picture twice when
        // it is put in again.
        QCOMPARE(cache.usedBytes(), qint64(kept.size()) * one);
    }

    void boundHeld()
    {
        const qint64 budget = 200'000;
        PictureCache cache(budget);
        qint64 largestPut = 0;
        for (int i = 0; i < 60; ++i) {
            // Widths run from 20 to 169 and heights from 15 to 134. Even the largest possible
            // picture, 169 × 134 × 4 = 90,584 bytes, fits the budget, which is why each one must
            // be found right after it is put in.
            const QSize size(20 + (i * 37) % 150, 15 + (i * 53) % 120);
            const LoadedPicture picture = pictureOf(size);
            cache.insert(keyFor(QString::number(i), size), picture);
            largestPut = std::max(largestPut, picture.image.sizeInBytes());
            QVERIFY2(cache.usedBytes() <= budget, qPrintable(QString::number(cache.usedBytes())));
            // The picture just put in is always kept when it fits.
            QVERIFY(cache.contains(keyFor(QString::number(i), size)));
        }
        QVERIFY(cache.peakBytes() <= budget);
        // The largest picture was held at some moment, so the peak cannot lie below its size.
        QVERIFY(cache.peakBytes() >= largestPut);

        // One larger than the whole budget is not kept, and costs nobody
        // their place.
        const int before = cache.count();
        const qint64 usedBefore = cache.usedBytes();
        // 400 × 400 pixels take 640,000 bytes, more than three times the budget of 200,000.
        cache.insert(keyFor(QStringLiteral("riesig"), QSize(400, 400)), pictureOf(QSize(400, 400)));
        QVERIFY(!cache.contains(keyFor(QStringLiteral("riesig"), QSize(400, 400))));
        QCOMPARE(cache.count(), before);
        QCOMPARE(cache.usedBytes(), usedBefore);

        // A smaller budget evicts at once.
        cache.setBudgetBytes(budget / 4);
        QVERIFY(cache.usedBytes() <= budget / 4);
    }

    // A picture that does not fit the whole budget is not kept and costs
    // nobody their place, however little it is too large; one that just fits
    // pushes the others out.
    void pictureAgainstTheWholeBudget_data()
    {
        QTest::addColumn<double>("share"); // of the budget
        QTest::addColumn<bool>("kept");
        QTest::newRow("just fits") << 1.0 << true;
        QTest::newRow("a little too large") << 1.01 << false;
        QTest::newRow("half as large again") << 1.5 << false;
        QTest::newRow("almost twice") << 1.99 << false;
        QTest::newRow("three times") << 3.0 << false;
    }
    void pictureAgainstTheWholeBudget()
    {
        QFETCH(double, share);
        QFETCH(bool, kept);
        const QSize small(40, 25);
        const qint64 one = pictureOf(small).image.sizeInBytes();
        const qint64 budget = 8 * one;
        // Each small picture takes 4000 bytes, so the budget is 32,000. The six put in below use
        // 24,000 and leave 8000 free, so none is evicted before the large one comes.
        PictureCache cache(budget);
        for (int i = 0; i < 6; ++i)
            cache.insert(keyFor(QString::number(i), small), pictureOf(small));
        const qint64 usedBefore = cache.usedBytes();
        // A picture one row wide whose bytes are that share of the budget.
        const QSize large(1, int(std::lround(double(budget) * share / 4)));
        cache.insert(keyFor(QStringLiteral("gross"), large), pictureOf(large));
        QCOMPARE(cache.contains(keyFor(QStringLiteral("gross"), large)), kept);
        QVERIFY(cache.usedBytes() <= budget);
        if (!kept) {
            // All six still being there shows that the size is weighed before anything is evicted,
            // not after room has been made in vain.
            QCOMPARE(cache.count(), 6);
            QCOMPARE(cache.usedBytes(), usedBefore);
        } else {
            // A picture that fills the whole budget leaves no room for another, so all six small
            // ones go.
            QCOMPARE(cache.count(), 1);
        }
    }

    // A rewritten file's old picture can never be asked for again; it must
    // not hold memory until it ages out.
    void olderVersionGoes()
    {
        PictureCache cache;
        PictureKey old = keyFor(QStringLiteral("a"));
        PictureKey current = old;
        current.modified += 1;
        PictureKey otherSize = old;
        otherSize.decodedSize = QSize(20, 20);
        cache.insert(old, pictureOf(QSize(10, 10)));
        cache.insert(otherSize, pictureOf(QSize(20, 20)));
        // Replaces the entry with the same path and decode size but an older time. The picture
        // under otherSize stays, though its key carries the older time too.
        cache.insert(current, pictureOf(QSize(10, 10)));
        QVERIFY(!cache.contains(old));
        QVERIFY(cache.contains(current));
        QVERIFY(cache.contains(otherSize));
        QCOMPARE(cache.count(), 2);
    }

    void budgetForScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qint64>("budget");
        QTest::newRow("full HD: six frames") << QSize(1920, 1080) << qint64(6) * 1920 * 1080 * 4;
        QTest::newRow("4K: six frames") << QSize(3840, 2160) << qint64(6) * 3840 * 2160 * 4;
        // Six frames would take 6 × 5120 × 2880 × 4 = 353,894,400 bytes, so the hard limit applies
        // instead.
        QTest::newRow("5K: capped at 256 MB") << QSize(5120, 2880) << PictureCache::hardLimitBytes;
        // A default QSize is -1 × -1, whose product is positive. Multiplied out it would give 24
        // bytes, so an invalid size has to be caught beforehand to arrive at 0.
        QTest::newRow("no screen") << QSize() << qint64(0);
    }
    void budgetForScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(qint64, budget);
        QCOMPARE(PictureCache::budgetForScreen(screen), budget);
    }
};

QTEST_MAIN(PictureCacheTest)
#include "picture_cache_test.moc"
