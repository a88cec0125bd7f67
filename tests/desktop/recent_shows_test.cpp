/*
 * Checks the list of recent shows that RecentShows keeps in a QSettings: its order, its limit of
 * eight, its dealing with deleted files and the text of its menu entries. Most tests make real
 * files through show(), pass their paths to add() and compare files() with paths from the same
 * helper, because the list holds canonical paths. The settings are an INI file in a temporary
 * folder, so nothing of the user's is touched. Where storage matters, a second QSettings on the
 * same file reads the list back.
 */
#include "editor/recent_shows.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class RecentShowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Its file lies in m_folder. Declared after the folder, it would be destroyed first even
    // without cleanup.
    std::unique_ptr<QSettings> m_settings;

    QString settingsPath() const { return m_folder->filePath(QStringLiteral("Kormel.conf")); }

    // The show's path as the list holds it; the file is made when missing.
    QString show(const QString& name)
    {
        const QString path = m_folder->filePath(name);
        QFile file(path);
        // A file that exists is left alone, so a test may call this again just to get the path.
        if (!file.exists()) {
            QDir().mkpath(QFileInfo(path).path());
            if (!file.open(QIODevice::WriteOnly) || file.write("1024\r\n768\r\n\"\"\r\n") < 0)
                qFatal("cannot write %s", qPrintable(path));
        }
        // canonicalFilePath is empty for a file that does not exist, which is why the file is made
        // first. It also resolves symbolic links on the way to the temporary folder.
        return QFileInfo(path).canonicalFilePath();
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_settings = std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
    }
    void cleanup()
    {
        // QSettings writes unsaved changes when it is destroyed, so the folder must still be
        // there.
        m_settings.reset();
        m_folder.reset();
    }

    void order_data()
    {
        QTest::addColumn<QStringList>("added"); // opened or saved, in this order
        QTest::addColumn<QStringList>("listed");

        QTest::newRow("newest first")
            << QStringList{"a.dia", "b.dia", "c.dia"} << QStringList{"c.dia", "b.dia", "a.dia"};
        QTest::newRow("a show again goes to the front")
            << QStringList{"a.dia", "b.dia", "c.dia", "a.dia"}
            << QStringList{"a.dia", "c.dia", "b.dia"};
        QTest::newRow("saved twice in a row")
            << QStringList{"a.dia", "a.dia"} << QStringList{"a.dia"};
        // All three paths lead to a.dia in the test's folder, so one entry remains.
        QTest::newRow("the same file by another way")
            << QStringList{"a.dia", "sub/../a.dia", "./a.dia"} << QStringList{"a.dia"};
        QTest::newRow("eight at most, the oldest leaves")
            << QStringList{"1.dia", "2.dia", "3.dia", "4.dia", "5.dia",
                           "6.dia", "7.dia", "8.dia", "9.dia"}
            << QStringList{"9.dia", "8.dia", "7.dia", "6.dia", "5.dia", "4.dia", "3.dia", "2.dia"};
        // The list is full when 1.dia comes again; it moves from the last place to the first and
        // nothing drops out.
        QTest::newRow("an old one again keeps all eight")
            << QStringList{"1.dia", "2.dia", "3.dia", "4.dia", "5.dia",
                           "6.dia", "7.dia", "8.dia", "1.dia"}
            << QStringList{"1.dia", "8.dia", "7.dia", "6.dia", "5.dia", "4.dia", "3.dia", "2.dia"};
    }

    void order()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, listed);
        show(QStringLiteral("sub/dummy.dia")); // makes the folder the other way goes through

        RecentShows recent(*m_settings);
        for (const QString& name : added) {
            // Makes the plain file, a.dia for sub/../a.dia, while add gets the path with its
            // detour.
            show(QFileInfo(name).fileName());
            recent.add(m_folder->filePath(name));
        }
        QStringList expected;
        for (const QString& name : listed)
            expected.append(show(name));
        QCOMPARE(recent.files(), expected);

        // The next run finds the same list.
        m_settings->sync();
        QSettings again(settingsPath(), QSettings::IniFormat);
        QCOMPARE(RecentShows(again).files(), expected);
    }

    void missingFileIsRemovedWithANotice()
    {
        RecentShows recent(*m_settings);
        const QString kept = show(QStringLiteral("Urlaub.dia"));
        // The path is taken while the file exists; after the removal it could not be resolved.
        const QString gone = show(QStringLiteral("Hochzeit.dia"));
        recent.add(kept);
        recent.add(gone);
        QVERIFY(QFile::remove(gone));

        // An empty answer means that the file is there and the list was left as it is.
        QCOMPARE(recent.removeIfMissing(kept), QString());
        QCOMPARE(recent.files(), (QStringList{gone, kept}));

        const QString notice = recent.removeIfMissing(gone);
        QCOMPARE(notice, QStringLiteral("Die Show „%1“ gibt es nicht mehr. Sie wurde aus der "
                                        "Liste „Zuletzt geöffnet“ entfernt.")
                             .arg(gone));
        QCOMPARE(recent.files(), QStringList{kept});
    }

    // The path still exists here, but as a folder, so a check for mere existence would keep an
    // entry that cannot be opened.
    void folderInPlaceOfAShowCountsAsMissing()
    {
        RecentShows recent(*m_settings);
        const QString path = show(QStringLiteral("Urlaub.dia"));
        recent.add(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        QVERIFY(!recent.removeIfMissing(path).isEmpty());
        QCOMPARE(recent.files(), QStringList());
    }

    void clearEmptiesTheList()
    {
        RecentShows recent(*m_settings);
        recent.add(show(QStringLiteral("a.dia")));
        recent.add(show(QStringLiteral("b.dia")));
        recent.clear();
        QCOMPARE(recent.files(), QStringList());
        // Writes the change to the file, so the second QSettings is asked about the stored list.
        m_settings->sync();
        QSettings again(settingsPath(), QSettings::IniFormat);
        QCOMPARE(RecentShows(again).files(), QStringList());
    }

    // A settings file edited by hand (or by an older program) still gives a
    // list the menu can show.
    void untidySettingsGiveATidyList()
    {
        // Holds 13 entries: an empty one, /a.dia twice and ten more. Without the empty one and the
        // repeat 11 are left, and the cut to eight ends at /7.dia. No files are made for them, as
        // files() is not expected to look at the disk.
        QStringList stored{QString(), QStringLiteral("/a.dia"), QStringLiteral("/a.dia")};
        for (int i = 1; i <= 10; ++i)
            stored.append(QStringLiteral("/%1.dia").arg(i));
        m_settings->setValue(QStringLiteral("recentShows"), stored);

        const QStringList files = RecentShows(*m_settings).files();
        QCOMPARE(files, (QStringList{"/a.dia", "/1.dia", "/2.dia", "/3.dia", "/4.dia", "/5.dia",
                                     "/6.dia", "/7.dia"}));
    }

    void menuText_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");

        // The index counts from 0 and the number shown from 1, so 0 gives &1 and 7 gives &8.
        QTest::newRow("the newest") << 0 << "/home/ute/Urlaub.dia"
                                    << "&1 Urlaub.dia";
        QTest::newRow("the eighth") << 7 << "/home/ute/Hochzeit.dia"
                                    << "&8 Hochzeit.dia";
        // A single & in a menu text marks the keyboard letter, so one in the name has to be
        // doubled.
        QTest::newRow("an ampersand in the name") << 2 << "/home/ute/Tom & Jerry.dia"
                                                  << "&3 Tom && Jerry.dia";
        // With chained arg() calls, a %2 brought in by the name could be taken for the next
        // placeholder; it has to come through unchanged.
        QTest::newRow("a percent sign in the name") << 1 << "/s/100%2.dia"
                                                    << "&2 100%2.dia";
    }

    void menuText()
    {
        QFETCH(int, index);
        QFETCH(QString, path);
        QFETCH(QString, text);
        QCOMPARE(RecentShows::menuText(index, path), text);
    }
};

QTEST_GUILESS_MAIN(RecentShowsTest)
#include "recent_shows_test.moc"
