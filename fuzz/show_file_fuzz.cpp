#include "document/document.h"
#include "document/show_file.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Any bytes must parse without a fault, and applying the result must leave a
// show whose DiaCount matches its slides.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Document document;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto content = parseShowFile(bytes)) {
        applyShowFile(document, *content, QSize(1280, 1024));
        if (document.DiaCount != document.occupiedCount())
            __builtin_trap();
    }
    return 0;
}
