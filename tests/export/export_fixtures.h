#pragma once

#include "document/document.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

// A slide as the slide dialog would make it: 320 × 240 at 100, 50 on a black
// page, 3 s, the caption "Am See" in white Arial 14 below the picture. The
// show has no music unless a test gives it some.
inline void putSlide(Document& document, int slot, const QString& path, const QString& name)
{
    DiaRecord& dia = *document.Dias(slot);
    dia.PicturePath = path;
    dia.PictureName = name;
    dia.Left = 100;
    dia.Top = 50;
    dia.BackColor = QStringLiteral("0");
    dia.Width = 320;
    dia.Height = 240;
    dia.Scale = 100;
    dia.Duration = 3000;
    dia.Effect = QStringLiteral("Kein");
    DiaTextRecord& caption = *document.DiaTexts(slot);
    caption.Text = QStringLiteral("Am See");
    caption.FontName = QStringLiteral("Arial");
    caption.FontSize = 14;
    caption.ForeColor = QStringLiteral("16777215");
    caption.Alignment = QStringLiteral("Unten");
    caption.FontBold = QStringLiteral("0");
    caption.FontItalic = QStringLiteral("0");
    caption.FontUnderline = QStringLiteral("0");
}

// The 19 lines putSlide's record is written as, with the given items 1 and 19.
inline QByteArray expectedRecord(const QString& picturePath, const QString& pictureName)
{
    const QStringList lines{
        u'"' + picturePath + u'"',    QStringLiteral("100"),       QStringLiteral("50"),
        QStringLiteral("\"0\""),      QStringLiteral("320"),       QStringLiteral("240"),
        QStringLiteral("100"),        QStringLiteral("3000"),      QStringLiteral("\"Kein\""),
        QStringLiteral("\"Am See\""), QStringLiteral("14"),        QStringLiteral("\"16777215\""),
        QStringLiteral("\"Unten\""),  QStringLiteral("\"Arial\""), QStringLiteral("14"),
        QStringLiteral("\"0\""),      QStringLiteral("\"0\""),     QStringLiteral("\"0\""),
        u'"' + pictureName + u'"'};
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

inline QByteArray exportHeader(int width = 1024, int height = 768)
{
    return QByteArray::number(width) + "\r\n" + QByteArray::number(height) +
           "\r\n\"C:\\Musik\"\r\n";
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder below root, relative to it, sorted.
inline QStringList entriesUnder(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}
