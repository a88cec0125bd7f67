/*
 * Checks, row by row, how a list of dropped URLs is sorted into one request: import pictures, open
 * a show, refuse with a message, or nothing. The data function fills a table, and Qt Test runs the
 * test function once for each row, which turns the row's strings into URLs, classifies them and
 * compares the five fields of the result. No file is created, so the expected results have to
 * follow from the names alone.
 */
#include "editor/drop_classification.h"

#include <QTest>

// Lets Qt's meta-type system hold the enum, which the "kind" column and its QFETCH need; the macro
// has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(DropRequest::Kind)

class DropClassificationTest : public QObject
{
    Q_OBJECT

private slots:
    void classify_data()
    {
        QTest::addColumn<QStringList>("dropped"); // paths are local files, the rest URLs
        QTest::addColumn<DropRequest::Kind>("kind");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QStringList>("ignored");
        QTest::addColumn<QString>("message");

        using Kind = DropRequest::Kind;
        // Compared character for character, so a change to the wording in the classifier has to be
        // made here too.
        const QString severalShows = QStringLiteral(
            "Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine Show-Datei hierher "
            "ziehen.");
        const QString showAndPictures = QStringLiteral(
            "Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides zugleich.");

        // Values are streamed in the order of the columns above and must have exactly their types.
        // The paths come back as 3, 1, 2, 4: the drop order counts, not the names.
        QTest::newRow("pictures in the order dropped")
            << QStringList{"/b/3.png", "/b/1.jpg", "/b/2.webp", "/b/4.tiff"} << Kind::ImportPictures
            << QStringList{"/b/3.png", "/b/1.jpg", "/b/2.webp", "/b/4.tiff"} << QString()
            << QStringList() << QString();
        QTest::newRow("every picture pattern, in any letter case")
            << QStringList{"/b/a.BMP", "/b/b.Jpeg", "/b/c.GIF", "/b/d.tif", "/b/e.JPG"}
            << Kind::ImportPictures
            << QStringList{"/b/a.BMP", "/b/b.Jpeg", "/b/c.GIF", "/b/d.tif", "/b/e.JPG"} << QString()
            << QStringList() << QString();
        QTest::newRow("a text among the pictures is left to the import's list")
            << QStringList{"/b/1.jpg", "/b/liesmich.txt", "/b/2.jpg"} << Kind::ImportPictures
            << QStringList{"/b/1.jpg", "/b/2.jpg"} << QString() << QStringList{"/b/liesmich.txt"}
            << QString();
        // The address ends in .jpg as well, yet it is no local file, so it lands among the ignored
        // items, written as the URL.
        QTest::newRow("an address from the web beside a picture")
            << QStringList{"https://example.org/see.jpg", "/b/1.jpg"} << Kind::ImportPictures
            << QStringList{"/b/1.jpg"} << QString() << QStringList{"https://example.org/see.jpg"}
            << QString();
        QTest::newRow("a name with spaces and umlauts")
            << QStringList{"/b/Großmutters Garten.jpg"} << Kind::ImportPictures
            << QStringList{"/b/Großmutters Garten.jpg"} << QString() << QStringList() << QString();

        QTest::newRow("one show") << QStringList{"/s/Urlaub.dia"} << Kind::OpenShow << QStringList()
                                  << "/s/Urlaub.dia" << QStringList() << QString();
        QTest::newRow("one show made on Windows")
            << QStringList{"/s/URLAUB.DIA"} << Kind::OpenShow << QStringList() << "/s/URLAUB.DIA"
            << QStringList() << QString();
        QTest::newRow("one packed show")
            << QStringList{"/s/Urlaub.Kormel"} << Kind::OpenShow << QStringList()
            << "/s/Urlaub.Kormel" << QStringList() << QString();
        // Both suffixes count as shows, so one of each already makes two.
        QTest::newRow("a show and a packed show")
            << QStringList{"/s/a.dia", "/s/a.kormel"} << Kind::Refuse << QStringList() << QString()
            << QStringList() << severalShows;
        QTest::newRow("one show beside a text")
            << QStringList{"/s/notiz.txt", "/s/Urlaub.dia"} << Kind::OpenShow << QStringList()
            << "/s/Urlaub.dia" << QStringList{"/s/notiz.txt"} << QString();
        QTest::newRow("two shows") << QStringList{"/s/a.dia", "/s/b.dia"} << Kind::Refuse
                                   << QStringList() << QString() << QStringList() << severalShows;
        // Two shows outweigh the mix with a picture: the message is the one about several shows.
        // The picture is still listed although the drop is refused.
        QTest::newRow("two shows among pictures")
            << QStringList{"/s/a.dia", "/b/1.jpg", "/s/b.dia"} << Kind::Refuse
            << QStringList{"/b/1.jpg"} << QString() << QStringList() << severalShows;
        QTest::newRow("a show and a picture")
            << QStringList{"/b/1.jpg", "/s/a.dia"} << Kind::Refuse << QStringList{"/b/1.jpg"}
            << QString() << QStringList() << showAndPictures;

        // Only the last suffix decides: Urlaub.dia.gz is no show and bild.jpg.txt is no picture.
        QTest::newRow("nothing Kormel can take")
            << QStringList{"/s/brief.odt", "/s/Urlaub.dia.gz", "/s/bild.jpg.txt"} << Kind::Nothing
            << QStringList() << QString()
            << QStringList{"/s/brief.odt", "/s/Urlaub.dia.gz", "/s/bild.jpg.txt"} << QString();
        QTest::newRow("an empty drop") << QStringList() << Kind::Nothing << QStringList()
                                       << QString() << QStringList() << QString();
    }

    void classify()
    {
        QFETCH(QStringList, dropped);
        QFETCH(DropRequest::Kind, kind);
        QFETCH(QStringList, pictures);
        QFETCH(QString, show);
        QFETCH(QStringList, ignored);
        QFETCH(QString, message);

        QList<QUrl> urls;
        // A leading slash marks a local path. fromLocalFile keeps characters such as spaces and
        // umlauts as part of the name, while the web address is parsed as a URL and keeps its
        // https scheme.
        for (const QString& item : dropped)
            urls.append(item.startsWith(u'/') ? QUrl::fromLocalFile(item) : QUrl(item));

        const DropRequest request = DropClassification::classify(urls);
        // A failed QCOMPARE returns from the function, so the kind comes first: with a wrong kind,
        // the other differences would only be consequences.
        QCOMPARE(request.kind, kind);
        QCOMPARE(request.pictures, pictures);
        QCOMPARE(request.show, show);
        QCOMPARE(request.ignored, ignored);
        QCOMPARE(request.message, message);
    }
};

// Only a QCoreApplication is created, so this test runs without a display.
QTEST_GUILESS_MAIN(DropClassificationTest)
#include "drop_classification_test.moc"
