#pragma once

#include "document/slide_motion.h"

#include <QRect>
#include <QSize>
#include <QString>

class Document;

// A show for comparing how the outputs move a picture: on a 1024 × 768
// screen, slide 1 shows a place-marked picture (test_pictures.h) in its
// place and pans and zooms it, eased, over its 2000 ms and the 800 ms fade
// into slide 2, a still blue page with the same picture. Writes the picture
// into folder and fills document.
namespace motionShow {
inline const QSize screen(1024, 768);
inline const QRect place(112, 144, 800, 480);
constexpr qint64 movingMs = 2800;
SlideMotion motion();
void write(Document& document, const QString& folder);
} // namespace motionShow
