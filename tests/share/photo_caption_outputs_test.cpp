// A caption with placeholders is stored as typed and shown filled in from
// the photo on every output: the editor's page (and what a screen reader says
// of it), the player, the frames of the video and the PDF, and the web page.
#include "document/show_session.h"
#include "export/frames/show_frames.h"
#include "export/web/web_export.h"
#include "platform/picture_view.h"
#include "player/player.h"
#include "test_program.h"
#include "window_controls.h"

#include "exif_photo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTest>

class PhotoCaptionOutputsTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected date, 14.07.2026, is written the German way. Setting the locale here keeps the
    // result independent of the machine the test runs on.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void filledWhereverShown()
    {
        TestProgram test;
        const QString photo = test.folder.filePath(QStringLiteral("strand.jpg"));
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(photo, "JPEG"));
        // Written after image.save(), which creates the file anew and would drop the tags.
        QVERIFY(writeExif(photo, {{"Exif.Photo.DateTimeOriginal", "2026:07:14 18:30:05"},
                                  {"Exif.Image.Model", "X-T4"}}));
        // The photo has no tag for a place, so {Ort} becomes nothing: "14.07.2026" + ", " + "X-T4"
        // + "" is the expected text.
        const QString stored = QStringLiteral("{Datum}, {Kamera}{Ort}");
        const QString shown = QStringLiteral("14.07.2026, X-T4");
        putPicture(test.document(), 1, photo, QSizeF(80, 60), stored);
        // The slide was put straight into the document, so the session is turned to it before the
        // editor's controls are read.
        test.program.session().turnTo(1);

        QCOMPARE(control<QLabel>(test.editor(), QStringLiteral("text"))->text(), shown);
        QVERIFY(control<PictureView>(test.editor(), QStringLiteral("Image1"))
                    ->accessibleDescription()
                    .endsWith(QStringLiteral("Bildunterschrift: ") + shown));
        // The filling must not reach the record: the slide keeps the placeholders as typed. Slot 1
        // of the document is index 0 here.
        QCOMPARE(test.program.session().show().slides().at(0).caption().Text, stored);

        // A QPointer turns null if the window is deleted, so a player that closed itself early
        // fails the check instead of leaving a dangling pointer.
        QPointer<PlayerWindow> player = test.program.showForm3();
        QVERIFY(player);
        QTRY_VERIFY(player->isShowingPosition());
        QCOMPARE(player->look().captionText, shown);
        player->close();

        const Show show = showOfDocument(test.document(), test.platform.screen);
        const ShowFrames frames(show, test.folder.path());
        QCOMPARE(frames.look(0).captionText, shown);

        WebExportRequest request;
        request.folder = test.folder.filePath(QStringLiteral("seite"));
        request.screenPixels = test.platform.screen;
        request.showFolder = test.folder.path();
        const WebExportResult page = exportWebPage(show, request);
        QVERIFY(page.complete);
        QFile index(page.indexPath);
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(index.readAll());
        QVERIFY(html.contains(shown));
        // Finding the filled text isn't enough, because the raw caption could still stand in a
        // second place of the page.
        QVERIFY(!html.contains(QStringLiteral("{Datum}")));
    }
};

QTEST_MAIN(PhotoCaptionOutputsTest)
#include "photo_caption_outputs_test.moc"
