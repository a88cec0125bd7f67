/*
 * Tests how a packed show is opened, played and unpacked, and how pictures whose stored path is
 * gone are found again. writeShowOf writes a show whose picture paths lead nowhere, the pack
 * command may turn it into a bundle, and the editor or a Program then opens the result. The fake
 * platform answers dialogs from queues, so answers are put in before the action that asks for
 * them. The tests then read the loaded slide's picture path through pathOf and compare file bytes,
 * which shows both where a picture was found and that it is the right one.
 */
#include "app/command_line.h"
#include "document/show.h"
#include "document/show_file.h"
#include "document/show_session.h"
#include "editor/recent_shows.h"
#include "export/commands/export_commands.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty, so comparing it with a real picture's bytes fails
// the test without a check of its own.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A show file in `folder` naming each picture by the path it had before it
// was moved, so only its bare name can find it.
QString writeShowOf(const QString& folder, const QStringList& names)
{
    Document document;
    document.initialiseSlots();
    for (int slot = 1; slot <= names.size(); ++slot) {
        DiaRecord& dia = *document.Dias(slot);
        // Slots count from 1 and the list from 0: slot 1 takes names[0].
        dia.PictureName = names[slot - 1];
        // The stored folder is fixed and independent of `folder`, so a picture found later was
        // found by its name and not by this path.
        dia.PicturePath = QStringLiteral("/home/alt/Bilder/") + names[slot - 1];
        dia.Width = 64;
        dia.Height = 48;
        dia.Scale = 1;
        dia.Duration = 1000;
        document.DiaTexts(slot)->Text = QStringLiteral("Dia %1").arg(slot);
    }
    document.DiaCount = qint16(names.size());
    const QString path = QDir(folder).filePath(QStringLiteral("reise.dia"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(showFileBytes(document, QSize(800, 600)));
    return path;
}

// Reads the path from the running session at the time of the call, so calls before and after an
// undo can differ. Pages count from 1, and the page must exist because the slide is dereferenced
// unchecked.
QString pathOf(TestProgram& test, int page)
{
    return test.program.session().show().slide(page)->dia().PicturePath;
}

} // namespace

class PackedShowTest : public QObject
{
    Q_OBJECT

private slots:
    // A packed show opened by the menu unpacks beside itself after one
    // question, opens from there with every picture, and stays as it was.
    void openingAPackedShow()
    {
        TestProgram test;
        // The show is packed from a subfolder of its own, which leaves the name "reise" beside the
        // bundle free for the unpacked folder.
        const QString source = test.folder.filePath(QStringLiteral("quelle"));
        QDir().mkpath(source);
        const QString picture = writeTestPicture(source, "see.jpg", {64, 48}, Qt::blue);
        const QString show = writeShowOf(source, {QStringLiteral("see.jpg")});
        const QString bundle = test.folder.filePath(QStringLiteral("reise.kormel"));
        QString messages;
        QTextStream errors(&messages);
        QCOMPARE(runExportCommand({QStringLiteral("pack"), show, bundle, {}, {}}, errors), 0);
        // Taken before the bundle is opened, for the comparison at the end.
        const QByteArray packed = readAll(bundle);

        // Both answers are queued before the trigger, since the dialogs come up while the menu
        // action runs. Yes accepts the proposed folder, which is the bundle's name without its
        // ending: reise.kormel becomes reise/.
        test.platform.fileAnswers.enqueue(FakePlatform::choice(bundle));
        test.platform.yesNoCancelAnswers.enqueue(YesNoCancel::Yes);
        trigger(test.editor(), QStringLiteral("mnuFileOpen"));
        const QString unpacked = test.folder.filePath(QStringLiteral("reise/reise.dia"));
        QCOMPARE(test.platform.questions.size(), 1);
        QVERIFY(test.platform.questions[0].text.contains(
            QDir::toNativeSeparators(test.folder.filePath(QStringLiteral("reise")))));
        QVERIFY(test.platform.messages.isEmpty());
        QCOMPARE(test.document().CurrentFileName, unpacked);
        QCOMPARE(readAll(pathOf(test, 1)), readAll(picture));
        // The original in "quelle" still exists with the same bytes, so equal content alone would
        // not tell the two apart. The folder shows that the unpacked copy was opened.
        QCOMPARE(QFileInfo(pathOf(test, 1)).absolutePath(), QFileInfo(unpacked).absolutePath());
        QCOMPARE(readAll(bundle), packed);
        QVERIFY(!test.program.session().isModified());
    }

    // --play plays a packed show from a temporary folder, which is no recent
    // show and goes with the program.
    void playingAPackedShow()
    {
        // This test makes its own folder and Program in place of a TestProgram, because the
        // program has to end while the test is still running.
        QTemporaryDir folder;
        const QString picture = writeTestPicture(folder.path(), "see.jpg", {64, 48}, Qt::blue);
        const QString show = writeShowOf(folder.path(), {QStringLiteral("see.jpg")});
        const QString bundle = folder.filePath(QStringLiteral("reise.kormel"));
        QString messages;
        QTextStream errors(&messages);
        QCOMPARE(runExportCommand({QStringLiteral("pack"), show, bundle, {}, {}}, errors), 0);
        // With the original gone, the picture can come only from the bundle.
        QVERIFY(QFile::remove(picture));

        // Declared outside the block, as the path is needed after the program has ended.
        QString playedFrom;
        {
            // The platform comes before the program that refers to it; locals are destroyed in
            // reverse order, so it outlives the program.
            FakePlatform platform;
            Program program(platform);
            StartRequest request;
            request.action = StartAction::Play;
            request.show = bundle;
            QCOMPARE(program.begin(request), std::nullopt);
            QVERIFY(program.form3());
            QVERIFY(platform.messages.isEmpty());
            playedFrom = program.session().show().slide(1)->dia().PicturePath;
            QVERIFY(QFileInfo(playedFrom).isFile());
            QVERIFY(!playedFrom.startsWith(folder.path()));
            // The unpacked show would be reise.dia in the picture's folder, so that is the path
            // looked for among the recent shows.
            QVERIFY(
                !RecentShows(platform.settings())
                     .files()
                     .contains(QFileInfo(playedFrom).dir().filePath(QStringLiteral("reise.dia"))));
        }
        // Leaving the block destroyed the program, and the temporary folder must have gone with
        // it.
        QVERIFY(!QFileInfo::exists(QFileInfo(playedFrom).absolutePath()));
        // The picture was removed above, so the show and its bundle are what remains: playing left
        // no file beside them.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 (QStringList{"reise.dia", "reise.kormel"}));
    }

    // "Nein" chooses the folder; a cancelled choice opens nothing and keeps
    // the show in the editor.
    void choosingTheFolder()
    {
        TestProgram test;
        const QString picture = test.picture(QStringLiteral("berg.jpg"));
        const QString show = writeShowOf(test.folder.path(), {QStringLiteral("berg.jpg")});
        // The bundle's name differs from that of the show packed in it, reise.dia. The unpacked
        // file is expected as berg.dia, so the bundle gives the name.
        const QString bundle = test.folder.filePath(QStringLiteral("berg.kormel"));
        QString messages;
        QTextStream errors(&messages);
        QCOMPARE(runExportCommand({QStringLiteral("pack"), show, bundle, {}, {}}, errors), 0);

        // No folder answer is queued, which makes the folder choice count as cancelled. Neither a
        // show nor the proposed folder "berg" may come of it.
        test.platform.yesNoCancelAnswers.enqueue(YesNoCancel::No);
        QVERIFY(!test.editor().openShowFile(bundle));
        QVERIFY(test.document().CurrentFileName.isEmpty());
        QVERIFY(!QFileInfo::exists(test.folder.filePath(QStringLiteral("berg"))));

        // The chosen folder is not created here, and its name has an umlaut. The show is expected
        // directly inside it, without a further "berg" folder.
        const QString chosen = test.folder.filePath(QStringLiteral("gewählt"));
        test.platform.yesNoCancelAnswers.enqueue(YesNoCancel::No);
        test.platform.folderAnswers.enqueue(chosen);
        QVERIFY(test.editor().openShowFile(bundle));
        QCOMPARE(test.document().CurrentFileName,
                 QDir(chosen).filePath(QStringLiteral("berg.dia")));
        QCOMPARE(readAll(pathOf(test, 1)), readAll(picture));
    }

    // A show folder moved as a whole, its pictures in subfolders: they are
    // found at once; what is still missing is counted in the status bar and
    // found with one folder choice, in one undo step.
    void missingPicturesFound()
    {
        TestProgram test;
        const QString moved = test.folder.filePath(QStringLiteral("umgezogen"));
        QDir().mkpath(moved + "/tag1");
        QDir().mkpath(moved + "/tag2");
        // The third picture lies outside the show's folder, so opening cannot find it, and one
        // level below the folder chosen later, so that search has to look into subfolders.
        QDir().mkpath(test.folder.filePath(QStringLiteral("stick/x")));
        const QString a = writeTestPicture(moved + "/tag1", "a.jpg", {64, 48});
        const QString b = writeTestPicture(moved + "/tag2", "b.jpg", {64, 48});
        const QString elsewhere = test.folder.filePath(QStringLiteral("stick"));
        const QString c = writeTestPicture(elsewhere + "/x", "c.jpg", {64, 48});
        const QString show = writeShowOf(
            moved, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});

        QVERIFY(test.editor().openShowFile(show));
        QCOMPARE(pathOf(test, 2), b);
        QCOMPARE(pathOf(test, 1), a);
        // A picture that was not found keeps its stored path, which the later search and the undo
        // both rely on.
        QCOMPARE(pathOf(test, 3), QStringLiteral("/home/alt/Bilder/c.jpg"));
        QVERIFY2(test.editor().noticeText().contains(u"Fehlende Bilder: 1"),
                 qPrintable(test.editor().noticeText()));

        auto* find = test.editor().findChild<QAction*>(QStringLiteral("findMissingPictures"));
        QVERIFY(find);
        test.platform.folderAnswers.enqueue(elsewhere);
        // The count is compared relative to this value, so whatever opening the show put into the
        // history does not matter.
        const int steps = test.program.session().history().undoCount();
        find->trigger();
        QCOMPARE(pathOf(test, 3), c);
        QCOMPARE(test.program.session().history().undoCount(), steps + 1);
        QVERIFY(test.platform.messages.last().text.contains(u"Alle fehlenden Bilder"));
        QVERIFY(test.program.session().undo());
        QCOMPARE(pathOf(test, 3), QStringLiteral("/home/alt/Bilder/c.jpg"));
    }

    // What the tree does not hold is listed with its stored path.
    void stillMissingIsListed()
    {
        TestProgram test;
        // No fort.jpg is written anywhere, so the search through the chosen folder ends with 0 of
        // 1 found.
        const QString show = writeShowOf(test.folder.path(), {QStringLiteral("fort.jpg")});
        QVERIFY(test.editor().openShowFile(show));
        test.platform.folderAnswers.enqueue(test.folder.path());
        test.editor().findChild<QAction*>(QStringLiteral("findMissingPictures"))->trigger();
        const QString text = test.platform.messages.last().text;
        QVERIFY2(text.contains(u"Gefunden: 0 von 1") && text.contains(u"/home/alt/Bilder/fort.jpg"),
                 qPrintable(text));
    }
};

// The tests drive real editor windows and therefore need the application object with a user
// interface that this macro creates.
QTEST_MAIN(PackedShowTest)
#include "packed_show_test.moc"
