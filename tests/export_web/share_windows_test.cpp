/*
 * Presses the buttons of the web export window and runs the PDF export of the menu, with a fake
 * platform standing in for the dialogs. Each test builds its own TestProgram, puts pictures on
 * slides and queues the answers the platform is to give before it starts the action. The action
 * runs to its end inside the click or the call, so the next lines can look at the files in the
 * temporary folder and at the messages, questions and file dialogs the platform recorded. Since an
 * answer is taken during the action, one queued afterwards would come too late.
 */
#include "export/commands/exporters.h"
#include "export/export_menu.h"
#include "export/web/web_export_window.h"
#include "platform/folder_list.h"
#include "test_program.h"
#include "window_controls.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// "Als PDF exportieren...": the registry's PDF through the menu's flow.
void exportPdfFromMenu(TestProgram& test)
{
    // The result of find is dereferenced at once, so the registry must hold an exporter under
    // "pdf".
    exportFromMenu(*standardExporters().find(QStringLiteral("pdf")), test.program.session(),
                   test.platform, [] { return false; });
}
} // namespace

class ShareWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // "Ordner erstellen" opens the new folder; "Exportieren" writes the page
    // there and says where, or lists what could not be taken along.
    void webPageIntoANewFolder_data()
    {
        // The missing picture changes only the message: both rows must end with index.html and
        // see.jpg in the folder.
        QTest::addColumn<bool>("pictureMissing");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<QString>("said");
        QTest::newRow("every picture") << false << MessageIcon::Information << "index.html";
        QTest::newRow("one picture missing") << true << MessageIcon::Exclamation << "weg.jpg";
    }

    void webPageIntoANewFolder()
    {
        QFETCH(bool, pictureMissing);
        QFETCH(MessageIcon, icon);
        QFETCH(QString, said);
        TestProgram test;
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(320, 240),
                   QStringLiteral("Am See"));
        // The path to weg.jpg is only put together and no file is made there, so slide 2 points at
        // nothing.
        if (pictureMissing)
            putPicture(test.document(), 2, test.folder.filePath(QStringLiteral("weg.jpg")),
                       QSizeF(320, 240));
        auto window = std::make_unique<WebExportWindow>(test.program.session(), test.platform,
                                                        [] { return false; });
        QVERIFY(window->load());
        QVERIFY(
            control<FolderList>(window.get(), QStringLiteral("Dir1"))->setPath(test.folder.path()));
        // The folder's name has to be waiting before Command1 is clicked, because the question for
        // it is asked within the click.
        test.platform.inputAnswers.enqueue(QStringLiteral("Seite"));
        click(window.get(), QStringLiteral("Command1"));
        const QString target = test.folder.filePath(QStringLiteral("Seite"));
        // Dir1 stood at the test's folder, so the new folder lies below it, and the list must have
        // moved into it by itself; Command4 then exports there without another setPath.
        QCOMPARE(control<FolderList>(window.get(), QStringLiteral("Dir1"))->path(), target);
        click(window.get(), QStringLiteral("Command4"));
        QVERIFY(QFileInfo(QDir(target).filePath(QStringLiteral("index.html"))).isFile());
        QVERIFY(QFileInfo(QDir(target).filePath(QStringLiteral("see.jpg"))).isFile());
        // Exactly one message: a missing picture is told in the closing message and not in one of
        // its own.
        QCOMPARE(test.platform.messages.size(), 1);
        QCOMPARE(test.platform.messages[0].icon, icon);
        QVERIFY2(test.platform.messages[0].text.contains(said),
                 qPrintable(test.platform.messages[0].text));
    }

    void cancellingTheWebPageLeavesNothing()
    {
        TestProgram test;
        // Three pictures leave work to do after the cancel, so an export that ran on regardless
        // would leave files for the check below to find.
        for (int slot = 1; slot <= 3; ++slot)
            putPicture(test.document(), slot, test.picture(QStringLiteral("bild%1.jpg").arg(slot)),
                       QSizeF(320, 240));
        auto window = std::make_unique<WebExportWindow>(test.program.session(), test.platform,
                                                        [] { return false; });
        QVERIFY(window->load());
        const QString target = test.folder.filePath(QStringLiteral("Seite"));
        QDir().mkpath(target);
        QVERIFY(control<FolderList>(window.get(), QStringLiteral("Dir1"))->setPath(target));
        // "Abbrechen" of the exports' progress window pressed as soon as it
        // is there, while the first picture is written.
        QTimer canceller;
        // With interval 0 the timer fires whenever events are processed. The progress dialog does
        // not exist yet when the timer starts, so the slot looks for it again on each tick.
        canceller.setInterval(0);
        connect(&canceller, &QTimer::timeout, window.get(), [&] {
            if (auto* progress =
                    window->findChild<QProgressDialog*>(QStringLiteral("exportProgress"))) {
                progress->cancel();
                // Stopping here presses cancel just once and also leaves a trace that the dialog
                // was found.
                canceller.stop();
            }
        });
        canceller.start();
        click(window.get(), QStringLiteral("Command4"));
        // A timer still running would mean that the dialog never appeared and nothing was
        // cancelled; the checks below would then fail for a misleading reason.
        QVERIFY(!canceller.isActive());
        // Hidden files are listed too, so a leftover whose name starts with a dot is noticed. The
        // folder itself was made by the test and may stay.
        QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(test.platform.messages.size(), 1);
        QCOMPARE(test.platform.messages[0].icon, MessageIcon::Stop);
        QVERIFY(test.platform.messages[0].text.contains(u"abgebrochen"));
        QVERIFY(control<QPushButton>(window.get(), QStringLiteral("Command4"))
                    ->isEnabled()); // ready for another try
    }

    // A folder that holds a page is asked about first; "Nein" writes nothing.
    void aPageInTheFolderIsAskedAbout_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Ja replaces it") << true;
        QTest::newRow("Nein keeps it") << false;
    }
    void aPageInTheFolderIsAskedAbout()
    {
        QFETCH(bool, answer);
        TestProgram test;
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(320, 240));
        const QString index = test.folder.filePath(QStringLiteral("index.html"));
        {
            // The inner scope closes the file, so its text is on disk before the window looks into
            // the folder.
            QFile page(index);
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<p>Meine Seite</p>");
        }
        // Taken after the page is written, so index.html belongs to the names that must be
        // unchanged after "Nein".
        const QStringList before = QDir(test.folder.path()).entryList(QDir::Files);
        auto window = std::make_unique<WebExportWindow>(test.program.session(), test.platform,
                                                        [] { return false; });
        QVERIFY(window->load());
        QVERIFY(
            control<FolderList>(window.get(), QStringLiteral("Dir1"))->setPath(test.folder.path()));
        test.platform.yesNoAnswers.enqueue(answer);
        click(window.get(), QStringLiteral("Command4"));
        QCOMPARE(test.platform.questions.size(), 1);
        QCOMPARE(test.platform.questions[0].text,
                 QStringLiteral("Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt "
                                "werden?")
                     .arg(test.folder.path()));
        QFile page(index);
        QVERIFY(page.open(QIODevice::ReadOnly));
        // One comparison serves both rows: the old text must be gone after "Ja" (true) and still
        // there after "Nein" (false).
        QCOMPARE(page.readAll().contains("Meine Seite"), !answer);
        if (!answer) {
            QCOMPARE(QDir(test.folder.path()).entryList(QDir::Files), before);
            QVERIFY(test.platform.messages.isEmpty());
        }
    }

    // The PDF never replaces a file of the show.
    void pdfOverAPictureIsRefused()
    {
        TestProgram test;
        const QString picture = test.picture(QStringLiteral("see.jpg"));
        putPicture(test.document(), 1, picture, QSizeF(320, 240));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        // Closed so that the export does not meet an open file, and so that the same QFile can be
        // opened again below, reading from the start.
        file.close();
        test.platform.fileAnswers.enqueue(FakePlatform::choice(picture));
        exportPdfFromMenu(test);
        QCOMPARE(test.platform.messages.size(), 1);
        QVERIFY2(test.platform.messages[0].text.contains(u"gehört zur Show selbst"),
                 qPrintable(test.platform.messages[0].text));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void pdfFromTheMenu_data()
    {
        // An empty "chosen" stands for a cancelled dialog, an empty "written" for no PDF at all.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("name without extension") << "show"
                                                << "show.pdf";
        QTest::newRow("name with extension") << "druck.pdf"
                                             << "druck.pdf";
        QTest::newRow("cancelled") << ""
                                   << "";
    }

    void pdfFromTheMenu()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        TestProgram test;
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(320, 240));
        // For the cancelled row nothing is queued, and the file dialog comes back without a
        // choice.
        if (!chosen.isEmpty())
            test.platform.fileAnswers.enqueue(FakePlatform::choice(test.folder.filePath(chosen)));
        exportPdfFromMenu(test);
        QCOMPARE(test.platform.fileDialogs.size(), 1);
        QCOMPARE(test.platform.fileDialogs[0].save, true);
        QCOMPARE(test.platform.fileDialogs[0].filter, QStringLiteral("PDF-Dokument (*.pdf)"));
        // The whole folder is searched for PDFs, so a second file such as show.pdf.pdf would fail
        // the test as well.
        const QStringList pdfs = QDir(test.folder.path()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(pdfs, written.isEmpty() ? QStringList() : QStringList{written});
        if (!written.isEmpty()) {
            QFile file(test.folder.filePath(written));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A PDF starts with these five bytes, which tells a real document from an empty or
            // foreign file.
            QVERIFY(file.read(5) == "%PDF-");
        }
        QVERIFY(test.platform.messages.isEmpty());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(ShareWindowsTest)
#include "share_windows_test.moc"
