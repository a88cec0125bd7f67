// "Datei" → "Zuletzt geöffnet" in the editor: what it lists, what an entry
// opens, and "Liste leeren".
#include "document/show_file.h"
#include "editor/recent_shows.h"
#include "test_program.h"
#include "window_controls.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// Compared as a whole with the question the platform recorded, so new wording in the editor has to
// be copied here.
const QString openQuestion = QStringLiteral(
    "Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich "
    "schliessen!");

// The menu as the user sees it when it opens; a separator is "-".
QStringList menuTexts(QMenu* menu)
{
    // Qt sends this signal before a menu opens. Sending it by hand lets the entries be brought up
    // to date without a menu on the screen.
    emit menu->aboutToShow();
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Looks for the full path in the entry's data, because the text holds just a number and the file
// name. Entries without data give an empty string, so path must not be empty. The result is null
// when no entry has the path.
QAction* entryFor(QMenu* menu, const QString& path)
{
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->data().toString() == path)
            return action;
    }
    return nullptr;
}

} // namespace

// Drives the editor through its menu actions. A test queues the answers a user would give in the
// platform, triggers an action and then reads the messages, questions and settings kept there.
class RecentMenuTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> m_test;

    EditorWindow& editor() { return m_test->editor(); }
    Document& document() { return m_test->document(); }
    FakePlatform& platform() { return m_test->platform; }
    // Makes a new RecentShows for each call, so the answer comes from the settings and not from an
    // object the editor holds.
    QStringList listed() { return RecentShows(platform().settings()).files(); }

    // A show file of `slides` slides in the test's folder.
    QString showFile(const QString& name, int slides)
    {
        Document show;
        show.initialiseSlots();
        for (int slot = 1; slot <= slides; ++slot) {
            // The path carries the name of the show file, as in /bilder/urlaub.dia-1.jpg, so
            // openEntry can tell from slide 1 which file was loaded.
            show.Dias(slot)->PicturePath = QStringLiteral("/bilder/%1-%2.jpg").arg(name).arg(slot);
            show.Dias(slot)->Width = 100;
        }
        show.DiaCount = qint16(slides);
        const QString path = m_test->folder.filePath(name);
        QFile file(path);
        const QByteArray bytes = showFileBytes(show, QSize(1024, 768));
        // A short write counts as a failure too. QVERIFY cannot stand here, since it returns
        // without a value, so qFatal ends the run.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Both answers have to be in their queues before the action is triggered, as the dialogs are
    // answered from there while it runs. The path may name a file that is no show;
    // failuresAreNotListed uses that.
    void openThroughMenu(const QString& path)
    {
        platform().yesNoAnswers.enqueue(true);
        platform().fileAnswers.enqueue(FakePlatform::choice(path));
        trigger(editor(), QStringLiteral("mnuFileOpen"));
    }

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so the rows of
    // openEntry do not see one another's shows.
    void init() { m_test = std::make_unique<TestProgram>(); }
    void cleanup() { m_test.reset(); }

    void startsEmpty()
    {
        QMenu* menu = control<QMenu>(editor(), QStringLiteral("mnuFileRecent"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("&Zuletzt geöffnet"));
        // Right below "Öffnen..." in "Datei".
        const QList<QAction*> file = control<QMenu>(editor(), QStringLiteral("mnuFile"))->actions();
        // A submenu stands among its parent's actions as its menuAction, which makes the two
        // positions comparable.
        QCOMPARE(file.indexOf(menu->menuAction()),
                 file.indexOf(control<QAction>(editor(), QStringLiteral("mnuFileOpen"))) + 1);
        QCOMPARE(menuTexts(menu), QStringList{"Liste &leeren"});
        QVERIFY(!menu->actions().last()->isEnabled());
    }

    // Opened, saved, saved under another name and opened again: newest first,
    // each with its keyboard number.
    void listsWhatWasOpenedAndSaved()
    {
        const QString a = showFile(QStringLiteral("a.dia"), 2);
        const QString b = showFile(QStringLiteral("b.dia"), 1);
        // The list grows step by step, newest first: a; b, a; after saving as c: c, b, a. Opening
        // a again moves it to the front instead of listing it twice: a, c, b.
        openThroughMenu(a);
        openThroughMenu(b);
        platform().fileAnswers.enqueue(FakePlatform::choice(m_test->folder.filePath("c.dia")));
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        openThroughMenu(a);

        QCOMPARE(menuTexts(control<QMenu>(editor(), QStringLiteral("mnuFileRecent"))),
                 (QStringList{"&1 a.dia", "&2 c.dia", "&3 b.dia", "-", "Liste &leeren"}));
        QVERIFY(control<QMenu>(editor(), QStringLiteral("mnuFileRecent"))
                    ->actions()
                    .last()
                    ->isEnabled());

        // Saving the current show brings it to the front.
        platform().fileAnswers.enqueue(FakePlatform::choice(m_test->folder.filePath("d.dia")));
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        // No file answer is queued for this one, since the show has had a name since Save As.
        trigger(editor(), QStringLiteral("mnuFileSave"));
        QCOMPARE(listed().first(), m_test->folder.filePath("d.dia"));
    }

    void failuresAreNotListed()
    {
        const QString broken = m_test->folder.filePath(QStringLiteral("kaputt.dia"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kein Show-Inhalt");
        file.close();
        openThroughMenu(broken);
        // The folder fehlt is not made anywhere, so the file cannot be written there.
        platform().fileAnswers.enqueue(
            FakePlatform::choice(m_test->folder.filePath(QStringLiteral("fehlt/x.dia"))));
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));

        // One message for the file that is no show and one for the failed save.
        QCOMPARE(platform().messages.size(), 2);
        QVERIFY(listed().isEmpty());
    }

    void eightAtMost()
    {
        QStringList paths;
        for (int i = 1; i <= 9; ++i) {
            // Prepending keeps paths in the order of the menu, so its first eight are the expected
            // list and s1.dia, opened first, is the one that drops out.
            paths.prepend(showFile(QStringLiteral("s%1.dia").arg(i), 1));
            openThroughMenu(paths.first());
        }
        const QStringList texts =
            menuTexts(control<QMenu>(editor(), QStringLiteral("mnuFileRecent")));
        // Eight shows, the separator and the entry that clears the list.
        QCOMPARE(texts.size(), 8 + 2);
        // The number rises while the name falls: i = 0 expects "&1 s9.dia" and i = 7 expects "&8
        // s2.dia".
        for (int i = 0; i < 8; ++i)
            QCOMPARE(texts[i], QStringLiteral("&%1 s%2.dia").arg(i + 1).arg(9 - i));
        QCOMPARE(listed(), paths.mid(0, 8));
    }

    void openEntry_data()
    {
        QTest::addColumn<int>("slidesNow"); // of the show in the editor
        QTest::addColumn<bool>("answer");   // to the question, when it is asked
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");

        // The queued answer is No, so if the question did come up, the show would not be opened
        // and the row would fail.
        QTest::newRow("an empty show is replaced without a question")
            << 0 << false << true << false << true;
        QTest::newRow("Yes replaces a show with slides") << 3 << true << true << true << true;
        QTest::newRow("No keeps the show") << 3 << false << true << true << false;
        // The queued answer is Yes, which leaves the deleted file as the one reason for keeping
        // the old show.
        QTest::newRow("a show that is gone leaves the list, nothing is asked")
            << 3 << true << false << false << false;
    }

    void openEntry()
    {
        QFETCH(int, slidesNow);
        QFETCH(bool, answer);
        QFETCH(bool, fileThere);
        QFETCH(bool, asked);
        QFETCH(bool, opened);

        const QString other = showFile(QStringLiteral("andere.dia"), 1);
        const QString wanted = showFile(QStringLiteral("urlaub.dia"), 2);
        // The order matters: wanted is added last and so gets number 1 in the menu.
        RecentShows(platform().settings()).add(other);
        RecentShows(platform().settings()).add(wanted);
        if (!fileThere)
            QVERIFY(QFile::remove(wanted));
        for (int slot = 1; slot <= slidesNow; ++slot)
            putPicture(document(), slot, QStringLiteral("/alt/%1.jpg").arg(slot));
        platform().yesNoAnswers.enqueue(answer);

        QAction* entry =
            entryFor(control<QMenu>(editor(), QStringLiteral("mnuFileRecent")), wanted);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("&1 urlaub.dia"));
        entry->trigger();
        // What an entry does follows once the menu is done.
        QCoreApplication::processEvents();

        QCOMPARE(platform().questions.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(platform().questions[0].text, openQuestion);
        // The slides put in by hand have no file, so the name stays empty unless wanted was
        // opened.
        QCOMPARE(document().CurrentFileName, opened ? wanted : QString());
        // The wanted show has 2 slides and the editor's own 0 or 3, so the count tells which one
        // is loaded.
        QCOMPARE(int(document().DiaCount), opened ? 2 : slidesNow);
        if (opened)
            QCOMPARE(document().Dias(1)->PicturePath, QStringLiteral("/bilder/urlaub.dia-1.jpg"));
        // The list is the same after Yes and No, because wanted was at the front already.
        if (fileThere) {
            QVERIFY(platform().messages.isEmpty());
            QCOMPARE(listed(), (QStringList{wanted, other}));
            return;
        }
        QCOMPARE(platform().messages.size(), 1);
        QCOMPARE(platform().messages[0].text,
                 QStringLiteral("Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste "
                                "„Zuletzt geöffnet“ entfernt.")
                     .arg(wanted));
        QCOMPARE(listed(), QStringList{other});
        QCOMPARE(menuTexts(control<QMenu>(editor(), QStringLiteral("mnuFileRecent"))),
                 (QStringList{"&1 andere.dia", "-", "Liste &leeren"}));
    }

    void clearList()
    {
        openThroughMenu(showFile(QStringLiteral("a.dia"), 1));
        // The clearing entry comes last with or without shows in the list, so last() finds it.
        QAction* clear =
            control<QMenu>(editor(), QStringLiteral("mnuFileRecent"))->actions().last();
        QCOMPARE(clear->text(), QStringLiteral("Liste &leeren"));
        clear->trigger();
        QCoreApplication::processEvents();
        QVERIFY(listed().isEmpty());
        QCOMPARE(menuTexts(control<QMenu>(editor(), QStringLiteral("mnuFileRecent"))),
                 QStringList{"Liste &leeren"});
        QVERIFY(!control<QMenu>(editor(), QStringLiteral("mnuFileRecent"))
                     ->actions()
                     .last()
                     ->isEnabled());
        // The show itself stays.
        QCOMPARE(document().DiaCount, qint16(1));
    }
};

// Needs a full QApplication, since the editor has real windows and menus.
QTEST_MAIN(RecentMenuTest)
#include "recent_menu_test.moc"
