/*
 * Shows a slide's layout, crops and caption entrance in controls and writes them into a record
 * when applyTo() is called. Two sliders serve all pictures in turn, so their values are stored in
 * m_shown at each move. The layout kind and the entrance stay in their combo boxes until applyTo()
 * reads them. showSlide() replaces all of this state, and edits not yet applied are lost with it.
 */
#include "arrangement_tab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString layoutName(LayoutKind kind)
{
    // There is no default case, so a compiler can warn when a new kind has no name here; such a
    // kind would be listed with an empty text.
    switch (kind) {
    case LayoutKind::Single:
        return ArrangementTab::tr("Ein Bild");
    case LayoutKind::SideBySide:
        return ArrangementTab::tr("Nebeneinander");
    case LayoutKind::Stacked:
        return ArrangementTab::tr("Übereinander");
    case LayoutKind::LargeAndSmall:
        return ArrangementTab::tr("Ein großes, zwei kleine");
    case LayoutKind::Grid:
        return ArrangementTab::tr("Raster");
    }
    return {};
}

QSlider* cropSlider(QWidget* parent, const QString& objectName)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(objectName);
    // The steps are hundredths of the crop position: 0 is 0.0, 50 the middle, 100 is 1.0.
    slider->setRange(0, 100);
    slider->setPageStep(10);
    return slider;
}

} // namespace

ArrangementTab::ArrangementTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("arrangementTab"));
    auto* pictures = new QGroupBox(tr("Anordnung"), this);
    m_layout = new QComboBox(pictures);
    m_layout->setObjectName(QStringLiteral("layoutChoice"));
    m_cropPicture = new QComboBox(pictures);
    m_cropPicture->setObjectName(QStringLiteral("cropPicture"));
    m_cropAcross = cropSlider(pictures, QStringLiteral("cropAcross"));
    m_cropDown = cropSlider(pictures, QStringLiteral("cropDown"));
    auto* pictureForm = new QFormLayout(pictures);
    pictureForm->addRow(tr("Bilder:"), m_layout);
    pictureForm->addRow(tr("Ausschnitt von:"), m_cropPicture);
    pictureForm->addRow(tr("Waagerecht:"), m_cropAcross);
    pictureForm->addRow(tr("Senkrecht:"), m_cropDown);

    auto* caption = new QGroupBox(tr("Bildunterschrift"), this);
    m_entrance = new QComboBox(caption);
    m_entrance->setObjectName(QStringLiteral("captionEntrance"));
    // The enum value travels as item data, so the order and the translated texts can change
    // without changing what applyTo() reads back.
    m_entrance->addItem(tr("Keine"), int(CaptionEntrance::None));
    m_entrance->addItem(tr("Einblenden"), int(CaptionEntrance::Fade));
    m_entrance->addItem(tr("Von unten"), int(CaptionEntrance::SlideUp));
    m_entrance->addItem(tr("Schreibmaschine"), int(CaptionEntrance::Typewriter));
    auto* captionForm = new QFormLayout(caption);
    captionForm->addRow(tr("Erscheinen:"), m_entrance);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pictures);
    layout->addWidget(caption);
    layout->addStretch();

    connect(m_cropPicture, &QComboBox::currentIndexChanged, this, &ArrangementTab::showCrop);
    connect(m_cropAcross, &QSlider::valueChanged, this, &ArrangementTab::cropMoved);
    connect(m_cropDown, &QSlider::valueChanged, this, &ArrangementTab::cropMoved);
    // An empty record gives the controls a defined state before the first real slide arrives.
    showSlide(DiaRecord());
}

void ArrangementTab::showSlide(const DiaRecord& dia)
{
    m_pictureCount = pictureCountOf(dia);
    m_shown = layoutOf(dia);
    m_layout->clear();
    for (LayoutKind kind : layoutsFor(m_pictureCount))
        m_layout->addItem(layoutName(kind), int(kind));
    // findData() gives -1 for a kind that is not offered for this number of pictures; the first
    // entry is chosen then.
    m_layout->setCurrentIndex(std::max(0, m_layout->findData(int(m_shown.kind))));
    const bool several = m_pictureCount > 1;
    // Filling the list changes its current index, which would call showCrop() halfway. The signals
    // are held back, and showCrop() runs once below, when list and m_shown agree.
    m_cropPicture->blockSignals(true);
    m_cropPicture->clear();
    // For a single picture the list stays empty and its index is -1, which cropMoved() takes as
    // "nothing to store".
    for (int i = 1; i <= m_pictureCount && several; ++i)
        m_cropPicture->addItem(tr("Bild %1").arg(i));
    m_cropPicture->blockSignals(false);
    for (QWidget* control :
         {static_cast<QWidget*>(m_layout), static_cast<QWidget*>(m_cropPicture),
          static_cast<QWidget*>(m_cropAcross), static_cast<QWidget*>(m_cropDown)})
        control->setEnabled(several);
    // The tab says where a slide of several pictures comes from.
    m_layout->setToolTip(several ? tr("Jedes Bild füllt sein Feld; die Regler verschieben den "
                                      "gezeigten Ausschnitt.")
                                 : tr("Mehrere Bilder auf einem Dia: in der Übersicht Dias "
                                      "wählen und „Zu einem Dia zusammenfassen“."));
    showCrop();
    m_entrance->setCurrentIndex(std::max(0, m_entrance->findData(int(captionEntranceOf(dia)))));
}

void ArrangementTab::showCrop()
{
    const QPointF crop = m_shown.cropOf(std::max(0, m_cropPicture->currentIndex()));
    // Without the blockers the first setValue() would call cropMoved(), which would store the new
    // horizontal value with the vertical one of the picture shown before.
    const QSignalBlocker across(m_cropAcross);
    const QSignalBlocker down(m_cropDown);
    // Rounded, not cut off: 0.29 * 100 is slightly below 29 in floating point and would become 28.
    m_cropAcross->setValue(int(std::lround(crop.x() * 100)));
    m_cropDown->setValue(int(std::lround(crop.y() * 100)));
}

void ArrangementTab::cropMoved()
{
    const int index = m_cropPicture->currentIndex();
    if (index < 0)
        return;
    // The list may be shorter than the number of pictures. Moving the crop of picture 3 with an
    // empty list first appends three centred crops, then overwrites the third.
    while (m_shown.crops.size() <= index)
        m_shown.crops.append(QPointF(0.5, 0.5));
    m_shown.crops[index] = QPointF(m_cropAcross->value() / 100.0, m_cropDown->value() / 100.0);
}

void ArrangementTab::applyTo(DiaRecord& dia) const
{
    setCaptionEntrance(dia, CaptionEntrance(m_entrance->currentData().toInt()));
    // The count comes from the record written to, not from the slide shown. The entrance above is
    // stored for single pictures too.
    if (pictureCountOf(dia) < 2)
        return;
    // m_shown still has the kind it was loaded with, so the combo box's choice goes into a copy.
    SlideLayout layout = m_shown;
    layout.kind = LayoutKind(m_layout->currentData().toInt());
    // Crops of every picture, so none is read back from a shorter list.
    while (layout.crops.size() < pictureCountOf(dia))
        layout.crops.append(QPointF(0.5, 0.5));
    setSlideLayout(dia, layout);
}
