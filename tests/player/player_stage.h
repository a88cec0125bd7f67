#pragma once

#include "player/player.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QLineEdit>

// One slide as the tests describe it; the defaults make a plain slide.
struct StageSlide
{
    QString picture; // PicturePath
    QString name;    // PictureName
    float left = 200;
    float top = 120;
    float width = 120;
    float height = 80;
    QString back = QStringLiteral("0");
    float duration = 0;
    QString text = QStringLiteral("Bild");
    QString fontName = QStringLiteral("Liberation Sans");
    float fontSize = 12;
    QString fore = QStringLiteral("16777215");
    QString alignment = QStringLiteral("Unten");
    QString bold = QStringLiteral("0");
    QString italic = QStringLiteral("0");
    QString underline = QStringLiteral("0");
};

// A running program with its editor open and a folder for pictures.
struct Stage : TestProgram
{
    QString picture(const QString& name, QColor color, QSize size = QSize(64, 40))
    {
        return TestProgram::picture(name, size, color);
    }

    void put(int slot, const StageSlide& slide)
    {
        DiaRecord& dia = *program.document().Dias(slot);
        DiaTextRecord& caption = *program.document().DiaTexts(slot);
        dia.PicturePath = slide.picture;
        dia.PictureName = slide.name;
        dia.Left = slide.left;
        dia.Top = slide.top;
        dia.Width = slide.width;
        dia.Height = slide.height;
        dia.BackColor = slide.back;
        dia.Duration = slide.duration;
        caption.Text = slide.text;
        caption.FontName = slide.fontName;
        caption.FontSize = slide.fontSize;
        caption.ForeColor = slide.fore;
        caption.Alignment = slide.alignment;
        caption.FontBold = slide.bold;
        caption.FontItalic = slide.italic;
        caption.FontUnderline = slide.underline;
    }

    // The editor's page box, then its start command.
    PlayerWindow* open(const QString& page)
    {
        control<QLineEdit>(program.editor(), QStringLiteral("Text1"))->setText(page);
        return program.showForm3();
    }
};
