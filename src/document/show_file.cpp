#include "show_file.h"

// Filled in with the show file reader and writer.
void ShowFileWriter::number(float) {}
void ShowFileWriter::text(const QString&) {}
void ShowFileWriter::slideRecord(const DiaRecord&, const DiaTextRecord&, const QString&) {}
QByteArray ShowFileWriter::bytes() const
{
    return {};
}
QByteArray showFileBytes(const Document&, QSize)
{
    return {};
}
std::optional<ShowFileContent> parseShowFile(const QByteArray&)
{
    return std::nullopt;
}
void applyShowFile(Document&, const ShowFileContent&, QSize) {}
