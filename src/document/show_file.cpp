#include "show_file.h"

#include "conversions.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int itemsPerRecord = 19;

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

QString decodeShowFile(const QByteArray& bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    // Bytes above 0x7F that form valid UTF-8 are almost never Windows-1252
    // text, so a file we wrote as UTF-8 comes back as it was.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Outside 0x80 … 0x9F, Windows-1252 is Latin-1, which Qt converts fast.
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b < 0xA0;
    });
    if (latin1)
        return QString::fromLatin1(bytes);
    QStringDecoder windows1252("windows-1252");
    return windows1252.decode(bytes);
}

// Shows repeat the same short items ("0", "Kein", "Arial", sizes) on every
// slide; one shared copy of each saves an allocation per item, and memory.
class SharedItems
{
public:
    QString get(QStringView item)
    {
        if (item.size() > 24)
            return item.toString();
        const auto found = m_items.constFind(item);
        if (found != m_items.cend())
            return *found;
        QString copy = item.toString();
        // The key looks into the value's characters, which the hash keeps.
        m_items.insert(QStringView(copy), copy);
        return copy;
    }

private:
    QHash<QStringView, QString> m_items;
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Splits the text into items the way a sequential reader does: blanks before
// an item are skipped; a quoted item runs to the next quote (line ends
// included) and the rest up to the separator is dropped; an unquoted item
// runs to the next comma or line end and loses its blanks at both ends.
class ItemReader
{
public:
    explicit ItemReader(QStringView text) : m_text(text) {}

    // Only blanks and line ends are left. A file often ends in empty lines,
    // and they hold no record.
    bool atEnd() const
    {
        // Remembered, so that a long run of empty lines is scanned once and
        // not again for every item in it.
        if (m_nextContent < m_pos) {
            m_nextContent = m_pos;
            while (m_nextContent < m_text.size() &&
                   (isBlank(m_text[m_nextContent]) || isLineEnd(m_text[m_nextContent])))
                ++m_nextContent;
        }
        return m_nextContent >= m_text.size();
    }

    std::optional<QStringView> next()
    {
        if (atEnd())
            return std::nullopt;
        const qsizetype size = m_text.size();
        while (m_pos < size && isBlank(m_text[m_pos]))
            ++m_pos;
        QStringView item;
        if (m_pos < size && m_text[m_pos] == u'"') {
            const qsizetype begin = m_pos + 1;
            qsizetype close = m_text.indexOf(u'"', begin);
            if (close < 0)
                close = size;
            item = m_text.mid(begin, close - begin);
            m_pos = std::min(close + 1, size);
            while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
        } else {
            const qsizetype begin = m_pos;
            while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            item = trimmedBlanks(m_text.mid(begin, m_pos - begin));
        }
        skipSeparator();
        return item;
    }

private:
    void skipSeparator()
    {
        const qsizetype size = m_text.size();
        if (m_pos >= size)
            return;
        if (m_text[m_pos] == u'\r') {
            ++m_pos;
            if (m_pos < size && m_text[m_pos] == u'\n')
                ++m_pos;
        } else {
            ++m_pos; // ',' or '\n'
        }
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    mutable qsizetype m_nextContent = -1; // first non-blank at or after m_pos
};

// A number item: the whole item a decimal number with "." (sign, fraction
// with or without leading zero, exponent). Anything else is not converted.
std::optional<double> numberValue(QStringView item)
{
    const QStringView trimmed = trimmedBlanks(item);
    // Longer items are no number any writer produces; they would not fit
    // the buffer either.
    char narrow[64];
    if (trimmed.isEmpty() || trimmed.size() >= qsizetype(sizeof narrow))
        return std::nullopt;
    qsizetype length = 0;
    for (const QChar c : trimmed) {
        // Only what a number item holds: from_chars would also read "inf",
        // "nan" and hexadecimal digits.
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' ||
              c == u'E'))
            return std::nullopt;
        narrow[length++] = char(c.unicode());
    }
    const char* first = narrow;
    const char* const last = narrow + length;
    // A leading "+" is a sign to a reader of the format, not to from_chars.
    if (*first == '+' && first + 1 < last && first[1] != '-' && first[1] != '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void assignNumber(float& field, QStringView item)
{
    if (const auto value = numberValue(item)) {
        if (const auto single = toSingle(*value))
            field = *single;
    }
}

void applyRecord(DiaRecord& dia, DiaTextRecord& caption, const QStringList& items)
{
    const qsizetype count = std::min<qsizetype>(items.size(), itemsPerRecord);
    for (qsizetype i = 0; i < count; ++i) {
        const QString& item = items[i];
        switch (i + 1) {
        case 1:
            dia.PicturePath = item;
            break;
        case 2:
            assignNumber(dia.Left, item);
            break;
        case 3:
            assignNumber(dia.Top, item);
            break;
        case 4:
            dia.BackColor = item;
            break;
        case 5:
            assignNumber(dia.Width, item);
            break;
        case 6:
            assignNumber(dia.Height, item);
            break;
        case 7:
            assignNumber(dia.Scale, item);
            break;
        case 8:
            assignNumber(dia.Duration, item);
            break;
        case 9:
            dia.Effect = item;
            break;
        case 10:
            caption.Text = item;
            break;
        case 11:
            assignNumber(caption.FontSize, item);
            break;
        case 12:
            caption.ForeColor = item;
            break;
        case 13:
            caption.Alignment = item;
            break;
        case 14:
            caption.FontName = item;
            break;
        case 15:
            assignNumber(caption.FontSize, item);
            break;
        case 16:
            caption.FontBold = item;
            break;
        case 17:
            caption.FontItalic = item;
            break;
        case 18:
            caption.FontUnderline = item;
            break;
        case 19:
            dia.PictureName = item;
            break;
        }
    }
}

bool isScreenSize(double value)
{
    return std::isfinite(value) && value > 0;
}

void rescale(Document& document, double fileWidth, double fileHeight, QSize screen)
{
    const double width = screen.width();
    const double height = screen.height();
    if (width == fileWidth && height == fileHeight)
        return;
    // A header without a usable screen size cannot say how to scale.
    if (!isScreenSize(fileWidth) || !isScreenSize(fileHeight) || !isScreenSize(width) ||
        !isScreenSize(height))
        return;
    for (int i = 1; i <= Document::Capacity && document.isOccupied(i); ++i) {
        DiaRecord& dia = *document.Dias(i);
        DiaTextRecord& caption = *document.DiaTexts(i);
        // Multiplied before dividing, in double; a result too large for a
        // single float leaves the field as it was.
        if (const auto left = toSingle(width * double(dia.Left) / fileWidth))
            dia.Left = *left;
        if (const auto top = toSingle(height * double(dia.Top) / fileHeight))
            dia.Top = *top;
        if (const auto h = toSingle(height * double(dia.Height) / fileHeight))
            dia.Height = *h;
        if (const auto w = toSingle(width * double(dia.Width) / fileWidth))
            dia.Width = *w;
        if (const auto size = toSingle(std::floor(width * double(caption.FontSize) / fileWidth)))
            caption.FontSize = *size;
    }
}

// The characters of every text live in blocks of their own, scattered over
// the heap; asking for a later slide's blocks early lets the writer run at
// the speed of the copy instead of waiting for each block in turn.
void prefetchTexts(const Document& document, int slot)
{
    const DiaRecord* dia = document.Dias(slot);
    const DiaTextRecord* caption = document.DiaTexts(slot);
    if (!dia || !caption)
        return;
    for (const QString* text :
         {&dia->PicturePath, &dia->BackColor, &dia->Effect, &dia->PictureName, &caption->Text,
          &caption->ForeColor, &caption->Alignment, &caption->FontName, &caption->FontBold,
          &caption->FontItalic, &caption->FontUnderline})
        __builtin_prefetch(text->constData());
}

} // namespace

void ShowFileWriter::number(float value)
{
    // Slides repeat their numbers: durations, scales, font sizes, and the
    // places and sizes of pictures of the same shape. An item written
    // recently is copied instead of formatted again.
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    NumberItem& recent = m_recentNumbers[(bits * 0x9E3779B1u) >> (32 - recentNumbersBits)];
    if (recent.bits != bits || recent.text[15] == 0) {
        char buffer[numberItemBufferSize + 2];
        const int length = writeNumberItem(value, buffer);
        buffer[length] = '\r';
        buffer[length + 1] = '\n';
        if (length + 2 >= qsizetype(sizeof recent.text)) {
            append(buffer, length + 2);
            return;
        }
        recent.bits = bits;
        std::memcpy(recent.text, buffer, size_t(length + 2));
        recent.text[15] = char(length + 2);
    }
    // The whole entry is copied, the bytes past the item overwritten by the
    // next one.
    const qsizetype length = recent.text[15];
    std::memcpy(extend(sizeof recent.text), recent.text, sizeof recent.text);
    m_used -= qsizetype(sizeof recent.text) - length;
}

void ShowFileWriter::text(const QString& value)
{
    // The format has no escape: a quote inside would end the item early and
    // shift every later item, so it becomes a single quote. Line breaks stay;
    // the reader reads a quoted item across lines.
    if (!m_utf8) {
        // Windows-1252 is Latin-1 outside 0x80 … 0x9F, which covers nearly
        // every text: those characters are their own byte. The quotes and the
        // line end go in with them, at one check for room.
        const qsizetype start = m_used;
        char* out = extend(value.size() + 4);
        *out++ = '"';
        const char16_t* in = QStringView(value).utf16();
        const char16_t* const end = in + value.size();
        while (in != end) {
#if defined(__SSE2__)
            // Eight plain ASCII characters without a quote at a time; the
            // room is there, as the text is at least eight characters longer.
            if (end - in >= 8) {
                const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
                const __m128i ascii = _mm_cmpeq_epi16(
                    _mm_and_si128(chars, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
                const __m128i quote = _mm_cmpeq_epi16(chars, _mm_set1_epi16(short('"')));
                if (_mm_movemask_epi8(_mm_andnot_si128(quote, ascii)) == 0xFFFF) {
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                                     _mm_packus_epi16(chars, chars));
                    in += 8;
                    out += 8;
                    continue;
                }
            }
#endif
            const char16_t u = *in;
            if (u > 0xFF || (u >= 0x80 && u < 0xA0))
                break;
            *out++ = u == u'"' ? '\'' : char(u);
            ++in;
        }
        if (in == end) {
            std::memcpy(out, "\"\r\n", 3);
            return;
        }
        m_used = start;
    }
    *extend(1) = '"';
    appendEncoded(value);
    append("\"\r\n", 3);
}

void ShowFileWriter::appendEncoded(QStringView value)
{
    if (!m_utf8) {
        QString quoted = value.toString();
        quoted.replace(u'"', u'\'');
        QStringEncoder windows1252("windows-1252");
        const QByteArray encoded = windows1252.encode(quoted);
        if (!windows1252.hasError()) {
            append(encoded.constData(), encoded.size());
            return;
        }
        // A character Windows-1252 cannot hold would be lost: the whole file
        // becomes UTF-8 instead, which the reader recognises.
        switchToUtf8();
    }
    QString quoted = value.toString();
    quoted.replace(u'"', u'\'');
    const QByteArray utf8 = quoted.toUtf8();
    append(utf8.constData(), utf8.size());
}

void ShowFileWriter::switchToUtf8()
{
    // Everything so far was encodable, so decoding gives it back exactly.
    QStringDecoder windows1252("windows-1252");
    const QString written = windows1252.decode(QByteArrayView(m_bytes.constData(), m_used));
    m_bytes = written.toUtf8();
    m_used = m_bytes.size();
    m_data = m_bytes.data();
    m_room = m_used;
    m_utf8 = true;
}

void ShowFileWriter::slideRecord(const DiaRecord& dia, const DiaTextRecord& caption,
                                 const QString& picturePath)
{
    text(picturePath);
    number(dia.Left);
    number(dia.Top);
    text(dia.BackColor);
    number(dia.Width);
    number(dia.Height);
    number(dia.Scale);
    number(dia.Duration);
    text(dia.Effect);
    text(caption.Text);
    number(caption.FontSize);
    text(caption.ForeColor);
    text(caption.Alignment);
    text(caption.FontName);
    number(caption.FontSize);
    text(caption.FontBold);
    text(caption.FontItalic);
    text(caption.FontUnderline);
    text(dia.PictureName);
}

QByteArray ShowFileWriter::bytes() const
{
    // Cut in place: the caller gets the same array, not a copy of it. What
    // is written after this goes into a copy of its own.
    m_bytes.truncate(m_used);
    m_room = m_used;
    return m_bytes;
}

void ShowFileWriter::reserve(qsizetype bytes)
{
    if (m_room < m_used + bytes)
        grow(m_used + bytes);
}

void ShowFileWriter::makeRoom(qsizetype n)
{
    grow(std::max({m_used + n, 2 * m_room, qsizetype(256)}));
}

void ShowFileWriter::grow(qsizetype size)
{
    m_bytes.resize(size);
    m_data = m_bytes.data();
    m_room = m_bytes.size();
}

void ShowFileWriter::append(const char* data, qsizetype n)
{
    std::memcpy(extend(n), data, size_t(n));
}

QByteArray showFileBytes(const Document& document, QSize screenPixels)
{
    ShowFileWriter writer;
    writer.reserve(qsizetype(document.occupiedCount() + 1) * 320); // a typical record's size
    writer.number(float(screenPixels.width()));
    writer.number(float(screenPixels.height()));
    writer.text(document.Dias(1)->MusicPath);
    for (int i = 1; i <= Document::Capacity && document.isOccupied(i); ++i) {
        prefetchTexts(document, i + 4);
        writer.slideRecord(*document.Dias(i), *document.DiaTexts(i));
    }
    return writer.bytes();
}

std::optional<ShowFileContent> parseShowFile(const QByteArray& bytes)
{
    const QString text = decodeShowFile(bytes);
    ItemReader reader(text);
    if (reader.atEnd())
        return std::nullopt;

    ShowFileContent content;
    SharedItems shared;
    if (const auto item = reader.next())
        content.screenWidth = numberValue(*item).value_or(0);
    if (const auto item = reader.next())
        content.screenHeight = numberValue(*item).value_or(0);
    if (const auto item = reader.next()) {
        content.musicPath = item->toString();
        content.hasMusicPath = true;
    }

    // Records after the last slot have nowhere to go.
    while (!reader.atEnd() && content.records.size() < size_t(Document::Capacity)) {
        ShowFileRecord& record = content.records.emplace_back();
        record.items.reserve(itemsPerRecord);
        for (int i = 0; i < itemsPerRecord; ++i) {
            const auto item = reader.next();
            if (!item)
                break;
            record.items.append(shared.get(*item));
        }
    }
    return content;
}

void applyShowFile(Document& document, const ShowFileContent& content, QSize screenPixels)
{
    document.DiaCount = 0;
    for (int i = 1; i <= Document::Capacity; ++i)
        document.Dias(i)->PicturePath.clear();
    if (content.hasMusicPath)
        document.Dias(1)->MusicPath = content.musicPath;

    int slot = 1;
    for (const ShowFileRecord& record : content.records) {
        DiaRecord* dia = document.Dias(slot);
        DiaTextRecord* caption = document.DiaTexts(slot);
        if (!dia || !caption)
            break;
        applyRecord(*dia, *caption, record.items);
        ++slot;
    }
    // A record with an empty picture path ends the show there, as it does
    // everywhere else; counting the records would leave slides uncounted or
    // count ones that are not there.
    document.DiaCount = qint16(document.occupiedCount());

    rescale(document, content.screenWidth, content.screenHeight, screenPixels);
}
