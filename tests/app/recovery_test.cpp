// The recovery copy of a changed show, on the fake platform: written while
// the show is modified, removed when it is saved or the program ends
// cleanly, and offered to a program started after one that did not end.
#include "document/recovery_store.h"
#include "document/show_file.h"
#include "editor/main_window.h"
#include "fake_platform.h"
#include "test_program.h"
#include "window_controls.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class RecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void copyFollowsTheModifiedShow();
    void offeredAfterAnUncleanEnd_data();
    void offeredAfterAnUncleanEnd();
    void aCopyCutShortIsKept_data();
    void aCopyCutShortIsKept();
    void carriesMusicAndCompanion();
};

namespace {

QString copyIn(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("wiederherstellung-1.dia"));
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void makeShow(TestProgram& test, int count)
{
    for (int slot = 1; slot <= count; ++slot)
        putPicture(test.document(), slot, test.picture(QStringLiteral("bild%1.png").arg(slot)),
                   QSizeF(50, 40), QStringLiteral("Seite %1").arg(slot));
}

} // namespace

void RecoveryTest::copyFollowsTheModifiedShow()
{
    QTemporaryDir data;
    TestProgram test;
    test.program.keepRecoveryCopies(data.path(), 60000);
    makeShow(test, 2);
    test.program.writeRecoveryCopy();
    QVERIFY(!QFile::exists(copyIn(data))); // an unmodified show needs no copy

    control<QLineEdit>(test.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
    control<QAction>(test.editor(), QStringLiteral("duplicateAction"))->trigger();
    test.program.writeRecoveryCopy();
    QCOMPARE(bytesOf(copyIn(data)), showFileBytes(test.document(), test.platform.screen));

    const QString path = test.folder.filePath(QStringLiteral("show.dia"));
    test.platform.fileAnswers.enqueue(FakePlatform::choice(path));
    control<QAction>(test.editor(), QStringLiteral("mnuFileSaveAs"))->trigger();
    QVERIFY(!QFile::exists(copyIn(data)));

    control<QAction>(test.editor(), QStringLiteral("duplicateAction"))->trigger();
    test.program.writeRecoveryCopy();
    QVERIFY(QFile::exists(copyIn(data)));
    // Undo back to the saved state: the show equals its file again.
    control<QAction>(test.editor(), QStringLiteral("undoAction"))->trigger();
    QVERIFY(!QFile::exists(copyIn(data)));
}

void RecoveryTest::offeredAfterAnUncleanEnd_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("showFile"); // the show that was open, "" for none
    QTest::addColumn<QString>("named");    // how the question names it
    QTest::newRow("Ja opens the copy") << true << ""
                                       << "eine noch nicht gespeicherte Dia-Show";
    QTest::newRow("Nein deletes it") << false << ""
                                     << "eine noch nicht gespeicherte Dia-Show";
    QTest::newRow("a saved show is named") << true << "/home/ute/Urlaub.dia"
                                           << "/home/ute/Urlaub.dia";
}

void RecoveryTest::offeredAfterAnUncleanEnd()
{
    QFETCH(bool, answer);
    QFETCH(QString, showFile);
    QFETCH(QString, named);
    QTemporaryDir data;
    QTemporaryDir showFolder;
    QByteArray left;
    {
        // A program that ends without its clean end: its place keeps the copy.
        TestProgram crashed;
        makeShow(crashed, 3);
        crashed.program.session().setModified(true);
        left = showFileBytes(crashed.document(), crashed.platform.screen);
        auto store = std::make_unique<RecoveryStore>(data.path());
        QVERIFY(store->write(left, showFolder.path() + u'/', showFile));
        store.reset(); // its lock goes as the process would
        // Changed long ago: the question says when.
        QFile copy(copyIn(data));
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QVERIFY(copy.setFileTime(QDateTime(QDate(2025, 3, 14), QTime(15, 9)),
                                 QFileDevice::FileModificationTime));
    }

    TestProgram test;
    test.program.keepRecoveryCopies(data.path(), 60000);
    test.platform.yesNoAnswers.enqueue(answer);
    QCOMPARE(test.program.offerRecovery(), answer);
    QCOMPARE(test.platform.questions.size(), 1);
    const QString question = test.platform.questions.front().text;
    QVERIFY2(question.startsWith(
                 QStringLiteral("Kormel wurde nicht ordnungsgemäß beendet. Soll die zuletzt "
                                "bearbeitete Dia-Show wiederhergestellt werden?\n\nDia-Show: ") +
                 named + u'\n'),
             qPrintable(question));
    QVERIFY2(question.contains(u"Zuletzt geändert: ") && question.contains(u"2025") &&
                 question.contains(u"14") && question.contains(u"15:09"),
             qPrintable(question));
    if (!answer) {
        QVERIFY(!QFile::exists(copyIn(data)));
        QCOMPARE(int(test.document().DiaCount), 0);
        return;
    }
    QCOMPARE(showFileBytes(test.document(), test.platform.screen), left);
    QCOMPARE(int(test.document().DiaCount), 3);
    ShowSession& session = test.program.session();
    QVERIFY(session.isModified());
    QVERIFY(session.fileName().isEmpty());
    QCOMPARE(session.showFolder(), showFolder.path() + u'/');
    QCOMPARE(test.editor().titleText(), QStringLiteral("Kormel"));
    QVERIFY(test.editor().isWindowModified());
    // The copy stays until the show is saved or let go.
    QCOMPARE(bytesOf(copyIn(data)), left);
    // Closing it asks, as for any changed show.
    test.platform.yesNoCancelAnswers.enqueue(YesNoCancel::Cancel);
    QVERIFY(!test.editor().close());
}

void RecoveryTest::aCopyCutShortIsKept_data()
{
    QTest::addColumn<QByteArray>("copy");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut inside a slide")
        << QByteArray("1024\r\n768\r\n\"\"\r\n\"C:\\bild.jpg\"\r\n100\r\n");
}

// A copy that cannot be read completely is not opened as an empty or a
// shortened show: the user is told, and the copy is kept, not offered again.
void RecoveryTest::aCopyCutShortIsKept()
{
    QFETCH(QByteArray, copy);
    QTemporaryDir data;
    {
        QFile file(copyIn(data));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(copy);
    }
    TestProgram test;
    makeShow(test, 2);
    const QByteArray shown = showFileBytes(test.document(), test.platform.screen);
    test.program.keepRecoveryCopies(data.path(), 60000);
    test.platform.yesNoAnswers.enqueue(true);
    QVERIFY(!test.program.offerRecovery());
    QCOMPARE(test.platform.messages.size(), 1);
    const QString message = test.platform.messages.front().text;
    QVERIFY2(message.startsWith(QStringLiteral("Die Kopie der Dia-Show ist unvollständig")),
             qPrintable(message));
    const QString kept = message.section(u'\n', -1);
    QVERIFY2(kept.startsWith(data.path()), qPrintable(kept));
    QCOMPARE(bytesOf(kept), copy);
    QCOMPARE(showFileBytes(test.document(), test.platform.screen), shown);
    QVERIFY(!QFile::exists(copyIn(data)));
    QVERIFY(!test.program.offerRecovery());
}

// "Dia entfernen" on page 1 keeps the show's music in the copy, and the
// copy's companion brings back what the .dia cannot hold.
void RecoveryTest::carriesMusicAndCompanion()
{
    QTemporaryDir data;
    QByteArray copy;
    QByteArray companion;
    {
        TestProgram crashed;
        crashed.program.keepRecoveryCopies(data.path(), 60000);
        makeShow(crashed, 3);
        crashed.program.session().setMusicPath(QStringLiteral("/musik/lied.ogg"));
        crashed.document().Dias(3)->Extras.insert(QStringLiteral("notes"), QStringLiteral("Ende"));
        control<QLineEdit>(crashed.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        trigger(crashed.editor(), QStringLiteral("Diaentfernen"));
        QCOMPARE(crashed.document().occupiedCount(), 2);
        crashed.program.writeRecoveryCopy();
        copy = bytesOf(copyIn(data));
        const auto read = parseShowFile(copy);
        QVERIFY(read);
        QCOMPARE(read->musicPath, QStringLiteral("/musik/lied.ogg"));
        companion = bytesOf(copyIn(data) + QStringLiteral(".json"));
        QVERIFY(companion.contains("Ende"));
    }
    // What the program had written, left behind as by a crash.
    auto store = std::make_unique<RecoveryStore>(data.path());
    QVERIFY(store->write(copy, QString(), QString(), companion));
    store.reset();
    TestProgram test;
    test.program.keepRecoveryCopies(data.path(), 60000);
    test.platform.yesNoAnswers.enqueue(true);
    QVERIFY(test.program.offerRecovery());
    QCOMPARE(showFileBytes(test.document(), test.platform.screen), copy);
    QCOMPARE(test.program.session().musicPath(), QStringLiteral("/musik/lied.ogg"));
    QCOMPARE(test.document().Dias(2)->Extras.value("notes").toString(), QStringLiteral("Ende"));
}

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
