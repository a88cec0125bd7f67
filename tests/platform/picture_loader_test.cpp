/*
 * Writes small pictures into a temporary folder and checks what PictureLoader reports and decodes
 * from them: natural size, decoded size, orientation and colours. The usual test picture is blue
 * at the top left and red towards the other corners, so a few sampled pixels tell whether it came
 * out whole and the right way round. The _data slots fill tables, and the slot of the same name
 * runs once per row. The slots share one folder, so rows that reuse a name such as brett.png write
 * over the earlier file.
 */
#include "platform/picture_loader.h"
#include "test_pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Thresholds instead of equality, since JPEG and smooth scaling shift colours a little: (10, 5,
// 240) still counts as blue, while an even mix such as (128, 0, 128) is neither blue nor red.
bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 80 && qGreen(pixel) < 80;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qBlue(pixel) < 80 && qGreen(pixel) < 80;
}

// An APP1 segment holding an EXIF block with only the orientation tag.
QByteArray exifOrientationSegment(quint16 orientation)
{
    // The explicit lengths matter here and below: the literals contain zero bytes, and without a
    // length QByteArray would stop at the first of them.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);          // big-endian, first IFD at 8
    tiff += QByteArray("\0\x01", 2);                   // one entry
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // Orientation, SHORT, count 1
    // A SHORT fills the first two bytes of the four-byte value field, high byte first: orientation
    // 6 becomes 00 06, and the padding after it completes the field.
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xFF);
    tiff += QByteArray("\0\0", 2);     // value padding
    tiff += QByteArray("\0\0\0\0", 4); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes but not the marker. The TIFF block has 8 +
    // 2 + 8 + 2 + 2 + 4 = 26 bytes, the Exif prefix 6, so the length is 34, written as 00 22.
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return segment + payload;
}

// A JPEG stored lying on its side (40 × 20, blue top-left corner) that its
// EXIF orientation 6 turns clockwise to stand upright (20 × 40).
QString writeTurnedJpeg(const QString& folder)
{
    const QString plain = writeTestPicture(folder, QStringLiteral("plain.jpg"), QSize(40, 20));
    QFile in(plain);
    // Either failed open returns an empty path, which exifOrientation() checks before it goes on.
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray jpeg = in.readAll();
    const QString path = folder + QStringLiteral("/turned.jpg");
    // Closed, and so flushed, by its destructor on return; the caller then reads a complete file.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    // Right after the start-of-image marker.
    out.write(jpeg.left(2) + exifOrientationSegment(6) + jpeg.mid(2));
    return path;
}

// Asks for the pixel format as stored in the file, without decoding the picture. An unreadable
// file has an invalid format and gives false.
bool isNarrowFile(const QString& path)
{
    const QImage::Format format = QImageReader(path).imageFormat();
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

} // namespace

// The temporary folder lives as long as the test object and is removed with it, together with the
// pictures written into it.
class PictureLoaderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // If this check fails, Qt Test runs none of the test functions, so no picture is written to a
    // folder that does not exist.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void formats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("BMP") << "bild.bmp";
        QTest::newRow("JPEG") << "bild.jpg";
        QTest::newRow("PNG") << "bild.png";
        QTest::newRow("TIFF") << "bild.tiff";
        QTest::newRow("WebP") << "bild.webp";
    }
    void formats()
    {
        QFETCH(QString, name);
        const QString path = writeTestPicture(m_dir.path(), name, QSize(64, 48), Qt::red, 100);
        // Checked first, so that an image format this Qt installation cannot write is reported as
        // such and not as a failure of the loader.
        QVERIFY2(QFile::exists(path), "the format has no writer");

        QCOMPARE(PictureLoader::size(path), std::optional(QSize(64, 48)));
        const auto natural = PictureLoader::load(path);
        QVERIFY(natural.has_value());
        QCOMPARE(natural->image.size(), QSize(64, 48));
        QCOMPARE(natural->naturalSize, QSize(64, 48));
        // The two samples lie near opposite corners of the 64 × 48 picture; a mirrored or
        // half-decoded one would miss at least one of the colours.
        QVERIFY(isBlue(natural->image.pixel(2, 2)));
        QVERIFY(isRed(natural->image.pixel(60, 44)));

        // A quarter of the size in both directions. The natural size must still be that of the
        // file, not of the smaller image.
        const auto scaled = PictureLoader::load(path, QSize(16, 12));
        QVERIFY(scaled.has_value());
        QCOMPARE(scaled->image.size(), QSize(16, 12));
        QCOMPARE(scaled->naturalSize, QSize(64, 48));
    }

    void targetSize_data()
    {
        QTest::addColumn<QSize>("target");
        // 1600 × 800 divided by 8, a reduction JPEG decoders can do while decoding.
        QTest::newRow("an eighth, the codec's own step") << QSize(200, 100);
        // The two sides shrink by different factors, 1600 / 333 ≈ 4.8 and 800 / 77 ≈ 10.4: the
        // target is filled exactly and the aspect ratio is not kept.
        QTest::newRow("uneven shrink") << QSize(333, 77);
        QTest::newRow("wider than the picture") << QSize(2000, 100);
        // One and a half times the natural size is still delivered as asked;
        // hugeTargetKeepsTheNaturalSize() covers targets where this stops.
        QTest::newRow("larger than the picture") << QSize(2400, 1200);
    }
    void targetSize()
    {
        QFETCH(QSize, target);
        const QString path =
            writeTestPicture(m_dir.path(), QStringLiteral("gross.jpg"), QSize(1600, 800));
        const auto picture = PictureLoader::load(path, target);
        QVERIFY(picture.has_value());
        QCOMPARE(picture->image.size(), target);
        QCOMPARE(picture->naturalSize, QSize(1600, 800));
        QVERIFY(isBlue(picture->image.pixel(1, 1)));
        // Two pixels inside the far corner, whatever the target: (331, 75) for 333 × 77.
        QVERIFY(isRed(picture->image.pixel(target.width() - 2, target.height() - 2)));
    }

    void sizeComesFromTheHeader()
    {
        // Only the start of the file is there: the header still names the
        // size, although the picture cannot be decoded.
        const QString full =
            writeTestPicture(m_dir.path(), QStringLiteral("ganz.png"), QSize(300, 200));
        QFile in(full);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QString cut = m_dir.filePath(QStringLiteral("abgeschnitten.png"));
        QFile out(cut);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // A PNG begins with 8 bytes of signature and a 25-byte header chunk that holds the size,
        // so 64 bytes include the header but not the whole picture.
        out.write(in.read(64));
        // Without closing first, the bytes could still sit in the write buffer when the loader
        // opens the file.
        out.close();
        QCOMPARE(PictureLoader::size(cut), std::optional(QSize(300, 200)));
    }

    void exifOrientation()
    {
        const QString path = writeTurnedJpeg(m_dir.path());
        QVERIFY(!path.isEmpty());
        // The file stores 40 × 20; size() must already swap the sides for the quarter turn, or it
        // would disagree with the image load() gives.
        QCOMPARE(PictureLoader::size(path), std::optional(QSize(20, 40)));

        const auto natural = PictureLoader::load(path);
        QVERIFY(natural.has_value());
        QCOMPARE(natural->naturalSize, QSize(20, 40));
        QCOMPARE(natural->image.size(), QSize(20, 40));
        // Turned clockwise, the blue top-left corner is now top-right.
        QVERIFY(isBlue(natural->image.pixel(18, 1)));
        // A clockwise turn moves the stored pixel (x, y) to (19 - y, x), so the blue (1, 1)
        // arrives at (18, 1). Were the orientation ignored, the blue would still be here at (1,
        // 1).
        QVERIFY(isRed(natural->image.pixel(1, 1)));
        QVERIFY(isRed(natural->image.pixel(18, 38)));

        // The target is meant for the upright picture: 10 × 20 is half of 20 × 40, although the
        // pixels as stored would shrink to 20 × 10.
        const auto scaled = PictureLoader::load(path, QSize(10, 20));
        QVERIFY(scaled.has_value());
        QCOMPARE(scaled->image.size(), QSize(10, 20));
        QCOMPARE(scaled->naturalSize, QSize(20, 40));
        QVERIFY(isBlue(scaled->image.pixel(9, 0)));
        QVERIFY(isRed(scaled->image.pixel(0, 0)));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: nothing is written
        QTest::newRow("text file with a picture's name")
            << "text.jpg" << QByteArray("Das ist kein Bild.\n");
        // An empty QByteArray made from "" is not null, so failures() does create this file, with
        // no bytes in it. The default-constructed arrays below are null, and nothing is written.
        QTest::newRow("empty file") << "leer.png" << QByteArray("");
        QTest::newRow("missing file") << "fehlt.jpg" << QByteArray();
        // With an empty name filePath() gives the temporary folder itself, so the loader gets a
        // path that exists but is no file.
        QTest::newRow("folder") << "" << QByteArray();
    }
    void failures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(name);
        if (!content.isNull()) {
            // Its scope ends before the loader runs, so the content is on disk by then.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The same file must be refused with and without a target, and by the size query too.
        QVERIFY(!PictureLoader::load(path).has_value());
        QVERIFY(!PictureLoader::load(path, QSize(10, 10)).has_value());
        QVERIFY(!PictureLoader::size(path).has_value());
    }

    void decodedSize_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("smaller target") << QSize(400, 300) << QSize(200, 100) << QSize(200, 100);
        QTest::newRow("same size") << QSize(400, 300) << QSize(400, 300) << QSize(400, 300);
        // Decoding never needs more pixels than the file has, so both sides are capped at the
        // natural 400 × 300.
        QTest::newRow("huge target") << QSize(400, 300) << QSize(100000, 100000) << QSize(400, 300);
        // The sides are capped separately: 3000 falls to the natural 400, while 10 is below 300
        // and stays.
        QTest::newRow("wider, lower") << QSize(400, 300) << QSize(3000, 10) << QSize(400, 10);
        QTest::newRow("narrower, higher") << QSize(1, 60000) << QSize(1, 768) << QSize(1, 768);
        QTest::newRow("no target") << QSize(400, 300) << QSize() << QSize(400, 300);
        // One side of zero makes the whole target empty. It then counts as no target, as the
        // invalid QSize() above does, instead of giving an image without pixels.
        QTest::newRow("empty target") << QSize(400, 300) << QSize(0, 50) << QSize(400, 300);
    }
    void decodedSize()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, target);
        QFETCH(QSize, expected);
        QCOMPARE(PictureLoader::decodedSize(natural, target), expected);
    }

    // A slide's size comes from the show file: a control far beyond any
    // screen gets the picture at its natural size, never a copy at its own.
    void hugeTargetKeepsTheNaturalSize_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("100000 x 100000") << QSize(100000, 100000) << QSize(400, 300);
        QTest::newRow("20000 x 20000") << QSize(20000, 20000) << QSize(400, 300);
        // 200000 × 150 is 30 million pixels despite its low height. The width falls back to the
        // natural 400, and the height of 150, being smaller than 300, is still honoured.
        QTest::newRow("very wide, low") << QSize(200000, 150) << QSize(400, 150);
        QTest::newRow("small enough to stretch") << QSize(800, 600) << QSize(800, 600);
    }
    void hugeTargetKeepsTheNaturalSize()
    {
        QFETCH(QSize, target);
        QFETCH(QSize, expected);
        const QString path =
            writeTestPicture(m_dir.path(), QStringLiteral("klein.png"), QSize(400, 300));
        const auto picture = PictureLoader::load(path, target);
        QVERIFY(picture.has_value());
        QCOMPARE(picture->image.size(), expected);
        QCOMPARE(picture->naturalSize, QSize(400, 300));
        QVERIFY(isBlue(picture->image.pixel(1, 1)));
        // Measured from the expected size, since the target's far corner would lie outside an
        // image that kept its natural size.
        QVERIFY(isRed(picture->image.pixel(expected.width() - 2, expected.height() - 2)));

        const QImage stretched = PictureLoader::stretchedCopy(picture->image, target);
        // The cast must come before the multiplication: 100000 × 100000 is 10,000,000,000, far
        // beyond a 32-bit int. Above the limit stretchedCopy() is to leave the picture at the size
        // it has.
        QCOMPARE(stretched.size(),
                 qint64(target.width()) * target.height() <= PictureLoader::largestStretchedCopy
                     ? target
                     : picture->image.size());
    }

    // A blue picture with a red block, stored with a palette of two colours
    // (1 bit per pixel) or of 256. Scaled either way, every pixel of it stays
    // blue or red, or a blend of the two at the block's edge.
    void colourMappedPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("target");
        const QList<QPair<QString, QImage::Format>> files{
            {QStringLiteral("mono.png"), QImage::Format_Mono},
            {QStringLiteral("mono.bmp"), QImage::Format_Mono},
            {QStringLiteral("palette.png"), QImage::Format_Indexed8},
            {QStringLiteral("palette.bmp"), QImage::Format_Indexed8},
        };
        for (const auto& [name, format] : files) {
            // From 300 × 200 these shrink both sides, stretch the width while shrinking the
            // height, and enlarge both. With four files that makes twelve rows.
            for (const QSize target : {QSize(100, 70), QSize(310, 190), QSize(900, 700)})
                QTest::addRow("%s at %dx%d", qPrintable(name), target.width(), target.height())
                    << name << int(format) << target;
        }
    }
    void colourMappedPictures()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(QSize, target);
        QImage image(300, 200, QImage::Format(format));
        // The palette must have its two entries before pixels refer to them.
        image.setColorCount(2);
        image.setColor(0, qRgb(0, 0, 255));
        image.setColor(1, qRgb(255, 0, 0));
        // In palette formats fill() and setPixel() take an index, not a colour: 0 is blue here, 1
        // red.
        image.fill(0);
        // The block is the bottom right quarter, so after scaling it still begins at half the
        // target's width and height, which inBlock below relies on.
        for (int y = 100; y < 200; ++y)
            for (int x = 150; x < 300; ++x)
                image.setPixel(x, y, 1);
        const QString path = m_dir.filePath(name);
        QVERIFY(image.save(path));
        // A writer may store another pixel format than the one it was given; a full-colour file
        // would pass the rest without testing palettes at all.
        QImageReader written(path);
        QVERIFY2(written.imageFormat() == QImage::Format_Mono ||
                     written.imageFormat() == QImage::Format_MonoLSB ||
                     written.imageFormat() == QImage::Format_Indexed8,
                 "the file is not stored with a palette");

        const auto picture = PictureLoader::load(path, target);
        QVERIFY(picture.has_value());
        QCOMPARE(picture->image.size(), target);
        const QImage& shown = picture->image;
        // Every third pixel in both directions is enough: 70,200 checks instead of 630,000 at 900
        // × 700.
        for (int y = 0; y < target.height(); y += 3) {
            for (int x = 0; x < target.width(); x += 3) {
                const QRgb pixel = shown.pixel(x, y);
                const bool inBlock = x >= target.width() / 2 && y >= target.height() / 2;
                // Enlarging by 3 to 3.5 times spreads an edge over several pixels. The band of
                // four to either side runs across the whole picture, so it also holds plain blue
                // and red pixels.
                const bool nearEdge =
                    qAbs(x - target.width() / 2) <= 4 || qAbs(y - target.height() / 2) <= 4;
                if (nearEdge) {
                    // A blend of blue and red keeps their sum near 255, for instance 128 + 127,
                    // and has no green. Black, or a colour from outside the palette, fails.
                    QVERIFY2(qGreen(pixel) < 40 && qRed(pixel) + qBlue(pixel) > 200,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    continue;
                }
                QVERIFY2(inBlock ? isRed(pixel) : isBlue(pixel),
                         qPrintable(
                             QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(QColor(pixel).name())));
            }
        }
    }

    // A checkerboard of single pixels in two palette colours, one of them
    // perhaps clear, reduced well below its size: every pixel shown is the
    // even mix of both, as the eye sees it, never one of the two alone.
    void colourMappedPicturesReducedEvenly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QSize>("target");
        // Every target pixel covers 8 × 10 source pixels, 40 of each colour.
        QTest::newRow("palette PNG, an eighth")
            << "brett.png" << int(QImage::Format_Indexed8) << false << QSize(50, 30);
        // 400 / 70 ≈ 5.7 and 300 / 33 ≈ 9.1: source pixels on a boundary belong partly to two
        // target pixels, so they must be weighted by their share.
        QTest::newRow("palette PNG, uneven share")
            << "brett.png" << int(QImage::Format_Indexed8) << false << QSize(70, 33);
        QTest::newRow("mono PNG") << "brett1.png" << int(QImage::Format_Mono) << false
                                  << QSize(40, 30);
        QTest::newRow("palette BMP")
            << "brett.bmp" << int(QImage::Format_Indexed8) << false << QSize(40, 30);
        QTest::newRow("palette PNG, one colour clear")
            << "glas.png" << int(QImage::Format_Indexed8) << true << QSize(50, 30);
    }
    void colourMappedPicturesReducedEvenly()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(bool, clear);
        QFETCH(QSize, target);
        QImage image(400, 300, QImage::Format(format));
        image.setColorCount(2);
        image.setColor(0, qRgb(0, 0, 255));
        // The clear entry is black with alpha 0. Its black must not darken the mix: averaging
        // without regard to alpha would give blue 128 instead of 255.
        image.setColor(1, clear ? qRgba(0, 0, 0, 0) : qRgb(255, 0, 0));
        // The index changes with each step across or down. A loader that merely picked every
        // eighth or tenth pixel would meet the same colour each time, since those positions are
        // all even.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, uint((x + y) % 2));
        const QString path = m_dir.filePath(name);
        QVERIFY(image.save(path));
        QVERIFY2(isNarrowFile(path), "the file is not stored with a palette");

        const auto picture = PictureLoader::load(path, target);
        QVERIFY(picture.has_value());
        QCOMPARE(picture->image.size(), target);
        // ARGB32 keeps colour apart from alpha, so half-covered blue reads as alpha 128 with blue
        // near 255 and not as blue 128.
        const QImage shown = picture->image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                // Clear and blue mixed: half covered, by pure blue.
                const bool even =
                    clear ? qAbs(qAlpha(pixel) - 128) <= 8 && qRed(pixel) < 8 && qBlue(pixel) > 240
                          : qAbs(qRed(pixel) - 128) <= 8 && qAbs(qBlue(pixel) - 128) <= 8 &&
                                qGreen(pixel) < 8;
                QVERIFY2(even, qPrintable(QStringLiteral("%1,%2: %3")
                                              .arg(x)
                                              .arg(y)
                                              .arg(QColor::fromRgba(pixel).name(QColor::HexArgb))));
            }
        }
    }

    // An empty path is a valid request for no picture: load() succeeds with a null image, unlike
    // for a missing file. Callers therefore have to look at the image as well as at the optional.
    // size() has nothing to report and gives no value.
    void emptyPathIsAnEmptyPicture()
    {
        const auto picture = PictureLoader::load(QString(), QSize(10, 10));
        QVERIFY(picture.has_value());
        QVERIFY(picture->image.isNull());
        QVERIFY(!PictureLoader::size(QString()).has_value());
    }
};

QTEST_MAIN(PictureLoaderTest)
#include "picture_loader_test.moc"
