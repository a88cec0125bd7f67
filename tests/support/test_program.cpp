#include "test_program.h"
#include "window_controls.h"

#include "test_pictures.h"

#include <QFileInfo>

#include <algorithm>

TestProgram::TestProgram()
{
    if (!folder.isValid())
        qFatal("no temporary folder: %s", qPrintable(folder.errorString()));
    program.start();
    // The page at 100 %: a page pixel is a window pixel, as most tests
    // measure it. The tests of the fitted page choose "Ganze Seite".
    trigger(program.editor(), QStringLiteral("actualSizeAction"));
}

QString TestProgram::picture(const QString& name, QSize size, QColor color)
{
    return writeTestPicture(folder.path(), name, size, color);
}

DiaRecord& putPicture(Document& document, int slot, const QString& path, std::optional<QSizeF> size,
                      std::optional<QString> caption)
{
    DiaRecord* dia = document.Dias(slot);
    DiaTextRecord* text = document.DiaTexts(slot);
    if (!dia || !text)
        qFatal("no slot %d", slot);
    dia->PicturePath = path;
    dia->PictureName = QFileInfo(path).fileName();
    if (size) {
        dia->Width = float(size->width());
        dia->Height = float(size->height());
    }
    if (caption)
        text->Text = *caption;
    document.DiaCount = qint16(std::max<int>(document.DiaCount, slot));
    return *dia;
}
