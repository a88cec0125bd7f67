#include "exif_date.h"

#include <QFile>

namespace {

// A TIFF structure (the body of an Exif block): its byte order and bounds.
class Tiff
{
public:
    explicit Tiff(QByteArrayView bytes) : m_bytes(bytes)
    {
        m_valid = bytes.size() >= 8 && ((bytes.startsWith("II") && u16(2) == 42) ||
                                        (bytes.startsWith("MM") && u16(2) == 42));
    }
    bool isValid() const { return m_valid; }

    quint32 u16(qsizetype at) const
    {
        if (at < 0 || at + 2 > m_bytes.size())
            return 0;
        const auto b = [this, at](int i) { return quint32(quint8(m_bytes[at + i])); };
        return little() ? b(0) | b(1) << 8 : b(0) << 8 | b(1);
    }
    quint32 u32(qsizetype at) const
    {
        if (at < 0 || at + 4 > m_bytes.size())
            return 0;
        return little() ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    }

    // The entry of `tag` in the directory at `offset`: where its value or
    // its value's offset stands; nothing when the tag is not there.
    std::optional<qsizetype> entry(qsizetype offset, quint32 tag) const
    {
        const quint32 count = u16(offset);
        if (offset <= 0 || offset + 2 + qsizetype(count) * 12 > m_bytes.size())
            return std::nullopt;
        for (quint32 i = 0; i < count; ++i) {
            const qsizetype at = offset + 2 + qsizetype(i) * 12;
            if (u16(at) == tag)
                return at;
        }
        return std::nullopt;
    }

    // An ASCII date "YYYY:MM:DD HH:MM:SS" of the tag in the directory.
    std::optional<QDateTime> date(qsizetype directory, quint32 tag) const
    {
        const std::optional<qsizetype> at = entry(directory, tag);
        constexpr quint32 ascii = 2;
        if (!at || u16(*at + 2) != ascii || u32(*at + 4) < 19)
            return std::nullopt;
        const qsizetype value = qsizetype(u32(*at + 8));
        if (value + 19 > m_bytes.size())
            return std::nullopt;
        const QDateTime taken = QDateTime::fromString(
            QString::fromLatin1(m_bytes.sliced(value, 19)), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        if (!taken.isValid())
            return std::nullopt;
        return taken;
    }

    qsizetype firstDirectory() const { return qsizetype(u32(4)); }

private:
    bool little() const { return m_bytes[0] == 'I'; }
    QByteArrayView m_bytes;
    bool m_valid = false;
};

std::optional<QDateTime> dateInTiff(QByteArrayView bytes)
{
    const Tiff tiff(bytes);
    if (!tiff.isValid())
        return std::nullopt;
    constexpr quint32 exifDirectory = 0x8769, dateTimeOriginal = 0x9003, dateTime = 0x0132;
    const qsizetype first = tiff.firstDirectory();
    if (const std::optional<qsizetype> exif = tiff.entry(first, exifDirectory))
        if (const auto taken = tiff.date(qsizetype(tiff.u32(*exif + 8)), dateTimeOriginal))
            return taken;
    return tiff.date(first, dateTime);
}

} // namespace

std::optional<QDateTime> exifDateTaken(const QByteArray& head)
{
    if (head.startsWith("II") || head.startsWith("MM"))
        return dateInTiff(head);
    if (!head.startsWith("\xFF\xD8"))
        return std::nullopt;
    // JPEG segments up to the image data: FF, marker, a big-endian length
    // that counts itself.
    qsizetype at = 2;
    while (at + 4 <= head.size() && quint8(head[at]) == 0xFF) {
        const quint8 marker = quint8(head[at + 1]);
        if (marker == 0xDA || marker == 0xD9) // start of scan, end of image
            break;
        const qsizetype length = qsizetype(quint8(head[at + 2])) << 8 | quint8(head[at + 3]);
        if (length < 2)
            break;
        const qsizetype body = at + 4;
        const qsizetype end = std::min(at + 2 + length, head.size());
        if (marker == 0xE1 && end - body > 6 && head.sliced(body, 6) == QByteArray("Exif\0\0", 6))
            return dateInTiff(QByteArrayView(head).sliced(body + 6, end - body - 6));
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<QDateTime> exifDateTakenOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An APP1 segment is at most 64 KB, and it comes first.
    return exifDateTaken(file.read(qint64(70) << 10));
}
