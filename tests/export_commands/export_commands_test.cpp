/*
 * Runs the export commands on a small show written to a temporary folder and judges them by exit
 * status, messages and the files left on disk. Every test first calls writeShow, so the exports
 * have to work from real files and not from a Document in memory. The notes test goes further: it
 * parses the saved show, adds a note, writes a companion beside it and reads the finished PDF back
 * with pdftotext. That tool must be on the path.
 */
#include "document/show.h"
#include "document/show_companion.h"
#include "document/show_file.h"
#include "document/slide_notes.h"
#include "export/commands/export_commands.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A show saved on Windows: its pictures named by drive-letter paths, found
// beside the show file by their bare names. Slide 2's picture is nowhere.
QString writeShow(const QString& folder)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(QDir(folder).filePath(QStringLiteral("see.jpg")));
    Document document;
    for (int slot = 1; slot <= 2; ++slot) {
        DiaRecord& dia = *document.Dias(slot);
        // Only see.jpg has been saved, so slot 2 points to a file that exists neither at its
        // drive-letter path nor beside the show. The expected "Bild nicht gefunden" message
        // depends on this.
        dia.PictureName = slot == 1 ? QStringLiteral("see.jpg") : QStringLiteral("weg.jpg");
        dia.PicturePath = QStringLiteral("C:\\Bilder\\") + dia.PictureName;
        dia.Left = 10;
        dia.Top = 10;
        dia.Width = 320;
        dia.Height = 240;
        dia.BackColor = QStringLiteral("255");
        dia.Duration = 1000;
        dia.Effect = QStringLiteral("Kein");
        DiaTextRecord& caption = *document.DiaTexts(slot);
        caption.Text = QStringLiteral("Dia %1").arg(slot);
        caption.FontName = QStringLiteral("Arial");
        caption.FontSize = 14;
        caption.ForeColor = QStringLiteral("0");
        caption.Alignment = QStringLiteral("Unten");
        caption.FontBold = caption.FontItalic = caption.FontUnderline = QStringLiteral("0");
    }
    // Counts both slides, including the one without a picture. The progress check for "2 von"
    // needs this total.
    document.DiaCount = 2;
    const QString path = QDir(folder).filePath(QStringLiteral("urlaub.dia"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(showFileBytes(document, QSize(800, 600)));
    return path;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot with the same name
// plus _data supplies. The column names there must match the QFETCH names.
class ExportCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void exports_data()
    {
        QTest::addColumn<bool>("web");
        QTest::newRow("web page") << true;
        QTest::newRow("pdf") << false;
    }

    void exports()
    {
        QFETCH(bool, web);
        QTemporaryDir root;
        const QString show = writeShow(root.path());
        // The web export takes a folder as its target, the PDF export a single file.
        const QString target = root.filePath(web ? QStringLiteral("seite") : "urlaub.pdf");
        QString messages;
        QTextStream errors(&messages);
        const int status =
            web ? exportWebCommand(show, target, errors) : exportPdfCommand(show, target, errors);
        // One picture is missing in both rows, yet the status is 0: a lost picture is reported but
        // doesn't fail the export.
        QCOMPARE(status, 0);
        // For the web page, the picture must end up inside the target folder under its bare name,
        // although the show names it by a drive-letter path.
        QVERIFY(QFileInfo(web ? QDir(target).filePath("see.jpg") : target).isFile());
        if (web)
            QVERIFY(QFileInfo(QDir(target).filePath("index.html")).isFile());
        QVERIFY2(messages.contains(u"weg.jpg: Bild nicht gefunden"), qPrintable(messages));
        QVERIFY2(messages.contains(u"2 von"), qPrintable(messages)); // progress
    }

    // --notes: the notes come from the show's companion, as when it is
    // opened, and follow their slide in the PDF; an unreadable companion is
    // said and the show exported without it.
    void pdfWithNotesFromTheCompanion_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("companion") << true;
        QTest::newRow("unreadable companion") << false;
    }

    void pdfWithNotesFromTheCompanion()
    {
        QFETCH(bool, readable);
        QTemporaryDir root;
        const QString path = writeShow(root.path());
        QFile dia(path);
        QVERIFY(dia.open(QIODevice::ReadOnly));
        const QByteArray diaBytes = dia.readAll();
        Show show = showFromFile(*parseShowFile(diaBytes), QSize(800, 600));
        // The slide is taken as a copy, so the note reaches the show only through setSlide below.
        Slide first = *show.slide(1);
        setNotes(first, QStringLiteral("Zuerst die Brücke zeigen"));
        show.setSlide(1, first);
        QFile companion(ShowCompanion::pathFor(path));
        QVERIFY(companion.open(QIODevice::WriteOnly));
        companion.write(readable ? ShowCompanion::bytes(show, diaBytes) : QByteArray("{kaputt"));
        // Closing flushes the companion to disk before the command opens it by its path.
        companion.close();

        const QString pdf = root.filePath(QStringLiteral("urlaub.pdf"));
        QString messages;
        QTextStream errors(&messages);
        // Notes are requested in both rows and the status is 0 in both, so the rows differ only in
        // whether the companion can be read.
        QCOMPARE(runExportCommand({QStringLiteral("pdf"), path, pdf, {}, {}, true}, errors), 0);
        QCOMPARE(messages.contains(u"urlaub.dia.json konnte nicht gelesen werden"), !readable);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", pdf, "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString pages = QString::fromUtf8(text.readAllStandardOutput());
        // pdftotext ends each page with a form feed, so this gives one part per page and drops the
        // empty rest after the last. A page without text would be dropped too, but the captions
        // keep the slide pages from being empty.
        const QStringList parts = pages.split(u'\f', Qt::SkipEmptyParts);
        // Three pages are slide 1, its notes and slide 2. Without the companion only the two
        // slides remain, and parts[1] is then slide 2.
        QCOMPARE(parts.size(), readable ? 3 : 2);
        QCOMPARE(parts[1].contains(u"Zuerst die Brücke zeigen"), readable);
    }

    void failuresSayWhyAndLeaveNoFile_data()
    {
        QTest::addColumn<bool>("web");
        QTest::addColumn<QString>("showName");
        QTest::addColumn<QString>("targetName");
        QTest::addColumn<QString>("message");
        QTest::newRow("web: no show file") << true << "fehlt.dia"
                                           << "seite"
                                           << "konnte nicht gelesen werden";
        QTest::newRow("pdf: no show file") << false << "fehlt.dia"
                                           << "x.pdf"
                                           << "konnte nicht gelesen werden";
        // The show itself is readable here, so the failure can only come from writing into a
        // folder that doesn't exist.
        QTest::newRow("pdf: folder missing") << false << "urlaub.dia"
                                             << "nirgends/x.pdf"
                                             << "konnte nicht geschrieben werden";
        // The picture exists and can be opened, so this row gets past the reading error and fails
        // on the content.
        QTest::newRow("web: not a show file") << true << "see.jpg"
                                              << "seite"
                                              << "enthält keine Dia-Show";
    }

    void failuresSayWhyAndLeaveNoFile()
    {
        QFETCH(bool, web);
        QFETCH(QString, showName);
        QFETCH(QString, targetName);
        QFETCH(QString, message);
        QTemporaryDir root;
        writeShow(root.path());
        const QString target = root.filePath(targetName);
        QString messages;
        QTextStream errors(&messages);
        const QString show = root.filePath(showName);
        const int status =
            web ? exportWebCommand(show, target, errors) : exportPdfCommand(show, target, errors);
        QCOMPARE(status, 1);
        QVERIFY2(messages.contains(message), qPrintable(messages));
        // The check covers files and folders alike, so a failed web export may not leave even an
        // empty target folder.
        QVERIFY(!QFileInfo::exists(target));
    }
};

QTEST_MAIN(ExportCommandsTest)
#include "export_commands_test.moc"
