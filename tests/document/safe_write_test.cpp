/*
 * Checks that writeSafely either puts the complete new content in place or leaves the folder as it
 * was. It returns a reason on failure and nothing on success, so a negated call in these tests
 * means the write worked. The cases cover plain bytes, a fill callback that gives up, a target
 * that is a link, and requested permissions.
 */
#include "document/safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An unreadable file looks like an empty one, which is enough because the callers expect content
// that is not empty.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check in here leaves only this helper; the test is marked as failed but the calling
// function runs on.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

class SafeWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void writes_data()
    {
        // The target is a keyword that picks the preparation in writes(); "new" prepares nothing.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("a new file") << "new" << true;
        QTest::newRow("over a file") << "file" << true;
        QTest::newRow("over a folder") << "folder" << false;
        QTest::newRow("into a folder that is not there") << "missing folder" << false;
    }
    void writes()
    {
        QFETCH(QString, target);
        QFETCH(bool, succeeds);
        QTemporaryDir root;
        QString path = root.filePath(QStringLiteral("show.dia"));
        if (target == u"file")
            put(path, "old content, longer than the new one");
        else if (target == u"folder")
            QVERIFY(QDir(root.path()).mkdir(QStringLiteral("show.dia")));
        else if (target == u"missing folder")
            path = root.filePath(QStringLiteral("fehlt/show.dia"));
        // Taken after the preparation and with hidden entries, so that a leftover temporary file
        // would make the later listing differ.
        const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden);

        const std::optional<QString> reason = writeSafely(path, QByteArray("neu\r\n"));
        QCOMPARE(!reason.has_value(), succeeds);
        if (succeeds) {
            // The old content was longer, so writing over it without cutting it off would leave a
            // tail here.
            QCOMPARE(bytesOf(path), QByteArray("neu\r\n"));
        } else {
            QVERIFY(!reason->isEmpty());
            // No temporary file is left behind.
            QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        }
    }

    // A fill that gives up leaves the old file whole.
    void givingUpKeepsTheOldFile()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("show.dia"));
        put(path, "old");
        const std::optional<QString> reason =
            writeSafely(path, [](QIODevice& file) -> std::optional<QString> {
                // These bytes have already gone to the device when the reason is returned, yet
                // they must not reach the old file.
                file.write("half of it");
                return QStringLiteral("Lesefehler");
            });
        QCOMPARE(reason, std::optional<QString>(QStringLiteral("Lesefehler")));
        QCOMPARE(bytesOf(path), QByteArray("old"));
        QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("show.dia")});
    }

    // A link stays a link; the file it names gets the new content.
    void linkStaysALink()
    {
        QTemporaryDir root;
        const QString real = root.filePath(QStringLiteral("real.dia"));
        const QString link = root.filePath(QStringLiteral("link.dia"));
        put(real, "old");
        QVERIFY(QFile::link(real, link));
        QVERIFY(!writeSafely(link, QByteArray("new")));
        QVERIFY(QFileInfo(link).isSymLink());
        // Read through the real name: the link would show "new" even if it had been replaced by a
        // plain file.
        QCOMPARE(bytesOf(real), QByteArray("new"));
    }

    void permissionsOfTheNewFile()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("bild.jpg"));
        put(path, "old");
        const auto wanted = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // Narrowing the old file first makes sure that the group and other rights found later come
        // from the argument and not from the file replaced.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(!writeSafely(path, QByteArray("new"), wanted));
        // Qt also reports the current user's rights in the User flags, which the wanted set does
        // not contain, so they are masked out.
        QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 wanted);
    }
};

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "safe_write_test.moc"
