#include "document/exif_date.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Any start of a file (a JPEG, a TIFF, anything) must be read without a
// fault; a date it gives is a valid one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QDateTime> taken = exifDateTaken(bytes); taken && !taken->isValid())
        __builtin_trap();
    return 0;
}
