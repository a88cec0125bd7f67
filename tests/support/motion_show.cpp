/*
 * Builds the two-slide show on slots 1 and 2, which the document must already have, since their
 * records are dereferenced directly. Both slides share one picture file and place, and the motion
 * is added to slide 1 only.
 */
#include "motion_show.h"

#include "document/document.h"
#include "test_pictures.h"

#include <QDir>

namespace motionShow {

SlideMotion motion()
{
    SlideMotion motion;
    motion.mode = SlideMotion::Mode::Custom;
    motion.easing = SlideMotion::Easing::InOut;
    // Read as shares of the 1600 × 960 picture, the start is 960 × 576 pixels, the same 5:3 as the
    // place; the end is 1120 × 576 and touches the right and bottom edges.
    motion.start = QRectF(0, 0, 0.6, 0.6);
    motion.end = QRectF(0.3, 0.4, 0.7, 0.6);
    return motion;
}

void write(Document& document, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("verlauf.png"));
    placeMarkedPicture(QSize(1600, 960)).save(path);
    for (int slot = 1; slot <= 2; ++slot) {
        DiaRecord& dia = *document.Dias(slot);
        dia.PicturePath = path;
        dia.PictureName = QStringLiteral("verlauf.png");
        dia.Left = float(place.left());
        dia.Top = float(place.top());
        dia.Width = float(place.width());
        dia.Height = float(place.height());
        dia.BackColor = slot == 1 ? QStringLiteral("0") : QStringLiteral("16711680");
        dia.Duration = 2000;
        dia.Effect = slot == 1 ? QStringLiteral("Kein") : QStringLiteral("Überblenden");
        DiaTextRecord& caption = *document.DiaTexts(slot);
        caption.Text = QString();
        caption.Alignment = QStringLiteral("Unten");
    }
    Slide first(*document.Dias(1), *document.DiaTexts(1));
    setMotion(first, motion());
    // Only Extras is carried back from the Slide into the document's record.
    document.Dias(1)->Extras = first.dia().Extras;
    document.DiaCount = 2;
}

} // namespace motionShow
