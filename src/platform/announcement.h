#pragma once

#include <QString>

class QWidget;

// How a screen reader hears a slide: "Bild 3 von 12: Strand.jpg,
// Bildunterschrift: Am See" (the caption only when there is one). The path's
// bare file name is said.
QString slideDescription(int slide, int slideCount, const QString& picturePath,
                         const QString& caption);

// Gives the control the description and tells a screen reader that it
// changed, so it is read out: the slide on view, a status that changed.
void announce(QWidget* control, const QString& description);
