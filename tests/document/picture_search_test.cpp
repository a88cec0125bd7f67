/*
 * Checks how a slide's picture is found again in the show folder from its stored name and path. A
 * row names what the slide knows, which files the caller turns down, and the file expected. The
 * test builds a fresh folder, runs ShowFolderSearch with an accepting callback, and compares the
 * result with pictureInShowFolder where no file is refused.
 */
#include "document/picture_search.h"
#include "test_pictures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class PictureSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void find_data()
    {
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QString>("picturePath");
        QTest::addColumn<bool>("withShowFolder");
        QTest::addColumn<QString>("refused");  // a file the caller does not accept
        QTest::addColumn<QString>("expected"); // in the show folder, "" none
        QTest::newRow("bare name") << "see.jpg"
                                   << "C:\\Bilder\\see.jpg" << true << ""
                                   << "see.jpg";
        // The result carries the spelling on disk, "Berg.jpg", not the one asked for.
        QTest::newRow("other letter case") << "BERG.JPG"
                                           << "/alt/BERG.JPG" << true << ""
                                           << "Berg.jpg";
        // Backslashes must separate path parts on every platform here; the part left, "berg.jpg",
        // then matches "Berg.jpg" despite its case.
        QTest::newRow("empty name, last part of a windows path")
            << ""
            << "D:\\Fotos\\berg.jpg" << true << ""
            << "Berg.jpg";
        QTest::newRow("empty name, last part of a slash path")
            << ""
            << "/nicht/mehr/see.jpg" << true << ""
            << "see.jpg";
        // A see.jpg also lies one level above the show folder. Following the "../" would return
        // that one, and the comparison of full paths would fail.
        QTest::newRow("name climbing out is sought as bare name") << "../see.jpg"
                                                                  << "" << true << ""
                                                                  << "see.jpg";
        // The path would lead to see.jpg, but a name that is present and unusable does not fall
        // back to it.
        QTest::newRow("dot dot refused") << ".."
                                         << "/a/see.jpg" << true << ""
                                         << "";
        QTest::newRow("nothing known") << ""
                                       << "" << true << ""
                                       << "";
        QTest::newRow("no show folder") << "see.jpg"
                                        << "" << false << ""
                                        << "";
        QTest::newRow("found nowhere") << "fehlt.jpg"
                                       << "" << true << ""
                                       << "";
        QTest::newRow("a folder of that name is no picture") << "ordner.jpg"
                                                             << "" << true << ""
                                                             << "";
        // Refusing a candidate does not end the search: after Wald.jpg is turned down, WALD.jpg is
        // still tried.
        QTest::newRow("refused exact name, another case taken") << "Wald.jpg"
                                                                << "" << true << "Wald.jpg"
                                                                << "WALD.jpg";
        QTest::newRow("every candidate refused") << "Wald.jpg"
                                                 << "" << true << "Wald.jpg,WALD.jpg"
                                                 << "";
    }
    void find()
    {
        QFETCH(QString, pictureName);
        QFETCH(QString, picturePath);
        QFETCH(bool, withShowFolder);
        QFETCH(QString, refused);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString show = root.filePath(QStringLiteral("show"));
        // Creates the show folder as well, so this has to come before the pictures are written
        // into it.
        QVERIFY(QDir().mkpath(show + QStringLiteral("/ordner.jpg")));
        writeTestPicture(show, QStringLiteral("see.jpg"), {8, 8});
        writeTestPicture(show, QStringLiteral("Berg.jpg"), {8, 8});
        writeTestPicture(show, QStringLiteral("Wald.jpg"), {8, 8});
        // Needs a file system that tells letter case apart; otherwise this is the same file as
        // Wald.jpg and the refusal rows cannot hold.
        writeTestPicture(show, QStringLiteral("WALD.jpg"), {8, 8}, Qt::blue);
        writeTestPicture(root.path(), QStringLiteral("see.jpg"), {8, 8}, Qt::green);
        // Skipping empty parts turns "" into an empty list, so nothing is refused.
        const QStringList refusedNames = refused.split(u',', Qt::SkipEmptyParts);

        ShowFolderSearch search(withShowFolder ? show : QString());
        const QString found = search.find(pictureName, picturePath, [&](const QString& path) {
            return !refusedNames.contains(QFileInfo(path).fileName());
        });
        // An empty expectation means a null result, not the path of the folder itself.
        QCOMPARE(found, expected.isEmpty() ? QString() : QDir(show).filePath(expected));
        // pictureInShowFolder takes no callback, so the two can only be compared when nothing was
        // refused.
        if (refused.isEmpty())
            QCOMPARE(
                pictureInShowFolder(withShowFolder ? show : QString(), pictureName, picturePath),
                found);
    }
};

QTEST_GUILESS_MAIN(PictureSearchTest)
#include "picture_search_test.moc"
