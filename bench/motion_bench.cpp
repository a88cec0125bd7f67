#include "bench.h"

#include "app/program.h"
#include "document/document.h"
#include "document/slide_motion.h"
#include "editor/main_window.h"
#include "export/frames/show_frames.h"
#include "platform/qt_platform.h"
#include "player/player.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <memory>

// motion_frame: one 1920 × 1080 frame of a moving 6000 × 4000 photo (fitted
// to the screen, captioned, panning and zooming 115 %), composed by the one
// frame painter as the player and the video compose every frame of it: the
// page's background, the picture through the frame of the moment, the
// caption's kept layer. The picture is decoded once (the warm-up), as it is
// while a slide is on view. The floor is one QPainter scaled draw of the
// same prepared picture (decoded at the size the motion needs) into a
// 1920 × 1080 image: what drawing the moving picture costs at least.

namespace {
const QSize screen(1920, 1080);

SlideMotion benchMotion()
{
    SlideMotion motion;
    motion.mode = SlideMotion::Mode::Custom;
    motion.easing = SlideMotion::Easing::InOut;
    motion.start = QRectF(0, 0, 1 / 1.15, 1 / 1.15);
    motion.end = QRectF(0.13, 0.1, 1 / 1.15, 1 / 1.15);
    return motion;
}

// The moving photo on slide 1, fitted to the screen and captioned.
void fillMovingShow(Document& document, const QString& folder)
{
    const QString photo = QDir(folder).filePath(QStringLiteral("foto.jpg"));
    QImageWriter writer(photo);
    writer.setQuality(90);
    writer.write(bench::photoLike(6000, 4000, 7));

    DiaRecord& dia = *document.Dias(1);
    dia.PicturePath = photo;
    dia.PictureName = QStringLiteral("foto.jpg");
    dia.Left = 150;
    dia.Top = 0;
    dia.Width = 1620;
    dia.Height = 1080;
    dia.BackColor = QStringLiteral("0");
    dia.Duration = 5000;
    DiaTextRecord& caption = *document.DiaTexts(1);
    caption.Text = QStringLiteral("Am See");
    caption.FontName = QStringLiteral("Arial");
    caption.FontSize = 24;
    caption.ForeColor = QStringLiteral("16777215");
    caption.Alignment = QStringLiteral("Unten");
    caption.FontBold = caption.FontItalic = caption.FontUnderline = QStringLiteral("0");
    document.DiaCount = 1;
    Slide slide(dia, caption);
    setMotion(slide, benchMotion());
    dia.Extras = slide.dia().Extras;
}

void motionFrame()
{
    QTemporaryDir folder;
    Document document;
    fillMovingShow(document, folder.path());
    const ShowFrames frames(showOfDocument(document, screen), folder.path());
    const QRectF target(QPointF(0, 0), QSizeF(screen));
    FramePages pages;
    QImage frame(screen, QImage::Format_RGB32);
    int n = 0;
    const auto compose = [&] {
        // Every frame at another moment, as the slide moves.
        const double share = (n++ % 300) / 300.0;
        QPainter painter(&frame);
        paintFrame(painter, frames, TimelinePosition::still(0, share), target, &pages);
    };

    const QRect place = frames.look(0).pictureRect;
    const QSizeF zoom = motionDecodeScale(benchMotion());
    const QImage prepared =
        frames.picture(0, QSize(int(std::ceil(place.width() * zoom.width())),
                                int(std::ceil(place.height() * zoom.height()))));
    QImage floorFrame(screen, QImage::Format_RGB32);
    int m = 0;
    const auto floor = [&] {
        const QRectF f = benchMotion().frameAt((m++ % 300) / 300.0);
        QPainter painter(&floorFrame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(place), prepared,
                          QRectF(f.x() * prepared.width(), f.y() * prepared.height(),
                                 f.width() * prepared.width(), f.height() * prepared.height()));
    };
    const std::vector<double> medians = bench::medianMsInTurns({compose, floor}, 61);
    bench::report(QStringLiteral("motion_frame"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("motion_frame.floor"), medians[1], QStringLiteral("ms"));
}

// motion_fps: frames per second the real player paints while the photo
// moves, full screen (run the bench under Xvfb with a 1920 × 1080 screen and
// QT_QPA_PLATFORM=xcb for the figure that counts). It aims at the screen's
// 60 frames a second.
void motionFps()
{
    QTemporaryDir folder;
    QtPlatform platform;
    Program program{platform};
    program.start();
    fillMovingShow(program.document(), folder.path());
    program.session().setPageText(QStringLiteral("1"));
    PlayerWindow* player = program.showForm3();
    if (!player || !QTest::qWaitForWindowExposed(player)) {
        std::printf("motion_fps: the player did not open\n");
        return;
    }
    // Two seconds of the slide's five, from its first second on.
    while (player->motionShare() < 0.2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const int before = player->paintedFrames();
    QElapsedTimer timer;
    timer.start();
    while (player->isMoving() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double fps = (player->paintedFrames() - before) / (double(timer.nsecsElapsed()) / 1e9);
    bench::report(QStringLiteral("motion_fps"), fps, QStringLiteral("fps"));
    bench::report(QStringLiteral("motion_fps.screen"), 60, QStringLiteral("fps"));
    player->close();
}
} // namespace

KORMEL_BENCH("motion_frame", motionFrame);
KORMEL_BENCH("motion_fps", motionFps);
