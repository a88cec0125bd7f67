#include "show_file.h"

#include "conversions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int itemsPerRecord = 19;

constexpr char utf8Bom[] = "\xEF\xBB\xBF";

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Characters that no Western European text holds, but that Windows-1252
// text which happens to be valid UTF-8 gives: the C1 controls ("Â€" is C2 80)
// and the scripts from Armenian to Samaritan, which a capital letter or "ß"
// followed by a sign form ("Gruß…" is DF 85, an NKo letter; "Ü“" a Syriac
// one; "à" with a no-break space and "«" a Samaritan one).
bool noWesternText(char16_t c)
{
    return (c >= 0x80 && c < 0xA0) || (c >= 0x530 && c < 0x900);
}

// The text of bytes that are valid UTF-8 and hold none of the characters
// above.
std::optional<QString> utf8Reading(QByteArrayView bytes)
{
    if (!bytes.isValidUtf8())
        return std::nullopt;
    QString text = QString::fromUtf8(bytes);
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return noWesternText(c.unicode()); }))
        return std::nullopt;
    return text;
}

// Whether the reader takes these bytes as UTF-8 rather than Windows-1252.
// The writer asks the same question, so both always agree.
bool readsAsUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith(utf8Bom))
        return bytes.sliced(3).isValidUtf8();
    return !isAscii(bytes) && utf8Reading(bytes).has_value();
}

QString windows1252Text(QByteArrayView bytes)
{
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

QString decodeShowFile(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (bytes.startsWith(utf8Bom) && bytes.sliced(3).isValidUtf8())
        return QString::fromUtf8(bytes.sliced(3));
    if (auto text = utf8Reading(bytes))
        return *std::move(text);
    return windows1252Text(bytes);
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
    bool atEnd()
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
    qsizetype m_nextContent = -1; // first non-blank at or after m_pos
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

// Whether positions and sizes made for the file's screen are rescaled to
// `screen`.
bool needsRescale(double fileWidth, double fileHeight, QSize screen)
{
    const double width = screen.width();
    const double height = screen.height();
    if (width == fileWidth && height == fileHeight)
        return false;
    // A header without a usable screen size cannot say how to scale.
    return isScreenSize(fileWidth) && isScreenSize(fileHeight) && isScreenSize(width) &&
           isScreenSize(height);
}

void rescaleSlide(DiaRecord& dia, DiaTextRecord& caption, double fileWidth, double fileHeight,
                  QSize screen)
{
    const double width = screen.width();
    const double height = screen.height();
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

void rescale(Document& document, double fileWidth, double fileHeight, QSize screen)
{
    if (!needsRescale(fileWidth, fileHeight, screen))
        return;
    for (int i = 1; i <= Document::Capacity && document.isOccupied(i); ++i)
        rescaleSlide(*document.Dias(i), *document.DiaTexts(i), fileWidth, fileHeight, screen);
}

} // namespace

void ShowFileWriter::number(float value)
{
    m_bytes += numberItemBytes(value);
    m_bytes += "\r\n";
}

void ShowFileWriter::text(const QString& value)
{
    // The format has no escape: a quote inside would end the item early and
    // shift every later item, so it becomes a single quote. A NUL would make
    // the file unreadable, so it goes. Line breaks stay; the reader reads a
    // quoted item across lines.
    QString item = value;
    if (item.contains(u'"'))
        item.replace(u'"', u'\'');
    if (item.contains(QChar(0)))
        item.remove(QChar(0));
    m_bytes += '"';
    appendEncoded(item);
    m_bytes += "\"\r\n";
}

void ShowFileWriter::appendEncoded(const QString& value)
{
    if (!m_utf8) {
        // Windows-1252 is Latin-1 outside 0x80 … 0x9F, which covers nearly
        // every text.
        const bool latin1 = std::all_of(value.cbegin(), value.cend(), [](QChar c) {
            return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
        });
        if (latin1) {
            m_bytes += value.toLatin1();
            return;
        }
        QStringEncoder windows1252("windows-1252");
        const QByteArray encoded = windows1252.encode(value);
        if (!windows1252.hasError()) {
            m_bytes += encoded;
            return;
        }
        // A character Windows-1252 cannot hold would be lost: the whole file
        // becomes UTF-8 instead. Everything so far was encodable, so decoding
        // it gives it back exactly.
        QStringDecoder written("windows-1252");
        m_bytes = QString(written.decode(m_bytes)).toUtf8();
        m_utf8 = true;
    }
    m_bytes += value.toUtf8();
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
    if (!m_utf8 && !readsAsUtf8(m_bytes))
        return m_bytes;
    // Windows-1252 bytes that would pass for UTF-8 ("Ä…" is C4 85, which
    // reads as "ą") are written as UTF-8, which reads back to the same text.
    QByteArray utf8 =
        m_utf8 ? m_bytes : QString(QStringDecoder("windows-1252").decode(m_bytes)).toUtf8();
    // A text with characters that make UTF-8 look like Windows-1252 (Hebrew,
    // Arabic, ...) needs the byte-order mark to be read as UTF-8.
    if (!readsAsUtf8(utf8))
        utf8.prepend(utf8Bom);
    return utf8;
}

void ShowFileWriter::reserve(qsizetype bytes)
{
    m_bytes.reserve(m_bytes.size() + bytes);
}

QByteArray showFileBytes(const Show& show)
{
    ShowFileWriter writer;
    writer.reserve(qsizetype(show.count() + 1) * 320); // a typical record's size
    writer.number(float(show.screen().width()));
    writer.number(float(show.screen().height()));
    writer.text(show.musicPath());
    for (const Slide& slide : show.slides())
        writer.slideRecord(slide.dia(), slide.caption());
    return writer.bytes();
}

QByteArray showFileBytes(const Document& document, QSize screenPixels)
{
    return showFileBytes(showOfDocument(document, screenPixels));
}

std::optional<ShowFileContent> parseShowFile(const QByteArray& bytes)
{
    // No text holds a NUL: such bytes are a picture, an archive, anything
    // but a show, however they split into items.
    if (bytes.contains('\0'))
        return std::nullopt;
    const QString text = decodeShowFile(bytes);
    ItemReader reader(text);

    // A show file begins with the two numbers of the screen size.
    ShowFileContent content;
    const auto width = reader.next();
    const auto height = reader.next();
    const auto widthValue = width ? numberValue(*width) : std::nullopt;
    const auto heightValue = height ? numberValue(*height) : std::nullopt;
    if (!widthValue || !heightValue)
        return std::nullopt;
    content.screenWidth = *widthValue;
    content.screenHeight = *heightValue;
    if (const auto item = reader.next()) {
        content.musicPath = item->toString();
        content.hasMusicPath = true;
    }

    SharedItems shared;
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
    // Records after the last slot have nowhere to go.
    content.recordsLeftOut = !reader.atEnd();
    return content;
}

ShowFileReading readShowFile(const QString& path)
{
    const auto failed = [](ShowFileProblem problem, const QString& reason = QString()) {
        return ShowFileReading{std::nullopt, problem, reason, 0, QByteArray()};
    };
    const QFileInfo info(path);
    if (info.isDir())
        return failed(ShowFileProblem::Folder);
    // A missing file is left to open(), which says why.
    if (info.exists() && !info.isFile())
        return failed(ShowFileProblem::NotARegularFile);
    if (info.size() > largestShowFileBytes)
        return failed(ShowFileProblem::TooLarge);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(ShowFileProblem::CannotRead, file.errorString());
    // What was checked above may have been replaced since.
    if (file.isSequential())
        return failed(ShowFileProblem::NotARegularFile);
    // In pieces, so that a file that grew since its size was asked stops at
    // the bound too.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.size()));
    for (;;) {
        const QByteArray piece = file.read(qint64(1) << 20);
        if (piece.isEmpty())
            break;
        bytes += piece;
        if (bytes.size() > largestShowFileBytes)
            return failed(ShowFileProblem::TooLarge);
    }
    if (file.error() != QFileDevice::NoError)
        return failed(ShowFileProblem::CannotRead, file.errorString());

    auto content = parseShowFile(bytes);
    if (!content)
        return failed(ShowFileProblem::NotAShow);
    return ShowFileReading{std::move(content), ShowFileProblem::None, QString(), bytes.size(),
                           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
}

void applyShowFile(Document& document, const ShowFileContent& content, QSize screenPixels)
{
    document.DiaCount = 0;
    // What the companion adds belongs to the slides of the show before.
    for (int i = 1; i <= Document::Capacity; ++i) {
        DiaRecord& dia = *document.Dias(i);
        dia.PicturePath.clear();
        dia.ExtraPictures.clear();
        dia.Extras = QJsonObject();
    }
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

QString readingFailureReason(const ShowFileReading& reading)
{
    switch (reading.problem) {
    case ShowFileProblem::Folder:
        return QCoreApplication::translate("ShowFile", "Das ist ein Ordner.");
    case ShowFileProblem::NotARegularFile:
        return QCoreApplication::translate("ShowFile", "Das ist keine gewöhnliche Datei.");
    case ShowFileProblem::TooLarge:
        return QCoreApplication::translate("ShowFile", "Die Datei ist größer als 1 GB.");
    case ShowFileProblem::NotAShow:
        return QCoreApplication::translate("ShowFile", "Die Datei enthält keine Dia-Show.");
    case ShowFileProblem::CannotRead:
    case ShowFileProblem::None:
        break;
    }
    return reading.systemReason;
}

Show showFromFile(const ShowFileContent& content, QSize screenPixels)
{
    // A record cut short keeps, for the fields it lacks, what a new show's
    // slot holds.
    Document fresh;
    fresh.clearShow();
    fresh.initialiseSlots();
    const DiaRecord freshDia = *fresh.Dias(1);
    const DiaTextRecord freshCaption = *fresh.DiaTexts(1);

    const bool rescaling = needsRescale(content.screenWidth, content.screenHeight, screenPixels);
    QList<Slide> slides;
    slides.reserve(qsizetype(content.records.size()));
    for (const ShowFileRecord& record : content.records) {
        DiaRecord dia = freshDia;
        DiaTextRecord caption = freshCaption;
        dia.PicturePath.clear();
        applyRecord(dia, caption, record.items);
        // A record with an empty picture path ends the show there.
        if (!dia.isOccupied())
            break;
        if (rescaling)
            rescaleSlide(dia, caption, content.screenWidth, content.screenHeight, screenPixels);
        slides.append(Slide(dia, caption));
    }
    Show show;
    show.setSlides(slides);
    show.setCounter(qint16(slides.size()));
    show.setMusicPath(content.hasMusicPath ? content.musicPath : QString());
    show.setScreen(screenPixels);
    return show;
}
