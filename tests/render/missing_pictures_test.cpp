#include "document/missing_pictures.h"
#include "render/picture_source.h"
#include "test_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An Exif block (a TIFF structure) whose directory holds the date under
// `tag`: in IFD0 for DateTime, in the Exif directory for DateTimeOriginal.
QByteArray exifBlock(const QByteArray& date, bool bigEndian, quint16 tag)
{
    QByteArray tiff;
    const auto u16 = [&](quint32 v) {
        if (bigEndian)
            tiff.append(char(v >> 8)).append(char(v & 0xFF));
        else
            tiff.append(char(v & 0xFF)).append(char(v >> 8));
    };
    const auto u32 = [&](quint32 v) {
        if (bigEndian) {
            u16(v >> 16);
            u16(v & 0xFFFF);
        } else {
            u16(v & 0xFFFF);
            u16(v >> 16);
        }
    };
    tiff.append(bigEndian ? "MM" : "II");
    u16(42);
    u32(8);
    const bool inExif = tag == 0x9003;
    // IFD0 at 8: one entry, then the next directory's offset (none).
    u16(1);
    u16(inExif ? 0x8769 : tag);
    u16(inExif ? 4 : 2);
    u32(inExif ? 1 : 20);
    u32(26); // the Exif directory or the date, right behind
    u32(0);
    if (inExif) {
        u16(1);
        u16(tag);
        u16(2);
        u32(20);
        u32(26 + 18);
        u32(0);
    }
    tiff.append(date).append('\0');
    return tiff;
}

// A JPEG photo with an Exif date, as a camera writes it.
QByteArray photoTaken(const QByteArray& date, QSize size = {32, 24})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    const QByteArray body = QByteArray("Exif\0\0", 6) + exifBlock(date, false, 0x9003);
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF));
    return jpeg.left(2) + segment + body + jpeg.mid(2);
}

QString writePhoto(const QString& folder, const QString& name, const QByteArray& date,
                   QSize size = {32, 24})
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(photoTaken(date, size));
    return path;
}

Slide slideFor(const QString& storedPath, QSize stored = {})
{
    DiaRecord dia;
    dia.PicturePath = storedPath;
    dia.PictureName =
        storedPath.mid(std::max(storedPath.lastIndexOf(u'/'), storedPath.lastIndexOf(u'\\')) + 1);
    dia.PictureWidth = float(stored.width());
    dia.PictureHeight = float(stored.height());
    return Slide(dia, DiaTextRecord());
}

} // namespace

class MissingPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    // One folder chosen: each missing picture found by its name anywhere in
    // the tree; among files of one name the stored size decides, then the
    // date nearest the neighbouring slide's; what stays open is said.
    void relinksWhatTheTreeHolds()
    {
        QTemporaryDir root;
        const QString tree = root.filePath(QStringLiteral("fund"));
        const QString here = writeTestPicture(root.path(), "da.jpg", {16, 16});
        const QString deep = writePhoto(tree + "/2021/juli", "strand.jpg", "2021:07:14 10:00:00");
        const QString otherCase = writePhoto(tree + "/alt", "BERG.JPG", "2021:07:14 11:00:00");
        const QString bigger = writePhoto(tree + "/a", "see.jpg", "2021:07:14 12:00:00", {64, 48});
        writePhoto(tree + "/b", "see.jpg", "2021:07:14 12:00:00", {32, 24});
        const QString nearer = writePhoto(tree + "/c", "wald.jpg", "2021:07:14 10:05:00");
        writePhoto(tree + "/d", "wald.jpg", "2019:01:01 08:00:00");
        writePhoto(tree + "/e", "zwilling.jpg", "2021:07:14 10:00:00");
        writePhoto(tree + "/f", "zwilling.jpg", "2021:07:14 10:00:00");

        Show show;
        show.setSlides({slideFor(here), slideFor(QStringLiteral("C:\\Bilder\\strand.jpg")),
                        slideFor(QStringLiteral("/weg/berg.jpg")),
                        slideFor(QStringLiteral("/weg/see.jpg"), {64, 48}),
                        slideFor(QStringLiteral("/weg/wald.jpg")),
                        slideFor(QStringLiteral("/weg/zwilling.jpg")),
                        slideFor(QStringLiteral("/weg/nirgends.jpg"))});
        QCOMPARE(MissingPictures::missingPages(show, root.path()), (QList<int>{2, 3, 4, 5, 6, 7}));

        const MissingPictures::Outcome outcome =
            PictureSource::findMissing(show, root.path(), tree);
        QCOMPARE(outcome.relinked, (QList<int>{2, 3, 4, 5}));
        QCOMPARE(outcome.stillMissing, (QList<int>{6, 7}));
        QCOMPARE(outcome.ambiguous, QList<int>{6});
        const QStringList expected{here,
                                   deep,
                                   otherCase,
                                   bigger,
                                   nearer,
                                   QStringLiteral("/weg/zwilling.jpg"),
                                   QStringLiteral("/weg/nirgends.jpg")};
        for (int page = 1; page <= show.count(); ++page)
            QCOMPARE(outcome.show.slide(page)->dia().PicturePath, expected[page - 1]);
        QCOMPARE(outcome.show.slide(3)->dia().PictureName, QStringLiteral("BERG.JPG"));
        QCOMPARE(MissingPictures::missingPages(outcome.show, root.path()), (QList<int>{6, 7}));
    }

    // A picture beside the show counts as found, as the windows find it
    // there; a show without missing pictures is handed back as it was.
    void nothingMissingChangesNothing()
    {
        QTemporaryDir root;
        writeTestPicture(root.path(), "bild.jpg", {16, 16});
        Show show;
        show.setSlides({slideFor(QStringLiteral("C:\\Fotos\\bild.jpg"))});
        QVERIFY(MissingPictures::missingPages(show, root.path()).isEmpty());
        const MissingPictures::Outcome outcome =
            PictureSource::findMissing(show, root.path(), root.path());
        QVERIFY(outcome.relinked.isEmpty());
        QCOMPARE(outcome.show, show);
    }
};

QTEST_GUILESS_MAIN(MissingPicturesTest)
#include "missing_pictures_test.moc"
