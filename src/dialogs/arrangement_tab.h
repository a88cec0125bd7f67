#pragma once

#include "document/caption_entrance.h"
#include "document/slide_layout.h"

#include <QWidget>

class QComboBox;
class QSlider;

// The slide dialog's tab "Anordnung": how a slide of several pictures lays
// them out ("Anordnung"), which part of each picture fills its cell, and how
// the caption comes on view ("Erscheinen"). It reads a slide's record and
// writes its choices back into one; the dialog decides when.
class ArrangementTab : public QWidget
{
    Q_OBJECT

public:
    explicit ArrangementTab(QWidget* parent = nullptr);

    // Shows the choices of the slide `dia` describes.
    void showSlide(const DiaRecord& dia);
    // Writes the choices into `dia`: the layout only where it holds several
    // pictures.
    void applyTo(DiaRecord& dia) const;

private:
    void showCrop();
    void cropMoved();

    QComboBox* m_layout = nullptr;
    QComboBox* m_cropPicture = nullptr;
    QSlider* m_cropAcross = nullptr;
    QSlider* m_cropDown = nullptr;
    QComboBox* m_entrance = nullptr;
    int m_pictureCount = 1;
    SlideLayout m_shown;
};
