#include "platform/folder_list.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The folder list that the export windows and the picture browser share.
class FolderListTest : public QObject
{
    Q_OBJECT

    // The texts from the top entry down the first child of each, to the
    // open folder.
    static QStringList way(const FolderList& list)
    {
        QStringList texts;
        for (QTreeWidgetItem* item = list.topLevelItem(0); item;
             item = item == list.currentItem() ? nullptr : item->child(0))
            texts << item->text(0);
        return texts;
    }

private slots:
    // The way starts at the drive that holds the open folder: the nearest
    // one, and "/" when none does. Every folder on it is open, the open
    // folder's sub-folders hang below it.
    void wayStartsAtTheDrive_data()
    {
        QTest::addColumn<QStringList>("drives"); // in the temporary folder; "/" as it is
        QTest::addColumn<QString>("top");        // the drive the way starts at
        QTest::addColumn<QStringList>("below");  // the way below it
        QTest::newRow("no drives: from the root")
            << QStringList{} << "/" << QStringList{"a", "b", "c"};
        QTest::newRow("the drive above") << QStringList{"/", "a"} << "a" << QStringList{"b", "c"};
        QTest::newRow("the nearer of two drives")
            << QStringList{"/", "a", "a/b"} << "a/b" << QStringList{"c"};
        QTest::newRow("a drive below the folder does not hold it")
            << QStringList{"/", "a/b/c/innen"} << "/" << QStringList{"a", "b", "c"};
        QTest::newRow("the open folder is the drive")
            << QStringList{"a/b/c"} << "a/b/c" << QStringList{};
    }
    void wayStartsAtTheDrive()
    {
        QFETCH(QStringList, drives);
        QFETCH(QString, top);
        QFETCH(QStringList, below);
        QTemporaryDir temporary;
        const QString root = temporary.path();
        QVERIFY(QDir(root).mkpath(QStringLiteral("a/b/c/innen")));
        const auto inRoot = [&](const QString& name) {
            return name == u"/" ? name : root + u'/' + name;
        };
        QStringList mounted;
        for (const QString& name : drives)
            mounted << inRoot(name);
        QStringList expected{inRoot(top)};
        if (top == u"/")
            expected << root.split(u'/', Qt::SkipEmptyParts);
        expected << below;

        FolderList list;
        list.setDrives(mounted);
        const QString open = root + QStringLiteral("/a/b/c");
        QVERIFY(list.setPath(open));

        QCOMPARE(list.path(), open);
        QCOMPARE(list.currentItem(), list.itemFor(open));
        QCOMPARE(way(list), expected);
        QTreeWidgetItem* inner = list.itemFor(open + QStringLiteral("/innen"));
        QVERIFY(inner);
        QCOMPARE(inner->parent(), list.itemFor(open));
    }
};

QTEST_MAIN(FolderListTest)
#include "folder_list_test.moc"
