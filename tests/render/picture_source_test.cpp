#include "document/document.h"
#include "render/picture_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The one rule every window and export finds a slide's picture by: the stored
// path when it is taken, else the bare name beside the show in any letter
// case, a Windows path split at its backslashes.
class PictureSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void showFolderFind_data()
    {
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QString>("picturePath"); // "@" stands for the other folder
        QTest::addColumn<QString>("expected");    // "@" as above, "" for none
        QTest::newRow("stored path") << ""
                                     << "@/elsewhere.jpg"
                                     << "@/elsewhere.jpg";
        QTest::newRow("Windows path beside the show") << ""
                                                      << "C:\\Bilder\\Strand.jpg"
                                                      << "Strand.jpg";
        QTest::newRow("other letter case") << ""
                                           << "D:\\Fotos\\STRAND.JPG"
                                           << "Strand.jpg";
        QTest::newRow("stored name before the path") << "Berg.png"
                                                     << "C:\\Bilder\\Strand.jpg"
                                                     << "Berg.png";
        QTest::newRow("stored path refused, found beside") << ""
                                                           << "@/Berg.png"
                                                           << "Berg.png";
        QTest::newRow("nowhere") << ""
                                 << "C:\\Bilder\\Fehlt.jpg"
                                 << "";
        QTest::newRow("no way out of the folder") << ""
                                                  << "C:\\.."
                                                  << "";
    }
    void showFolderFind()
    {
        QFETCH(QString, pictureName);
        QFETCH(QString, picturePath);
        QFETCH(QString, expected);
        QTemporaryDir show;
        QTemporaryDir other;
        QVERIFY(show.isValid() && other.isValid());
        for (const QString& name : {QStringLiteral("Strand.jpg"), QStringLiteral("Berg.png")}) {
            QFile file(show.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const QString& name : {QStringLiteral("elsewhere.jpg"), QStringLiteral("Berg.png")}) {
            QFile file(other.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Only the other folder's Berg.png is refused, as a file the page
        // view could not show.
        const QString refused = other.filePath(QStringLiteral("Berg.png"));
        const auto accept = [&](const QString& path) {
            return QFileInfo(path).isFile() && path != refused;
        };
        DiaRecord dia;
        dia.PictureName = pictureName;
        dia.PicturePath = QString(picturePath).replace(QLatin1Char('@'), other.path());

        PictureSource::ShowFolder folder(show.path());
        const QString found = folder.find(dia, accept);
        if (expected.isEmpty())
            QCOMPARE(found, QString());
        else if (expected.startsWith(QLatin1Char('@')))
            QCOMPARE(found, QString(expected).replace(QLatin1Char('@'), other.path()));
        else
            QCOMPARE(QFileInfo(found).canonicalFilePath(),
                     QFileInfo(show.filePath(expected)).canonicalFilePath());
        // The one slide's search gives what the whole show's gives beside it.
        if (!expected.startsWith(QLatin1Char('@')))
            QCOMPARE(PictureSource::besideShow(dia, show.path(), accept), found);
    }
};

QTEST_GUILESS_MAIN(PictureSourceTest)
#include "picture_source_test.moc"
