/*
 * Drives the editor's commands for a new show, opening, saving and removing a slide, and checks
 * what the user would see and what ends up on disk. A test fills the document or writes a show
 * file, queues the answers to the coming questions and dialogs in the fake platform, and triggers
 * a command by its control name. Afterwards it compares the recorded questions, dialogs and
 * messages with the document, the window title, the page box and the file bytes. Answers must be
 * queued before the trigger, because the command takes them while it runs; a file dialog that
 * finds no queued answer counts as cancelled.
 */
#include "document/show_file.h"
#include "platform/picture_view.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

#include <memory>

namespace {

// Compared letter by letter with the question on screen, so a change of wording in the program has
// to be made here too.
const QString openQuestion = QStringLiteral(
    "Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich "
    "schliessen!");
// Shared by newShow and removeSlide: taking away the only slide asks the same question as the menu
// command for a new show.
const QString newShowQuestion = QStringLiteral("Wollen Sie wirklich eine neue DiaShow erstellen??");

// Fills slots 1 to count with values that can be told apart by prefix and number. With the prefix
// "alt", slide 2 gets the picture "/b/alt2.jpg", the text "alt 2" and Left 20. It writes straight
// into the slots, past the editor, so the show does not become modified; modifiedFlag depends on
// that. CurrentFileName and the window title stay as they were.
void fillShow(Document& document, int count, const QString& prefix)
{
    // Slides are numbered from 1, so the loop includes count itself.
    for (int i = 1; i <= count; ++i) {
        DiaRecord& dia = *document.Dias(i);
        dia.PicturePath = QStringLiteral("/b/%1%2.jpg").arg(prefix).arg(i);
        dia.Left = float(10 * i);
        dia.Width = 320;
        document.DiaTexts(i)->Text = QStringLiteral("%1 %2").arg(prefix).arg(i);
        document.DiaTexts(i)->FontName = QStringLiteral("Arial");
    }
    // The largest count used here is Document::Capacity, 10000, which fits into a qint16.
    document.DiaCount = qint16(count);
}

// Replaces a file that is already there. The result is false when the file cannot be opened or
// fewer bytes were taken than given; the QFile closes on return, so the bytes can be read back
// straight afterwards.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unopenable file and an empty one both give an empty array, so a test that cares whether a
// file exists has to ask QFileInfo.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether this process can still create a file in the folder; root can
// write through missing permission bits.
bool canCreateIn(const QString& folder)
{
    // Opening for writing is what creates the file, so a successful probe has to be removed again.
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created)
        probe.remove();
    return created;
}

} // namespace

// Holds one TestProgram at a time, made by init and dropped by cleanup, so each test and each data
// row starts with a fresh program and folder. Qt Test runs the _data slots before init, which is
// why they only name files and leave building the paths to the test itself. The helpers above the
// slots reach through m_test and work only between init and cleanup.
class FileCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> m_test;

    // The path lies in the test's own folder; nothing is created by asking for it.
    QString filePath(const QString& name) const { return m_test->folder.filePath(name); }

    // The show the editor is working on, as opposed to the local Document objects that serve only
    // to produce file bytes.
    Document& document() { return m_test->document(); }
    EditorWindow& editor() { return m_test->editor(); }

    // A file of 10001 slides: one more than a show holds.
    QString moreSlidesThanFitFile()
    {
        // A document of its own keeps the program's show empty, so opening the file later needs no
        // answer to a question.
        Document source;
        source.initialiseSlots();
        fillShow(source, Document::Capacity, QStringLiteral("neu"));
        // The copy made next starts at the quoted path of slide 10000 and runs to the end of the
        // bytes. Searching from the back for the path with both quotes finds that slide and no
        // other, and appending the piece gives 10001 slides, the last two alike.
        QByteArray bytes = showFileBytes(source, QSize(1024, 768));
        // The last slide once more.
        bytes += bytes.mid(bytes.lastIndexOf("\"/b/neu10000.jpg\""));
        const QString path = filePath(QStringLiteral("voll.dia"));
        writeFile(path, bytes);
        return path;
    }

    // Writes a valid show with the pictures "/b/neu1.jpg" and "/b/neu2.jpg" and returns its path.
    // The prefix "neu" tells its slides from the "alt" ones that the tests put into the program
    // beforehand.
    QString twoSlideFile()
    {
        Document source;
        source.initialiseSlots();
        fillShow(source, 2, QStringLiteral("neu"));
        const QString path = filePath(QStringLiteral("zwei.dia"));
        writeFile(path, showFileBytes(source, QSize(1024, 768)));
        return path;
    }

private slots:
    void init() { m_test = std::make_unique<TestProgram>(); }
    // Runs after a failed or skipped test as well, so a test may return early without giving
    // permissions back itself.
    void cleanup()
    {
        // Permissions taken away by a test would keep the folder from going.
        const QString folder = m_test->folder.path();
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // The top folder comes first, since its entries can be reached only with the execute right
        // on it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        // Comes last because the test folder belongs to the TestProgram and its contents have to
        // be deletable by then.
        m_test.reset();
    }

    void newShow_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("No keeps everything") << false;
        QTest::newRow("Yes empties the show") << true;
    }
    // Both rows start from the same filled show with a file name, a title and page 3, all
    // different from a new show's values. That way No proves that nothing was touched and Yes
    // proves that each of them was reset.
    void newShow()
    {
        QFETCH(bool, answer);
        fillShow(document(), 3, QStringLiteral("alt"));
        document().CurrentFileName = QStringLiteral("/shows/alt.dia");
        editor().setWindowTitle(QStringLiteral("Kormel [/shows/alt.dia]"));
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("3"));
        // The question comes up inside trigger, which returns after the command is done, so the
        // answer has to wait in the queue.
        m_test->platform.yesNoAnswers.enqueue(answer);

        trigger(editor(), QStringLiteral("mnuFileNew"));

        QCOMPARE(m_test->platform.questions.size(), 1);
        QCOMPARE(m_test->platform.questions[0].text, newShowQuestion);
        QCOMPARE(m_test->platform.questions[0].title, QStringLiteral("Kormel"));
        // The font name is checked besides the count because a reset of the slots could leave
        // DiaCount alone and still lose the formatting.
        if (!answer) {
            QCOMPARE(document().DiaCount, qint16(3));
            QVERIFY(document().isOccupied(3));
            QCOMPARE(document().DiaTexts(1)->FontName, QStringLiteral("Arial"));
            QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                     QStringLiteral("3"));
            QCOMPARE(editor().titleText(), QStringLiteral("Kormel [/shows/alt.dia]"));
            return;
        }
        // A count of zero would not be enough: the old slides must be gone from their slots and
        // the slots must hold their initial values again, such as "Keine" for the alignment and no
        // background colour.
        QCOMPARE(document().DiaCount, qint16(0));
        QVERIFY(document().isEmpty());
        QVERIFY(document().CurrentFileName.isEmpty());
        QCOMPARE(document().DiaTexts(1)->Alignment, QStringLiteral("Keine"));
        QCOMPARE(document().Dias(1)->BackColor, QString());
        // The page box goes from "3" back to the first page.
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral("1"));
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel"));
        QVERIFY(editor().isVisible());
    }

    // Five old slides are replaced by two new ones, so leftovers in slots 3 to 5 would show.
    void openReplacesTheShow()
    {
        const QString path = twoSlideFile();
        fillShow(document(), 5, QStringLiteral("alt"));
        m_test->platform.yesNoAnswers.enqueue(true);
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));

        trigger(editor(), QStringLiteral("mnuFileOpen"));

        // The show has slides but no unsaved change, which leads to the plain yes or no question.
        // A modified show gets the question with three answers instead, as modifiedFlag checks.
        QCOMPARE(m_test->platform.questions.size(), 1);
        QCOMPARE(m_test->platform.questions[0].text, openQuestion);
        QCOMPARE(m_test->platform.questions[0].title, QStringLiteral("Kormel"));
        QCOMPARE(m_test->platform.fileDialogs.size(), 1);
        QCOMPARE(m_test->platform.fileDialogs[0].save, false);
        QCOMPARE(m_test->platform.fileDialogs[0].title, QStringLiteral("Öffnen"));
        // The first entry is the one that covers both kinds of file, the others narrow it down to
        // one.
        QCOMPARE(m_test->platform.fileDialogs[0].filter,
                 QStringLiteral("Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte Dia-Show "
                                "(*.kormel)"));
        QVERIFY(m_test->platform.fileDialogs[0].startFolder.isEmpty());
        QVERIFY(m_test->platform.messages.isEmpty());

        QCOMPARE(document().DiaCount, qint16(2));
        QCOMPARE(document().Dias(2)->PicturePath, QStringLiteral("/b/neu2.jpg"));
        // The file fills slots 1 and 2 only, so these three must have been cleared by the open
        // itself.
        for (int i = 3; i <= 5; ++i)
            QVERIFY(!document().isOccupied(i));
        QCOMPARE(document().CurrentFileName, path);
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel [") + path + u']');
        QCOMPARE(editor().cdFileName(), path);
        // The folder is kept with a slash at its end, ready for a picture name to be added.
        QCOMPARE(editor().showFolder(), m_test->folder.path() + u'/');
    }

    // With no slide to lose there is nothing to confirm, so no answer is queued and the dialog
    // comes at once.
    void openOnEmptyShowDoesNotAsk()
    {
        const QString path = twoSlideFile();
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        QVERIFY(m_test->platform.questions.isEmpty());
        QCOMPARE(document().DiaCount, qint16(2));
    }

    void openAnsweredNoChangesNothing()
    {
        fillShow(document(), 5, QStringLiteral("alt"));
        document().CurrentFileName = QStringLiteral("/shows/alt.dia");
        editor().setWindowTitle(QStringLiteral("Kormel [/shows/alt.dia]"));
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("4"));
        m_test->platform.yesNoAnswers.enqueue(false);
        // A valid choice is waiting, so if the command went on after No it would find a file and
        // load two slides; the checks below would then fail.
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(twoSlideFile()));

        trigger(editor(), QStringLiteral("mnuFileOpen"));

        // The question comes before the dialog, and No ends the command there.
        QVERIFY(m_test->platform.fileDialogs.isEmpty());
        QCOMPARE(document().DiaCount, qint16(5));
        QCOMPARE(document().DiaTexts(4)->FontName, QStringLiteral("Arial"));
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral("4"));
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel [/shows/alt.dia]"));
    }

    // The reload before the dialog resets fonts and colours; an open that
    // reads nothing puts the show back, so the next save writes the file's
    // own bytes again.
    void openThatReadsNothingKeepsTheShow_data()
    {
        QTest::addColumn<QString>("answer");  // the file chosen, "" for a cancel
        QTest::addColumn<QString>("failure"); // the reason of the message, "" for none
        QTest::newRow("dialog cancelled") << ""
                                          << "";
        // The reason column is empty because the system words it; the test then checks only that
        // one message came. The next row names the program's own text and compares it.
        QTest::newRow("file missing") << "fehlt.dia"
                                      << "";
        QTest::newRow("no show inside") << "bild.dia"
                                        << "Die Datei enthält keine Dia-Show.";
    }
    // Opens a real show first, then runs a second open that yields nothing, and compares the state
    // and finally the saved bytes with the first file. Comparing bytes catches a field that was
    // lost in the reset even if none of the single checks looks at it.
    void openThatReadsNothingKeepsTheShow()
    {
        QFETCH(QString, answer);
        QFETCH(QString, failure);
        Document source;
        source.initialiseSlots();
        fillShow(source, 3, QStringLiteral("alt"));
        for (int i = 1; i <= 3; ++i) {
            // Colours, bold and size get values of their own, since a reset to the initial values
            // would go unnoticed if the slides had those already.
            source.Dias(i)->BackColor = QStringLiteral("0");
            source.DiaTexts(i)->ForeColor = QStringLiteral("0");
            source.DiaTexts(i)->FontBold = QStringLiteral("True");
            source.DiaTexts(i)->FontSize = 20;
        }
        const QString path = filePath(QStringLiteral("alt.dia"));
        // Uses the platform's screen size because the editor saves with that size. Another size
        // here would make the bytes differ at the end although nothing was lost.
        const QByteArray original = showFileBytes(source, m_test->platform.screen);
        QVERIFY(writeFile(path, original));
        // A readable file with a show's suffix but a picture's content: it opens, and only its
        // content gives it away.
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(filePath(QStringLiteral("bild.dia")), "BMP"));
        // This first open meets an empty show and asks nothing, so it accounts for one dialog and
        // no question in the counts below.
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        // Page 2 is neither the first nor the last, so a jump to either end during the failed open
        // would be seen.
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("2"));
        const QString title = QStringLiteral("Kormel [") + path + u']';
        QCOMPARE(editor().titleText(), title);

        m_test->platform.yesNoAnswers.enqueue(true);
        // Leaving the queue empty is how the cancelled dialog is played.
        if (!answer.isEmpty())
            m_test->platform.fileAnswers.enqueue(FakePlatform::choice(filePath(answer)));
        trigger(editor(), QStringLiteral("mnuFileOpen"));

        QCOMPARE(m_test->platform.questions.size(), 1);
        QCOMPARE(m_test->platform.fileDialogs.size(), 2);
        QCOMPARE(m_test->platform.messages.size(), answer.isEmpty() ? 0 : 1);
        // The reason stands on the last line of the message, after the path.
        if (!failure.isEmpty())
            QVERIFY2(m_test->platform.messages[0].text.endsWith(u'\n' + failure),
                     qPrintable(m_test->platform.messages[0].text));
        QCOMPARE(document().DiaCount, qint16(3));
        QCOMPARE(document().Dias(2)->BackColor, QStringLiteral("0"));
        QCOMPARE(document().DiaTexts(2)->FontName, QStringLiteral("Arial"));
        QCOMPARE(document().DiaTexts(3)->FontBold, QStringLiteral("True"));
        QCOMPARE(document().CurrentFileName, path);
        QCOMPARE(editor().titleText(), title);
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral("2"));
        // The label shows that the page was drawn again from the restored slide, not just that the
        // data came back.
        QCOMPARE(control<QLabel>(editor(), QStringLiteral("text"))->text(),
                 QStringLiteral("alt 2"));
        // Resetting and restoring must not count as a change by the user, or the next command
        // would offer to save.
        QVERIFY(!m_test->program.session().isModified());

        // The current file is still known, so the save goes straight to it and the number of
        // dialogs stays at two.
        trigger(editor(), QStringLiteral("mnuFileSave"));
        QCOMPARE(m_test->platform.fileDialogs.size(), 2);
        QCOMPARE(readFile(path), original);
    }

    // A show made on Windows finds its pictures beside the show file; a
    // dialog cancelled afterwards does not lose them.
    void picturesBesideTheShowStayFound_data()
    {
        QTest::addColumn<bool>("open"); // cancel "Öffnen" rather than "Speichern unter"
        QTest::newRow("Speichern unter cancelled") << false;
        QTest::newRow("Öffnen cancelled") << true;
    }
    // The slides carry Windows paths that do not exist here, so the pictures can be found only by
    // name in the folder of the show file. The second picture is first asked for after the
    // cancelled dialog, which is when a lost folder would show.
    void picturesBesideTheShowStayFound()
    {
        QFETCH(bool, open);
        QVERIFY(QDir(m_test->folder.path()).mkdir(QStringLiteral("show")));
        const QString folder = filePath(QStringLiteral("show"));
        writeTestPicture(folder, QStringLiteral("rot.png"), QSize(40, 30), Qt::red);
        writeTestPicture(folder, QStringLiteral("gruen.png"), QSize(40, 30), Qt::green);
        Document source;
        source.initialiseSlots();
        fillShow(source, 2, QStringLiteral("win"));
        const QStringList names{QStringLiteral("rot.png"), QStringLiteral("gruen.png")};
        for (int i = 1; i <= 2; ++i) {
            // The list counts from 0 and the slides from 1: slide 1 gets "rot.png", slide 2
            // "gruen.png".
            source.Dias(i)->PicturePath = QStringLiteral("C:\\Bilder\\") + names[i - 1];
            source.Dias(i)->PictureName = names[i - 1];
            source.Dias(i)->Height = 240;
        }
        const QString path = QDir(folder).filePath(QStringLiteral("urlaub.dia"));
        QVERIFY(writeFile(path, showFileBytes(source, m_test->platform.screen)));
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        // Reads the image afresh on each call, at three quarters of its width and height. Without
        // an image it returns an invalid colour, which equals neither red nor green, so the
        // comparison fails instead of reading a pixel that is not there.
        const auto shownColor = [this] {
            const QImage& shown = control<PictureView>(editor(), QStringLiteral("Image1"))->image();
            return shown.isNull() ? QColor()
                                  : shown.pixelColor(shown.width() * 3 / 4, shown.height() * 3 / 4);
        };
        QCOMPARE(shownColor(), QColor(Qt::red));

        // Only opening asks before its dialog; "Speichern unter" goes to the dialog directly. No
        // file is queued for either, so both dialogs are cancelled.
        if (open)
            m_test->platform.yesNoAnswers.enqueue(true);
        open ? trigger(editor(), QStringLiteral("mnuFileOpen"))
             : trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        // The cancelled dialog has cleared its own file name, so the folder for the pictures
        // cannot be derived from it and has to be remembered separately.
        QVERIFY(editor().cdFileName().isEmpty());
        click(editor(), QStringLiteral("Command4"));

        // Moving on writes the page number with a leading blank, so the box reads " 2" here and
        // not "2".
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral(" 2"));
        QCOMPARE(shownColor(), QColor(Qt::green));
        QCOMPARE(editor().showFolder(), folder + u'/');
    }

    void openUnreadable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // written unless null
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing file") << "fehlt.dia" << QByteArray() << false;
        QTest::newRow("a folder") << "ordner.dia" << QByteArray() << true;
        // QByteArray("") is empty but not null, so an empty file is written; QByteArray() in the
        // rows above is null and leaves the path without a file.
        QTest::newRow("empty file") << "leer.dia" << QByteArray("") << false;
        QTest::newRow("no read permission") << "gesperrt.dia" << QByteArray("1024\r\n") << false;
    }
    // Prepares a path that cannot be read as a show and expects one message and an untouched show.
    // The wording of the reason depends on the system, so the test asks only that there is one
    // after the path.
    void openUnreadable()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        const QString path = filePath(name);
        if (folder)
            QVERIFY(QDir().mkdir(path));
        if (!content.isNull())
            QVERIFY(writeFile(path, content));
        if (name == u"gesperrt.dia") {
            // Write permission alone stays, so reading is refused. The probe that follows finds
            // users to whom such bits do not apply, for whom the row would prove nothing.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            QFile probe(path);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("This user reads files without read permission (root).");
        }

        fillShow(document(), 3, QStringLiteral("alt"));
        document().CurrentFileName = QStringLiteral("/shows/alt.dia");
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("2"));
        // Yes takes the command past its question, so the failure happens at the file itself,
        // after the show was given up for replacement.
        m_test->platform.yesNoAnswers.enqueue(true);
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));

        trigger(editor(), QStringLiteral("mnuFileOpen"));

        QCOMPARE(m_test->platform.messages.size(), 1);
        const FakePlatform::Message& message = m_test->platform.messages[0];
        const QString opening = QStringLiteral("Die Datei konnte nicht geöffnet werden:\n") + path;
        QVERIFY2(message.text.startsWith(opening + u'\n'), qPrintable(message.text));
        // Cuts off the fixed opening with the path; what remains, apart from white space, must not
        // be empty.
        QVERIFY(!message.text.mid(opening.size()).trimmed().isEmpty()); // the reason
        QCOMPARE(message.icon, MessageIcon::Stop);
        QCOMPARE(message.title, QStringLiteral("Kormel"));
        // The show stays as it was before the command, on its page.
        QCOMPARE(document().DiaCount, qint16(3));
        QCOMPARE(document().Dias(3)->PicturePath, QStringLiteral("/b/alt3.jpg"));
        QCOMPARE(document().DiaTexts(3)->FontName, QStringLiteral("Arial"));
        QCOMPARE(document().CurrentFileName, QStringLiteral("/shows/alt.dia"));
        // The title was not set in this test and still has its starting value. The failed open
        // must not build a new one from the current file name.
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel"));
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral("2"));
    }

    // Follows one show through a first save, a second save to the same file, a save under another
    // name and a cancelled dialog. Each step builds on the current file left by the one before, so
    // their order matters.
    void saveAndSaveAs()
    {
        fillShow(document(), 3, QStringLiteral("dia"));
        const QString first = filePath(QStringLiteral("erste.dia"));
        const QString second = filePath(QStringLiteral("zweite.dia"));
        // Taken before the command runs, so the file is compared with the show as it was and a
        // change made by saving would be noticed.
        const QByteArray expected = showFileBytes(document(), m_test->platform.screen);

        // No current file: the dialog asks for one.
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(first));
        trigger(editor(), QStringLiteral("mnuFileSave"));
        QCOMPARE(m_test->platform.fileDialogs.size(), 1);
        QCOMPARE(m_test->platform.fileDialogs[0].save, true);
        QCOMPARE(m_test->platform.fileDialogs[0].title, QStringLiteral("Speichern"));
        QCOMPARE(m_test->platform.fileDialogs[0].filter, QStringLiteral("Dia-Show (*.dia)"));
        QCOMPARE(readFile(first), expected);
        QCOMPARE(document().CurrentFileName, first);
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel [") + first + u']');
        QCOMPARE(editor().cdFileName(), first);

        // Now it writes there without asking.
        document().DiaTexts(1)->Text = QStringLiteral("geändert");
        // Takes the file name out of the title so that the check below can tell that the second
        // save sets it again.
        editor().setWindowTitle(QStringLiteral("Kormel"));
        trigger(editor(), QStringLiteral("mnuFileSave"));
        QCOMPARE(m_test->platform.fileDialogs.size(), 1);
        QCOMPARE(readFile(first), showFileBytes(document(), m_test->platform.screen));
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel [") + first + u']');

        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(second));
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        QCOMPARE(m_test->platform.fileDialogs.size(), 2);
        QCOMPARE(m_test->platform.fileDialogs[1].title, QStringLiteral("Speichern unter"));
        // Nothing changed between the two saves, so both files must have the same bytes.
        QCOMPARE(readFile(second), readFile(first));
        QCOMPARE(document().CurrentFileName, second);
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel [") + second + u']');
        QVERIFY(m_test->platform.messages.isEmpty());

        // A cancelled dialog changes nothing but forgets the dialog's path.
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        QCOMPARE(document().CurrentFileName, second);
        // Only the path kept for the dialog is dropped; the current file remains the second one,
        // as checked just before.
        QVERIFY(editor().cdFileName().isEmpty());
    }

    // A plain show stays one file; a slide's notes go to the companion,
    // which "Speichern unter" carries and an open reads back. A companion
    // that cannot be read gives a message, the show opens, and the file stays.
    void companionFile()
    {
        // None of these slides has anything in Extras, so the first save must not create a
        // companion.
        fillShow(document(), 3, QStringLiteral("dia"));
        const QString plain = filePath(QStringLiteral("plain.dia"));
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(plain));
        trigger(editor(), QStringLiteral("mnuFileSave"));
        QVERIFY(QFileInfo::exists(plain));
        QVERIFY(!QFileInfo::exists(plain + QStringLiteral(".json")));

        // Extras is what brings the companion into being; its name is that of the show file with
        // ".json" added, here "notiert.dia.json".
        document().Dias(2)->Extras.insert(QStringLiteral("notes"), QStringLiteral("Erzählen!"));
        const QString noted = filePath(QStringLiteral("notiert.dia"));
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(noted));
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        // The notes leave no trace in the show file itself, which has the same bytes with and
        // without them.
        QCOMPARE(readFile(noted), readFile(plain));
        QVERIFY(QFileInfo::exists(noted + QStringLiteral(".json")));
        QVERIFY(m_test->platform.messages.isEmpty());

        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(plain));
        m_test->platform.yesNoAnswers.enqueue(true);
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        // The notes of the show opened before must not stay in the slots when the next show has no
        // companion.
        QVERIFY(document().Dias(2)->Extras.isEmpty());
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(noted));
        m_test->platform.yesNoAnswers.enqueue(true);
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        QCOMPARE(document().Dias(2)->Extras.value("notes").toString(), QStringLiteral("Erzählen!"));
        QVERIFY(m_test->platform.messages.isEmpty());

        // Cut off JSON, put in place of the valid companion while the show file beside it stays
        // good.
        const QByteArray broken("{ kaputt");
        QVERIFY(writeFile(noted + QStringLiteral(".json"), broken));
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(plain));
        m_test->platform.yesNoAnswers.enqueue(true);
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(noted));
        m_test->platform.yesNoAnswers.enqueue(true);
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        // The messages were empty until here, so this one comes from the last open alone; plain
        // has no companion and causes none.
        QCOMPARE(m_test->platform.messages.size(), 1);
        QVERIFY(m_test->platform.messages[0].text.contains(
            QStringLiteral("Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:")));
        // A bad companion costs the notes only: the show counts as opened, with its name and all
        // three slides.
        QCOMPARE(document().CurrentFileName, noted);
        QCOMPARE(document().DiaCount, qint16(3));
        QVERIFY(document().Dias(2)->Extras.isEmpty());
        // Saved without notes, the unreadable file is left as it is.
        trigger(editor(), QStringLiteral("mnuFileSave"));
        QCOMPARE(readFile(noted + QStringLiteral(".json")), broken);
    }

    // A change to a slide marks the show modified; a save, an open and a new
    // show leave it unmodified. A save that fails keeps the mark.
    void modifiedFlag()
    {
        // The session belongs to the program in m_test, so the reference is good for the whole
        // test.
        ShowSession& session = m_test->program.session();
        fillShow(document(), 2, QStringLiteral("alt"));
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("2"));
        // Filling the slots directly and setting the page box are not changes to a slide.
        QVERIFY(!session.isModified());
        QTest::mousePress(control<QWidget>(editor(), QStringLiteral("page")), Qt::LeftButton, {},
                          QPoint(40, 60)); // the picture's corner moves
        QVERIFY(session.isModified());

        // The folder "fehlt" does not exist, so the save fails after a name was chosen. Clearing
        // the mark at that point would let the unsaved change be lost without a question.
        m_test->platform.fileAnswers.enqueue(
            FakePlatform::choice(m_test->folder.filePath(QStringLiteral("fehlt/a.dia"))));
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        QVERIFY(session.isModified());

        const QString path = m_test->folder.filePath(QStringLiteral("a.dia"));
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        QVERIFY(!session.isModified());

        // A changed show is offered saving first: "Nein" lets it go.
        editor().centrePicture();
        // The show was unmodified after the save, so this proves that centring the picture sets
        // the mark again, which the open below needs.
        QVERIFY(session.isModified());
        // A modified show takes its answer from the queue with three choices. Nothing is queued
        // for the plain question, which would come for an unmodified show.
        m_test->platform.yesNoCancelAnswers.enqueue(YesNoCancel::No);
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        QVERIFY(!session.isModified());

        editor().centrePicture();
        QVERIFY(session.isModified());
        m_test->platform.yesNoCancelAnswers.enqueue(YesNoCancel::No);
        trigger(editor(), QStringLiteral("mnuFileNew"));
        QVERIFY(!session.isModified());
    }

    void saveFails_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("command"); // 0 save with dialog, 1 save as, 2 save to current
        // Three commands times four obstacles give twelve rows, with names such as "read-only
        // file, command 2".
        for (const int command : {0, 1, 2}) {
            for (const char* how :
                 {"parent is a file", "folder in the way", "read-only folder", "read-only file"})
                QTest::addRow("%s, command %d", how, command)
                    << QString::fromLatin1(how) << command;
        }
    }
    // Builds an obstacle at the target path, runs one of the save commands and expects one
    // message, the same title and current file as before, the old bytes on disk and no extra file
    // beside them.
    void saveFails()
    {
        QFETCH(QString, how);
        QFETCH(int, command);
        const QByteArray old("1024\r\n768\r\n\"alt\"\r\n");
        QString path;
        QString watched; // the old file that must stay as it was
        // The target would lie inside something that is a file, so it can never exist there; the
        // parent is the file to watch.
        if (how == u"parent is a file") {
            const QString parent = filePath(QStringLiteral("datei"));
            QVERIFY(writeFile(parent, old));
            path = parent + QStringLiteral("/show.dia");
            watched = parent;
        } else if (how == u"folder in the way") {
            // A folder bears the target's name. There are no old bytes to compare, so watched
            // stays empty.
            path = filePath(QStringLiteral("ordner.dia"));
            QVERIFY(QDir().mkdir(path));
        } else {
            const QString folder = filePath(QStringLiteral("nurlesen"));
            QVERIFY(QDir().mkdir(folder));
            path = QDir(folder).filePath(QStringLiteral("show.dia"));
            QVERIFY(writeFile(path, old));
            watched = path;
            // The show file itself remains writable here; only adding or removing entries in its
            // folder is barred. The save is expected to fail all the same and to leave the old
            // file alone.
            if (how == u"read-only folder") {
                QVERIFY(
                    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
                const bool writable = canCreateIn(folder);
                if (writable) {
                    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
                    QSKIP("This user writes into read-only folders (root).");
                }
            } else {
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
                QFile probe(path);
                // ReadWrite does not cut the file off, as WriteOnly alone would, so the old bytes
                // survive the probe.
                const bool writable = probe.open(QIODevice::ReadWrite);
                probe.close();
                if (writable)
                    QSKIP("This user writes over read-only files (root).");
            }
        }

        fillShow(document(), 2, QStringLiteral("dia"));
        const QString current = QStringLiteral("/shows/alt.dia");
        const QString title = QStringLiteral("Kormel [/shows/alt.dia]");
        editor().setWindowTitle(title);
        // With the failing path as current file, the save uses no dialog. The title is set without
        // the file name, so a title updated despite the failure would be noticed.
        if (command == 2) {
            document().CurrentFileName = path;
            editor().setWindowTitle(QStringLiteral("Kormel"));
        } else if (command == 1) {
            document().CurrentFileName = current;
        }
        // Needed for commands 0 and 1, which ask for a name; command 2 leaves it in the queue.
        // Command 0 asks because its current file is still empty.
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        // Taken right before the command, since the three cases start with different titles and
        // names.
        const QString titleBefore = editor().titleText();
        const QString currentBefore = document().CurrentFileName;

        if (command == 1)
            trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        else
            trigger(editor(), QStringLiteral("mnuFileSave"));

        QCOMPARE(m_test->platform.messages.size(), 1);
        const FakePlatform::Message& message = m_test->platform.messages[0];
        const QString opening =
            QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") + path;
        QVERIFY2(message.text.startsWith(opening + u'\n'), qPrintable(message.text));
        QVERIFY(!message.text.mid(opening.size()).trimmed().isEmpty()); // the reason
        QCOMPARE(message.icon, MessageIcon::Stop);
        QCOMPARE(message.title, QStringLiteral("Kormel"));
        QCOMPARE(editor().titleText(), titleBefore);
        QCOMPARE(document().CurrentFileName, currentBefore);
        if (!watched.isEmpty())
            QCOMPARE(readFile(watched), old);
        // Covers the obstacles in turn: the target is the folder, is not there at all, or still
        // has its old bytes.
        QVERIFY(QFileInfo(path).isDir() || !QFileInfo(path).exists() || readFile(path) == old);
        // Nothing is left behind beside the target.
        const QDir folder = QFileInfo(path).dir();
        // When the parent is a file there is no folder to list. Otherwise hidden files count too,
        // so a temporary file would be found: one file is expected where the old show lies, none
        // where a folder is in the way.
        if (folder.exists())
            QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(),
                     QFileInfo(path).isFile() ? 1 : 0);
    }

    void removeSlide_data()
    {
        QTest::addColumn<int>("slides");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("answer"); // to the new-show question
        QTest::addColumn<int>("diaCount");
        QTest::addColumn<int>("questions");
        QTest::newRow("page 3 of 5") << 5 << "3" << false << 4 << 0;
        // A page past the last slide has nothing to remove, and the command must not take the last
        // slide instead.
        QTest::newRow("page 7 of 5") << 5 << "7" << false << 5 << 0;
        QTest::newRow("page box without a number") << 5 << "abc" << false << 5 << 0;
        // A valid number, but far beyond what a slide number can hold, so it must be turned down
        // before it is used as one.
        QTest::newRow("page box far too large") << 5 << "1E+30" << false << 5 << 0;
        // Removing the only slide would leave an empty show, so it is handled as a new show and
        // needs the user's consent.
        QTest::newRow("only slide, No") << 1 << "1" << false << 1 << 1;
        QTest::newRow("only slide, Yes") << 1 << "1" << true << 0 << 1;
    }
    // Sets the page box, triggers the removal and checks count, slots and questions. The answer is
    // queued in each row, even where no question is expected; the number of questions shows
    // whether it was used.
    void removeSlide()
    {
        QFETCH(int, slides);
        QFETCH(QString, page);
        QFETCH(bool, answer);
        QFETCH(int, diaCount);
        QFETCH(int, questions);
        fillShow(document(), slides, QStringLiteral("dia"));
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(page);
        m_test->platform.yesNoAnswers.enqueue(answer);

        trigger(editor(), QStringLiteral("Diaentfernen"));

        QCOMPARE(int(document().DiaCount), diaCount);
        // The count and the slots actually filled must agree, or a slide would remain behind the
        // end of the show.
        QCOMPARE(document().occupiedCount(), diaCount);
        QCOMPARE(m_test->platform.questions.size(), questions);
        if (questions)
            QCOMPARE(m_test->platform.questions[0].text, newShowQuestion);
        // Removing page 3 of 5 closes the gap: the slide with "/b/dia4.jpg" moves from slot 4 to
        // slot 3.
        if (slides == 5 && diaCount == 4)
            QCOMPARE(document().Dias(3)->PicturePath, QStringLiteral("/b/dia4.jpg"));
    }

    // Files that would hang the window, fill memory or open as an empty show
    // are refused with the reason.
    void openRefusesFilesThatHoldNoShow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a FIFO") << "fifo"
                                << "Das ist keine gewöhnliche Datei.";
        QTest::newRow("a BMP renamed") << "bmp"
                                       << "Die Datei enthält keine Dia-Show.";
        QTest::newRow("larger than 1 GB") << "large"
                                          << "Die Datei ist größer als 1 GB.";
    }
    // The reasons are the program's own words here, so the whole message is compared, unlike in
    // openUnreadable.
    void openRefusesFilesThatHoldNoShow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = filePath(QStringLiteral("show.dia"));
        if (kind == u"fifo") {
            // Nobody writes to this FIFO, so an ordinary open for reading would block; the command
            // has to notice the file type beforehand.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"bmp") {
            QImage picture(16, 8, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            // The format is named because the suffix ".dia" would not tell Qt which one to write.
            QVERIFY(picture.save(path, "BMP"));
        } else {
            // The file starts with a valid show, so its size is the only ground for refusing it.
            QVERIFY(writeFile(path, readFile(twoSlideFile())));
            QVERIFY(QFile::resize(path, largestShowFileBytes + 1)); // holes, no data
        }
        fillShow(document(), 3, QStringLiteral("alt"));
        m_test->platform.yesNoAnswers.enqueue(true);
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));

        trigger(editor(), QStringLiteral("mnuFileOpen"));

        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages[0].text,
                 QStringLiteral("Die Datei konnte nicht geöffnet werden:\n") + path + u'\n' +
                     reason);
        QCOMPARE(m_test->platform.messages[0].icon, MessageIcon::Stop);
        QCOMPARE(document().DiaCount, qint16(3));
        // No current file was set beforehand, so a refused path that was kept as the current file
        // would show here.
        QVERIFY(document().CurrentFileName.isEmpty());
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel"));
    }

    // The program's show is empty, so the dialog comes without a question. The open succeeds with
    // what fits, and the message tells that something was left out.
    void openMoreSlidesThanFitSaysSo()
    {
        const QString path = moreSlidesThanFitFile();
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));

        trigger(editor(), QStringLiteral("mnuFileOpen"));

        QCOMPARE(int(document().DiaCount), Document::Capacity);
        QCOMPARE(document().Dias(Document::Capacity)->PicturePath,
                 QStringLiteral("/b/neu10000.jpg"));
        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages[0].text,
                 QStringLiteral("Die Datei enthält mehr als 10000 Dias. Gelesen wurden die ersten "
                                "10000, der Rest wurde ausgelassen."));
        // An exclamation mark and not the stop sign: the show was opened, only not in full.
        QCOMPARE(m_test->platform.messages[0].icon, MessageIcon::Exclamation);
        QCOMPARE(m_test->platform.messages[0].title, QStringLiteral("Kormel"));
        QCOMPARE(document().CurrentFileName, path);
    }

    // Saving the 10000 slides read over the file would lose the rest: the
    // first save asks for a name, and only a save that is made ends that.
    void firstSaveOfACutShowAsksForAName()
    {
        // The open below leaves this file as the current one although the program holds just a
        // part of it.
        const QString path = moreSlidesThanFitFile();
        const QByteArray original = readFile(path);
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        trigger(editor(), QStringLiteral("mnuFileOpen"));
        QCOMPARE(m_test->platform.fileDialogs.size(), 1);

        trigger(editor(), QStringLiteral("mnuFileSave")); // cancelled
        QCOMPARE(m_test->platform.fileDialogs.size(), 2);
        QCOMPARE(m_test->platform.fileDialogs[1].save, true);
        // The plain save command was triggered and a current file is known, yet the dialog for
        // another name appears.
        QCOMPARE(m_test->platform.fileDialogs[1].title, QStringLiteral("Speichern unter"));
        QCOMPARE(readFile(path), original);
        // After the cancel the cut file is still the current one, so the next save has to ask
        // again.
        QCOMPARE(document().CurrentFileName, path);

        const QString copy = filePath(QStringLiteral("gekuerzt.dia"));
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(copy));
        trigger(editor(), QStringLiteral("mnuFileSave"));
        QCOMPARE(m_test->platform.fileDialogs.size(), 3);
        QCOMPARE(m_test->platform.fileDialogs[2].title, QStringLiteral("Speichern unter"));
        // Saving the shortened show elsewhere leaves all 10001 slides in the first file.
        QCOMPARE(readFile(path), original);
        const QByteArray saved = showFileBytes(document(), m_test->platform.screen);
        QCOMPARE(readFile(copy), saved);
        QCOMPARE(document().CurrentFileName, copy);
        QCOMPARE(editor().titleText(), QStringLiteral("Kormel [") + copy + u']');

        // A change makes the next bytes differ from those already in the copy, so the check proves
        // that the save really wrote.
        document().DiaTexts(1)->Text = QStringLiteral("geändert");
        trigger(editor(), QStringLiteral("mnuFileSave")); // now straight to the new file
        QCOMPARE(m_test->platform.fileDialogs.size(), 3);
        QCOMPARE(readFile(copy), showFileBytes(document(), m_test->platform.screen));
        QCOMPARE(readFile(path), original);
    }
};

// Supplies the main function, which creates the application object and runs the private slots. The
// include after it is needed because the class with Q_OBJECT stands in a source file, where its
// generated code has to be drawn in by hand.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
