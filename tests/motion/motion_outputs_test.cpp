#include "app/motion_framing.h"
#include "document/document.h"
#include "document/show_file.h"
#include "export/commands/export_commands.h"
#include "export/frames/show_frames.h"
#include "export/video/video_export.h"
#include "motion_show.h"
#include "player/player.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// How far a shown frame may lie from the one asked for, in the picture's
// own coordinates: the place-marked picture reads back in steps of 1/255,
// and the video's compression blurs it a little more.
constexpr double tolerance = 0.02;

bool near(const QRectF& shown, const QRectF& expected)
{
    return std::abs(shown.x() - expected.x()) < tolerance &&
           std::abs(shown.y() - expected.y()) < tolerance &&
           std::abs(shown.width() - expected.width()) < tolerance &&
           std::abs(shown.height() - expected.height()) < tolerance;
}

QString describe(const QRectF& rect)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(rect.x(), 0, 'f', 3)
        .arg(rect.y(), 0, 'f', 3)
        .arg(rect.width(), 0, 'f', 3)
        .arg(rect.height(), 0, 'f', 3);
}

// Frame n of a video as ffmpeg decodes it.
QImage decodedFrame(const QString& file, int n, QSize size)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-i", file, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(n),
                  "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!ffmpeg.waitForFinished(120000))
        return {};
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    if (raw.size() != size.width() * size.height() * 3)
        return {};
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        memcpy(image.scanLine(y), raw.constData() + y * size.width() * 3, size_t(size.width()) * 3);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class MotionOutputsTest : public QObject
{
    Q_OBJECT

private slots:
    // The video shows at each frame the frame of the slide's motion at that
    // frame's moment: the start, the eased middle, and on into the fade.
    void videoMovesAsTheMotion()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("ffmpeg is not installed");
        TestProgram stage;
        motionShow::write(stage.document(), stage.folder.path());
        auto frames = std::make_shared<const ShowFrames>(
            showOfDocument(stage.document(), motionShow::screen), stage.folder.path());
        video::VideoSettings settings;
        settings.fileName = stage.folder.filePath(QStringLiteral("film.mp4"));
        settings.size = QSize(512, 384);
        settings.fps = 25;
        settings.quality = video::Quality::High;
        const video::ExportResult result =
            video::exportVideo(settings, frames->timelineSlides(), videoFrameComposer(frames));
        QVERIFY2(result.ok, qPrintable(result.message));

        const QRectF place(QRectF(motionShow::place).topLeft() / 2,
                           QSizeF(motionShow::place.size()) / 2);
        const SlideMotion motion = motionShow::motion();
        // 0 %, 49 % and 71 % of the time slide 1 moves (the last one just
        // before the fade starts).
        for (const int n : {0, 34, 49}) {
            const double ms = (n + 0.5) * 1000 / settings.fps;
            const QImage frame = decodedFrame(settings.fileName, n, settings.size);
            QVERIFY(!frame.isNull());
            const QRectF shown = shownFrame(frame, place);
            const QRectF expected = motion.frameAt(ms / motionShow::movingMs);
            QVERIFY2(near(shown, expected), qPrintable(QStringLiteral("frame %1: %2 instead of %3")
                                                           .arg(n)
                                                           .arg(describe(shown))
                                                           .arg(describe(expected))));
        }
    }

    // The player paints the same frames at the same moments of the slide's
    // time, from a picture decoded as large as the smallest frame needs, and
    // repaints by itself only while the picture moves.
    void playerMovesAsTheMotion()
    {
        TestProgram stage;
        stage.platform.screen = motionShow::screen;
        motionShow::write(stage.document(), stage.folder.path());
        control<QLineEdit>(&stage.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        PlayerWindow* player = stage.program.showForm3();
        QVERIFY(player);
        QCOMPARE(player->motion(), motionShow::motion());
        QCOMPARE(player->shownPicture().size(), QSize(1334, 800));
        QVERIFY(player->isMoving());

        const SlideMotion motion = motionShow::motion();
        for (const double share : {0.0, 0.5}) {
            while (player->motionShare() < share)
                QTest::qWait(10);
            const double before = player->motionShare();
            const QImage shownImage = player->grab().toImage();
            const double after = player->motionShare();
            const QRectF shown = shownFrame(shownImage, QRectF(motionShow::place));
            const QRectF early = motion.frameAt(before);
            const QRectF late = motion.frameAt(after);
            // Between the frames of the moments before and after the grab.
            const QRectF expected((early.x() + late.x()) / 2, (early.y() + late.y()) / 2,
                                  (early.width() + late.width()) / 2,
                                  (early.height() + late.height()) / 2);
            QVERIFY2(near(shown, expected) || near(shown, early) || near(shown, late),
                     qPrintable(QStringLiteral("at %1 … %2: %3 instead of %4")
                                    .arg(before)
                                    .arg(after)
                                    .arg(describe(shown))
                                    .arg(describe(expected))));
        }
        // At the end of its time the picture stands at the end frame, and
        // nothing repaints any more.
        QTRY_VERIFY_WITH_TIMEOUT(!player->isMoving(), 10000);
        const int painted = player->paintedFrames();
        QTest::qWait(200);
        QCOMPARE(player->paintedFrames(), painted);
        QVERIFY(near(shownFrame(player->grab().toImage(), QRectF(motionShow::place)), motion.end));
    }

    // A show without motion plays as it always has: the picture at its
    // place's size, and no repainting of its own.
    void stillShowStandsStill()
    {
        TestProgram stage;
        stage.platform.screen = motionShow::screen;
        motionShow::write(stage.document(), stage.folder.path());
        stage.document().Dias(1)->Extras = QJsonObject();
        control<QLineEdit>(&stage.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        PlayerWindow* player = stage.program.showForm3();
        QVERIFY(player);
        QVERIFY(!player->motion().moves());
        QVERIFY(!player->isMoving());
        QCOMPARE(player->shownPicture().size(), motionShow::place.size());
        QVERIFY(near(shownFrame(player->grab().toImage(), QRectF(motionShow::place)),
                     QRectF(0, 0, 1, 1)));
        // Once the window has been painted for showing, it is not again.
        QTest::qWait(200);
        const int painted = player->paintedFrames();
        QTest::qWait(200);
        QCOMPARE(player->paintedFrames(), painted);
    }

    void motionAutoOnTheCommandLine_data();
    void motionAutoOnTheCommandLine();
    void motionAutoWhilePlaying();

    // The PDF's page shows the start frame.
    void pdfShowsTheStartFrame()
    {
        TestProgram stage;
        motionShow::write(stage.document(), stage.folder.path());
        const SlidePainter painter = renderedSlidePainter(
            showOfDocument(stage.document(), motionShow::screen), stage.folder.path());
        QImage page(motionShow::screen, QImage::Format_RGB32);
        page.fill(Qt::black);
        const QRectF whole(page.rect());
        const QImage picture = painter.prepare(1, whole);
        QCOMPARE(picture.size(), QSize(1334, 800));
        QPainter onPage(&page);
        painter.paint(onPage, 1, whole, picture);
        onPage.end();
        QVERIFY(near(shownFrame(page, QRectF(motionShow::place)), motionShow::motion().start));
    }
};

// --motion auto: a show of still slides exported as a web page moves every
// picture, each by frames chosen from it that keep its bright disc in view,
// every other slide the other way. Without it the page stands still.
void MotionOutputsTest::motionAutoOnTheCommandLine_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("--motion auto") << true;
    QTest::newRow("without") << false;
}

void MotionOutputsTest::motionAutoOnTheCommandLine()
{
    QFETCH(bool, automatic);
    QTemporaryDir folder;
    QImage field(1200, 800, QImage::Format_RGB32);
    field.fill(QColor(40, 60, 40));
    QPainter painter(&field);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QRectF disc(820, 180, 200, 200); // right, above the middle
    painter.drawEllipse(disc);
    painter.end();
    const QString picture = folder.filePath(QStringLiteral("scheibe.png"));
    field.save(picture);
    Document document;
    for (int slot = 1; slot <= 2; ++slot)
        putPicture(document, slot, picture, QSizeF(600, 400));
    const QString show = folder.filePath(QStringLiteral("scheibe.dia"));
    QFile file(show);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(showFileBytes(document, QSize(800, 600)));
    file.close();

    chooseMotionByFraming();
    QString messages;
    QTextStream errors(&messages);
    const QString page = folder.filePath(QStringLiteral("seite"));
    QCOMPARE(
        runExportCommand({QStringLiteral("web"), show, page, {}, {}, false, automatic}, errors), 0);
    QFile index(QDir(page).filePath(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QByteArray html = index.readAll();
    const qsizetype from = html.indexOf("id=\"show\">") + 10;
    const QJsonArray slides =
        QJsonDocument::fromJson(html.mid(from, html.indexOf("</script>", from) - from))
            .object()
            .value(QStringLiteral("slides"))
            .toArray();
    QCOMPARE(slides.size(), 2);
    const QRectF discShare(disc.x() / field.width(), disc.y() / field.height(),
                           disc.width() / field.width(), disc.height() / field.height());
    QList<QRectF> starts;
    for (const QJsonValue& slide : slides) {
        const QJsonObject motion = slide.toObject().value(QStringLiteral("motion")).toObject();
        QCOMPARE(!motion.isEmpty(), automatic);
        if (!automatic)
            continue;
        const auto frame = [&](const char* key) {
            const QJsonArray n = motion.value(QLatin1String(key)).toArray();
            return QRectF(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble());
        };
        QVERIFY(frame("start") != frame("end"));
        for (const char* key : {"start", "end"})
            QVERIFY2(frame(key).contains(discShare.center()), key);
        starts << frame("start");
    }
    if (automatic)
        QVERIFY(starts[0] != starts[1]); // the other way round
}

// kormel --play SHOW --motion auto: the player moves a still slide's
// picture by frames chosen from it; the show file stays as it was.
void MotionOutputsTest::motionAutoWhilePlaying()
{
    TestProgram stage;
    stage.platform.screen = motionShow::screen;
    motionShow::write(stage.document(), stage.folder.path());
    stage.document().Dias(1)->Extras = QJsonObject();
    const QString show = stage.folder.filePath(QStringLiteral("verlauf.dia"));
    QFile file(show);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(showFileBytes(stage.document(), motionShow::screen));
    file.close();
    const QByteArray written = showFileBytes(stage.document(), motionShow::screen);

    QVERIFY(stage.program.play(show, true));
    PlayerWindow* player = stage.program.form3();
    QVERIFY(player);
    QCOMPARE(player->motion().mode, SlideMotion::Mode::Automatic);
    QVERIFY(player->motion().start != player->motion().end);
    QVERIFY(player->isMoving());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
    QVERIFY(!QFileInfo::exists(show + QStringLiteral(".json"))); // no companion made
    player->close();
}

QTEST_MAIN(MotionOutputsTest)
#include "motion_outputs_test.moc"
