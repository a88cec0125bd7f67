#pragma once

#include "document/conversions.h"
#include "platform/picture_view.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

// A running program with its editor shown on the fake platform, and a
// folder for the pictures of the shows the tests make.
struct EditorFixture : TestProgram
{
    // Slot slot holds a slide whose picture is one colour; the page, the
    // picture's place and the caption get plain values the test may change.
    DiaRecord& addSlide(int slot, QColor color, QSize pictureSize = QSize(64, 48))
    {
        DiaRecord& dia = putPicture(
            document(), slot, picture(QStringLiteral("slide%1.png").arg(slot), pictureSize, color),
            QSizeF(160, 120), QStringLiteral("Seite %1").arg(slot));
        dia.Left = 200;
        dia.Top = 100;
        dia.BackColor = QStringLiteral("0");
        DiaTextRecord& caption = *document().DiaTexts(slot);
        caption.Alignment = QStringLiteral("Unten");
        caption.ForeColor = QStringLiteral("16777215");
        caption.FontName = QStringLiteral("Liberation Sans");
        caption.FontSize = 14;
        return dia;
    }

    // Slides 1 … count in distinct colours.
    void addShow(int count)
    {
        for (int i = 1; i <= count; ++i)
            addSlide(i, slideColor(i));
    }

    static QColor slideColor(int slot) { return QColor::fromHsv((slot * 37) % 360, 200, 200); }

    void turnTo(const QString& pageText)
    {
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(pageText);
    }
};

// The colour in the middle of the lower right part of a picture (the test
// pictures have a contrasting top-left quarter).
inline QColor pictureColor(const QImage& image)
{
    if (image.isNull())
        return {};
    return image.pixelColor(image.width() * 3 / 4, image.height() * 3 / 4);
}

inline bool sameColor(QColor a, QColor b, int tolerance = 6)
{
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) <= tolerance &&
           qAbs(a.green() - b.green()) <= tolerance && qAbs(a.blue() - b.blue()) <= tolerance;
}
