// Files dropped onto the editor window: pictures become slides as the bulk
// import makes them, one show opens, anything unclear is refused.
#include "document/show_file.h"
#include "editor/drop_classification.h"
#include "import/import_window.h"
#include "test_program.h"
#include "window_controls.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Has to match the editor's question word for word; showDropped() compares it with what the fake
// platform recorded.
const QString openQuestion = QStringLiteral(
    "Wollen Sie wirklich eine neue Datei öffnen? Dies wird dieses Projekt unwiderruflich "
    "schliessen!");

// Keeps the order of the paths, on which the order of the new slides depends.
QList<QUrl> fileUrls(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    return urls;
}

// A drag over the editor, as the window system delivers it; true when the
// editor takes it.
bool dragEnters(EditorWindow& editor, QMimeData& data)
{
    // The source offers both copy and move. Taking the drag is not enough: the editor must also
    // settle on copy, since a source may delete its originals after a move.
    QDragEnterEvent event(QPoint(300, 200), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    // sendEvent() runs the handler before it returns, so the event can live on the stack and its
    // answer can be read straight afterwards.
    QCoreApplication::sendEvent(&editor, &event);
    return event.isAccepted() && event.dropAction() == Qt::CopyAction;
}

// Drags the files onto the editor, drops them there and lets what the drop
// does run; true when the editor has taken the drop.
bool drop(EditorWindow& editor, const QList<QUrl>& urls)
{
    // The events only point to this data, so it has to outlive both of them and the event
    // processing below.
    QMimeData data;
    data.setUrls(urls);
    if (!dragEnters(editor, data))
        return false;
    QDropEvent event(QPointF(300, 200), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&editor, &event);
    // Callers look at the document as soon as this function returns, so whatever the drop leaves
    // in the event queue has to run here.
    QCoreApplication::processEvents();
    return event.isAccepted();
}

// Stops the whole program on failure, because QVERIFY in a helper would only leave the helper and
// let the test go on. A short write counts as a failure too. The file is closed when the function
// returns, so the editor can read it at once.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// Drives a whole program with fake platform answers. Each test, and each row of a table, gets its
// own program, folder, answer queues and recorded messages, so counts such as "one message" start
// from zero.
class DropTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> m_test;

    // These shortcuts are valid only between init() and cleanup(); outside of that m_test is null.
    EditorWindow& editor() { return m_test->editor(); }
    Document& document() { return m_test->document(); }
    FakePlatform& platform() { return m_test->platform; }

    // Builds a show apart from the editor's document, saves it in the test's folder and returns
    // its path. The slots count from 1, and the pictures they name are not created.
    QString showFile(const QString& name, int slides)
    {
        Document show;
        show.initialiseSlots();
        for (int slot = 1; slot <= slides; ++slot) {
            show.Dias(slot)->PicturePath = QStringLiteral("/bilder/%1.jpg").arg(slot);
            show.Dias(slot)->Width = 100;
        }
        // The slots were filled directly, so the count has to be set by hand; without it the saved
        // show would not state its slides.
        show.DiaCount = qint16(slides);
        const QString path = m_test->folder.filePath(name);
        writeBytes(path, showFileBytes(show, QSize(1024, 768)));
        return path;
    }

    // Fills slots 1 to slides of a show in memory, without giving it a file name. With 0 the loop
    // does not run and the show stays as it is. The /alt/ paths let a test tell these slides from
    // dropped ones.
    void makeShow(Document& show, int slides)
    {
        for (int slot = 1; slot <= slides; ++slot)
            putPicture(show, slot, QStringLiteral("/alt/%1.jpg").arg(slot), QSizeF(200, 100));
    }

private slots:
    // Qt Test calls this before every test function and every data row, and cleanup() after it.
    void init() { m_test = std::make_unique<TestProgram>(); }
    void cleanup() { m_test.reset(); }

    void dragIsTaken_data()
    {
        // The named files are not created: whether a drag is taken is judged by the names, before
        // anything is read.
        QTest::addColumn<QStringList>("names"); // files in the test's folder
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("taken");

        QTest::newRow("pictures") << QStringList{"a.jpg", "b.PNG"} << QStringList() << true;
        QTest::newRow("a show") << QStringList{"abend.dia"} << QStringList() << true;
        // Taken, so that the drop can say why it does nothing.
        QTest::newRow("two shows") << QStringList{"a.dia", "b.dia"} << QStringList() << true;
        QTest::newRow("only text files") << QStringList{"notiz.txt"} << QStringList() << false;
        QTest::newRow("a web address")
            << QStringList() << QStringList{"https://example.org/bild.jpg"} << false;
        QTest::newRow("no files at all") << QStringList() << QStringList() << false;
    }

    void dragIsTaken()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, addresses);
        QFETCH(bool, taken);

        QMimeData data;
        QList<QUrl> urls;
        for (const QString& name : names)
            urls << QUrl::fromLocalFile(m_test->folder.filePath(name));
        for (const QString& address : addresses)
            urls << QUrl(address);
        // With no URLs the drag carries plain text instead, which stands for dragging a selection
        // rather than an empty list of files.
        if (urls.isEmpty())
            data.setText(QStringLiteral("nur Text"));
        else
            data.setUrls(urls);
        QCOMPARE(dragEnters(editor(), data), taken);
    }

    // Pictures after the last slide, made exactly as the import window makes
    // them from the same files; the files that are no picture are named.
    void picturesBecomeSlides()
    {
        // One slide is there already, so the dropped pictures have to start at slot 2.
        makeShow(document(), 1);
        const QString large = m_test->picture(QStringLiteral("gross.jpg"), QSize(2048, 1536));
        const QString broken = m_test->folder.filePath(QStringLiteral("kaputt.png"));
        // The name passes as a picture and only reading the content fails, whereas notiz.txt is
        // already sorted out by its name.
        writeBytes(broken, "kein Bild");
        const QString small = m_test->picture(QStringLiteral("klein.png"), QSize(40, 30));
        const QString notes = m_test->folder.filePath(QStringLiteral("notiz.txt"));
        writeBytes(notes, "Text");

        // The progress as each slide arrives.
        QList<bool> progressShown;
        // Notes at each change of the slides whether the progress bar is visible. The pointer is
        // tested first, as a missing bar should be recorded as false and not crash the test.
        connect(
            &m_test->program.session(), &ShowSession::slidesChanged, this, [this, &progressShown] {
                progressShown << (editor().dropProgress() && editor().dropProgress()->isVisible());
            });
        QVERIFY(drop(editor(), fileUrls({large, broken, small, notes})));

        // One old slide and two readable pictures make three. The broken file between them leaves
        // no gap: klein.png follows directly in slot 3.
        QCOMPARE(document().DiaCount, qint16(3));
        QCOMPARE(document().Dias(1)->PicturePath, QStringLiteral("/alt/1.jpg"));
        QCOMPARE(document().Dias(2)->PicturePath, large);
        QCOMPARE(document().Dias(3)->PicturePath, small);
        QVERIFY(document().Dias(2)->Width < 2048); // fitted to the screen
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral("3"));
        QVERIFY(m_test->program.session().isModified());
        // An empty list contains no false either, so the next check would pass without a single
        // slide having arrived.
        QVERIFY(!progressShown.isEmpty());
        QVERIFY(!progressShown.contains(false));
        // The bar is hidden after the import but still exists, and it keeps its final value of
        // 100.
        QVERIFY(!editor().dropProgress()->isVisible());
        QCOMPARE(editor().dropProgress()->value(), 100);

        QCOMPARE(platform().messages.size(), 1);
        // Both files appear in one message, though one failed on reading and the other by its
        // name. The two-argument arg() fills both places in one pass, so a percent sign in the
        // first path cannot disturb the second.
        QCOMPARE(platform().messages[0].text,
                 QStringLiteral("Folgende Dateien konnten nicht als Bild gelesen werden:\n%1\n%2")
                     .arg(broken, notes));
        QCOMPARE(platform().messages[0].icon, MessageIcon::Exclamation);

        // The same pictures through the import window, with what it starts with.
        TestProgram imported;
        // The same starting slide as above, so that the imported pictures land in the same slots
        // and can be compared one to one.
        makeShow(imported.document(), 1);
        ImportWindow* window = imported.program.showForm4();
        QVERIFY(window);
        // The list is filled directly, without a file dialog. The broken file is included, so this
        // import has to pass over it as well; the text file is left out.
        control<QListWidget>(window, QStringLiteral("List1"))->addItems({large, broken, small});
        // click() runs the import before it returns, so the slides can be compared right away.
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        QCOMPARE(imported.document().DiaCount, qint16(3));
        // Slot 1 holds the slide from makeShow() in both shows; only 2 and 3 were imported.
        for (int slot = 2; slot <= 3; ++slot) {
            const DiaRecord& want = *imported.document().Dias(slot);
            const DiaRecord& got = *document().Dias(slot);
            QCOMPARE(got.PicturePath, want.PicturePath);
            QCOMPARE(got.PictureName, want.PictureName);
            QCOMPARE(got.Left, want.Left);
            QCOMPARE(got.Top, want.Top);
            QCOMPARE(got.Width, want.Width);
            QCOMPARE(got.Height, want.Height);
            QCOMPARE(got.Scale, want.Scale);
            QCOMPARE(got.PictureWidth, want.PictureWidth);
            QCOMPARE(got.PictureHeight, want.PictureHeight);
            QCOMPARE(got.BackColor, want.BackColor);
            QCOMPARE(got.Duration, want.Duration);
            QCOMPARE(got.Effect, want.Effect);
            QCOMPARE(document().DiaTexts(slot)->Text, imported.document().DiaTexts(slot)->Text);
        }
    }

    // While dropped pictures are being imported, no other drop is taken.
    void oneDropAtATime()
    {
        const QString first = m_test->picture(QStringLiteral("a.png"));
        const QString second = m_test->picture(QStringLiteral("b.png"));
        QList<bool> takenMeanwhile;
        // Runs in the middle of the import, whenever a slide arrives, and tries a second drag
        // there. It only enters and does not drop, so even a wrongly taken drag would add no
        // slide.
        connect(&m_test->program.session(), &ShowSession::slidesChanged, this, [&] {
            QMimeData data;
            data.setUrls(fileUrls({second}));
            takenMeanwhile << dragEnters(editor(), data);
        });
        QVERIFY(drop(editor(), fileUrls({first, second})));
        // Without this, an import that sends no signal would pass the next check with nothing
        // tried.
        QVERIFY(!takenMeanwhile.isEmpty());
        QVERIFY(!takenMeanwhile.contains(true));
        QCOMPARE(document().DiaCount, qint16(2));

        // Afterwards drops are taken again.
        QMimeData data;
        // The refusal must end with the import; a lock left behind would show up here.
        data.setUrls(fileUrls({first}));
        QVERIFY(dragEnters(editor(), data));
    }

    // Between pictures the user may close the editor or replace the show: the
    // import ends after the picture it is at.
    void importEndsWith_data()
    {
        QTest::addColumn<bool>("closeEditor"); // else: "Neu"
        QTest::newRow("the editor closed") << true;
        QTest::newRow("a new show") << false;
    }

    void importEndsWith()
    {
        QFETCH(bool, closeEditor);
        // Three pictures, so that two are still waiting when the import is interrupted after the
        // first.
        const QStringList pictures{m_test->picture(QStringLiteral("a.png")),
                                   m_test->picture(QStringLiteral("b.png")),
                                   m_test->picture(QStringLiteral("c.png"))};
        // Queued before the drop, because a question in the middle of the import has to find its
        // answer waiting.
        platform().yesNoAnswers.enqueue(true);
        bool done = false;
        connect(&m_test->program.session(), &ShowSession::slidesChanged, this, [&] {
            // Only the first change schedules the interruption; later ones, such as those caused
            // by the interruption itself, must not start another.
            if (done)
                return;
            // The interruption is put off with a timer, because the signal comes from inside the
            // import. It runs when the import next lets events through, as a user's click would.
            done = true;
            // Once the first slide is in, as soon as events run.
            QTimer::singleShot(0, this, [&] {
                // The show has changed: closing asks, and "Nein" closes.
                if (closeEditor) {
                    platform().yesNoCancelAnswers.enqueue(YesNoCancel::No);
                    editor().close();
                } else
                    trigger(editor(), QStringLiteral("mnuFileNew"));
            });
        });
        QVERIFY(drop(editor(), fileUrls(pictures)));
        // Closing leaves the one slide that was already in, and the document can still be read. A
        // new show removes that slide, and an import that went on would put pictures into it, so
        // the count has to be 0.
        QCOMPARE(document().DiaCount, qint16(closeEditor ? 1 : 0));
        // Looks at the slot itself, in case a picture was put there without being counted.
        QCOMPARE(document().isOccupied(2), false);
        QVERIFY(platform().messages.isEmpty());
    }

    void showDropped_data()
    {
        QTest::addColumn<int>("slidesNow");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");

        // The queued answer is No although no question is expected: if the editor did ask, the
        // show would stay closed and the row would fail.
        QTest::newRow("into an empty editor, without a question") << 0 << false << false << true;
        QTest::newRow("Yes replaces the show") << 2 << true << true << true;
        QTest::newRow("No keeps the show") << 2 << false << true << false;
    }

    void showDropped()
    {
        QFETCH(int, slidesNow);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opened);

        makeShow(document(), slidesNow);
        // Three slides, a number no row starts with, so the count tells the opened show from the
        // old one.
        const QString show = showFile(QStringLiteral("abend.dia"), 3);
        platform().yesNoAnswers.enqueue(answer);
        QVERIFY(drop(editor(), fileUrls({show})));

        // Counts the questions exactly: asking an empty editor is as wrong as asking twice.
        QCOMPARE(platform().questions.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(platform().questions[0].text, openQuestion);
        QVERIFY(platform().messages.isEmpty());
        QCOMPARE(int(document().DiaCount), opened ? 3 : slidesNow);
        // makeShow() sets no file name, so the name stays empty when the answer was No.
        QCOMPARE(document().CurrentFileName, opened ? show : QString());
        if (opened) {
            QCOMPARE(editor().titleText(), QStringLiteral("Kormel [%1]").arg(show));
            // Pictures are sought beside the show, as after the open dialog.
            QCOMPARE(m_test->program.session().showFolder(), m_test->folder.path() + u'/');
        }
    }

    void unreadableShowDropped()
    {
        // With slides present the editor asks before replacing them, hence the Yes queued below;
        // the failure has to come from the content.
        makeShow(document(), 2);
        const QString show = m_test->folder.filePath(QStringLiteral("kaputt.dia"));
        writeBytes(show, "kein Show-Inhalt");
        platform().yesNoAnswers.enqueue(true);
        QVERIFY(drop(editor(), fileUrls({show})));
        QCOMPARE(platform().messages.size(), 1);
        // Only the start is fixed: the sentence, the path and a line break. What follows is left
        // open, and the full text is printed if the check fails.
        QVERIFY2(platform().messages[0].text.startsWith(
                     QStringLiteral("Die Datei konnte nicht geöffnet werden:\n") + show + u'\n'),
                 qPrintable(platform().messages[0].text));
        // A show that could not be read must not leave its name behind as the current file.
        QVERIFY(document().CurrentFileName.isEmpty());
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("two shows") << QStringList{"a.dia", "b.dia"};
        QTest::newRow("a show among pictures") << QStringList{"a.png", "a.dia"};
    }

    void refused()
    {
        QFETCH(QStringList, names);
        makeShow(document(), 2);
        QStringList paths;
        // Real, readable files of both kinds, so the refusal can only come from the combination
        // and not from a damaged file.
        for (const QString& name : names)
            paths << (name.endsWith(QLatin1String(".dia")) ? showFile(name, 1)
                                                           : m_test->picture(name));
        // The drop itself is taken even though it is refused, since only then can the editor
        // explain why nothing happens.
        QVERIFY(drop(editor(), fileUrls(paths)));

        QCOMPARE(platform().messages.size(), 1);
        // Compares with the classifier's own message for the same URLs, so the wording is kept in
        // one test only.
        QCOMPARE(platform().messages[0].text,
                 DropClassification::classify(fileUrls(paths)).message);
        // Guards the comparison above, which would also hold if both texts were empty.
        QVERIFY(!platform().messages[0].text.isEmpty());
        // The refusal comes before any question about replacing the show, and the checks below
        // make sure that its two slides are untouched.
        QVERIFY(platform().questions.isEmpty());
        QCOMPARE(document().DiaCount, qint16(2));
        QCOMPARE(document().Dias(1)->PicturePath, QStringLiteral("/alt/1.jpg"));
        QVERIFY(document().CurrentFileName.isEmpty());
    }
};

// The editor is made of widgets, so this needs the full QApplication.
QTEST_MAIN(DropTest)
#include "drop_test.moc"
