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

    // A copy left in another place is taken over: deleted only once this
    // program's own copy is written whole; when that write fails the old one
    // stays, out of reach of programs that start meanwhile.
    void takingOverKeepsTheOldCopyUntilTheNewIsWhole_data()
    {
        QTest::addColumn<bool>("ownWriteFails");
        QTest::newRow("own copy written") << false;
        QTest::newRow("own copy cannot be written") << true;
    }
    void takingOverKeepsTheOldCopyUntilTheNewIsWhole()
    {
        QFETCH(bool, ownWriteFails);
        QTemporaryDir dir;
        const QString oldCopy = dir.filePath(QStringLiteral("wiederherstellung-2.dia"));
        const QDateTime changed(QDate(2025, 3, 14), QTime(15, 9));
        {
            RecoveryStore other(dir.path()); // holds place 1 meanwhile
            RecoveryStore crashed(dir.path());
            QCOMPARE(crashed.showPath(), oldCopy);
            QVERIFY(crashed.write("1024\r\n768\r\n", QStringLiteral("/bilder"),
                                  QStringLiteral("/bilder/urlaub.dia")));
            QFile copy(oldCopy);
            QVERIFY(copy.open(QIODevice::ReadWrite));
            QVERIFY(copy.setFileTime(changed, QFileDevice::FileModificationTime));
        }
        // A folder where this program's copy would go: no file replaces it.
        if (ownWriteFails)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("wiederherstellung-1.dia")));

        RecoveryStore next(dir.path());
        const auto found = next.takeLeftBehind();
        QVERIFY(found);
        QCOMPARE(found->showBytes, QByteArray("1024\r\n768\r\n"));
        QCOMPARE(found->showFolder, QStringLiteral("/bilder"));
        QCOMPARE(found->showFile, QStringLiteral("/bilder/urlaub.dia"));
        QCOMPARE(found->changed, changed);
        QCOMPARE(QFile::exists(oldCopy), ownWriteFails);
        if (!ownWriteFails) {
            QFile own(next.showPath());
            QVERIFY(own.open(QIODevice::ReadOnly));
            QCOMPARE(own.readAll(), found->showBytes);
            QCOMPARE(QFileInfo(own).lastModified(), changed);
        } else {
            // The place of the old copy is not free for a program starting now.
            RecoveryStore starting(dir.path());
            QVERIFY(starting.showPath() != oldCopy);
        }
        next.remove();
        QVERIFY(!QFile::exists(oldCopy));
        QVERIFY(!next.takeLeftBehind());
    }

    // The copies hold the user's work: the folder and its files are the
    // user's alone.
    void copiesAreTheUsersAlone()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Kormel"));
        RecoveryStore store(folder);
        QVERIFY(store.write("1024\r\n768\r\n", QStringLiteral("/bilder"),
                            QStringLiteral("/bilder/a.dia")));
        const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QCOMPARE(QFileInfo(folder).permissions() & ~QFileDevice::Permissions(0x0700),
                 owner | QFileDevice::ExeOwner);
        const QStringList copies = QDir(folder).entryList(
            {QStringLiteral("*.dia"), QStringLiteral("*.ordner"), QStringLiteral("*.datei")});
        QCOMPARE(copies.size(), 3);
        for (const QString& name : copies)
            QCOMPARE(QFileInfo(QDir(folder).filePath(name)).permissions() &
                         ~QFileDevice::Permissions(0x0700),
                     owner);
    }

    // The copy's time is that of the change: the same show written again
    // leaves the copy as it is.
    void anUnchangedShowIsNotWrittenAgain()
    {
        QTemporaryDir dir;
        RecoveryStore store(dir.path());
        QVERIFY(store.write("erste", QString()));
        const QDateTime changed(QDate(2025, 3, 14), QTime(15, 9));
        {
            QFile copy(store.showPath());
            QVERIFY(copy.open(QIODevice::ReadWrite));
            QVERIFY(copy.setFileTime(changed, QFileDevice::FileModificationTime));
        }
        QVERIFY(store.write("erste", QString()));
        QCOMPARE(QFileInfo(store.showPath()).lastModified(), changed);
        QVERIFY(store.write("zweite", QString()));
        QVERIFY(QFileInfo(store.showPath()).lastModified() != changed);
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
