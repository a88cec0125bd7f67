// Captions from the photo: the placeholders filled from Exif data that the
// test writes into its pictures, the way a camera would have.
#include "document/caption_placeholders.h"
#include "document/document.h"
#include "render/photo_facts.h"

#include "exif_photo.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using Exif = QList<QPair<QString, QString>>;

namespace {

// Exif stores a position as degrees, minutes and seconds, each a fraction: 43 + 46/60 + 45/3600
// gives 43.7792, and 11 + 14/60 + 46.68/3600 gives 11.2463.
const Exif florenceSummer{
    {"Exif.Photo.DateTimeOriginal", "2026:07:14 18:30:05"},
    {"Exif.Image.Make", "Canon"},
    {"Exif.Image.Model", "Canon EOS R6"},
    {"Exif.GPSInfo.GPSLatitudeRef", "N"},
    {"Exif.GPSInfo.GPSLatitude", "43/1 46/1 4500/100"}, // 43.7792
    {"Exif.GPSInfo.GPSLongitudeRef", "E"},
    {"Exif.GPSInfo.GPSLongitude", "11/1 14/1 4668/100"}, // 11.2463
};

} // namespace

// The tests take their photos from photo(), which writes them into one shared folder. Each photo
// needs a path of its own there, or one test would overwrite what another has written.
class PhotoCaptionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Returns the path of the new photo, or an empty string when saving or tagging fails. A folder
    // named in `name` must exist already, since QImage::save() creates none.
    QString photo(const QString& name, const Exif& exif)
    {
        const QString path = m_folder.filePath(name);
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        if (!image.save(path, "JPEG"))
            return {};
        // An empty list leaves the plain JPEG untouched, which gives the row without Exif its
        // file.
        if (!exif.isEmpty() && !writeExif(path, exif))
            return {};
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The texts expected from shownCaptionText() are in German form, such as 14.07.2026 and
        // 30,5000, and the calls pass no locale. Fixing the default keeps them from depending on
        // the machine's settings.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void filled_data()
    {
        QTest::addColumn<Exif>("exif");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date, whole year") << florenceSummer << "{Datum}"
                                          << "14.07.2026";
        QTest::newRow("time") << florenceSummer << "um {Uhrzeit} Uhr"
                              << "um 18:30 Uhr";
        QTest::newRow("town near the position") << florenceSummer << "{Ort}"
                                                << "Florence";
        // The model already starts with the maker, so the result must not read "Canon Canon EOS
        // R6". The next row has a model without the maker, and there both are joined.
        QTest::newRow("camera named once") << florenceSummer << "{Kamera}"
                                           << "Canon EOS R6";
        QTest::newRow("maker before model")
            << Exif{{"Exif.Image.Make", "FUJIFILM"}, {"Exif.Image.Model", "X-T4"}} << "{Kamera}"
            << "FUJIFILM X-T4";
        QTest::newRow("file name") << florenceSummer << "{Dateiname}"
                                   << "foto.jpg";
        QTest::newRow("all in a sentence") << florenceSummer << "{Ort}, {Datum} ({Kamera})"
                                           << "Florence, 14.07.2026 (Canon EOS R6)";
        // The references S and W carry the signs, as the numbers themselves are positive: the
        // place is -34.6037, -58.3816. Dropping a sign would move it to another hemisphere and
        // find another town or none.
        QTest::newRow("south and west") << Exif{{"Exif.GPSInfo.GPSLatitudeRef", "S"},
                                                {"Exif.GPSInfo.GPSLatitude", "34/1 36/1 1332/100"},
                                                {"Exif.GPSInfo.GPSLongitudeRef", "W"},
                                                {"Exif.GPSInfo.GPSLongitude", "58/1 22/1 5376/100"}}
                                        << "{Ort}"
                                        << "Buenos Aires";
        // 30 degrees 30 minutes north is 30.5, and 40 degrees 15 minutes west is -40.25. Both are
        // shown with four decimals and the decimal comma of the German locale.
        QTest::newRow("no town near: the coordinates")
            << Exif{{"Exif.GPSInfo.GPSLatitudeRef", "N"},
                    {"Exif.GPSInfo.GPSLatitude", "30/1 30/1 0/1"},
                    {"Exif.GPSInfo.GPSLongitudeRef", "W"},
                    {"Exif.GPSInfo.GPSLongitude", "40/1 15/1 0/1"}}
            << "{Ort}"
            << "30,5000, -40,2500";
        // There is no DateTimeOriginal here, so both placeholders have to fall back on
        // Exif.Image.DateTime.
        QTest::newRow("time only from the file's own date")
            << Exif{{"Exif.Image.DateTime", "2025:12:24 08:05:00"}} << "{Datum} {Uhrzeit}"
            << "24.12.2025 08:05";
        // Only the placeholders vanish. The text around them stays as typed, hence the two spaces
        // between "Am" and "in".
        QTest::newRow("missing facts leave their place empty")
            << Exif{{"Exif.Image.Make", "Canon"}} << "Am {Datum} in {Ort}: {Uhrzeit}"
            << "Am  in : ";
        // The file name comes from the path, so it is filled in even when the photo holds no
        // facts.
        QTest::newRow("no Exif at all") << Exif{} << "[{Datum}|{Kamera}] {Dateiname}"
                                        << "[|] foto.jpg";
        // Names are matched with their case. Unknown names and a brace that is never closed are
        // left as typed, not emptied.
        QTest::newRow("other braces stay") << florenceSummer << "{datum} {Unbekannt} {Datum"
                                           << "{datum} {Unbekannt} {Datum";
        // Month 0 and day 0 make no valid date, so the entry counts as missing and leaves its
        // place empty.
        QTest::newRow("a date that is no date")
            << Exif{{"Exif.Photo.DateTimeOriginal", "0000:00:00 00:00:00"}} << "<{Datum}>"
            << "<>";
    }
    void filled()
    {
        QFETCH(Exif, exif);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        // A folder of its own per row: the facts are kept by file, size and
        // time, and two rows may write photos of one size within a tick.
        const QString row = QString::fromUtf8(QTest::currentDataTag());
        QVERIFY(QDir(m_folder.path()).mkpath(row));
        const QString file = photo(row + QStringLiteral("/foto.jpg"), exif);
        QVERIFY(!file.isEmpty());
        QCOMPARE(shownCaptionText(caption, file), shown);
    }

    void inTheInterfaceLanguage()
    {
        const QString file = photo(QStringLiteral("english.jpg"), florenceSummer);
        const PhotoFacts facts = readPhotoFacts(file);
        // The locale passed in decides the form of the date, not the German default set in
        // initTestCase().
        QCOMPARE(fillCaptionPlaceholders(QStringLiteral("{Datum}"), facts,
                                         QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("7/14/2026"));
        QCOMPARE(fillCaptionPlaceholders(QStringLiteral("{Datum}"), facts,
                                         QLocale(QLocale::French, QLocale::France)),
                 QStringLiteral("14/07/2026"));
    }

    // The slide's picture is found as the player finds it: the stored path,
    // else the bare name beside the show.
    void photoBesideTheShow()
    {
        QTemporaryDir showFolder;
        const QString file = photo(QStringLiteral("strand.jpg"), florenceSummer);
        QVERIFY(QFile::copy(file, QDir(showFolder.path()).filePath(QStringLiteral("strand.jpg"))));
        DiaRecord dia;
        // This path leads nowhere on the test machine, so only PictureName together with the
        // show's folder can find the copy.
        dia.PicturePath = QStringLiteral("C:\\Bilder\\strand.jpg");
        dia.PictureName = QStringLiteral("strand.jpg");
        QCOMPARE(shownCaptionText(QStringLiteral("{Datum}"), dia, showFolder.path()),
                 QStringLiteral("14.07.2026"));
        // Neither the stored path nor this folder, which does not exist, yields a photo, so the
        // placeholder is filled with nothing.
        QCOMPARE(shownCaptionText(QStringLiteral("{Datum}"), dia, m_folder.filePath("none")),
                 QString());
        // Text without placeholders comes back unchanged, even with no photo and no folder to look
        // in.
        QCOMPARE(shownCaptionText(QStringLiteral("Ohne"), dia, QString()), QStringLiteral("Ohne"));
    }

    // A photo changed on disk says what it says now.
    void changedPhotoReadAgain()
    {
        const QString file = photo(QStringLiteral("neu.jpg"), florenceSummer);
        // Reading once before the change gives the facts a chance to be kept, so the second
        // reading can show whether they are renewed.
        QCOMPARE(shownCaptionText(QStringLiteral("{Kamera}"), file),
                 QStringLiteral("Canon EOS R6"));
        // The added description changes the file's length. Facts are kept by file, size and time,
        // so the change shows even if both writes fall into one tick of the clock.
        QVERIFY(writeExif(file, {{"Exif.Image.Make", "Nikon"},
                                 {"Exif.Image.Model", "Z 6"},
                                 {"Exif.Image.ImageDescription", "a longer file now"}}));
        QCOMPARE(shownCaptionText(QStringLiteral("{Kamera}"), file), QStringLiteral("Nikon Z 6"));
    }
};

QTEST_MAIN(PhotoCaptionTest)
#include "photo_caption_test.moc"
