/*
 * Exports small shows to PDF and checks the result from outside, by reading the file back with the
 * poppler tools or by recording what the paint callback receives. Each test fills a Document
 * through putSlide, turns it into a Show for a given screen size and passes that to exportPdf with
 * a painter, in most tests the one from renderedSlidePainter. Positions, colours and resolutions
 * expected later all derive from the fixed numbers in putSlide. Tests share no state, as each has
 * its own temporary folder.
 */
#include "document/slide_notes.h"
#include "export/frames/show_frames.h"
#include "export/pdf/pdf_export.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Saves a picture of one plain colour and returns its path. QImage picks the format from the
// suffix of the name, so a caller chooses PNG or JPEG by the name it passes.
QString picture(const QString& folder, const QString& name, QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(name);
    image.save(path);
    return path;
}

// Fills one slot with a picture, a page colour and a white caption. The slide count is set to the
// slot just written, so slots must be filled in ascending order: 1 then 2 gives two slides, 2 then
// 1 would leave the count at 1.
void putSlide(Document& document, int slot, const QString& path, const char* page)
{
    DiaRecord& dia = *document.Dias(slot);
    dia.PicturePath = path;
    dia.PictureName = QFileInfo(path).fileName();
    // The picture covers x 100 to 500 and y 50 to 350 in screen pixels. The pixel probes and the
    // expected ppi values are worked out from this box, so they must change along with it.
    dia.Left = 100;
    dia.Top = 50;
    dia.Width = 400;
    dia.Height = 300;
    // Colours are decimal numbers with red in the lowest byte: "255" gives the red page that the
    // first test looks for.
    dia.BackColor = QString::fromLatin1(page);
    dia.Duration = 2000;
    DiaTextRecord& caption = *document.DiaTexts(slot);
    caption.Text = QStringLiteral("Am See");
    caption.FontName = QStringLiteral("Arial");
    caption.FontSize = 24;
    caption.ForeColor = QStringLiteral("16777215");
    caption.Alignment = QStringLiteral("Unten");
    caption.FontBold = caption.FontItalic = caption.FontUnderline = QStringLiteral("0");
    document.DiaCount = qint16(slot);
}

// A tool of poppler-utils; its output, or a failed check.
QString run(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // A missing tool gives this hint in place of its output. It contains nothing the callers
    // search for, so their check fails, and those that print the output show the hint.
    if (program.isEmpty())
        return QStringLiteral("%1 fehlt: scripts/install-deps ausführen").arg(tool);
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

class PdfExportTest : public QObject
{
    Q_OBJECT

private slots:
    void onePagePerSlideAtTheScreensProportions()
    {
        QTemporaryDir root;
        Document document;
        putSlide(document, 1, picture(root.path(), "blau.png", Qt::blue, {640, 480}), "255");
        putSlide(document, 2, picture(root.path(), "gelb.png", Qt::yellow, {64, 48}), "65280");
        const QString file = root.filePath(QStringLiteral("show.pdf"));
        const QSize screen(1024, 768);
        const Show show = showOfDocument(document, screen);
        const PdfExportResult result =
            exportPdf(show, {file, screen, {}, {}}, renderedSlidePainter(show, {}));
        QVERIFY2(result.complete, qPrintable(result.error));
        QCOMPARE(result.pages, 2);

        const QString info = run(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
                 qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                .match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // Page sizes are printed in rounded points, hence the tolerance: 842 by 632 would give
        // 1.3323 against the wanted 1.3333, which still passes.
        const double ratio = size.captured(1).toDouble() / size.captured(2).toDouble();
        QVERIFY2(qAbs(ratio - 1024.0 / 768.0) < 0.005, qPrintable(QString::number(ratio)));

        // Page 1 rendered back: the red page, the blue picture at its place,
        // the white caption below it.
        const QString prefix = root.filePath(QStringLiteral("seite"));
        // Scaled to exactly 1024 by 768, one pixel of the image is one screen pixel, so the
        // coordinates from putSlide can be probed directly. With -singlefile the tool adds no page
        // number, and the file is simply the prefix plus ".png".
        run(QStringLiteral("pdftoppm"), {"-f", "1", "-l", "1", "-singlefile", "-png", "-scale-to-x",
                                         "1024", "-scale-to-y", "768", file, prefix});
        const QImage page(prefix + QStringLiteral(".png"));
        QCOMPARE(page.size(), screen);
        // Allows each channel to be off by up to 15, since rendering and picture compression can
        // shift a colour slightly.
        const auto near = [](QColor actual, QColor expected) {
            return qAbs(actual.red() - expected.red()) < 16 &&
                   qAbs(actual.green() - expected.green()) < 16 &&
                   qAbs(actual.blue() - expected.blue()) < 16;
        };
        QVERIFY(near(page.pixelColor(20, 20), Qt::red));
        QVERIFY(near(page.pixelColor(1000, 700), Qt::red));
        // These two probes lie 10 pixels inside opposite corners of the picture box, the next two
        // 5 pixels outside. A picture shifted or scaled by more than that margin turns at least
        // one of them to the wrong colour.
        QVERIFY(near(page.pixelColor(110, 60), Qt::blue));
        QVERIFY(near(page.pixelColor(490, 340), Qt::blue));
        QVERIFY(near(page.pixelColor(95, 45), Qt::red));
        QVERIFY(near(page.pixelColor(505, 355), Qt::red));
        // Glyph shapes depend on the installed font, so white pixels are counted instead of
        // probing single points. The searched strip is centred on x 300, the middle of the picture
        // box (100 + 400 / 2), and starts 10 pixels below its lower edge at 350.
        int white = 0;
        for (int y = 360; y < 400; ++y)
            for (int x = 250; x < 350; ++x)
                white += near(page.pixelColor(x, y), Qt::white) ? 1 : 0;
        QVERIFY2(white > 50, "the caption below the picture");
    }

    // "Mit Notizen": a page with its notes follows each slide that has
    // some, as text that pdftotext reads back; without it the notes stay out.
    void notesPages_data()
    {
        QTest::addColumn<bool>("withNotes");
        QTest::addColumn<QStringList>("pageTexts");
        // One text per expected page, in page order. The length of the list is also the expected
        // page count, here three for two slides.
        QTest::newRow("with notes")
            << true << QStringList{"Am See", "Notizen zu Dia 1: Am See", "Am See"};
        QTest::newRow("without") << false << QStringList{"Am See", "Am See"};
    }

    void notesPages()
    {
        QFETCH(bool, withNotes);
        QFETCH(QStringList, pageTexts);
        QTemporaryDir root;
        Document document;
        putSlide(document, 1, picture(root.path(), "a.png", Qt::blue, {8, 8}), "0");
        putSlide(document, 2, picture(root.path(), "b.png", Qt::blue, {8, 8}), "0");
        // The blank line, umlauts, dash and angle brackets test that notes are set as plain text:
        // "<Opa>" must come back literally and not vanish as markup.
        const QString notes = QStringLiteral("Begrüßung der Gäste\n\nDank an Oma – und <Opa>");
        setNotes(*document.Dias(1), notes);
        // Notes of nothing but white space count as none, so slide 2 gets no notes page and the
        // total stays at three.
        setNotes(*document.Dias(2), QStringLiteral("  \n"));
        const QString file = root.filePath(QStringLiteral("show.pdf"));
        const QSize screen(1024, 768);
        PdfExportRequest request{file, screen, {}, {}};
        request.withNotes = withNotes;
        const Show show = showOfDocument(document, screen);
        const PdfExportResult result = exportPdf(show, request, renderedSlidePainter(show, {}));
        QVERIFY2(result.complete, qPrintable(result.error));
        QCOMPARE(result.pages, pageTexts.size());
        for (int page = 1; page <= pageTexts.size(); ++page) {
            const QString text = run(QStringLiteral("pdftotext"),
                                     {"-f", QString::number(page), "-l", QString::number(page),
                                      "-enc", "UTF-8", file, "-"});
            QVERIFY2(text.contains(pageTexts[page - 1]), qPrintable(text));
            // "Am See" also occurs in the heading of the notes page, so it can't tell the pages
            // apart. The notes text does: it must appear on the notes page and on no slide page.
            const bool notesPage = pageTexts[page - 1].startsWith(u"Notizen");
            QCOMPARE(text.contains(QStringLiteral("Dank an Oma – und <Opa>")), notesPage);
            QCOMPARE(text.contains(QStringLiteral("Begrüßung der Gäste")), notesPage);
        }
    }

    void picturesAtPrintResolution_data()
    {
        // The bounds follow from the printed width: 400 / 1024 of 297 mm is 116 mm, or 4.57
        // inches. The large photo would have 3000 / 4.57, about 657 ppi, so it must be scaled down
        // to about 300.
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<int>("lowestPpi");
        QTest::addColumn<int>("highestPpi");
        // 400 × 300 screen pixels take 116 mm of a 297 mm wide page.
        QTest::newRow("large photo: 300 dpi") << QSize(3000, 2250) << 295 << 301;
        // 200 pixels over 4.57 inches are about 44 ppi. A higher value would mean the picture had
        // been enlarged before embedding, which adds size but no detail.
        QTest::newRow("small picture: its own pixels") << QSize(200, 150) << 40 << 46;
    }

    void picturesAtPrintResolution()
    {
        QFETCH(QSize, natural);
        QFETCH(int, lowestPpi);
        QFETCH(int, highestPpi);
        QTemporaryDir root;
        Document document;
        putSlide(document, 1, picture(root.path(), "foto.jpg", Qt::blue, natural), "0");
        const QString file = root.filePath(QStringLiteral("show.pdf"));
        const QSize screen(1024, 768);
        const Show show = showOfDocument(document, screen);
        QVERIFY(exportPdf(show, {file, screen, {}, {}}, renderedSlidePainter(show, {})).complete);
        const QStringList lines =
            run(QStringLiteral("pdfimages"), {"-list", file}).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 3, qPrintable(lines.join(u'\n'))); // heading, rule, one image
        const QStringList columns = lines[2].split(u' ', Qt::SkipEmptyParts);
        // Counting from 0, column 12 of the pdfimages list is the horizontal ppi. If the column is
        // missing, value() gives an empty string and toInt() gives 0, which fails the range check
        // below.
        const int ppi = columns.value(12).toInt();
        QVERIFY2(ppi >= lowestPpi && ppi <= highestPpi, qPrintable(lines[2]));
    }

    void theCallbackPaintsEverySlide()
    {
        QTemporaryDir root;
        Document document;
        for (int slot = 1; slot <= 3; ++slot)
            putSlide(document, slot, picture(root.path(), "bild.png", Qt::blue, {8, 8}), "0");
        const QString file = root.filePath(QStringLiteral("show.pdf"));
        // The callback captures both lists by reference and fills them while exportPdf runs. Slots
        // count from 1, and the exact comparison below rejects a skipped, repeated or reordered
        // slide.
        QList<int> painted;
        QList<double> ratios;
        const Show show = showOfDocument(document, QSize(1920, 1080));
        const PdfExportResult result = exportPdf(show, {file, QSize(1920, 1080), {}, {}},
                                                 [&](QPainter& painter, int slot, QRectF pageRect) {
                                                     painted << slot;
                                                     ratios << pageRect.width() / pageRect.height();
                                                     painter.fillRect(pageRect, Qt::green);
                                                 });
        QVERIFY2(result.complete, qPrintable(result.error));
        QCOMPARE(painted, (QList<int>{1, 2, 3}));
        // The page follows the screen size in the request, here 16:9 or 1.778, and isn't tied to
        // the 4:3 of the other tests.
        for (double ratio : ratios)
            QVERIFY(qAbs(ratio - 1920.0 / 1080.0) < 0.002);
    }

    void failedExportsLeaveNoFile_data()
    {
        QTest::addColumn<bool>("emptyShow");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("empty show") << true << false;
        QTest::newRow("cancelled after the first page") << false << true;
    }

    void failedExportsLeaveNoFile()
    {
        QFETCH(bool, emptyShow);
        QFETCH(bool, cancel);
        QTemporaryDir root;
        Document document;
        // Without this block the document has no slides, and the export must then fail by itself,
        // since the progress callback returns true in that row.
        if (!emptyShow) {
            putSlide(document, 1, picture(root.path(), "a.png", Qt::blue, {8, 8}), "0");
            putSlide(document, 2, picture(root.path(), "b.png", Qt::blue, {8, 8}), "0");
        }
        const QString file = root.filePath(QStringLiteral("show.pdf"));
        {
            // An older export already lies at the target. The inner scope closes the file, so
            // "vorher" is on disk before the export starts.
            QFile before(file);
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write("vorher");
        }
        const QSize screen(1024, 768);
        const Show show = showOfDocument(document, screen);
        // The progress callback decides whether to go on: returning false cancels, and the result
        // must then be incomplete and carry an error text.
        const PdfExportResult result =
            exportPdf(show, {file, screen, {}, {}}, renderedSlidePainter(show, {}),
                      [cancel](int, int) { return !cancel; });
        QVERIFY(!result.complete);
        QVERIFY(!result.error.isEmpty());
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        // A failed export must leave the older file byte for byte as it was, so the target can't
        // be truncated before success is certain.
        QCOMPARE(after.readAll(), QByteArray("vorher"));
        // The filter matches ".pdf" anywhere in a name, so a leftover partial file such as
        // "show.pdf.tmp" would be caught as well, while the PNG pictures are ignored.
        QCOMPARE(QDir(root.path()).entryList(QDir::Files).filter(u".pdf"),
                 QStringList{QStringLiteral("show.pdf")});
    }
};

// Supplies main with the application object the tests run under. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PdfExportTest)
#include "pdf_export_test.moc"
