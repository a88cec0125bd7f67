/*
 * Checks that a failed save or export copy tells the user the cause in German. One test maps error
 * numbers to texts directly; the others provoke real failures with folders in the way, absent
 * folders and a small mounted disk that is full or read-only. Saves go through the editor's menu
 * actions, and saveReason cuts the cause out of the message the fake platform recorded. init
 * builds a new program for each test and data row, which saveReason needs because it expects
 * exactly one message.
 */
#include "export/export_plan.h"
#include "platform/message_text.h"
#include "small_disk.h"
#include "test_program.h"
#include "window_controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

// The flush is part of the result: QFile buffers what it writes, so a full disk might otherwise
// show only when the file is closed, where nobody asks.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SaveMessagesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> m_test;

    // Gives a save three slides to write. It works through m_test, so init has to create the
    // program first.
    void fillShow()
    {
        Document& document = m_test->document();
        for (int slot = 1; slot <= 3; ++slot) {
            putPicture(document, slot, QStringLiteral("/bilder/%1.jpg").arg(slot), QSizeF(320, 240),
                       QString(400, u'x'));
        }
    }

    // The reason, the last line of the save failure message.
    QString saveReason(const QString& path, bool toCurrentFile)
    {
        // The two branches are the two ways to save: Save writes to the path the document already
        // has, while Save As asks for one, so its answer is queued before the trigger.
        if (toCurrentFile) {
            m_test->document().CurrentFileName = path;
            trigger(m_test->editor(), QStringLiteral("mnuFileSave"));
        } else {
            m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
            trigger(m_test->editor(), QStringLiteral("mnuFileSaveAs"));
        }
        // QCOMPARE returns without a value and cannot be used in a function that returns a string.
        // Unexpected results therefore come back in angle brackets, and the caller's comparison
        // fails and prints them.
        if (m_test->platform.messages.size() != 1)
            return QStringLiteral("<%1 messages>").arg(m_test->platform.messages.size());
        const QString text = m_test->platform.messages[0].text;
        const QString opening =
            QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") + path + u'\n';
        if (!text.startsWith(opening))
            return QStringLiteral("<") + text + u'>';
        return text.mid(opening.size());
    }

private slots:
    // QTest calls this before every test function and every data row, so no message or file of one
    // row reaches the next.
    void init()
    {
        m_test = std::make_unique<TestProgram>();
        fillShow();
    }
    void cleanup() { m_test.reset(); }

    void fileErrorText_data()
    {
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full") << ENOSPC << "Auf dem Datenträger ist kein Platz mehr.";
        QTest::newRow("quota") << EDQUOT << "Auf dem Datenträger ist kein Platz mehr.";
        QTest::newRow("permission") << EACCES << "Dafür fehlt die Berechtigung.";
        QTest::newRow("read-only") << EROFS << "Der Datenträger ist schreibgeschützt.";
        QTest::newRow("not found") << ENOENT << "Die Datei oder der Ordner wurde nicht gefunden.";
        QTest::newRow("a folder") << EISDIR << "Das ist ein Ordner.";
        // EXDEV stands for the numbers without a text of their own. The expected text is built
        // from the constant because its value depends on the system.
        QTest::newRow("other") << EXDEV << QStringLiteral("Systemfehler Nummer %1.").arg(EXDEV);
    }
    void fileErrorText()
    {
        QFETCH(int, errorNumber);
        QFETCH(QString, expected);
        // The leading colons reach the free function, which the test method of the same name
        // hides.
        QCOMPARE(::fileErrorText(errorNumber), expected);
    }

    // The causes a user meets, each said in German.
    void saveSaysWhy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        // The first column is a key: saveSaysWhy picks the set-up by it, and a key ending in
        // "current" saves with Save instead of Save As.
        QTest::newRow("folder in the way") << "folder"
                                           << "Das ist ein Ordner.";
        QTest::newRow("parent is a file") << "parent file"
                                          << "Ein Teil des Pfades ist kein Ordner.";
        QTest::newRow("folder missing") << "missing"
                                        << "Die Datei oder der Ordner wurde nicht gefunden.";
        QTest::newRow("disk full, new file") << "full"
                                             << "Auf dem Datenträger ist kein Platz mehr.";
        QTest::newRow("disk full, over the show") << "full, current"
                                                  << "Auf dem Datenträger ist kein Platz mehr.";
        QTest::newRow("read-only file system") << "read-only"
                                               << "Der Datenträger ist schreibgeschützt.";
    }
    void saveSaysWhy()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        const QString root = m_test->folder.path();
        // Declared outside the branches so that the disk stays mounted until the last comparison.
        // It goes at the end of the function, before cleanup removes the folder it is mounted in.
        std::unique_ptr<SmallDisk> disk;
        QString path;
        QString kept; // an old show file that must stay as it was
        const QByteArray old("1024\r\n768\r\n\"alt\"\r\n");
        if (how == u"folder") {
            path = root + QStringLiteral("/ordner.dia");
            QVERIFY(QDir().mkdir(path));
        } else if (how == u"parent file") {
            // "datei" is an ordinary file, so a path leading through it fails at a part that is
            // not a folder.
            QVERIFY(writeFile(root + QStringLiteral("/datei"), old));
            path = root + QStringLiteral("/datei/show.dia");
        } else if (how == u"missing") {
            path = root + QStringLiteral("/fehlt/show.dia");
        } else {
            disk = std::make_unique<SmallDisk>(root + QStringLiteral("/klein"));
            if (!disk->mounted)
                QSKIP("No file system of its own can be mounted here (not root).");
            path = disk->path + QStringLiteral("/show.dia");
            // The old show must be written before the disk is filled or made read-only, as
            // afterwards this write would fail too.
            QVERIFY(writeFile(path, old));
            kept = path;
            if (how == u"read-only")
                QVERIFY(disk->makeReadOnly());
            else
                QVERIFY(disk->fill());
        }

        QCOMPARE(saveReason(path, how.endsWith(QStringLiteral("current"))), reason);
        // Only the rows with a small disk set `kept`. There the failed save must leave the old
        // show byte for byte.
        if (!kept.isEmpty())
            QCOMPARE(readFile(kept), old);
    }

    // The export's copy onto a full disk names the picture and the cause.
    void exportCopyOnAFullDisk()
    {
        const QString root = m_test->folder.path();
        const QString picture = root + QStringLiteral("/bild.jpg");
        // The source lies outside the small disk, so it can be read in full and the failure comes
        // from writing the target.
        QVERIFY(writeFile(picture, QByteArray(20000, 'p')));
        SmallDisk disk(root + QStringLiteral("/klein"));
        if (!disk.mounted)
            QSKIP("No file system of its own can be mounted here (not root).");
        QVERIFY(disk.fill());
        const QString target = disk.path + QStringLiteral("/bild.jpg");

        const std::optional<ExportFailure> failure = copyFileReplacing(picture, target);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->file, picture);
        QCOMPARE(failure->target, target);
        QCOMPARE(failure->problem, ExportProblem::WriteFailed);
        QCOMPARE(failure->detail, QStringLiteral("Auf dem Datenträger ist kein Platz mehr."));
        // No partly written picture may stay behind under the target's name.
        QVERIFY(!QFileInfo::exists(target));
    }
};

QTEST_MAIN(SaveMessagesTest)
#include "save_messages_test.moc"
