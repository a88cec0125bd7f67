/*
 * Exports small shows to real files and compares them with what the player paints. A TestProgram
 * holds the document; playerPages() paints the reference pages, the exporters write MP4 and PDF
 * files, and ffmpeg, ffprobe and the poppler tools read them back. Pictures are then compared by
 * signal-to-noise ratio or by the share of differing pixels. Further tests cover finding pictures,
 * picture resolution, export on several threads and length against music. Slides count from 1 in
 * the document and the player, but from 0 in ShowFrames, the timeline and the page vectors.
 */
#include "export/frames/show_frames.h"
#include "export/pdf/pdf_export.h"
#include "export/video/video_export.h"
#include "player/player.h"
#include "player/show_music.h"
#include "render/frame_painter.h"
#include "render/slide_look.h"
#include "render/transition.h"
#include "test_program.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <cmath>

// The exports against the player: a video frame or a PDF page shows what the
// player paints, scaled.

namespace {
// A 4:3 page for a 16:9 frame. Shrunk by 360 / 600 = 0.6 it is 480 x 360, so 160 of the 640
// columns stay black and a wrongly stretched page would show.
const QSize screen(800, 600);
const QSize videoSize(640, 360);
constexpr int fps = 25;

// Returns an empty array when the tool can't start, takes longer than two minutes or ends with an
// error, and logs its error output. Callers see the failure as missing data: no picture, no JSON.
QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// A 440 Hz tone, half a second unless told, 44.1 kHz mono 16 bit.
QString writeTone(const QString& folder, int milliseconds = 500)
{
    constexpr int rate = 44100;
    // Multiplied in 64 bits: 44100 x 60000 for the one-minute tone is 2646000000, more than a
    // 32-bit int holds. Half a second gives 22050 samples.
    const int samples = int(qint64(rate) * milliseconds / 1000);
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end. Those four bytes hold the RIFF size, filled in once the whole file is known.
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
    // Appends the lowest bytes of the value, lowest first as WAV wants it. Since the least
    // significant byte comes first in b, the first two bytes are the correct 16-bit form of a
    // small value.
    const auto put = [&wav](quint32 value, int bytes) {
        char b[4];
        qToLittleEndian(value, b);
        wav.append(b, bytes);
    };
    // The format block: its length of 16 bytes, PCM, one channel, samples per second, bytes per
    // second (88200), bytes per sample frame and bits per sample. Order and widths are fixed by
    // the WAV format.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(quint32(samples * 2), 4); // samples of two bytes
    // The peak of 12000 stays well inside the 16-bit range. Going through qint16 first keeps the
    // two's complement bits of the negative half of the wave.
    for (int i = 0; i < samples; ++i)
        put(quint16(qint16(std::lround(12000 * std::sin(2 * M_PI * 440 * i / rate)))), 2);
    // The RIFF size leaves out its own eight leading bytes. Half a second of sound has 44 bytes of
    // header and 44100 of samples, so 44136 is stored.
    qToLittleEndian(quint32(wav.size() - 8), wav.data() + 4);
    const QString path = QDir(folder).filePath(QStringLiteral("musik.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        return {};
    return path;
}

// Red, green and blue pages, each with a picture and a caption at its own
// place; 1000, 2000 and 500 ms, a cross-fade into slide 2, music.
void makeShow(TestProgram& test)
{
    // Page colours are stored as decimal text with red in the lowest byte: 255 is 0x0000ff, 65280
    // is 0x00ff00 and 16711680 is 0xff0000.
    const char* pages[] = {"255", "65280", "16711680"};
    const char* places[] = {"Unten", "Rechts", "Oben"};
    const float times[] = {1000, 2000, 500};
    const char* effects[] = {"Kein", "Überblenden", "Kein"};
    const QColor colours[] = {Qt::yellow, Qt::white, Qt::cyan};
    for (int slot = 1; slot <= 3; ++slot) {
        const QString path = test.picture(QStringLiteral("bild%1.jpg").arg(slot), QSize(320, 240),
                                          colours[slot - 1]);
        DiaRecord& dia = putPicture(test.document(), slot, path, QSizeF(240, 180),
                                    QStringLiteral("Dia Nummer %1").arg(slot));
        // The left edges are 60, 210 and 360, the tops 80, 140 and 200. The last picture, 240 x
        // 180, ends at 600 and 380, still inside the 800 x 600 page.
        dia.Left = float(60 + 150 * (slot - 1));
        dia.Top = float(80 + 60 * (slot - 1));
        dia.BackColor = QString::fromLatin1(pages[slot - 1]);
        dia.Duration = times[slot - 1];
        // Read as UTF-8 because of the umlaut; the other tables are plain ASCII.
        dia.Effect = QString::fromUtf8(effects[slot - 1]);
        DiaTextRecord& caption = *test.document().DiaTexts(slot);
        caption.FontName = QStringLiteral("Liberation Sans");
        caption.FontSize = 20;
        caption.ForeColor = QStringLiteral("0");
        caption.Alignment = QString::fromLatin1(places[slot - 1]);
        caption.FontBold = QStringLiteral("-1");
        caption.FontItalic = caption.FontUnderline = QStringLiteral("0");
    }
    test.document().Dias(1)->MusicPath = writeTone(test.folder.path());
}

// The pages as the player paints them on its screen, slide by slide.
std::vector<QImage> playerPages(TestProgram& test, int count)
{
    std::vector<QImage> pages;
    test.program.session().setPageText(QStringLiteral("1"));
    PlayerWindow* player = test.program.showForm3();
    // Without a player the vector stays empty. Callers compare its size before indexing into it.
    if (!player)
        return pages;
    for (int slide = 1; slide <= count; ++slide) {
        player->showSlideNow(slide);
        QImage page(screen, QImage::Format_RGB32);
        QPainter painter(&page);
        // Painted from the player's look and picture and not grabbed from the window, so the
        // buttons on the window don't get into the reference.
        paintSlide(painter, player->look(), player->shownPicture());
        pages.push_back(page);
    }
    player->close();
    return pages;
}

// A player's page shrunk into the video frame, black around.
QImage inFrame(const std::vector<QImage>& pages, const TimelinePosition& position)
{
    QImage frame(videoSize, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The rectangle comes from the exporter's own function, so both sides place the page alike and
    // the comparison is about what is painted in it.
    const QRect target = video::pageRectInFrame(screen, videoSize);
    // During a transition both pages are needed, the one left and the one entered, mixed at the
    // same progress as in the video. The positions count slides from 0, as the vector does.
    if (position.inTransition())
        paintTransition(painter, position.transition, pages[size_t(position.fromSlide)],
                        pages[size_t(position.slide)], position.transitionProgress, target);
    else
        painter.drawImage(target, pages[size_t(position.slide)]);
    return frame;
}

QImage rawRgb(const QByteArray& raw, QSize size)
{
    // A 640 x 360 frame has to be exactly 691200 bytes. Anything else, including the empty output
    // of a failed run, gives a null image.
    if (raw.size() != qsizetype(size.width()) * size.height() * 3)
        return {};
    QImage image(size, QImage::Format_RGB888);
    // Copied row by row: ffmpeg packs the rows without gaps, while QImage pads each one to a
    // multiple of four bytes.
    for (int y = 0; y < size.height(); ++y)
        memcpy(image.scanLine(y), raw.constData() + y * size.width() * 3, size_t(size.width()) * 3);
    return image;
}

// Peak signal-to-noise ratio in decibels over the three channels, higher meaning more alike. Equal
// images would divide by zero, so they get 99; different sizes get 0, which fails any limit used
// here. 35 dB means a mean squared error of about 20.6, or some 4.5 of 255 levels.
double psnr(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    if (x.size() != y.size())
        return 0;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mse = sum / (double(x.width()) * x.height() * 3);
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// What ffprobe says of a file's container and streams.
QJsonObject probe(const QString& file)
{
    // If ffprobe fails, the empty output parses to an empty object, and the values read from it
    // fail the checks that follow.
    return QJsonDocument::fromJson(
               run(QStringLiteral("ffprobe"),
                   {"-v", "error", "-show_format", "-show_streams", "-of", "json", file}))
        .object();
}

// Gives the first stream of the type, or an empty object when the file has none.
QJsonObject streamOf(const QJsonObject& probed, const QString& type)
{
    for (const QJsonValue& stream : probed.value("streams").toArray()) {
        if (stream.toObject().value("codec_type").toString() == type)
            return stream.toObject();
    }
    return {};
}

// The share of pixels whose colours differ by more than `tolerance` in any
// channel; 1 when the sizes differ.
double differingShare(const QImage& a, const QImage& b, int tolerance)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 1;
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            if (std::abs(qRed(p[column]) - qRed(q[column])) > tolerance ||
                std::abs(qGreen(p[column]) - qGreen(q[column])) > tolerance ||
                std::abs(qBlue(p[column]) - qBlue(q[column])) > tolerance)
                ++differing;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

bool toolThere(const char* tool)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}
} // namespace

class ShareTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() ends the run before the other tests, so a missing tool is
        // reported once and by name instead of as many odd picture errors.
        for (const char* tool : {"ffmpeg", "ffprobe", "pdftoppm"}) {
            if (!toolThere(tool))
                QFAIL(qPrintable(QStringLiteral("%1 is needed (scripts/install-deps installs it)")
                                     .arg(QString::fromLatin1(tool))));
        }
    }

    // The composition keeps what the player keeps: a slide whose picture is
    // found nowhere shows the picture before it, a picture stored under a
    // foreign path is found in the show folder by its bare name.
    void picturesAsThePlayerFindsThem()
    {
        TestProgram test;
        const QString first = test.picture(QStringLiteral("See.jpg"));
        const QString second = test.picture(QStringLiteral("berg.jpg"));
        putPicture(test.document(), 1, first, QSizeF(100, 80));
        DiaRecord& foreign = putPicture(test.document(), 2, second, QSizeF(100, 80));
        // The file exists only in the show folder, not under this path, so the lookup has to fall
        // back on the name.
        foreign.PicturePath = QStringLiteral("C:\\Fotos\\berg.jpg");
        DiaRecord& gone = putPicture(test.document(), 3, test.folder.filePath("weg.jpg"));
        gone.PictureName = QStringLiteral("weg.jpg");
        const ShowFrames frames(showOfDocument(test.document(), screen), test.folder.path());
        QCOMPARE(frames.count(), 3);
        QCOMPARE(frames.pictureFile(0), QFileInfo(first).absoluteFilePath());
        QCOMPARE(frames.pictureFile(1), QFileInfo(second).absoluteFilePath());
        // Slide 3 has no file, so it repeats the one found for slide 2.
        QCOMPARE(frames.pictureFile(2), QFileInfo(second).absoluteFilePath());
        // Only the picture found nowhere is listed. The one found by its bare name doesn't count
        // as missing.
        QCOMPARE(frames.missingPictures(), QStringList{QStringLiteral("weg.jpg")});
    }

    // The video of the three slides through the real composition: its
    // length holds the stills and the cross-fade, its frames are the
    // player's pages shrunk into the frame.
    void videoShowsWhatThePlayerShows()
    {
        TestProgram test;
        test.platform.screen = screen;
        makeShow(test);
        const std::vector<QImage> pages = playerPages(test, 3);
        QCOMPARE(pages.size(), size_t(3));

        // Timeline and composer are both taken from this one object, so the slide numbers in the
        // positions fit the pictures it holds.
        const auto frames = std::make_shared<const ShowFrames>(
            showOfDocument(test.document(), screen), test.folder.path());
        const std::vector<TimelineSlide> slides = frames->timelineSlides();
        video::VideoSettings settings;
        settings.fileName = test.folder.filePath(QStringLiteral("show.mp4"));
        settings.size = videoSize;
        settings.fps = fps;
        settings.musicPath =
            showMusicFile(showOfDocument(test.document(), screen), test.folder.path());
        // The music stored with slide 1 has to be found before the export; otherwise the missing
        // audio stream would only show up later.
        QCOMPARE(settings.musicPath, test.folder.filePath(QStringLiteral("musik.wav")));
        const video::ExportResult result =
            video::exportVideo(settings, slides, videoFrameComposer(frames));
        QVERIFY2(result.ok, qPrintable(result.message));

        const QJsonObject probed = probe(settings.fileName);
        const QJsonObject picture = streamOf(probed, QStringLiteral("video"));
        QCOMPARE(picture.value("codec_name").toString(), QStringLiteral("h264"));
        QCOMPARE(picture.value("width").toInt(), videoSize.width());
        QCOMPARE(picture.value("height").toInt(), videoSize.height());
        QCOMPARE(streamOf(probed, QStringLiteral("audio")).value("codec_name").toString(),
                 QStringLiteral("aac"));
        // The display times, the cross-fade inside slide 2's: as long as
        // the player plays the show.
        const double expectedSeconds = 3.5;
        // ffprobe writes durations as strings, hence the way through toString(). 1000 + 2000 + 500
        // ms make 3.5 s, and the tolerance of 0.06 s is one and a half frames of 40 ms. A
        // cross-fade added on top of the display times would go beyond it.
        const double duration =
            probed.value("format").toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(duration - expectedSeconds) < 0.06, qPrintable(QString::number(duration)));

        // Stills of each slide, and the middle of the cross-fade.
        const Timeline timeline(slides);
        // At 40 ms a frame slide 2 begins at frame 25 and slide 3 at frame 75. So 3 belongs to
        // slide 1, 30 to 70 to slide 2 and 80 to slide 3.
        for (const int n : {3, 30, 35, 40, 70, 80}) {
            const TimelinePosition request = timeline.atFrame(n, fps);
            // Has ffmpeg pick a single frame by its number and write it to standard output as raw
            // pixels. The comma is escaped because a bare one would start the next filter.
            const QImage decoded =
                rawRgb(run(QStringLiteral("ffmpeg"),
                           {"-v", "error", "-i", settings.fileName, "-vf",
                            QStringLiteral("select=eq(n\\,%1)").arg(n), "-frames:v", "1", "-f",
                            "rawvideo", "-pix_fmt", "rgb24", "-"}),
                       videoSize);
            QVERIFY2(!decoded.isNull(), qPrintable(QStringLiteral("frame %1").arg(n)));
            const double value = psnr(decoded, inFrame(pages, request));
            // H.264 loses some detail, so the frame is held to a limit instead of to equal pixels.
            QVERIFY2(value >= 35, qPrintable(QStringLiteral("frame %1 (slide %2 to %3): %4 dB")
                                                 .arg(n)
                                                 .arg(request.fromSlide)
                                                 .arg(request.slide)
                                                 .arg(value)));
        }
    }

    // The PDF takes each picture at its own resolution when that is less
    // than 300 dpi on the printed page, and as JPEG.
    void pdfPicturesAtTheirOwnResolution_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<int>("lowestWidth");
        QTest::addColumn<int>("highestWidth");
        // 240 of the screen's 800 pixels on a 297 mm wide page at 300 dpi:
        // 1052 pixels.
        QTest::newRow("large photo: the page's 300 dpi") << QSize(3200, 2400) << 1048 << 1056;
        // These 320 pixels cover the same 89.1 mm, which is only about 91 dpi. Enlarging them to
        // 1052 would add bytes but no detail, so exactly 320 is expected.
        QTest::newRow("small picture: its own pixels") << QSize(320, 240) << 320 << 320;
    }
    void pdfPicturesAtTheirOwnResolution()
    {
        QFETCH(QSize, natural);
        QFETCH(int, lowestWidth);
        QFETCH(int, highestWidth);
        TestProgram test;
        putPicture(test.document(), 1,
                   test.picture(QStringLiteral("foto.jpg"), natural, Qt::yellow), QSizeF(240, 180),
                   QStringLiteral("Am See"));
        const QString file = test.folder.filePath(QStringLiteral("show.pdf"));
        const Show show = showOfDocument(test.document(), screen);
        const PdfExportResult result = exportPdf(show, {file, screen, test.folder.path(), {}},
                                                 renderedSlidePainter(show, test.folder.path()));
        QVERIFY2(result.complete, qPrintable(result.error));
        // pdfimages prints two heading lines and then one line for each image, so three lines mean
        // that the page holds one image.
        const QStringList lines =
            QString::fromLocal8Bit(run(QStringLiteral("pdfimages"), {"-list", file}))
                .split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 3, qPrintable(lines.join(u'\n'))); // heading, rule, one image
        const QStringList columns = lines[2].split(u' ', Qt::SkipEmptyParts);
        // Counted from 0, column 3 of the list is the width and column 8 the encoding. value()
        // gives an empty string for a missing column, so a short line fails the checks instead of
        // reading out of range.
        const int width = columns.value(3).toInt();
        QVERIFY2(width >= lowestWidth && width <= highestWidth, qPrintable(lines[2]));
        QCOMPARE(columns.value(8), QStringLiteral("jpeg"));
    }

    // Pages prepared on several cores make the PDF one core makes; a cancel
    // while they are busy leaves no file.
    void pdfOnWorkersAsOnOneCore()
    {
        TestProgram test;
        makeShow(test);
        // Slots 4 to 12 repeat the first three in turn: slot 4 copies 2, slot 5 copies 3, slot 6
        // copies 1. Each then gets a picture of its own width, from 380 to 540 pixels, so pages
        // put in the wrong order would change the file.
        for (int slot = 4; slot <= 12; ++slot) {
            DiaRecord& dia = *test.document().Dias(slot);
            dia = *test.document().Dias(slot % 3 + 1);
            *test.document().DiaTexts(slot) = *test.document().DiaTexts(slot % 3 + 1);
            // Set after the record is copied, or the copy would overwrite it.
            dia.PicturePath = test.picture(QStringLiteral("mehr%1.jpg").arg(slot),
                                           QSize(300 + 20 * slot, 240), Qt::magenta);
        }
        // The records were written straight into their slots, so the count has to be raised by
        // hand for the export to see them.
        test.document().DiaCount = 12;
        const Show show = showOfDocument(test.document(), screen);
        const auto exportWith = [&](int threads, const QString& name, const PdfProgress& progress) {
            PdfExportRequest request{test.folder.filePath(name), screen, test.folder.path(), {}};
            request.threads = threads;
            return exportPdf(show, request, renderedSlidePainter(show, test.folder.path()),
                             progress);
        };
        QList<int> pages;
        // The callback's result decides whether the export goes on: true continues, false cancels.
        const auto counted = [&pages](int done, int) {
            pages << done;
            return true;
        };
        QVERIFY(exportWith(1, QStringLiteral("eins.pdf"), {}).complete);
        QVERIFY(exportWith(6, QStringLiteral("viele.pdf"), counted).complete);
        // Even with six threads each page is reported once and in order.
        QCOMPARE(pages, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // The creation time is the only thing that may differ.
        const auto withoutDate = [&](const QString& name) {
            QFile file(test.folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                return QByteArray();
            QByteArray bytes = file.readAll();
            // Cuts from the key to the end of its line, leaving the rest of the file to be
            // compared byte for byte.
            const qsizetype date = bytes.indexOf("/CreationDate");
            if (date >= 0)
                bytes.remove(date, bytes.indexOf('\n', date) - date);
            return bytes;
        };
        const QByteArray one = withoutDate(QStringLiteral("eins.pdf"));
        // An unreadable file gives an empty array, and two of those would be equal. Checking one
        // side is enough, since the other has to match it.
        QVERIFY(!one.isEmpty());
        QVERIFY(one == withoutDate(QStringLiteral("viele.pdf")));

        // The callback returns false once two of the twelve pages are done, while the workers
        // still have pages ahead of them.
        const PdfExportResult cancelled = exportWith(6, QStringLiteral("abgebrochen.pdf"),
                                                     [](int done, int) { return done < 2; });
        QVERIFY(!cancelled.complete);
        QCOMPARE(QDir(test.folder.path())
                     .entryList({QStringLiteral("*abgebrochen*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A PDF page rendered back by poppler is the player's page.
    void pdfPageShowsWhatThePlayerShows()
    {
        TestProgram test;
        test.platform.screen = screen;
        makeShow(test);
        const std::vector<QImage> pages = playerPages(test, 3);
        QCOMPARE(pages.size(), size_t(3));

        const QString file = test.folder.filePath(QStringLiteral("show.pdf"));
        const Show show = showOfDocument(test.document(), screen);
        const PdfExportResult result =
            exportPdf(show, {file, screen, test.folder.path(), QStringLiteral("Urlaub")},
                      renderedSlidePainter(show, test.folder.path()));
        QVERIFY2(result.complete, qPrintable(result.error));
        QCOMPARE(result.pages, 3);

        const QString prefix = test.folder.filePath(QStringLiteral("seite"));
        // Renders only page 2, at the screen's size, so its pixels line up with the player's page
        // without scaling. With -singlefile the name is the prefix and ".png", without a page
        // number.
        run(QStringLiteral("pdftoppm"),
            {"-png", "-f", "2", "-l", "2", "-scale-to-x", QString::number(screen.width()),
             "-scale-to-y", QString::number(screen.height()), "-singlefile", file, prefix});
        const QImage rendered(prefix + QStringLiteral(".png"));
        QCOMPARE(rendered.size(), screen);
        const QImage& expected = pages[1];
        // The page colour, a pixel inside the picture's contrasting quarter
        // and one inside its own colour, and the whole page alike.
        const ShowFrames frames(showOfDocument(test.document(), screen), test.folder.path());
        const SlideLook& look = frames.look(1);
        const QRect picture = look.pictureRect;
        // The first point lies in the lower left corner, away from picture and caption. The other
        // two lie a quarter of the picture's size from its corner and from its centre, far enough
        // from edges that smoothing doesn't reach them.
        for (const QPoint at :
             {QPoint(5, screen.height() - 5),
              picture.topLeft() + QPoint(picture.width() / 4, picture.height() / 4),
              picture.center() + QPoint(picture.width() / 4, picture.height() / 4)}) {
            const QColor want = expected.pixelColor(at);
            const QColor got = rendered.pixelColor(at);
            QVERIFY2(qAbs(want.red() - got.red()) < 12 && qAbs(want.green() - got.green()) < 12 &&
                         qAbs(want.blue() - got.blue()) < 12,
                     qPrintable(QStringLiteral("at %1,%2: %3 for %4")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(got.name(), want.name())));
        }
        // poppler smooths the edges of the picture and the glyphs its own way.
        const double value = psnr(rendered, expected);
        // Lower than the limit for the video: 28 dB allows a mean error of about 10 levels, since
        // the edges count towards it too.
        QVERIFY2(value >= 28, qPrintable(QStringLiteral("%1 dB").arg(value)));
    }

    // The same slide from the player's window, as a video frame and as a
    // PDF page at the screen's size: all three painted by the one frame
    // painter, so they agree pixel for pixel, within the codecs' and
    // poppler's smoothing.
    void oneSlideAlikeInEveryOutput()
    {
        TestProgram test;
        test.platform.screen = screen;
        makeShow(test);
        // Counted from 0, so this is the document's slide 3, whose effect is "Kein". Player and
        // PDF pages count from 1 and get slide + 1.
        constexpr int slide = 2; // a cut into it: the player shows it whole at once

        test.program.session().setPageText(QStringLiteral("1"));
        PlayerWindow* player = test.program.showForm3();
        QVERIFY(player);
        player->showSlideNow(slide + 1);
        QVERIFY(!player->isInTransition());
        // The pixels are compared one to one, which needs a window of exactly the screen's size.
        QCOMPARE(player->size(), screen);
        QImage fromPlayer(screen, QImage::Format_RGB32);
        player->render(&fromPlayer, QPoint(), QRegion(), QWidget::RenderFlags()); // no buttons
        player->close();

        const auto frames = std::make_shared<const ShowFrames>(
            showOfDocument(test.document(), screen), test.folder.path());
        QImage fromVideo(screen, QImage::Format_RGB32);
        fromVideo.fill(Qt::black);
        // Calls the composer directly on an image of the screen's size, so neither the encoder nor
        // scaling stands between the two pictures.
        videoFrameComposer(frames)(fromVideo, TimelinePosition::still(slide));

        const QString file = test.folder.filePath(QStringLiteral("show.pdf"));
        const Show show = showOfDocument(test.document(), screen);
        QVERIFY(exportPdf(show, {file, screen, test.folder.path(), {}},
                          renderedSlidePainter(show, test.folder.path()))
                    .complete);
        const QString prefix = test.folder.filePath(QStringLiteral("seite"));
        const QString page = QString::number(slide + 1);
        run(QStringLiteral("pdftoppm"),
            {"-png", "-f", page, "-l", page, "-scale-to-x", QString::number(screen.width()),
             "-scale-to-y", QString::number(screen.height()), "-singlefile", file, prefix});
        const QImage fromPdf(prefix + QStringLiteral(".png"));

        // Of the 480000 pixels at most 480 may differ by more than 2 levels. The PDF, which went
        // through JPEG and poppler, gets 24 levels and 2400 pixels.
        const double video = differingShare(fromPlayer, fromVideo, 2);
        QVERIFY2(video <= 0.001, qPrintable(QStringLiteral("video: %1").arg(video)));
        const double pdf = differingShare(fromPlayer, fromPdf, 24);
        QVERIFY2(pdf <= 0.005, qPrintable(QStringLiteral("PDF: %1").arg(pdf)));
    }

    // Ten slides with cross-fades, their display times fitted to a 60 s
    // song: the video ends with the song instead of running on while the
    // song starts again.
    void showFittedToItsMusicEndsWithIt()
    {
        TestProgram test;
        test.platform.screen = QSize(320, 240);
        // The display times aren't set here; they come from the fitting below, which spreads 60 s
        // over ten slides.
        for (int slot = 1; slot <= 10; ++slot) {
            putPicture(test.document(), slot, test.picture(QStringLiteral("bild%1.jpg").arg(slot)),
                       QSizeF(160, 120))
                .Effect = QStringLiteral("Überblenden");
        }
        const QString music = writeTone(test.folder.path(), 60000);
        QVERIFY(!music.isEmpty());
        // The result has to cover all ten slides.
        QCOMPARE(fitDisplayTimesToMusic(test.document(), 60000), 10);

        const auto frames = std::make_shared<const ShowFrames>(
            showOfDocument(test.document(), test.platform.screen), test.folder.path());
        video::VideoSettings settings;
        settings.fileName = test.folder.filePath(QStringLiteral("show.mp4"));
        settings.size = QSize(160, 120);
        settings.fps = fps;
        settings.musicPath = music;
        const video::ExportResult result =
            video::exportVideo(settings, frames->timelineSlides(), videoFrameComposer(frames));
        QVERIFY2(result.ok, qPrintable(result.message));

        const QJsonObject probed = probe(settings.fileName);
        // Taken from each stream and not from the container, whose single duration couldn't tell
        // which of the two runs longer.
        const double picture =
            streamOf(probed, QStringLiteral("video")).value("duration").toString().toDouble();
        const double sound =
            streamOf(probed, QStringLiteral("audio")).value("duration").toString().toDouble();
        // One frame at 25 per second lasts 0.04 s, so the picture may be off by a single frame.
        // The sound gets slightly more, as AAC is stored in whole blocks of samples.
        QVERIFY2(qAbs(picture - 60) <= 0.04, qPrintable(QString::number(picture)));
        QVERIFY2(qAbs(sound - 60) <= 0.05, qPrintable(QString::number(sound)));
    }
};

// Writes the main function that runs the slots above. The moc output is included below it because
// a class with Q_OBJECT in a .cpp file has no header through which to build it.
QTEST_MAIN(ShareTest)
#include "share_test.moc"
