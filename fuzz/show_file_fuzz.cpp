#include "document/document.h"
#include "document/show_file.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Any bytes must parse without a fault, give records the document can hold,
// and applying the result must leave a show whose DiaCount matches its
// slides; the show must then be writable again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Document document;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto content = parseShowFile(bytes)) {
        if (content->records.size() > size_t(Document::Capacity))
            __builtin_trap();
        for (const ShowFileRecord& record : content->records) {
            if (record.items.isEmpty() || record.items.size() > 19)
                __builtin_trap();
        }
        applyShowFile(document, *content, QSize(1280, 1024));
        if (document.DiaCount != document.occupiedCount())
            __builtin_trap();
        const QByteArray written = showFileBytes(document, QSize(1280, 1024));
        if (written.count("\r\n") < 3)
            __builtin_trap();
    }
    return 0;
}
