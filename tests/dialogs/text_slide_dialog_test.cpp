// "Textdia einfügen...": the dialog makes, and "Dia bearbeiten" changes, a
// slide of text only, each one undoable step; saving puts its picture
// beside the show.
#include "dialogs/text_slide_dialog.h"
#include "document/show_companion.h"
#include "document/show_edits.h"
#include "document/show_file.h"
#include "document/show_session.h"
#include "document/text_slide.h"
#include "export/export_plan.h"
#include "test_program.h"
#include "window_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// Each test works on a fresh program whose FakePlatform records messages and hands out queued
// answers for colour and file questions. Most tests begin with makeTextSlide and then compare the
// session's show, its undo history or the files written.
class TextSlideDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> m_test;

    ShowSession& session() { return m_test->program.session(); }

    void trigger(const char* actionName)
    {
        // A missing action ends only this helper, because QVERIFY2 returns from the function it
        // stands in. The test is marked as failed, but its next line still runs.
        auto* action = m_test->editor().findChild<QAction*>(QString::fromLatin1(actionName));
        QVERIFY2(action, actionName);
        action->trigger();
    }

    // Looks the dialog up anew on each call, since it is gone after a commit and another may be
    // opened later; the result is null while none is open. Inside the class this name hides the
    // free function control() from window_controls.h, which is why the editor's controls are
    // reached with ::control.
    template <typename Control> Control* control(const char* name)
    {
        TextSlideDialog* dialog = m_test->program.textSlideDialog();
        return dialog ? dialog->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    }

    // A new text slide through the dialog, as a user makes it.
    void makeTextSlide(const QString& title, const QString& subtitle)
    {
        trigger("textSlideAction");
        // Stops here if no dialog came up; the lines below use its controls without checking for
        // null.
        QVERIFY(m_test->program.textSlideDialog());
        control<QLineEdit>("textSlideTitle")->setText(title);
        control<QLineEdit>("textSlideSubtitle")->setText(subtitle);
        // The answer has to be queued before the click, because the colour is asked for while the
        // click is handled.
        m_test->platform.colorAnswers.enqueue(qint64(0x00FFFF));
        QTest::mouseClick(control<QPushButton>("textSlideTextColor"), Qt::LeftButton);
        control<QCheckBox>("textSlideGradient")->setChecked(true);
        // The third entry; insertedEditedAndUndone expects it to be stored as Place::Bottom.
        control<QComboBox>("textSlidePlace")->setCurrentIndex(2);
        QTest::mouseClick(control<QPushButton>("textSlideCommit"), Qt::LeftButton);
    }

private slots:
    // Sends Qt's standard locations to test folders for the whole run, so the user's own settings
    // and data are not touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { m_test = std::make_unique<TestProgram>(); }
    void cleanup() { m_test.reset(); }

    void insertedEditedAndUndone()
    {
        // A picture slide comes first, so the text slide lands on page 2, index 1 in slides(). It
        // also gives the last undo something to leave behind.
        putPicture(m_test->document(), 1, m_test->picture(QStringLiteral("see.png")));
        makeTextSlide(QStringLiteral("Toskana 2026"), QStringLiteral("Florenz"));
        QVERIFY(m_test->platform.messages.isEmpty());
        QVERIFY(!m_test->program.textSlideDialog());

        // A copy of the show as it is now. Later edits do not reach it, so it is fetched again
        // after the second commit.
        Show show = session().show();
        QCOMPARE(show.count(), 2);
        const std::optional<TextSlide> made = textSlideOf(show.slides().at(1));
        QVERIFY(made);
        QCOMPARE(made->title, QStringLiteral("Toskana 2026"));
        QCOMPARE(made->textColor, qint64(0x00FFFF));
        QVERIFY(made->gradientColor);
        QCOMPARE(made->place, TextSlide::Place::Bottom);
        // Title and subtitle also fill the slide's caption, joined by a line break.
        QCOMPARE(show.slides().at(1).caption().Text, QStringLiteral("Toskana 2026\nFlorenz"));
        // Its picture is there at once, the show's screen large.
        QCOMPARE(QImageReader(show.slides().at(1).picturePath()).size(), m_test->platform.screen);
        QCOMPARE(session().page(), std::optional(2));
        QCOMPARE(session().history().undoText(), QStringLiteral("Textdia einfügen"));
        // The page shows the picture alone: its text is painted in it.
        QVERIFY(::control<QLabel>(m_test->editor(), QStringLiteral("text"))->isHidden());
        session().setPageText(QStringLiteral("1"));
        QVERIFY(!::control<QLabel>(m_test->editor(), QStringLiteral("text"))->isHidden());

        // "Dia bearbeiten" on it opens the text slide dialog with its text.
        trigger("textSlideAction"); // the dialog is open for a new one …
        session().setPageText(QStringLiteral("2"));
        ::control<QAction>(m_test->editor(), QStringLiteral("bearbtn"))
            ->trigger(); // … and turns to the slide on view
        // The form for picture slides must not have opened as well.
        QVERIFY(!m_test->program.form1());
        QCOMPARE(control<QLineEdit>("textSlideTitle")->text(), QStringLiteral("Toskana 2026"));
        QCOMPARE(control<QComboBox>("textSlidePlace")->currentIndex(), 2);
        control<QLineEdit>("textSlideTitle")->setText(QStringLiteral("Toskana 2027"));
        QTest::mouseClick(control<QPushButton>("textSlideCommit"), Qt::LeftButton);
        show = session().show();
        QCOMPARE(show.count(), 2);
        QCOMPARE(textSlideOf(show.slides().at(1))->title, QStringLiteral("Toskana 2027"));
        QCOMPARE(session().history().undoText(), QStringLiteral("Textdia bearbeiten"));

        // Two steps back: the first undoes the new title, the second the insertion. Opening the
        // dialog for a new slide and then turning it to page 2 must leave no step of its own, or
        // the second undo would not bring the count down to 1.
        QVERIFY(session().undo());
        QCOMPARE(textSlideOf(session().show().slides().at(1))->title,
                 QStringLiteral("Toskana 2026"));
        QVERIFY(session().undo());
        QCOMPARE(session().show().count(), 1);
        QCOMPARE(textSlideOf(session().show().slides().at(0)), std::nullopt);
    }

    // The editor stays usable meanwhile: the slide the dialog opened on is
    // changed where it is now, and a slide that took its place is never
    // overwritten.
    void slideChangedMeanwhile_data()
    {
        QTest::addColumn<bool>("moved");         // else replaced by a picture slide
        QTest::addColumn<QStringList>("titles"); // afterwards; "" for a picture slide
        // Both rows start from Rom, Florenz with the dialog open on Florenz, which is then
        // retitled Siena. Moved to the front, the order is Florenz, Rom, and the edit gives Siena,
        // Rom.
        QTest::newRow("moved to the front") << true << QStringList{"Siena", "Rom"};
        // A picture has taken page 2, so the edited slide no longer exists. Its text is inserted
        // as a new slide after the picture, giving Rom, picture, Siena.
        QTest::newRow("replaced") << false << QStringList{"Rom", "", "Siena"};
    }
    void slideChangedMeanwhile()
    {
        QFETCH(bool, moved);
        QFETCH(QStringList, titles);
        makeTextSlide(QStringLiteral("Rom"), QString());
        makeTextSlide(QStringLiteral("Florenz"), QString());
        ::control<QAction>(m_test->editor(), QStringLiteral("bearbtn"))->trigger();
        QCOMPARE(control<QLineEdit>("textSlideTitle")->text(), QStringLiteral("Florenz"));
        if (moved) {
            // Page 2 moves one place towards the front. The change goes through the session while
            // the dialog stays open, just as an edit in the main window would.
            QVERIFY(session().apply(QStringLiteral("Verschieben"),
                                    ShowEdits::moveSlide(session().show(), 2, -1)->show));
        } else {
            DiaRecord photo;
            photo.PicturePath = m_test->picture(QStringLiteral("see.png"));
            QVERIFY(session().apply(
                QStringLiteral("Bild"),
                ShowEdits::replaceSlide(session().show(), 2, Slide(photo, DiaTextRecord()))->show));
        }
        control<QLineEdit>("textSlideTitle")->setText(QStringLiteral("Siena"));
        QTest::mouseClick(control<QPushButton>("textSlideCommit"), Qt::LeftButton);
        QStringList shown;
        // textSlideOf gives nothing for a picture slide, which is listed as an empty title to
        // match the data rows.
        for (const Slide& slide : session().show().slides())
            shown << (textSlideOf(slide) ? textSlideOf(slide)->title : QString());
        QCOMPARE(shown, titles);
    }

    // A title of blanks counts as none, even with a subtitle given. The dialog must stay open so
    // that the input is not lost, and nothing may be inserted.
    void titleIsNeeded()
    {
        makeTextSlide(QStringLiteral("  "), QStringLiteral("Florenz"));
        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages.at(0).text,
                 QStringLiteral("Bitte geben Sie einen Titel ein."));
        QVERIFY(m_test->program.textSlideDialog());
        QCOMPARE(session().show().count(), 0);
    }

    // A show never saved has no folder; saving puts the picture beside it,
    // named by the record, so the show file never names a missing picture.
    void savedBesideTheShow()
    {
        makeTextSlide(QStringLiteral("Florenz"), QString());
        const QString path = m_test->folder.filePath(QStringLiteral("urlaub.dia"));
        // Queued before the action, which asks for the file name as it runs.
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        ::control<QAction>(m_test->editor(), QStringLiteral("mnuFileSaveAs"))->trigger();
        QVERIFY(m_test->platform.messages.isEmpty());

        // Read back from the disk, not from the session, so the checks see what was really
        // written.
        const ShowFileReading reading = readShowFile(path);
        QVERIFY(reading.content);
        // Item 18 holds the picture's bare file name, so it has to be joined with the show's
        // folder before the picture can be opened.
        const QString name = reading.content->records.at(0).items.at(18);
        QVERIFY(name.startsWith(QStringLiteral("Textdia-")));
        QCOMPARE(QImageReader(QDir(m_test->folder.path()).filePath(name)).size(),
                 m_test->platform.screen);
        QVERIFY(QFileInfo::exists(ShowCompanion::pathFor(path)));
    }

    // The export folder gets a copy of its picture, as of any picture.
    void exportedLikeAnyPicture()
    {
        // The show is exported without being saved first, so its picture has to be copied from
        // wherever the program keeps it for an unsaved show.
        makeTextSlide(QStringLiteral("Florenz"), QString());
        const QString folder = m_test->folder.filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(folder));
        ExportRequest request;
        request.folder = folder;
        request.showName = QStringLiteral("urlaub");
        request.screenPixels = m_test->platform.screen;
        const ExportPlan plan = planExport(session().show(), request);
        // Planning and copying report failures separately; both lists must be empty before the
        // folder is looked at.
        QVERIFY(plan.failures.empty());
        QVERIFY(runExportPlan(plan).empty());

        const ShowFileReading reading = readShowFile(plan.showFilePath);
        QVERIFY(reading.content);
        const QString copy = QDir(folder).filePath(reading.content->records.at(0).items.at(18));
        QCOMPARE(QImageReader(copy).size(), m_test->platform.screen);
        // In an exported record item 0 is the full path of the copy and item 18 only its name;
        // both must lead to the same file.
        QCOMPARE(reading.content->records.at(0).items.at(0), copy);
        const Show exported = showFromFile(*reading.content, m_test->platform.screen);
        // The companion is read with the size and SHA-256 of the show file just read. It must
        // bring back the text slide itself, not just its painted picture.
        const auto read =
            ShowCompanion::readBeside(plan.showFilePath, exported, {reading.size, reading.sha256});
        QVERIFY(read);
        QCOMPARE(textSlideOf(read->show.slides().at(0))->title, QStringLiteral("Florenz"));
    }
};

QTEST_MAIN(TextSlideDialogTest)
#include "text_slide_dialog_test.moc"
