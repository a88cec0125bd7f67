// The slide dialog's tab "Bewegung": no motion, the automatic one, or the
// user's own two frames, dragged on the picture and played in a preview.
#include "slide_dialog.h"

#include "dialogs/motion_frames.h"
#include "document/conversions.h"
#include "document/show_edits.h"
#include "framing/auto_framer.h"
#include "platform/text_room.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

// The label belongs to `parent`, which deletes it; the caller needs the returned pointer only to
// change the label later.
QLabel* captionLabel(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

} // namespace

// Builds the tab with fixed positions and wires it so that each change ends in showMotionChoice.
// The size boxes höhe and breite must exist before this runs: their signals are connected here,
// and the closing showMotionChoice reads their text.
QWidget* SlideDialog::buildMotionTab()
{
    auto* tab = new QWidget;
    auto* modeLabel = captionLabel(tr("Bewegung:"), tab, QRect(10, 12, 78, 24));
    m_motionMode = new QComboBox(tab);
    m_motionMode->setObjectName(QStringLiteral("motionMode"));
    m_motionMode->addItem(tr("Keine"), int(SlideMotion::Mode::None));
    m_motionMode->addItem(tr("Automatisch"), int(SlideMotion::Mode::Automatic));
    m_motionMode->addItem(tr("Eigene"), int(SlideMotion::Mode::Custom));
    m_motionMode->setGeometry(90, 12, 150, 24);
    modeLabel->setBuddy(m_motionMode);
    m_motionForAll = new QCheckBox(forAllSlidesText(), tab);
    m_motionForAll->setObjectName(QStringLiteral("motionForAll"));
    m_motionForAll->setGeometry(250, 12, 136, 24);
    fitTextsInRow({modeLabel, m_motionMode, m_motionForAll}, m_motionMode);

    m_motionFrames = new MotionFrameEditor(tab);
    m_motionFrames->setObjectName(QStringLiteral("motionFrames"));
    m_motionFrames->setAccessibleName(tr("Anfang und Ende der Bewegung"));
    m_motionFrames->setGeometry(8, 44, 232, 200);
    m_motionPreview = new MotionPreview(tab);
    m_motionPreview->setObjectName(QStringLiteral("motionPreview"));
    m_motionPreview->setAccessibleName(tr("Vorschau der Bewegung"));
    m_motionPreview->setGeometry(250, 64, 136, 102);
    captionLabel(tr("Vorschau"), tab, QRect(250, 44, 136, 20));
    // Beside the frames, under the preview: the tab sits under "Mehr" and
    // has the height of the frames alone.
    m_motionHint = captionLabel(QString(), tab, QRect(250, 172, 136, 72));
    m_motionHint->setObjectName(QStringLiteral("motionHint"));
    m_motionHint->setWordWrap(true);
    m_motionHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_framer = new AutoFramer(this);
    // The framer answers through this signal. Stamp and region are stored before showMotionChoice,
    // because automaticFrames reads both of them.
    connect(m_framer, &AutoFramer::framed, this,
            [this](const QString& path, const Framing::FramedPicture& framed) {
                if (path != m_motionPicture)
                    return; // another picture was chosen meanwhile
                m_motionStamp = framed.stamp;
                m_motionRegion = framed.region;
                m_motionFrames->setPicture(framed.picture);
                m_motionPreview->setPicture(framed.picture);
                showMotionChoice();
            });
    // Connected only after the items are in: the first addItem already selects entry 0, and the
    // slot would then use an editor and a preview that are not built yet.
    connect(m_motionMode, &QComboBox::currentIndexChanged, this, [this] {
        // The user's own frames start from the automatic ones.
        if (chosenMotionMode() == SlideMotion::Mode::Custom && !m_customFrames) {
            const SlideMotion automatic = automaticFrames();
            m_customFrames = {automatic.start, automatic.end};
        }
        showMotionChoice();
    });
    // A drag is stored first, because showMotionChoice hands m_customFrames back to the editor.
    connect(m_motionFrames, &MotionFrameEditor::framesChanged, this,
            [this](const QRectF& start, const QRectF& end) {
                m_customFrames = {start, end};
                showMotionChoice();
            });
    // The typed size decides the place's proportions, so frames and preview follow while the user
    // types.
    for (QLineEdit* size : {höhe, breite})
        connect(size, &QLineEdit::textChanged, this, [this] { showMotionChoice(); });
    showMotionChoice();
    return tab;
}

QString SlideDialog::forAllSlidesText()
{
    return tr("für alle Dias");
}

SlideMotion::Mode SlideDialog::chosenMotionMode() const
{
    // The mode travels as the entry's data, so neither the order of the entries nor their
    // translated texts matter.
    return SlideMotion::Mode(m_motionMode->currentData().toInt());
}

// The place's proportions as the size boxes give them, else the picture's.
double SlideDialog::motionPlaceAspect() const
{
    const auto height = strictConversion(höhe->text());
    const auto width = strictConversion(breite->text());
    // Both boxes must convert and be above zero, or neither counts: width 16 and height 9 give
    // 1.78, width 16 alone falls through to the picture. Before a picture is loaded Image2 holds
    // 57 x 25, which gives 2.28; 4:3 is left for an empty size.
    if (height && width && *height > 0 && *width > 0)
        return *width / *height;
    return Image2.isEmpty() ? 4.0 / 3.0 : double(Image2.width()) / Image2.height();
}

SlideMotion SlideDialog::automaticFrames() const
{
    // Until the framer has answered, the measured size stands in for the stamp's and the important
    // area is an empty rectangle.
    const QSizeF picture = m_motionStamp ? QSizeF(m_motionStamp->size) : QSizeF(Image2);
    const QRectF important = m_motionRegion ? m_motionRegion->box : QRectF();
    // Only the place's proportions count here, so its height is simply 1. The page is passed
    // counting from 0: page 1 gives 0.
    return Framing::motionAround(picture, important, QSizeF(motionPlaceAspect(), 1),
                                 m_motionPage - 1);
}

SlideMotion SlideDialog::chosenMotion() const
{
    // With the mode None the frames stay as a new SlideMotion has them. The easing is the one
    // showSlideMotion took from the slide.
    SlideMotion motion;
    motion.mode = chosenMotionMode();
    motion.easing = m_motionEasing;
    if (motion.mode == SlideMotion::Mode::Automatic) {
        const SlideMotion automatic = automaticFrames();
        motion.start = automatic.start;
        motion.end = automatic.end;
    } else if (motion.mode == SlideMotion::Mode::Custom) {
        // As the editor shows them, fitted to the place.
        motion.start = m_motionFrames->start();
        motion.end = m_motionFrames->end();
    }
    return motion;
}

void SlideDialog::showMotionChoice()
{
    // Brings editor, preview and hint in line with the current choice. It can be called at any
    // time after the tab is built, and repeated calls only set the same state again.
    const SlideMotion::Mode mode = chosenMotionMode();
    // The proportions go in before the frames, since the editor fits frames to the place.
    m_motionFrames->setPlaceAspect(motionPlaceAspect());
    m_motionPreview->setPlaceAspect(motionPlaceAspect());
    if (mode == SlideMotion::Mode::Automatic) {
        const SlideMotion automatic = automaticFrames();
        m_motionFrames->setFrames(automatic.start, automatic.end);
    } else if (mode == SlideMotion::Mode::Custom && m_customFrames) {
        m_motionFrames->setFrames(m_customFrames->first, m_customFrames->second);
    }
    // Taken after setFrames: for the user's own frames chosenMotion reads them back from the
    // editor, so an earlier call would give the preview the previous ones.
    const SlideMotion motion = chosenMotion();
    m_motionFrames->setEditable(mode == SlideMotion::Mode::Custom);
    m_motionFrames->setEnabled(mode != SlideMotion::Mode::None);
    m_motionPreview->setMotion(motion);
    // A preview that is already running is left alone, so the many calls during a drag do not each
    // call play.
    if (mode == SlideMotion::Mode::None)
        m_motionPreview->stop();
    else if (!m_motionPreview->isPlaying())
        m_motionPreview->play();
    switch (mode) {
    case SlideMotion::Mode::None:
        m_motionHint->setText(tr("Das Bild steht still."));
        break;
    case SlideMotion::Mode::Automatic:
        // The second text also stands while no region is known yet.
        m_motionHint->setText(m_motionRegion && m_motionRegion->faces
                                  ? tr("Die Bewegung folgt den Gesichtern im Bild.")
                                  : tr("Die Bewegung folgt dem Teil des Bildes mit den "
                                       "meisten Einzelheiten."));
        break;
    case SlideMotion::Mode::Custom:
        m_motionHint->setText(tr("Ziehen Sie den grünen Rahmen (Anfang) und den roten Rahmen "
                                 "(Ende); an den Ecken ändern Sie ihre Größe."));
        break;
    }
}

void SlideDialog::motionPictureChosen(const QString& path)
{
    // Made absolute so that different spellings of one path compare equal, and so that the
    // framer's answer can be matched with m_motionPicture.
    const QString file = QFileInfo(path).absoluteFilePath();
    if (file == m_motionPicture)
        return;
    m_motionPicture = file;
    // The old picture's findings go before the new request; otherwise the automatic frames would
    // aim at an area of the previous picture until the answer comes.
    m_motionStamp.reset();
    m_motionRegion.reset();
    m_framer->request(file);
    showMotionChoice();
}

void SlideDialog::showSlideMotion(const Slide& slide, int page)
{
    m_motionPage = page;
    // The order matters: page, easing and own frames are set before the mode. Selecting "Eigene"
    // while m_customFrames is empty would fill it with automatic frames instead of the slide's
    // own.
    const SlideMotion motion = motionOf(slide);
    m_motionEasing = motion.easing;
    if (motion.mode == SlideMotion::Mode::Custom)
        m_customFrames = {motion.start, motion.end};
    m_motionMode->setCurrentIndex(m_motionMode->findData(int(motion.mode)));
    // Needed although the mode's slot calls it too: setCurrentIndex signals nothing when the index
    // stays the same, and the new page or frames would not be shown.
    showMotionChoice();
}

// The chosen motion on the committed slide, or on every slide with "für
// alle Dias". Automatic frames found here are kept with the slide; slides
// whose pictures were not framed here are framed by the program afterwards.
Show SlideDialog::withChosenMotion(const Show& show, int page) const
{
    // Read once, so every slide gets the same choice. The show passed in is not changed; the
    // result is a copy.
    const SlideMotion motion = chosenMotion();
    const auto apply = [&](Slide& slide, bool committed) {
        if (motion.mode == SlideMotion::Mode::Custom && !committed) {
            // The same frames, in each slide's own proportions.
            const DiaRecord& dia = slide.dia();
            SlideMotion own = motion;
            // Dividing the place's proportions by the picture's gives those of a frame whose sides
            // are fractions of the picture: a place of 1600 x 900 and a picture of 4000 x 3000
            // give 1.78 / 1.33 = 1.33. When one of the sizes is missing, the frames are taken over
            // unfitted.
            if (dia.Width > 0 && dia.Height > 0 && dia.PictureWidth > 0 && dia.PictureHeight > 0) {
                const double unitAspect = (double(dia.Width) / dia.Height) /
                                          (double(dia.PictureWidth) / dia.PictureHeight);
                own.start = Framing::fittedFrame(motion.start, unitAspect);
                own.end = Framing::fittedFrame(motion.end, unitAspect);
            }
            setMotion(slide, own);
            return;
        }
        // Reached by None for any slide and by the user's own frames for the committed one, where
        // the editor has already fitted them.
        if (motion.mode != SlideMotion::Mode::Automatic) {
            setMotion(slide, motion);
            return;
        }
        if (committed) {
            setMotion(slide, motion);
            // The region is kept only together with the stamp of the picture it was found in.
            // Without an answer from the framer the slide gets the motion alone.
            if (m_motionStamp && m_motionRegion)
                Framing::keepRegion(slide, *m_motionStamp, *m_motionRegion);
        } else if (motionOf(slide).mode != SlideMotion::Mode::Automatic) {
            // A slide that already moves automatically keeps its frames. The others get the mode
            // and easing only, because the frames shown here belong to another picture.
            SlideMotion automatic;
            automatic.mode = SlideMotion::Mode::Automatic;
            automatic.easing = motion.easing;
            setMotion(slide, automatic);
        }
    };
    Show next = show;
    if (m_motionForAll->isChecked()) {
        int index = 0;
        // The counter turns the calls into page numbers, which relies on applyToAll visiting the
        // slides in page order, once each.
        next = ShowEdits::applyToAll(show, [&](Slide& slide) { apply(slide, ++index == page); });
    } else if (const Slide* committed = show.slide(page)) {
        // A page without a slide does not come here, and the show is returned unchanged.
        Slide slide = *committed;
        apply(slide, true);
        next.setSlide(page, slide);
    }
    return next;
}
