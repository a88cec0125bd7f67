/*
 * Exports small shows as web pages into temporary folders and checks what lands on disk. The usual
 * path is that putSlide fills a Document, showOfDocument turns it into the show to export,
 * exportWebPage writes the folder, and showData reads back the JSON that the page would play.
 * Pictures, names and bytes are then compared with that JSON and with the source files. Other
 * tests call the helpers of WebExport directly, with tables of input and expected output. No state
 * is shared between tests except the installed translation, which its test removes again.
 */
#include "app/translations.h"
#include "document/caption_entrance.h"
#include "document/slide_layout.h"
#include "export/web/web_export.h"
#include "render/transition.h"
#include "test_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Fills one slide with plain values that tests then change one at a time, so whatever a test does
// not set comes from here: position 100, 50, three seconds, no effect, a white caption at the
// bottom. Slots count from 1. Colours and switches are strings because the records hold them so.
void putSlide(Document& document, int slot, const QString& path, QSizeF shown = {320, 240})
{
    DiaRecord& dia = *document.Dias(slot);
    dia.PicturePath = path;
    // The bare file name is kept beside the path. It is cut at the separators of the running
    // system, so a Windows path needs its name set by hand elsewhere.
    dia.PictureName = QFileInfo(path).fileName();
    dia.Left = 100;
    dia.Top = 50;
    // Colours are decimal numbers with red in the low byte: 255 is pure red, and 16711680 (255 ×
    // 65536) is pure blue.
    dia.BackColor = QStringLiteral("255");
    dia.Width = float(shown.width());
    dia.Height = float(shown.height());
    dia.Scale = 100;
    dia.Duration = 3000;
    dia.Effect = QStringLiteral("Kein");
    DiaTextRecord& caption = *document.DiaTexts(slot);
    caption.Text = QStringLiteral("Am See");
    caption.FontName = QStringLiteral("Arial");
    caption.FontSize = 14;
    caption.ForeColor = QStringLiteral("16777215");
    caption.Alignment = QStringLiteral("Unten");
    caption.FontBold = QStringLiteral("0");
    caption.FontItalic = QStringLiteral("0");
    caption.FontUnderline = QStringLiteral("0");
    // The count only grows, so slots may be filled in any order: slot 3 and then slot 1 leaves it
    // at 3.
    document.DiaCount = qint16(std::max<int>(document.DiaCount, slot));
}

// A file that cannot be opened gives empty bytes, just as an empty file does. A folder gives empty
// bytes too, which lets the snapshot of a folder's entries include subfolders.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The show data the page plays, read back from its script element.
QJsonObject showData(const QString& indexPath)
{
    const QByteArray html = fileBytes(indexPath);
    const QByteArray open("<script type=\"application/json\" id=\"show\">");
    const qsizetype start = html.indexOf(open);
    // Without the element the result is an empty object, so later lookups give empty values and
    // the comparisons fail instead of the helper.
    if (start < 0)
        return {};
    // The first closing tag after the opening one ends the data. This works only while the export
    // never writes that tag inside the JSON, which captionsAreDataNeverMarkup checks.
    const qsizetype end = html.indexOf("</script>", start);
    return QJsonDocument::fromJson(html.mid(start + open.size(), end - start - open.size()))
        .object();
}

QStringList entriesUnder(const QString& root)
{
    // Hidden and system entries are included so that temporary files and broken links show up as
    // leftovers. The paths are relative to root, so two folders can be compared with each other.
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, and the tests compare with sorted lists.
    entries.sort();
    return entries;
}

} // namespace

// Lets the enum be the type of a QTest data column. The macro has to stand outside every namespace
// and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(InterfaceLanguage)

class WebExportTest : public QObject
{
    Q_OBJECT

private slots:
    // Three slides but two picture files: slides 1 and 3 show the same file at the same size and
    // must share see.jpg, while klein.png keeps its own 50 × 40 pixels because pictures are not
    // enlarged.
    void writesThePageAndEachPictureOnceAtItsShownSize()
    {
        QTemporaryDir root;
        const QString pictures = root.filePath(QStringLiteral("bilder"));
        QDir().mkpath(pictures);
        const QString large = writeTestPicture(pictures, QStringLiteral("see.jpg"), {640, 480});
        const QString small = writeTestPicture(pictures, QStringLiteral("klein.png"), {50, 40});
        Document document;
        putSlide(document, 1, large);
        putSlide(document, 2, small); // shown at 320 × 240, larger than the file; flat: PNG
        putSlide(document, 3, large); // the same file at the same size again

        const QString target = root.filePath(QStringLiteral("seite"));
        // The options go by position: target folder, screen size, the show's own folder and the
        // title. Other tests add whether a page may be replaced and the number of threads. The
        // target does not exist yet, so the export has to make it.
        const WebExportResult result =
            exportWebPage(showOfDocument(document, QSize(1024, 768)),
                          {target, QSize(1024, 768), {}, QStringLiteral("Urlaub")});
        QVERIFY2(result.complete, qPrintable(result.error));
        QVERIFY(result.failures.empty());
        QCOMPARE(entriesUnder(target),
                 (QStringList{"index.html", "klein.png", "see.jpg", "show.css", "show.js"}));
        // Nothing beside the target folder.
        QCOMPARE(entriesUnder(root.path()).filter(QRegularExpression("^[^/]*$")),
                 (QStringList{"bilder", "seite"}));

        QImageReader see(QDir(target).filePath(QStringLiteral("see.jpg")));
        QCOMPARE(see.format(), QByteArray("jpeg"));
        QCOMPARE(see.size(), QSize(320, 240));
        QImageReader klein(QDir(target).filePath(QStringLiteral("klein.png")));
        QCOMPARE(klein.format(), QByteArray("png"));
        // Shown at 320 × 240 but written at 50 × 40: the enlarging is left to the browser, which
        // saves bytes.
        QCOMPARE(klein.size(), QSize(50, 40));

        const QJsonObject show = showData(result.indexPath);
        QCOMPARE(show.value("screen").toArray(), (QJsonArray{1024, 768}));
        const QJsonArray slides = show.value("slides").toArray();
        QCOMPARE(slides.size(), 3);
        QCOMPARE(slides[0]["picture"].toString(), QStringLiteral("see.jpg"));
        QCOMPARE(slides[1]["picture"].toString(), QStringLiteral("klein.png"));
        QCOMPARE(slides[2]["picture"].toString(), QStringLiteral("see.jpg"));
        // The box is Left, Top, Width and Height as putSlide set them. It holds the shown size,
        // independent of the pixels in the written file.
        QCOMPARE(slides[0]["box"].toArray(), (QJsonArray{100, 50, 320, 240}));
        QCOMPARE(slides[0]["page"].toString(), QStringLiteral("#ff0000")); // red, low byte
        QCOMPARE(slides[0]["duration"].toInt(), 3000);
        QCOMPARE(fileBytes(result.indexPath).contains("<title>Urlaub</title>"), true);
    }

    // Every picture of the page is no larger than its file and than a JPEG of
    // the shown size at quality 90, whichever is smaller; transparent parts
    // show the slide's page colour (red here), as in the player.
    void pagePictureBytes_data()
    {
        // Each row makes one source picture. "natural" is the size of its pixels and "shown" the
        // size on the slide; the pair decides whether the export can shrink it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("noisy");       // a photo's pixels, else flat colours
        QTest::addColumn<bool>("transparent"); // the left half clear
        QTest::newRow("photo larger than shown")
            << "foto.jpg" << QSize(640, 480) << QSize(320, 240) << true << false;
        // The shown box is 4:3 and the file 5:4. The size is limited side by side to 100 × 80, so
        // the proportions stay those of the file.
        QTest::newRow("small photo shown larger")
            << "klein.jpg" << QSize(100, 80) << QSize(320, 240) << true << false;
        QTest::newRow("photo with a clear half")
            << "glas.png" << QSize(600, 400) << QSize(300, 200) << true << true;
        QTest::newRow("drawing with a clear background")
            << "zeichnung.png" << QSize(1200, 800) << QSize(600, 400) << false << true;
        QTest::newRow("drawing shown at its size")
            << "plan.png" << QSize(300, 200) << QSize(300, 200) << false << false;
    }
    void pagePictureBytes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, natural);
        QFETCH(QSize, shown);
        QFETCH(bool, noisy);
        QFETCH(bool, transparent);
        QTemporaryDir root;
        QImage source(natural, QImage::Format_ARGB32);
        source.fill(QColor(40, 90, 200));
        if (noisy) {
            // A fixed seed gives the same noise on each run, so the file sizes compared below do
            // not change from run to run. The multiplication wraps at 32 bits, which is well
            // defined for an unsigned type.
            quint32 seed = 7;
            for (int y = 0; y < natural.height(); ++y) {
                for (int x = 0; x < natural.width(); ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    // Red and green come from the two upper bytes of the seed and blue from the
                    // column. Such noise compresses badly, as a photo does, while the flat branch
                    // compresses very well.
                    source.setPixel(x, y, qRgb(int(seed >> 24), int(seed >> 16) & 255, x % 256));
                }
            }
        } else {
            // The painter lives only in this block. It must be finished before the pixels are
            // changed directly or the image is saved.
            QPainter painter(&source);
            painter.fillRect(QRect(QPoint(0, 0), natural / 3), QColor(250, 220, 0));
        }
        // Done after the colouring, so the left half ends up clear whatever was drawn there.
        if (transparent) {
            for (int y = 0; y < natural.height(); ++y) {
                for (int x = 0; x < natural.width() / 2; ++x)
                    source.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
        const QString path = root.filePath(name);
        // No format is given, so Qt picks it from the suffix of the name. The 90 is the JPEG
        // quality here too.
        QVERIFY(source.save(path, nullptr, 90));
        Document document;
        putSlide(document, 1, path, QSizeF(shown));
        const QString target = root.filePath(QStringLiteral("seite"));
        const WebExportResult result = exportWebPage(showOfDocument(document, QSize(800, 600)),
                                                     {target, QSize(800, 600), {}, {}});
        QVERIFY2(result.complete, qPrintable(result.error));
        // The name is taken from the show data and not assumed, so the check follows the file the
        // page really uses.
        const QString written =
            QDir(target).filePath(showData(result.indexPath)["slides"][0]["picture"].toString());

        // Qt alone: decoded at the shown size, laid on the page colour, JPEG 90.
        QImageReader reader(path);
        // The smaller value of each side counts: 320 × 240 shown from a 100 × 80 file gives 100 ×
        // 80. It has to be set before read(), which then delivers the picture already scaled.
        reader.setScaledSize(shown.boundedTo(natural));
        const QImage decoded = reader.read();
        // Red is the page colour that putSlide gives the slide. JPEG has no transparency, so the
        // clear parts have to be filled before encoding.
        QImage flat(decoded.size(), QImage::Format_RGB32);
        flat.fill(Qt::red);
        // The temporary painter ends with this statement, so the image is complete when the writer
        // takes it.
        QPainter(&flat).drawImage(0, 0, decoded);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        QVERIFY(writer.write(flat));
        // The smaller of the source file and the reference JPEG is the limit. For a photo shown at
        // half its size this will be the JPEG, for a flat drawing it can well be the file itself.
        const qint64 aim = std::min(QFileInfo(path).size(), qint64(jpeg.size()));
        QVERIFY2(QFileInfo(written).size() <= aim, qPrintable(QStringLiteral("%1: %2 bytes, aim %3")
                                                                  .arg(written)
                                                                  .arg(QFileInfo(written).size())
                                                                  .arg(aim)));

        // What the page shows: the written picture on the page colour.
        const QImage picture(written);
        QVERIFY(!picture.isNull());
        // Proportions are compared and not sizes, since this test leaves the export free to choose
        // the pixels. A picture squeezed into the shown box would fail in the row of 100 × 80 at
        // 320 × 240.
        QCOMPARE(double(picture.width()) / picture.height(),
                 double(natural.width()) / natural.height());
        QImage page(picture.size(), QImage::Format_RGB32);
        page.fill(Qt::red);
        QPainter(&page).drawImage(0, 0, picture);
        // One eighth from the left lies well inside the clear half: column 37 of a picture 300
        // wide. The limits of 240 and 16 leave room for the small colour errors of JPEG.
        const QColor left = page.pixelColor(page.width() / 8, page.height() / 2);
        if (transparent)
            QVERIFY2(left.red() > 240 && left.green() < 16 && left.blue() < 16,
                     qPrintable(left.name()));
    }

    // A picture file small enough to be taken as it is loses what was noted
    // in it (the place a photo was taken), as a re-encoded one does; its
    // pixels stay the file's.
    void picturesTakenAsTheyAreLoseTheirNotes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("JPEG with Exif") << "notiz.jpg";
        QTest::newRow("PNG with a text chunk") << "notiz.png";
    }
    void picturesTakenAsTheyAreLoseTheirNotes()
    {
        QFETCH(QString, name);
        QTemporaryDir root;
        // The text is searched for byte by byte, so it has to stand in the source file
        // uncompressed; the check before the export makes sure of that.
        const QByteArray secret("GPS 52.5163 N 13.3777 E");
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(QColor(30, 60, 90));
        QPainter(&image).fillRect(10, 10, 50, 30, QColor(200, 180, 20));
        const QString path = root.filePath(name);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QImageWriter writer(&buffer, name.endsWith(u"png") ? "png" : "jpeg");
            // Minus one leaves PNG at its default, since quality has no visible effect there.
            writer.setQuality(name.endsWith(u"png") ? -1 : 60); // smaller than a JPEG 90
            // Text has to be set before write(), which puts it into the file.
            if (name.endsWith(u"png"))
                writer.setText(QStringLiteral("Ort"), QString::fromLatin1(secret));
            QVERIFY(writer.write(image));
        }
        if (!name.endsWith(u"png")) {
            const QByteArray exif = "Exif\0\0" + secret;
            // Qt's writer adds no such segment, so one is built by hand: the marker FF E1 with the
            // length 2 given explicitly, then a length in two bytes.
            QByteArray segment("\xff\xe1", 2);
            // The length counts its own two bytes but not the marker, hence the + 2. The high byte
            // comes first.
            segment += char((exif.size() + 2) >> 8);
            segment += char((exif.size() + 2) & 0xff);
            // Position 2 is just behind the two bytes that start each JPEG file, where segments of
            // this kind belong.
            bytes.insert(2, segment + exif);
        }
        // Without this check the test could pass on a source that never held the note.
        QVERIFY(bytes.contains(secret));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Document document;
        putSlide(document, 1, path, {240, 180}); // larger than the file: taken as it is
        const QString target = root.filePath(QStringLiteral("seite"));
        const WebExportResult result = exportWebPage(showOfDocument(document, QSize(800, 600)),
                                                     {target, QSize(800, 600), {}, {}});
        QVERIFY2(result.complete, qPrintable(result.error));
        const QString written =
            QDir(target).filePath(showData(result.indexPath)["slides"][0]["picture"].toString());
        // The name is kept with its suffix, a sign that the file was not turned into another
        // format.
        QCOMPARE(QFileInfo(written).fileName(), name);
        const QByteArray writtenBytes = fileBytes(written);
        QVERIFY(!writtenBytes.contains(secret));
        // Cutting the note out has to make the file smaller; an equal size would mean it was only
        // overwritten.
        QVERIFY(writtenBytes.size() < bytes.size());
        // Both are brought to one format so that only the pixels count. For the JPEG an exact
        // match rules out a second lossy encoding.
        QCOMPARE(QImage(written).convertToFormat(QImage::Format_RGB32),
                 QImage(path).convertToFormat(QImage::Format_RGB32));
    }

    // Names are compared without regard to case, so the page also works on a file system that does
    // not tell Bild.jpg from bild.jpg. The number keeps counting across such names: Bild.jpg, bild
    // (2).jpg, Bild (3).jpg.
    void namesNeverCollide()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("a"));
        QDir(root.path()).mkpath(QStringLiteral("b"));
        Document document;
        // The two pictures lie in separate folders because their names differ only in case and
        // could not share one on every system.
        putSlide(document, 1, writeTestPicture(root.filePath("a"), "Bild.jpg", {64, 48}));
        putSlide(document, 2,
                 writeTestPicture(root.filePath("b"), "bild.jpg", {64, 48}, Qt::green));
        // The same file as slide 1 at half the size needs other pixels, so it gets a file of its
        // own and does not reuse the first.
        putSlide(document, 3, document.Dias(1)->PicturePath, {32, 24}); // other size
        // Music that would take a name of the page itself.
        const QString music = root.filePath(QStringLiteral("show.js"));
        {
            QFile file(music);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sixteen times the letter m: if these bytes ended up as the page's script, the last
            // check would not find its function name.
            file.write(QByteArray(16, 'm'));
        }
        document.Dias(1)->MusicPath = music;
        const QString target = root.filePath(QStringLiteral("seite"));
        const WebExportResult result = exportWebPage(showOfDocument(document, QSize(800, 600)),
                                                     {target, QSize(800, 600), {}, {}});
        QVERIFY2(result.complete, qPrintable(result.error));
        const QJsonObject show = showData(result.indexPath);
        const QJsonArray slides = show.value("slides").toArray();
        QCOMPARE(slides[0]["picture"].toString(), QStringLiteral("Bild.jpg"));
        QCOMPARE(slides[1]["picture"].toString(), QStringLiteral("bild (2).jpg"));
        QCOMPARE(slides[2]["picture"].toString(), QStringLiteral("Bild (3).jpg"));
        QCOMPARE(show.value("music").toString(), QStringLiteral("show (2).js"));
        // The pixel has to be green as in the picture from folder b, so the name leads to the
        // right content. "Over 200" allows for JPEG's colour errors.
        QCOMPARE(QImage(QDir(target).filePath("bild (2).jpg")).pixelColor(40, 40).green() > 200,
                 true);
        // The page's own script is ours, not the music's bytes.
        QVERIFY(fileBytes(QDir(target).filePath("show.js")).contains("showSlide"));
    }

    void linksInTheFolderAreNeverWrittenThrough_data()
    {
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("pictureName");
        // A picture may take another name, so the export steps aside to "see (2).jpg" and
        // succeeds.
        QTest::newRow("at a picture's name") << "see.jpg" << true << "see (2).jpg";
        // The page asks for its style under a fixed name, so there is no way around the link and
        // the export has to fail.
        QTest::newRow("at the style's name") << "show.css" << false << "";
    }

    void linksInTheFolderAreNeverWrittenThrough()
    {
        QFETCH(QString, linkName);
        QFETCH(bool, complete);
        QFETCH(QString, pictureName);
        QTemporaryDir root;
        Document document;
        putSlide(document, 1, writeTestPicture(root.path(), "see.jpg", {64, 48}));
        // The link's destination lies outside the target folder; its bytes show whether anything
        // was written through the link.
        const QString victim = root.filePath(QStringLiteral("opfer"));
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("unberührt");
        }
        const QString target = root.filePath(QStringLiteral("seite"));
        QDir().mkpath(target);
        QVERIFY(QFile::link(victim, QDir(target).filePath(linkName)));
        const WebExportResult result = exportWebPage(showOfDocument(document, QSize(800, 600)),
                                                     {target, QSize(800, 600), {}, {}});
        QCOMPARE(result.complete, complete);
        QCOMPARE(fileBytes(victim), QByteArray("unberührt"));
        // The link itself has to survive as a link, in the success row as well as in the failing
        // one: it is neither replaced by a file nor removed in the clean-up.
        QVERIFY(QFileInfo(QDir(target).filePath(linkName)).isSymLink());
        if (complete) {
            QCOMPARE(showData(result.indexPath)
                         .value("slides")
                         .toArray()[0]
                         .toObject()["picture"]
                         .toString(),
                     pictureName);
        } else {
            QVERIFY(result.error.contains(linkName));
            // After the failure only the link is left, so whatever the export had already written
            // is gone again.
            QCOMPARE(entriesUnder(target), QStringList{linkName});
        }
    }

    // Exported into the show's own folder, the page never replaces or takes
    // away a file of the user's, whether it is finished, fails on the way
    // or is cancelled; the user's own page is replaced only when allowed.
    void theShowsOwnFolderKeepsItsFiles_data()
    {
        // "how" picks the disturbance, and the conditions below prepare the folder for it.
        // "complete" tells whether the export may succeed in spite of it.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("complete");
        QTest::newRow("finished") << "finished" << true;
        QTest::newRow("cancelled after a picture") << "cancel" << false;
        QTest::newRow("failing at the page's style") << "fail" << false;
        QTest::newRow("a page of the user's stays") << "page" << false;
        QTest::newRow("a page of the user's replaced when allowed") << "replace" << true;
    }
    void theShowsOwnFolderKeepsItsFiles()
    {
        QFETCH(QString, how);
        QFETCH(bool, complete);
        QTemporaryDir root;
        const QString folder = root.path();
        Document document;
        // The pictures lie in the target folder itself, so each name the export would like to use
        // is already taken by its own source.
        putSlide(document, 1, writeTestPicture(folder, "urlaub.jpg", {640, 480}, Qt::blue));
        putSlide(document, 2, writeTestPicture(folder, "see.jpg", {640, 480}, Qt::green));
        QImage clear(80, 60, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QVERIFY(clear.save(QDir(folder).filePath("glas.png")));
        putSlide(document, 3, QDir(folder).filePath("glas.png"), {40, 30});
        const QString music = QDir(folder).filePath(QStringLiteral("lied.mp3"));
        // Creates an empty file; the temporary QFile closes it at the end of the statement. A path
        // is all the show needs, the music is not played.
        QFile(music).open(QIODevice::WriteOnly);
        document.Dias(1)->MusicPath = music;
        if (how == u"page" || how == u"replace") {
            QFile page(QDir(folder).filePath("index.html"));
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<p>Meine eigene Seite</p>");
        }
        // A folder under the name of the style file cannot be opened for writing, which makes the
        // export fail at that file on any system.
        if (how == u"fail")
            QVERIFY(QDir(folder).mkdir("show.css"));
        // The snapshot is taken after the preparations and before the export. A subfolder such as
        // show.css enters with empty bytes, so its name is still checked in the failing row.
        QHash<QString, QByteArray> before;
        for (const QString& name : entriesUnder(folder))
            before.insert(name, fileBytes(QDir(folder).filePath(name)));

        // Counts the progress calls for the cancel row: the first makes it 1 and goes on, the
        // second makes it 2 and returns false. In the other rows the left side of the condition is
        // already true and nothing is counted.
        int steps = 0;
        const WebExportResult result =
            exportWebPage(showOfDocument(document, QSize(800, 600)),
                          {folder, QSize(800, 600), folder, {}, how != u"page"},
                          [&](int, int) { return how != u"cancel" || ++steps < 2; });
        QCOMPARE(result.complete, complete);
        // This flag sets "a page is in the way" apart from the other failures; cancelling or a
        // blocked style must not raise it.
        QCOMPARE(result.pageInTheWay, how == u"page");
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // The one file that is allowed to change, and only in the row that permits it.
            if (how == u"replace" && it.key() == u"index.html")
                continue;
            // A deleted file would read as empty bytes, so this also catches the loss of a
            // picture, not only a change to it.
            QCOMPARE(fileBytes(QDir(folder).filePath(it.key())), it.value());
        }
        if (!complete) {
            // Nothing this run made is left, nothing that was there is gone.
            QStringList names = before.keys();
            // The keys of a QHash come in no fixed order, while entriesUnder returns a sorted
            // list.
            names.sort();
            QCOMPARE(entriesUnder(folder), names);
            return;
        }
        // The originals keep their names and the written copies get the (2), even though they show
        // the same pictures.
        const QJsonArray slides = showData(result.indexPath).value("slides").toArray();
        QCOMPARE(slides[0]["picture"].toString(), QStringLiteral("urlaub (2).jpg"));
        QCOMPARE(slides[1]["picture"].toString(), QStringLiteral("see (2).jpg"));
        QCOMPARE(slides[2]["picture"].toString(), QStringLiteral("glas (2).png"));
        // The music is the same bytes as the copy would be: it is used as it is.
        QCOMPARE(showData(result.indexPath).value("music").toString(), QStringLiteral("lied.mp3"));
        // The page now bears the export's own mark, so in the replace row the user's text has
        // really given way to it.
        QVERIFY(fileBytes(result.indexPath).contains("generator"));
    }

    // What a folder holds of a page decides whether anyone is asked.
    void pageInFolder_data()
    {
        QTest::addColumn<QStringList>("files"); // name=content
        QTest::addColumn<int>("expected");
        // A file that is no part of a page does not count, so nobody would be asked about it.
        QTest::newRow("nothing") << QStringList{"notizen.txt=x"}
                                 << int(WebExport::PageInFolder::None);
        QTest::newRow("someone's page")
            << QStringList{"index.html=<p>hallo</p>"} << int(WebExport::PageInFolder::Other);
        QTest::newRow("someone's script alone")
            << QStringList{"show.js=alert(1)"} << int(WebExport::PageInFolder::Other);
        // The generator entry in index.html is what marks a page as written by this export.
        QTest::newRow("a page of ours")
            << QStringList{"index.html=<meta name=\"generator\" content=\"Kormel\">"}
            << int(WebExport::PageInFolder::Kormel);
        // One foreign file is enough: the index carries the mark, but the style does not look like
        // the export's own, so the folder counts as someone else's.
        QTest::newRow("ours with someone's style")
            << QStringList{"index.html=<meta name=\"generator\" content=\"Kormel\">",
                           "show.css=p{}"}
            << int(WebExport::PageInFolder::Other);
    }
    void pageInFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(int, expected);
        QTemporaryDir root;
        for (const QString& file : files) {
            // The name is the text before the first equals sign. The content below is everything
            // after it, so the equals signs inside the meta element stay in.
            QFile out(root.filePath(file.section(u'=', 0, 0)));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file.section(u'=', 1).toUtf8());
        }
        // Compared as int because the data column holds int; the enum is not registered as a type
        // for test data.
        QCOMPARE(int(WebExport::pageInFolder(root.path())), expected);
    }

    void captionsAreDataNeverMarkup()
    {
        QTemporaryDir root;
        Document document;
        putSlide(document, 1, writeTestPicture(root.path(), "see.jpg", {64, 48}));
        // Each piece could break the page in its own way: a closing tag would end the data early,
        // a comment opener changes how the rest is parsed, U+2028 once counted as a line break in
        // scripts, and quotes end a JSON string.
        const QString hostile =
            QStringLiteral("</script><script>alert(1)</script><!-- & \u2028 \"quoted\"");
        document.DiaTexts(1)->Text = hostile;
        document.DiaTexts(1)->FontName = QStringLiteral("Evil\"</style>");
        const QString target = root.filePath(QStringLiteral("seite"));
        const WebExportResult result =
            exportWebPage(showOfDocument(document, QSize(800, 600)),
                          {target, QSize(800, 600), {}, QStringLiteral("<b>Titel</b>")});
        QVERIFY2(result.complete, qPrintable(result.error));
        const QByteArray html = fileBytes(result.indexPath);
        // If the caption got through as markup, its own tags would raise this count to 3 or more.
        QCOMPARE(html.count("<script"), 2); // the data and the script file
        QCOMPARE(html.count("</script>"), 2);
        QVERIFY(!html.contains("<!--"));
        // The three bytes are U+2028 in UTF-8. The character has to be written as an escape,
        // because the text must still come back complete below.
        QVERIFY(!html.contains("\xe2\x80\xa8"));
        // The title stands in the markup itself, so it is escaped as HTML, while the caption is
        // escaped as JSON.
        QVERIFY(html.contains("<title>&lt;b&gt;Titel&lt;/b&gt;</title>"));
        const QJsonObject caption = showData(result.indexPath)
                                        .value("slides")
                                        .toArray()[0]
                                        .toObject()["caption"]
                                        .toObject();
        // Read back through the JSON parser the text is unchanged: it was escaped and not
        // shortened or cleaned.
        QCOMPARE(caption["text"].toString(), hostile);
        // The value is a CSS list of families, so the quote in the font name has a backslash
        // before it there, on top of any escaping the JSON adds.
        QCOMPARE(caption["fonts"].toString().startsWith(QStringLiteral("\"Evil\\\"</style>\"")),
                 true);
    }

    void missingPicturesAreListedAndTheShowFolderIsSearched()
    {
        QTemporaryDir root;
        const QString showFolder = root.filePath(QStringLiteral("show"));
        QDir().mkpath(showFolder);
        // The name differs from the one in the slide in case only, so the search in the show's
        // folder has to ignore case even on systems that do not.
        writeTestPicture(showFolder, QStringLiteral("SEE.JPG"), {64, 48}, Qt::green);
        Document document;
        putSlide(document, 1, QStringLiteral("C:\\Bilder\\see.jpg"));
        // Where a backslash is no separator, putSlide would have taken the whole Windows path for
        // the name, and the search goes by the name.
        document.Dias(1)->PictureName = QStringLiteral("see.jpg");
        putSlide(document, 2, QStringLiteral("/nirgends/weg.jpg"));
        const QString target = root.filePath(QStringLiteral("seite"));
        const WebExportResult result = exportWebPage(showOfDocument(document, QSize(800, 600)),
                                                     {target, QSize(800, 600), showFolder, {}});
        QVERIFY2(result.complete, qPrintable(result.error));
        // Only slide 2 is listed. A picture found in the show's folder is no failure, and a
        // missing one does not stop the export.
        QCOMPARE(result.failures.size(), size_t(1));
        QCOMPARE(result.failures[0].problem, ExportProblem::PictureMissing);
        // The user is told the bare file name, not the path that was searched.
        QCOMPARE(result.failures[0].file, QStringLiteral("weg.jpg"));
        QVERIFY(exportFailureText(result.failures[0]).contains(u"Bild nicht gefunden"));
        const QJsonArray slides = showData(result.indexPath).value("slides").toArray();
        // The stem is spelled as the file on disk, not as the slide has it; the suffix is in small
        // letters.
        QCOMPARE(slides[0]["picture"].toString(), QStringLiteral("SEE.jpg"));
        QVERIFY(slides[1]["picture"].isNull()); // the page keeps the picture before it
    }

    void showsThatCannotBeExportedSayWhy_data()
    {
        // Each row sets exactly one flag, so the failure can have only that one cause.
        QTest::addColumn<bool>("emptyShow");
        QTest::addColumn<bool>("targetIsAFile");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("empty show") << true << false << false;
        QTest::newRow("target is a file") << false << true << false;
        QTest::newRow("cancelled") << false << false << true;
    }

    void showsThatCannotBeExportedSayWhy()
    {
        QFETCH(bool, emptyShow);
        QFETCH(bool, targetIsAFile);
        QFETCH(bool, cancel);
        QTemporaryDir root;
        Document document;
        if (!emptyShow)
            putSlide(document, 1, writeTestPicture(root.path(), "see.jpg", {64, 48}));
        const QString target = root.filePath(QStringLiteral("seite"));
        // Opening for writing creates an empty file where the export wants its folder.
        if (targetIsAFile)
            QFile(target).open(QIODevice::WriteOnly);
        // In the cancelled row the very first progress call already returns false.
        const WebExportResult result = exportWebPage(showOfDocument(document, QSize(800, 600)),
                                                     {target, QSize(800, 600), {}, {}},
                                                     [cancel](int, int) { return !cancel; });
        QVERIFY(!result.complete);
        // Even a cancel has to give a text, so the caller can show something in each of these
        // cases.
        QVERIFY(!result.error.isEmpty());
        // Nothing of the page stays behind: a file in the way is left as it
        // was, a folder made for the page is gone again.
        if (targetIsAFile)
            QVERIFY(QFileInfo(target).isFile());
        else
            QVERIFY(!QFileInfo::exists(target));
    }

    // Pictures made on several cores are written as one core writes them:
    // the same files with the same bytes, in slide order; a cancel while the
    // workers are busy leaves nothing behind.
    void workersWriteWhatOneCoreWrites()
    {
        QTemporaryDir root;
        Document document;
        const QColor colours[] = {Qt::red, Qt::green, Qt::yellow, Qt::cyan};
        // Twelve different files, but stems come twice: slot 1 makes bild1.jpg and slot 8 makes
        // bild1.png. Widths run from 416 to 592 and the colours change, so a mix-up between
        // workers would show in the bytes.
        for (int slot = 1; slot <= 12; ++slot) {
            const QString name =
                QStringLiteral("bild%1.%2").arg(slot % 7).arg(slot % 2 ? "jpg" : "png");
            putSlide(document, slot,
                     writeTestPicture(root.path(), name, {400 + 16 * slot, 300}, colours[slot % 4]),
                     {200, 150});
        }
        // Both exports differ in the number of threads and the folder only. An empty progress
        // function is the default, so a run without one has to work too.
        const auto exportWith = [&](int threads, const QString& folder,
                                    const ExportProgress& progress = {}) {
            return exportWebPage(showOfDocument(document, QSize(800, 600)),
                                 {root.filePath(folder), QSize(800, 600), {}, {}, false, threads},
                                 progress);
        };
        const WebExportResult one = exportWith(1, QStringLiteral("eins"));
        const WebExportResult many = exportWith(6, QStringLiteral("viele"));
        QVERIFY2(one.complete && many.complete, qPrintable(one.error + many.error));
        // The list is compared with its order: whichever worker finishes first, the files have to
        // be recorded as a single thread would.
        QCOMPARE(many.written, one.written);
        // Looks at the disk and not at the list, so a file that was written but not recorded is
        // found as well.
        QCOMPARE(entriesUnder(root.filePath(QStringLiteral("viele"))),
                 entriesUnder(root.filePath(QStringLiteral("eins"))));
        for (const QString& name : one.written)
            QVERIFY2(fileBytes(QDir(root.filePath(QStringLiteral("viele"))).filePath(name)) ==
                         fileBytes(QDir(root.filePath(QStringLiteral("eins"))).filePath(name)),
                     qPrintable(name));

        // Takes the number passed to each call. The callback appends without a lock, so the test
        // relies on calls that do not overlap, whatever the number of workers.
        QList<int> progress;
        // Goes on while fewer than three are done and cancels from the third on, with pictures
        // still in work or waiting.
        const WebExportResult cancelled =
            exportWith(6, QStringLiteral("abgebrochen"), [&progress](int done, int) {
                progress << done;
                return done < 3;
            });
        QVERIFY(!cancelled.complete);
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("abgebrochen"))));
        QVERIFY(!progress.isEmpty());
        // The count must never step back, though equal numbers in a row are allowed.
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    }

    // Odd values as old show files may hold them: each one must be read by the rules of the player
    // and not rejected.
    void slidesCarryTheirLook()
    {
        QTemporaryDir root;
        Document document;
        putSlide(document, 1, writeTestPicture(root.path(), "see.jpg", {64, 48}));
        DiaRecord& dia = *document.Dias(1);
        // The digits at the start count and the rest is dropped: 16711680 is 255 in the third
        // byte, which is blue.
        dia.BackColor = QStringLiteral("16711680abc"); // leading number: blue
        dia.Duration = 1234.5f;
        dia.Effect = QStringLiteral("Wischen");
        DiaTextRecord& caption = *document.DiaTexts(1);
        caption.ForeColor = QStringLiteral("nicht"); // keeps the colour before
        caption.FontBold = QStringLiteral("True");
        caption.FontItalic = QStringLiteral("vielleicht"); // no boolean: on
        // 8.25 can be stored exactly as float and as double, so it can be compared below without a
        // tolerance.
        caption.FontSize = 8.25f;
        caption.Alignment = QStringLiteral("unten"); // other case: not placed
        const QString target = root.filePath(QStringLiteral("seite"));
        const WebExportResult result = exportWebPage(showOfDocument(document, QSize(800, 600)),
                                                     {target, QSize(800, 600), {}, {}});
        QVERIFY2(result.complete, qPrintable(result.error));
        const QJsonObject slide =
            showData(result.indexPath).value("slides").toArray()[0].toObject();
        QCOMPARE(slide["page"].toString(), QStringLiteral("#0000ff"));
        QCOMPARE(slide["duration"].toInt(), 1234); // halves to even
        // The word in the document is German, the name in the page is the one the script and the
        // animations use.
        QCOMPARE(slide["transition"].toString(), QStringLiteral("wipe"));
        QCOMPARE(slide["transitionMs"].toInt(), 617); // half the display time, halves to even
        const QJsonObject look = slide["caption"].toObject();
        // An unreadable colour becomes null and no default, which leaves the colour before it in
        // force on the page.
        QVERIFY(look["color"].isNull());
        QCOMPARE(look["bold"].toBool(), true);
        QCOMPARE(look["italic"].toBool(), true);
        // Untouched since putSlide, so this is the plain "0" read as off, next to the two values
        // read as on.
        QCOMPARE(look["underline"].toBool(), false);
        QCOMPARE(look["size"].toDouble(), 8.25);
        // The place is matched with its exact case, so "unten" is not "Unten" and no place is
        // passed on.
        QVERIFY(look["place"].isNull());
    }

    // A slide of several pictures names each picture with its cell and the
    // part of it shown; a picture found nowhere is listed and leaves its
    // cell empty. The caption's entrance goes with the slide.
    void severalPicturesAndTheCaptionsEntrance()
    {
        QTemporaryDir root;
        Document document;
        // The area is 410 × 200 at 100, 50 and the first picture is twice as wide as high, so it
        // has to be cut to fit a narrow cell.
        putSlide(document, 1, writeTestPicture(root.path(), "links.png", {200, 100}), {410, 200});
        DiaRecord& dia = *document.Dias(1);
        PictureLayer layer;
        layer.path = writeTestPicture(root.path(), "rechts.png", {100, 100});
        // The list stores a copy, so the same variable can be changed and appended again for the
        // third picture.
        dia.ExtraPictures.append(layer);
        layer.path = root.filePath(QStringLiteral("fehlt.png"));
        layer.name = QStringLiteral("fehlt.png");
        dia.ExtraPictures.append(layer);
        // The point belongs to the first picture: 0 keeps its left end, 0.5 its middle in height.
        // The other pictures have no point and are cut around their middle.
        setSlideLayout(dia, SlideLayout{LayoutKind::SideBySide, {QPointF(0, 0.5)}, {}});
        setCaptionEntrance(dia, CaptionEntrance::SlideUp);
        const QString target = root.filePath(QStringLiteral("seite"));
        const WebExportResult result = exportWebPage(showOfDocument(document, QSize(800, 600)),
                                                     {target, QSize(800, 600), {}, {}});
        // A picture missing from a cell is reported but does not make the export fail.
        QVERIFY(result.complete);
        QCOMPARE(result.failures.size(), size_t(1));
        QCOMPARE(result.failures.front().file, QStringLiteral("fehlt.png"));
        const QJsonObject slide =
            showData(result.indexPath).value("slides").toArray()[0].toObject();
        QCOMPARE(slide["captionEntrance"].toString(), QStringLiteral("slideUp"));
        const QJsonArray cells = slide["cells"].toArray();
        // The missing picture keeps its cell, so the other two are not widened to fill the gap.
        QCOMPARE(cells.size(), 3);
        const auto boxOf = [&](int i) {
            const QJsonArray box = cells[i].toObject()["box"].toArray();
            return QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(),
                          box[3].toDouble());
        };
        // A crop is given in fractions of the picture from 0 to 1, not in pixels, so it holds for
        // whatever size the file is written at.
        const auto cropOf = [&](int i) {
            const QJsonArray crop = cells[i].toObject()["crop"].toArray();
            return QRectF(crop[0].toDouble(), crop[1].toDouble(), crop[2].toDouble(),
                          crop[3].toDouble());
        };
        // 410 wide, a margin of 4 (a fiftieth of 200), three cells of 134.
        QCOMPARE(boxOf(0), QRectF(100, 50, 134, 200));
        // Two cells and two margins further right: 100 + 2 × (134 + 4) = 376. The cell ends at
        // 510, the right edge of the area (100 + 410).
        QCOMPARE(boxOf(2), QRectF(376, 50, 134, 200));
        // The wide picture's left end, the square one's middle.
        QCOMPARE(cropOf(0), QRectF(0, 0, 0.335, 1));
        // A cell of 134 × 200 is 0.67 as wide as high. The square picture shows 0.67 of its width,
        // with (1 − 0.67) / 2 = 0.165 cut off on each side; the picture twice as wide shows half
        // of that, 0.335.
        QCOMPARE(cropOf(1), QRectF(0.165, 0, 0.67, 1));
        for (int i : {0, 1}) {
            const QString name = cells[i].toObject()["picture"].toString();
            QVERIFY(!name.isEmpty());
            QVERIFY(QFileInfo(QDir(target).filePath(name)).isFile());
        }
        QVERIFY(cells[2].toObject()["picture"].isNull());
        // The first picture is written for its cell only, not for the whole area.
        QCOMPARE(QDir(target).entryList({"*.png", "*.jpg"}, QDir::Files).size(), 2);
    }

    // The page speaks the interface's language: its lang attribute, its
    // title when the show has none, and its end.
    void speaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("end");
        QTest::newRow("German") << InterfaceLanguage::German << "de"
                                << "Dia-Show"
                                << "Ende der Dia-Show";
        QTest::newRow("English") << InterfaceLanguage::English << "en"
                                 << "Slide Show"
                                 << "End of the slide show";
        QTest::newRow("French") << InterfaceLanguage::French << "fr"
                                << "Diaporama"
                                << "Fin du diaporama";
    }

    void speaksTheInterfaceLanguage()
    {
        QFETCH(InterfaceLanguage, language);
        // Has to come before the export, which writes the translated texts into the page as fixed
        // words.
        QVERIFY(installTranslations(*QCoreApplication::instance(), language));
        // A failing comparison leaves the test function early. The guard still removes the
        // translation then, so the tests that follow do not run in a foreign language.
        const auto uninstall =
            qScopeGuard([] { removeTranslations(*QCoreApplication::instance()); });
        QTemporaryDir root;
        Document document;
        putSlide(document, 1, writeTestPicture(root.path(), "see.jpg", {64, 48}));
        // The title is left empty so that the page has to fall back on the translated one.
        const WebExportResult result =
            exportWebPage(showOfDocument(document, QSize(800, 600)),
                          {root.filePath(QStringLiteral("seite")), QSize(800, 600), {}, {}});
        QVERIFY2(result.complete, qPrintable(result.error));
        const QJsonObject show = showData(result.indexPath);
        QFETCH(QString, code);
        QCOMPARE(show["language"].toString(), code);
        QFETCH(QString, title);
        QCOMPARE(show["title"].toString(), title);
        QFETCH(QString, end);
        QCOMPARE(show["texts"].toObject()["end"].toString(), end);
        // The German words the show stores stay as they are.
        QCOMPARE(show["slides"].toArray()[0].toObject()["caption"].toObject()["place"].toString(),
                 QStringLiteral("Unten"));
    }

    void transitionOf_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Kein") << "Kein"
                              << "cut";
        QTest::newRow("Überblenden") << "Überblenden"
                                     << "fade";
        QTest::newRow("Schieben") << "Schieben"
                                  << "push";
        QTest::newRow("Wischen") << "Wischen"
                                 << "wipe";
        QTest::newRow("Zoom") << "Zoom"
                              << "zoom";
        // Unknown words, an empty effect and a different case all end as a plain cut, so a damaged
        // or foreign show still plays.
        QTest::newRow("foreign word") << "Spirale"
                                      << "cut";
        QTest::newRow("empty") << ""
                               << "cut";
        QTest::newRow("other case") << "zoom"
                                    << "cut";
    }

    void transitionOf()
    {
        QFETCH(QString, effect);
        QFETCH(QString, expected);
        QCOMPARE(WebExport::transitionOf(effect), expected);
    }

    // The page's script knows no transition of its own: every transition
    // but the cut comes with keyframes the browser can play.
    void everyTransitionAnimates()
    {
        const QJsonObject animations = WebExport::transitionAnimations();
        QStringList names;
        // Goes through the table of transitions itself, so a new row without keyframes for the
        // browser fails here without a change to the loop.
        for (const TransitionRow& row : transitionTable()) {
            // The words in the table are UTF-8, as "Überblenden" needs it; read as Latin-1 the
            // lookup would miss and give "cut".
            const QString name = WebExport::transitionOf(QString::fromUtf8(row.word));
            QCOMPARE(name, QString::fromLatin1(row.webName));
            if (row.kind == TransitionKind::Cut) {
                // A cut has nothing to animate, and the lack of an entry is how the page can tell.
                QVERIFY(!animations.contains(name));
                continue;
            }
            names << name;
            const QJsonObject animation = animations.value(name).toObject();
            const QJsonArray incoming = animation.value("incoming").toArray();
            // Two keyframes, the start and the end of the movement; the browser works out what
            // lies between.
            QVERIFY2(incoming.size() == 2, qPrintable(name));
            for (const QJsonValue& keyframe : incoming)
                QVERIFY2(!keyframe.toObject().isEmpty(), qPrintable(name));
            // Only the array itself is required: it may be empty, for a transition in which the
            // old picture does not move.
            QVERIFY(animation.value("outgoing").isArray());
        }
        QCOMPARE(names, (QStringList{"fade", "push", "wipe", "zoom"}));
        // Each name was found above, so equal counts mean that there is no animation beyond these
        // four.
        QCOMPARE(animations.keys().size(), names.size());
    }

    void fontFamilies_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("expected");
        // The wanted font comes first, then substitutes for systems that lack it, and last a
        // generic family that each browser has.
        QTest::newRow("Arial") << "Arial"
                               << "\"Arial\", \"Liberation Sans\", Arimo, Helvetica, sans-serif";
        QTest::newRow("Times New Roman")
            << "Times New Roman"
            << "\"Times New Roman\", \"Liberation Serif\", Tinos, Times, serif";
        // The known fonts are found in any case, but the name is passed on as the slide spells it.
        QTest::newRow("Courier New in other case")
            << "courier new"
            << "\"courier new\", \"Liberation Mono\", Cousine, Courier, monospace";
        // The font is not in the table; the word Serif in its name is enough to choose the generic
        // family.
        QTest::newRow("unknown serif") << "Foo Serif"
                                       << "\"Foo Serif\", serif";
        QTest::newRow("unknown") << "Frutiger"
                                 << "\"Frutiger\", sans-serif";
        // Both characters get a backslash. Otherwise the quote would end the name early and the
        // backslash would swallow what follows it.
        QTest::newRow("quote and backslash") << "A\"B\\C"
                                             << "\"A\\\"B\\\\C\", sans-serif";
    }

    void fontFamilies()
    {
        QFETCH(QString, fontName);
        QFETCH(QString, expected);
        QCOMPARE(WebExport::fontFamilies(fontName), expected);
    }

    void writtenSize_data()
    {
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("smaller than the file")
            << QSize(320, 240) << QSize(640, 480) << QSize(320, 240);
        QTest::newRow("larger than the file") << QSize(320, 240) << QSize(50, 40) << QSize(50, 40);
        // Each side is limited on its own: 600 is cut to 300, while 100 is already smaller than
        // 300 and stays. The picture is written in the distorted shape in which it is shown.
        QTest::newRow("stretched one way") << QSize(600, 100) << QSize(300, 300) << QSize(300, 100);
        // One side of zero is enough for the default QSize, which is invalid (−1 × −1) and
        // therefore not the same as 0 × 240.
        QTest::newRow("nothing shown") << QSize(0, 240) << QSize(640, 480) << QSize();
    }

    void writtenSize()
    {
        QFETCH(QSize, shown);
        QFETCH(QSize, natural);
        QFETCH(QSize, expected);
        QCOMPARE(WebExport::writtenSize(shown, natural), expected);
    }
};

// Also creates the application object, on which speaksTheInterfaceLanguage installs its
// translations through QCoreApplication::instance().
QTEST_MAIN(WebExportTest)
#include "web_export_test.moc"
