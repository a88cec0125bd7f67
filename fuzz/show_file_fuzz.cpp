#include "document/document.h"
#include "document/show_file.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

const QSize screen(1280, 1024);

// Every text a show file holds of the show, in the order written.
QStringList storedTexts(const Document& document)
{
    QStringList texts{document.Dias(1)->MusicPath};
    for (int i = 1; i <= Document::Capacity && document.isOccupied(i); ++i) {
        const DiaRecord& dia = *document.Dias(i);
        const DiaTextRecord& caption = *document.DiaTexts(i);
        texts << dia.PicturePath << dia.BackColor << dia.Effect << caption.Text << caption.ForeColor
              << caption.Alignment << caption.FontName << caption.FontBold << caption.FontItalic
              << caption.FontUnderline << dia.PictureName;
    }
    return texts;
}

// A text as the file holds it: a double quote inside (which an unquoted item
// may carry) is written as a single quote.
QStringList heldTexts(QStringList texts)
{
    for (QString& text : texts)
        text.replace(u'"', u'\'');
    return texts;
}

} // namespace

// Any bytes must parse without a fault, give records the document can hold,
// and applying the result must leave a show whose DiaCount matches its
// slides. What was read is then written, read back to the same texts, and
// written again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Document document;
    static Document again;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto content = parseShowFile(bytes);
    if (!content)
        return 0;
    if (content->records.size() > size_t(Document::Capacity))
        __builtin_trap();
    if (content->recordsLeftOut && content->records.size() != size_t(Document::Capacity))
        __builtin_trap();
    for (const ShowFileRecord& record : content->records) {
        if (record.items.isEmpty() || record.items.size() > 19)
            __builtin_trap();
    }
    applyShowFile(document, *content, screen);
    if (document.DiaCount != document.occupiedCount())
        __builtin_trap();

    const QByteArray written = showFileBytes(document, screen);
    const auto back = parseShowFile(written);
    if (!back || back->recordsLeftOut)
        __builtin_trap();
    applyShowFile(again, *back, screen);
    if (again.DiaCount != document.DiaCount ||
        storedTexts(again) != heldTexts(storedTexts(document)))
        __builtin_trap();
    if (showFileBytes(again, screen) != written)
        __builtin_trap();
    return 0;
}
