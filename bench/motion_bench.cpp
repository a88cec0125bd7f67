#include "bench.h"

#include "document/document.h"
#include "document/slide_motion.h"
#include "export/frames/show_frames.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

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

void motionFrame()
{
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("foto.jpg"));
    QImageWriter writer(photo);
    writer.setQuality(90);
    writer.write(bench::photoLike(6000, 4000, 7));

    Document document;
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

    const ShowFrames frames(document, screen, folder.path());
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
} // namespace

KORMEL_BENCH("motion_frame", motionFrame);
