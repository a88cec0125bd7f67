// Every writer of the program on a disk a little too full: each says the
// cause in German, leaves the file it would have replaced as it was and
// leaves nothing half-written behind.
#include "document/recovery_store.h"
#include "document/safe_write.h"
#include "export/export_plan.h"
#include "export/frames/show_frames.h"
#include "export/pdf/pdf_export.h"
#include "export/video/video_export.h"
#include "export/web/web_export.h"
#include "small_disk.h"
#include "test_pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looked for with contains(), so a writer may wrap this sentence in words of its own, such as the
// name of the file.
const QString fullDisk = QStringLiteral("Auf dem Datenträger ist kein Platz mehr.");

// A file that can't be opened reads as empty, the same as an empty one. An old file holding "alt"
// that a writer deleted therefore shows up as a difference.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Noise compresses badly: every file made of it is larger than the room left.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each run, so the size of the compressed files
    // doesn't vary between runs.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // 320 x 240 random pixels carry 76800 x 3 = 230400 bytes of colour. The top byte is set to
        // 0xff because Format_RGB32 expects it.
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

// Fills slot 1, as slots count from 1, and sets DiaCount to match. The records are written
// directly, so nothing else raises the count.
void putSlide(Document& document, const QString& picture)
{
    DiaRecord& dia = *document.Dias(1);
    dia.PicturePath = picture;
    dia.PictureName = QFileInfo(picture).fileName();
    dia.Left = 0;
    dia.Top = 0;
    dia.Width = 320;
    dia.Height = 240;
    dia.BackColor = QStringLiteral("0");
    dia.Duration = 2000;
    dia.Effect = QStringLiteral("Kein");
    DiaTextRecord& caption = *document.DiaTexts(1);
    caption.Text = QStringLiteral("Am See");
    caption.Alignment = QStringLiteral("Unten");
    document.DiaCount = 1;
}

} // namespace

class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a writer and the file it replaces. For the recovery copy the name has to be
    // the one the store picks itself, which the test checks against showPath().
    void everyWriterKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("target"); // on the small disk
        QTest::newRow("the safe write (show file, companion)") << "safe write"
                                                               << "show.dia";
        QTest::newRow("the recovery copy") << "recovery"
                                           << "kopien/wiederherstellung-1.dia";
        QTest::newRow("a copy of the folder export") << "copy"
                                                     << "bild.png";
        QTest::newRow("the web page") << "web"
                                      << "seite/index.html";
        QTest::newRow("the PDF") << "pdf"
                                 << "show.pdf";
        QTest::newRow("the video") << "video"
                                   << "show.mp4";
    }
    void everyWriterKeepsTheOldFile()
    {
        QFETCH(QString, writer);
        QFETCH(QString, target);
        // Declared before the disk and so destroyed after it, since locals go in reverse order:
        // the folder still exists while the disk on it is torn down.
        QTemporaryDir root;
        SmallDisk disk(root.filePath(QStringLiteral("disk")));
        if (!disk.mounted)
            QSKIP("No file system of its own can be mounted here (not root).");
        // The source picture lies outside the small disk. It takes no room there and stays
        // readable, so the failure has to come from writing the target.
        const QString picture = root.filePath(QStringLiteral("rauschen.png"));
        QVERIFY(noise({320, 240}).save(picture));
        Document document;
        putSlide(document, picture);
        const QString path = disk.filePath(target);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));

        // The old file, written while there was room.
        std::unique_ptr<RecoveryStore> store;
        // The store chooses its own file name, so the old copy is made by a first write through
        // the store instead of by put().
        if (writer == u"recovery") {
            store = std::make_unique<RecoveryStore>(disk.filePath(QStringLiteral("kopien")));
            QVERIFY(store->write("1024\r\n768\r\n\"\"\r\n", QString()));
            QCOMPARE(store->showPath(), path);
        } else if (writer == u"web") {
            // The first page is exported from an 8 x 6 picture so that it fits while there is
            // still room. The later export onto it uses the noise.
            Document small;
            putSlide(small, writeTestPicture(root.path(), QStringLiteral("klein.jpg"), {8, 6}));
            small.Dias(1)->Width = 8;
            small.Dias(1)->Height = 6;
            const WebExportResult first =
                exportWebPage(showOfDocument(small, QSize(320, 240)),
                              {QFileInfo(path).absolutePath(), QSize(320, 240), {}, {}});
            QVERIFY2(first.complete, qPrintable(first.error));
        } else {
            QVERIFY(put(path, "alt"));
        }
        const QByteArray old = bytesOf(path);
        // One page of room: less than any of the writers needs.
        QVERIFY(disk.fill(1));
        // Listed after the filling, so whatever that puts into the folder counts on both sides.
        // Hidden entries are included because a temporary file may have a name starting with a
        // dot.
        const QStringList before =
            QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);

        QString said;
        if (writer == u"safe write") {
            // A write that wrongly succeeds gives an empty string here, which then fails the check
            // for the German sentence.
            said = writeSafely(path, QByteArray(40000, 'x')).value_or(QString());
        } else if (writer == u"recovery") {
            // write() only says that it failed; the reason is fetched from the store afterwards.
            QVERIFY(!store->write(QByteArray(40000, 'x'), QString()));
            said = store->lastFailure();
        } else if (writer == u"copy") {
            const std::optional<ExportFailure> failure = copyFileReplacing(picture, path);
            QVERIFY(failure);
            said = failure->detail;
        } else if (writer == u"web") {
            const WebExportResult result =
                exportWebPage(showOfDocument(document, QSize(320, 240)),
                              {QFileInfo(path).absolutePath(), QSize(320, 240), {}, {}, true});
            QVERIFY(!result.complete);
            said = result.error;
        } else if (writer == u"pdf") {
            const Show show = showOfDocument(document, QSize(320, 240));
            const PdfExportResult result = exportPdf(show, {path, QSize(320, 240), root.path(), {}},
                                                     renderedSlidePainter(show, root.path()));
            QVERIFY(!result.complete);
            said = result.error;
        } else if (writer == u"video") {
            // 2000 ms at 10 frames per second make 20 frames of noise. The composer holds the
            // frame by reference, so the frame has to outlive the export.
            video::VideoSettings settings;
            settings.fileName = path;
            settings.size = QSize(320, 240);
            settings.fps = 10;
            const QImage frame = noise({320, 240});
            const video::ExportResult result = video::exportVideo(
                settings, {{2000, QStringLiteral("Kein")}},
                [&frame](QImage& image, const TimelinePosition&) { image = frame; });
            QVERIFY(!result.ok);
            said = result.message;
        }
        QVERIFY2(said.contains(fullDisk), qPrintable(said));
        QCOMPARE(bytesOf(path), old);
        // Together with the bytes this covers both promises: a changed or deleted old file fails
        // the line above, a leftover file fails this one. entryList() sorts by name, so the order
        // is stable.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden),
                 before);
    }
};

QTEST_MAIN(FullDiskTest)
#include "full_disk_test.moc"
