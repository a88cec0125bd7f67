// A slide of four pictures composed beside a slide of one, both with their
// pictures decoded ahead, at 1920 × 1080: what the player does when it turns
// to the slide (the look from the records, the pictures from the cache, the
// page painted by the frame painter). The floor: the one picture drawn onto
// a page by QPainter alone.
#include "bench.h"

#include "document/document.h"
#include "document/slide_layout.h"
#include "platform/picture_loader.h"
#include "render/decode_ahead.h"
#include "render/frame_painter.h"
#include "render/layout_pictures.h"
#include "render/slide_look.h"

#include <QPainter>

namespace {
const QSize screen(1920, 1080);

DiaRecord slideOf(const QStringList& photos)
{
    DiaRecord dia;
    dia.PicturePath = photos.front();
    const QRectF area = mergedPictureArea(QSizeF(screen));
    dia.Left = float(area.left());
    dia.Top = float(area.top());
    dia.Width = float(area.width());
    dia.Height = float(area.height());
    dia.BackColor = QStringLiteral("0");
    for (const QString& photo : photos.mid(1)) {
        PictureLayer layer;
        layer.path = photo;
        dia.ExtraPictures.append(layer);
    }
    return dia;
}

// The look, the pictures from the cache and the painted page.
QImage composed(DecodeAhead& ahead, const DiaRecord& dia, const DiaTextRecord& caption)
{
    const SlideLook look = composeSlideLook(startingSlideLook(screen), dia, caption);
    QImage picture;
    QList<QImage> cells;
    const QList<CellDecode> decodes = cellDecodes(
        dia, look.pictureRect, 1.0, [](const PictureLayer& layer) { return layer.path; },
        PictureLoader::size);
    if (decodes.isEmpty()) {
        if (auto loaded = ahead.get(dia.PicturePath, look.pictureRect.size()))
            picture = loaded->image;
    }
    for (const CellDecode& decode : decodes)
        if (auto loaded = ahead.get(decode.file, decode.size))
            cells.append(loaded->image);
    SteppedSlides slides(screen, 96);
    slides.step(look, picture, {}, cells);
    return framePage(slides, 1, screen);
}

void layoutCompose()
{
    const QStringList photos = bench::largePhotos(4);
    if (photos.size() < 4)
        return;
    DecodeAhead ahead(
        [](const QString& path, QSize size) { return PictureLoader::load(path, size); });
    const DiaRecord one = slideOf(photos.mid(0, 1));
    const DiaRecord four = slideOf(photos);
    DiaTextRecord caption;
    caption.Text = QStringLiteral("Toskana 2026");
    caption.FontName = QStringLiteral("Liberation Sans");
    caption.FontSize = 28;
    caption.ForeColor = QStringLiteral("16777215");
    caption.Alignment = QStringLiteral("Unten");

    // Decoded ahead, as the player asks for the next slide.
    const SlideLook look = composeSlideLook(startingSlideLook(screen), one, caption);
    ahead.request(one.PicturePath, look.pictureRect.size());
    for (const CellDecode& decode : cellDecodes(
             four, look.pictureRect, 1.0, [](const PictureLayer& layer) { return layer.path; },
             PictureLoader::size))
        ahead.request(decode.file, decode.size);
    ahead.waitForIdle();
    const QImage single = ahead.get(one.PicturePath, look.pictureRect.size())->image;

    const std::vector<double> medians = bench::medianMsInTurns(
        {[&] { composed(ahead, four, caption); }, [&] { composed(ahead, one, caption); },
         [&] {
             QImage page(screen, QImage::Format_RGB32);
             page.fill(Qt::black);
             QPainter painter(&page);
             painter.drawImage(look.pictureRect.topLeft(), single);
         }},
        15);
    bench::report(QStringLiteral("compose_four_pictures"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("compose_one_picture"), medians[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("compose_four_pictures.ratio"), medians[0] / medians[1],
                  QStringLiteral("x"));
    bench::report(QStringLiteral("compose_one_picture.floor"), medians[2], QStringLiteral("ms"));
}

KORMEL_BENCH("layout_compose", layoutCompose);
} // namespace
