// The three ways of sharing a show in the "Datei" menu, through the program.
#include "test_program.h"
#include "window_controls.h"

#include "document/slide_notes.h"
#include "export/video_export_window.h"
#include "export/web/web_export_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
// Compares the whole text, dots included, and gives null when no entry has it.
QAction* menuAction(EditorWindow& editor, const QString& text)
{
    for (QAction* action : control<QMenu>(editor, QStringLiteral("mnuFile"))->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Returns standard output only. A tool that can't start or prints nothing gives an empty string,
// so the caller's search for a page or frame count fails.
QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// Each test builds its own TestProgram. Its platform stands in for the dialogs: answers are queued
// before the action that asks, and messages and questions are collected for checking afterwards.
class ShareMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // Right after "Exportieren", in this order.
    void entriesFollowTheExport()
    {
        TestProgram test;
        QStringList texts;
        for (const QAction* action :
             control<QMenu>(test.editor(), QStringLiteral("mnuFile"))->actions())
            texts << action->text();
        // indexOf() gives -1 for a missing entry, and mid(0, 3) would then compare the first three
        // entries, so the position is checked first. With fewer than three entries after it, mid()
        // returns a shorter list and the comparison fails.
        const qsizetype exportAt = texts.indexOf(QStringLiteral("Exportieren"));
        QVERIFY(exportAt >= 0);
        QCOMPARE(texts.mid(exportAt + 1, 3),
                 (QStringList{QStringLiteral("Als Video exportieren..."),
                              QStringLiteral("Als Webseite exportieren..."),
                              QStringLiteral("Als PDF exportieren...")}));
    }

    // Each window exists once: the entry chosen again brings it back.
    void windowsOpenOnce_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("video") << "Als Video exportieren...";
        QTest::newRow("web page") << "Als Webseite exportieren...";
    }
    void windowsOpenOnce()
    {
        QFETCH(QString, entry);
        TestProgram test;
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(64, 48));
        // Triggers the entry and returns the window the program now holds for it. Both window
        // types are cast to QWidget so that one test body serves both rows.
        const auto open = [&test, &entry]() -> QWidget* {
            menuAction(test.editor(), entry)->trigger();
            return entry.contains(u"Video") ? static_cast<QWidget*>(test.program.videoExport())
                                            : static_cast<QWidget*>(test.program.webExport());
        };
        QWidget* first = open();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        // The same pointer proves that the second choice reused the open window.
        QCOMPARE(open(), first);
        first->close();
        // Polls while events run, as the program may let go of a closed window only once control
        // is back in the event loop.
        QTRY_VERIFY(!(entry.contains(u"Video") ? static_cast<QWidget*>(test.program.videoExport())
                                               : static_cast<QWidget*>(test.program.webExport())));
    }

    // A window kept open exports the show as it is when "Exportieren" is
    // pressed: the slide added after it opened is in the video.
    void videoTakesTheShowAsItIsNow()
    {
        TestProgram test;
        test.platform.screen = QSize(320, 240);
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(64, 48))
            .Duration = 1000;
        menuAction(test.editor(), QStringLiteral("Als Video exportieren..."))->trigger();
        VideoExportWindow* window = test.program.videoExport();
        QVERIFY(window);
        // Put into the document after the window opened. A window that had copied the show on
        // opening would write 25 frames instead of 50.
        DiaRecord& second = putPicture(test.document(), 2, test.picture(QStringLiteral("berg.jpg")),
                                       QSizeF(64, 48));
        second.Duration = 1000;
        second.Effect = QStringLiteral("Zoom");

        const QString file = test.folder.filePath(QStringLiteral("show.mp4"));
        control<QLineEdit>(window, QStringLiteral("fileEdit"))->setText(file);
        control<QComboBox>(window, QStringLiteral("sizeBox"))
            ->setCurrentIndex(control<QComboBox>(window, QStringLiteral("sizeBox"))->count() -
                              1); // the show's screen
        control<QComboBox>(window, QStringLiteral("fpsBox"))->setCurrentIndex(0); // 25
        // The export runs inside this click, so the file is looked for right after it without
        // waiting.
        click(window, QStringLiteral("exportButton"));
        QVERIFY(QFileInfo(file).isFile());
        // With -count_frames ffprobe decodes the stream and reports the frames it really read as
        // nb_read_frames. That value is a string in the JSON, while the width is a number.
        const QJsonObject probed =
            QJsonDocument::fromJson(
                output(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-show_streams",
                                                   "-select_streams", "v", "-of", "json", file})
                    .toUtf8())
                .object();
        const QJsonObject stream = probed.value("streams").toArray().first().toObject();
        QCOMPARE(stream.value("width").toInt(), 320);
        // 1 s and 1 s (the 500 ms zoom inside it) at 25 frames per second.
        QCOMPARE(stream.value("nb_read_frames").toString(), QStringLiteral("50"));
    }

    // A finished video names the pictures its slides had to go without.
    void videoNamesMissingPictures()
    {
        TestProgram test;
        test.platform.screen = QSize(320, 240);
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(64, 48))
            .Duration = 400;
        // This path is never written to, so slide 2 has no picture to show.
        putPicture(test.document(), 2, test.folder.filePath(QStringLiteral("weg.jpg")),
                   QSizeF(64, 48))
            .Duration = 400;
        VideoExportWindow* window = test.program.showVideoExport();
        QVERIFY(window);
        const QString file = test.folder.filePath(QStringLiteral("show.mp4"));
        control<QLineEdit>(window, QStringLiteral("fileEdit"))->setText(file);
        control<QComboBox>(window, QStringLiteral("sizeBox"))
            ->setCurrentIndex(control<QComboBox>(window, QStringLiteral("sizeBox"))->count() - 1);
        click(window, QStringLiteral("exportButton"));
        QVERIFY(QFileInfo(file).isFile());
        // Exactly one message: the video is still written, and the missing picture is named in a
        // warning.
        QCOMPARE(test.platform.messages.size(), 1);
        QCOMPARE(test.platform.messages[0].icon, MessageIcon::Exclamation);
        QVERIFY2(test.platform.messages[0].text.contains(u"weg.jpg"),
                 qPrintable(test.platform.messages[0].text));
    }

    // "Beenden" while the video is written stops it: no file is left.
    void quittingStopsTheVideo()
    {
        TestProgram test;
        test.platform.screen = QSize(320, 240);
        // Three slides of 2000 ms make a video of 6 s, which gives the watching timer time to act
        // before the export is done.
        for (int slot = 1; slot <= 3; ++slot)
            putPicture(test.document(), slot, test.picture(QStringLiteral("b%1.jpg").arg(slot)),
                       QSizeF(64, 48))
                .Duration = 2000;
        VideoExportWindow* window = test.program.showVideoExport();
        QVERIFY(window);
        const QString file = test.folder.filePath(QStringLiteral("show.mp4"));
        control<QLineEdit>(window, QStringLiteral("fileEdit"))->setText(file);
        control<QComboBox>(window, QStringLiteral("sizeBox"))
            ->setCurrentIndex(control<QComboBox>(window, QStringLiteral("sizeBox"))->count() - 1);
        // The program ends once the exports' progress window shows 20 %.
        QTimer watch;
        // With an interval of 0 the timer fires whenever events are processed. The export blocks
        // inside click(), so this works only because it lets events run meanwhile.
        watch.setInterval(0);
        // The progress window is looked up on each tick, since it needn't exist before the export
        // starts. isQuitting() keeps quit() from being called again on later ticks. With the
        // window as context the connection ends if the window is destroyed.
        connect(&watch, &QTimer::timeout, window, [&test, window] {
            const auto* progress =
                window->findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
            if (progress && progress->value() >= 20 && !test.program.isQuitting())
                test.program.quit();
        });
        watch.start();
        click(window, QStringLiteral("exportButton"));
        // Shows that the 20 % were reached and the program was really ended in mid-export.
        QVERIFY(test.program.isQuitting());
        QVERIFY(!QFileInfo::exists(file));
        // The pattern is open at both ends, and hidden files are listed too, so a partial file
        // such as "show.mp4.part" would be found as well.
        const QStringList videos =
            QDir(test.folder.path())
                .entryList({QStringLiteral("*.mp4*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(videos, QStringList());
        QVERIFY(test.platform.messages.isEmpty());
    }

    // "Als PDF exportieren..." asks for the file and writes a page per slide.
    void pdfFromTheMenu()
    {
        TestProgram test;
        for (int slot = 1; slot <= 2; ++slot)
            putPicture(test.document(), slot, test.picture(QStringLiteral("b%1.jpg").arg(slot)),
                       QSizeF(64, 48));
        // Queued before the entry is triggered, because the file question is answered while the
        // action runs. The name has no ending: the export has to add ".pdf" itself.
        test.platform.fileAnswers.enqueue(
            FakePlatform::choice(test.folder.filePath(QStringLiteral("druck"))));
        menuAction(test.editor(), QStringLiteral("Als PDF exportieren..."))->trigger();
        const QString file = test.folder.filePath(QStringLiteral("druck.pdf"));
        QVERIFY(QFileInfo(file).isFile());
        // The line break in the pattern keeps a count such as 20 from passing as 2.
        QVERIFY(output(QStringLiteral("pdfinfo"), {file})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
        QVERIFY(test.platform.messages.isEmpty());
    }

    // "Mit Notizen" is asked only when a slide has notes; its answer decides
    // whether their pages follow the slides.
    void pdfWithNotesFromTheMenu_data()
    {
        QTest::addColumn<bool>("notes");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("pages");
        // Two slides give two pages, and the one slide with notes adds a third. In the last row an
        // answer is queued although nothing should ask for it: the yes must change neither the
        // number of questions nor the two pages.
        QTest::newRow("notes, yes") << true << true << 3;
        QTest::newRow("notes, no") << true << false << 2;
        QTest::newRow("no notes: no question") << false << true << 2;
    }

    void pdfWithNotesFromTheMenu()
    {
        QFETCH(bool, notes);
        QFETCH(bool, answer);
        QFETCH(int, pages);
        TestProgram test;
        for (int slot = 1; slot <= 2; ++slot)
            putPicture(test.document(), slot, test.picture(QStringLiteral("b%1.jpg").arg(slot)),
                       QSizeF(64, 48));
        // Only slide 2 gets notes, so a single notes page is expected, not one for each slide.
        if (notes)
            setNotes(*test.document().Dias(2), QStringLiteral("Applaus abwarten"));
        test.platform.yesNoAnswers.enqueue(answer);
        const QString file = test.folder.filePath(QStringLiteral("druck.pdf"));
        test.platform.fileAnswers.enqueue(FakePlatform::choice(file));
        menuAction(test.editor(), QStringLiteral("Als PDF exportieren..."))->trigger();
        // Checks that the question came at all, apart from what its answer did. A PDF with two
        // pages alone wouldn't tell "answered no" from "not asked".
        QCOMPARE(test.platform.questions.size(), notes ? 1 : 0);
        if (notes)
            QVERIFY(test.platform.questions.first().text.startsWith(u"Mit Notizen"));
        const QString info = output(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
                 qPrintable(info));
    }
};

QTEST_MAIN(ShareMenuTest)
#include "share_menu_test.moc"
