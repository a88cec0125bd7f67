#include "document/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class RecoveryStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // A program that ends without removing its copy (a crash) leaves it for
    // the next start, with the show folder beside it.
    void copyLeftBehindIsOfferedOnce()
    {
        QTemporaryDir dir;
        {
            RecoveryStore crashed(dir.path());
            QVERIFY(crashed.isUsable());
            QVERIFY(crashed.write("1024\r\n768\r\n\"\"\r\n", QStringLiteral("/home/u/Urlaub")));
        }
        RecoveryStore next(dir.path());
        const auto found = next.takeLeftBehind();
        QVERIFY(found);
        QCOMPARE(found->showBytes, QByteArray("1024\r\n768\r\n\"\"\r\n"));
        QCOMPARE(found->showFolder, QStringLiteral("/home/u/Urlaub"));
        // Until it is dealt with it stays in this program's place; removed,
        // it is not offered again.
        QVERIFY(QFile::exists(next.showPath()));
        next.remove();
        QVERIFY(!QFile::exists(next.showPath()));
        QVERIFY(!next.takeLeftBehind());
    }

    // Two running programs keep their copies apart and never take each
    // other's.
    void runningProgramsKeepTheirOwn()
    {
        QTemporaryDir dir;
        RecoveryStore first(dir.path());
        RecoveryStore second(dir.path());
        QVERIFY(first.isUsable());
        QVERIFY(second.isUsable());
        QVERIFY(first.showPath() != second.showPath());
        QVERIFY(first.write("erste", QString()));
        QVERIFY(!second.takeLeftBehind());
        QVERIFY(second.write("zweite", QString()));
        QFile file(first.showPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("erste"));
    }

    void unwritableFolderWritesNothing()
    {
        // A file where the folder should be: no folder can be made there,
        // not even by root.
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("datei")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecoveryStore store(dir.filePath(QStringLiteral("datei/kormel")));
        QVERIFY(!store.isUsable());
        QVERIFY(!store.write("x", QString()));
        QVERIFY(!store.takeLeftBehind());
    }
};

QTEST_GUILESS_MAIN(RecoveryStoreTest)
#include "recovery_store_test.moc"
