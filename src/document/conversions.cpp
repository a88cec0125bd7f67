#include "conversions.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString withExponentInCapitals(QString text)
{
    // "1e+20" reads like an item of another program; the show file and the
    // page box use "1E+20".
    text.replace(u'e', u'E');
    return text;
}
} // namespace

double leadingNumberValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    qsizetype end = i;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    bool ok = false;
    const double value = QStringView(text).mid(start, end - start).toDouble(&ok);
    if (ok)
        return value;
    // toDouble refuses only overflow here: keep its direction so rounding fails.
    return text[start] == u'-' ? -std::numeric_limits<double>::infinity()
                               : std::numeric_limits<double>::infinity();
}

std::optional<double> strictConversion(const QString& text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> toSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

QString strForm(double value, int significantDigits)
{
    if (value == 0)
        value = 0; // no "-0"
    const QString digits = withExponentInCapitals(QString::number(value, 'g', significantDigits));
    return value < 0 ? digits : u' ' + digits;
}

QString plainForm(double value, int significantDigits)
{
    if (value == 0)
        value = 0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', significantDigits);
}

std::optional<bool> flagValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = strictConversion(trimmed))
        return *number != 0;
    bool ok = false;
    const double invariant = trimmed.toDouble(&ok);
    if (ok && std::isfinite(invariant))
        return invariant != 0;
    return std::nullopt;
}

namespace {
// Seven significant digits the way Qt's 'g' form writes them; exact ties at
// the seventh digit go away from zero there, to even in std::to_chars, and
// take Qt's way so that the form never depends on the path.
int writeRoundedItem(float value, char* buffer)
{
    char digits[numberItemBufferSize];
    const auto scientific = std::to_chars(digits, digits + sizeof digits, double(value),
                                          std::chars_format::scientific, 16);
    const char* first = digits[0] == '-' ? digits + 1 : digits; // "d.dddddddddddddddde+XX"
    bool tie = scientific.ec == std::errc() && first[8] == '5';
    for (int i = 9; tie && i <= 17; ++i)
        tie = first[i] == '0';
    if (tie) {
        const QByteArray text = QString::number(double(value), 'g', 7).toLatin1();
        std::memcpy(buffer, text.constData(), size_t(text.size()));
        std::replace(buffer, buffer + text.size(), 'e', 'E');
        return int(text.size());
    }
    const auto general = std::to_chars(buffer, buffer + numberItemBufferSize, double(value),
                                       std::chars_format::general, 7);
    std::replace(buffer, general.ptr, 'e', 'E');
    return int(general.ptr - buffer);
}

// Significant digits d1 d2 … with d1 at 10^exponent, written without an
// exponent: "435.5", "1024", "0.0125".
char* writePlainDigits(char* out, bool negative, const char* digits, int count, int exponent)
{
    if (negative)
        *out++ = '-';
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            *out++ = i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            *out++ = '.';
            for (int i = exponent + 1; i < count; ++i)
                *out++ = digits[i];
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            *out++ = '0';
        for (int i = 0; i < count; ++i)
            *out++ = digits[i];
    }
    return out;
}
} // namespace

int writeNumberItem(float value, char* buffer)
{
    if (value == 0 || !std::isfinite(value)) {
        buffer[0] = '0';
        return 1;
    }
    if (std::fabs(value) < 1e7f && value == std::trunc(value))
        return int(std::to_chars(buffer, buffer + numberItemBufferSize, int(value)).ptr - buffer);

    // Positions and sizes are mostly halves and quarters: a value with at
    // most eight binary fraction digits has an exact decimal form, which is
    // the item whenever it has at most seven significant digits.
    const float magnitude = std::fabs(value);
    if (magnitude < 8388608.0f) {
        const float scaled = magnitude * 256.0f; // exact: a power of two
        if (scaled == std::trunc(scaled)) {
            const auto units = quint32(scaled);
            const quint32 whole = units >> 8;
            quint32 fraction = (units & 0xFF) * 390625; // 1/256 = 0.00390625
            int fractionDigits = 8;
            while (fraction != 0 && fraction % 10 == 0) {
                fraction /= 10;
                --fractionDigits;
            }
            char fractionText[8] = {};
            for (int i = fractionDigits - 1; i >= 0; --i, fraction /= 10)
                fractionText[i] = char('0' + fraction % 10);
            int significant = 0;
            if (whole == 0) {
                int leadingZeros = 0;
                while (leadingZeros < fractionDigits && fractionText[leadingZeros] == '0')
                    ++leadingZeros;
                significant = fractionDigits - leadingZeros;
            } else {
                for (quint32 w = whole; w != 0; w /= 10)
                    ++significant;
                significant += fractionDigits;
            }
            if (significant <= 7) {
                char* out = buffer;
                if (value < 0)
                    *out++ = '-';
                out = std::to_chars(out, buffer + numberItemBufferSize, whole).ptr;
                *out++ = '.';
                std::memcpy(out, fractionText, size_t(fractionDigits));
                return int(out + fractionDigits - buffer);
            }
        }
    }

    // Between 0.0001 and ten million the item is written without exponent,
    // and the seven digits are the value times a power of ten, rounded. That
    // product in double is off by far less than 1e-6, so unless it lies that
    // close to a half, rounding it gives the digits of the exact value.
    if (magnitude >= 1e-4f && magnitude < 1e7f) {
        static constexpr double scales[] = {1e10, 1e9, 1e8, 1e7, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1e0};
        static constexpr float lowest[] = {1e-4f, 1e-3f, 1e-2f, 1e-1f, 1e0f, 1e1f,
                                           1e2f,  1e3f,  1e4f,  1e5f,  1e6f};
        int exponent = 6;
        while (magnitude < lowest[exponent + 4])
            --exponent;
        const double scaled = double(magnitude) * scales[exponent + 4];
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-6 && whole >= 1e6) {
            auto units = quint32(whole) + (fraction > 0.5 ? 1 : 0);
            if (units < 10000000) {
                char digits[7];
                for (int i = 6; i >= 0; --i, units /= 10)
                    digits[i] = char('0' + units % 10);
                int count = 7;
                while (digits[count - 1] == '0')
                    --count;
                return int(writePlainDigits(buffer, value < 0, digits, count, exponent) - buffer);
            }
        }
    }

    // The shortest digits that give the value back are its seven-digit form
    // whenever they are at most seven and the float's spacing there is finer
    // than one unit of the seventh digit (only one seven-digit number then
    // lies close enough). That is nearly every value; the rest are rounded.
    char shortest[numberItemBufferSize];
    const auto end =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific)
            .ptr;
    const char* p = shortest;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[numberItemBufferSize];
    int count = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    const double spacing =
        double(std::nextafter(magnitude, std::numeric_limits<float>::infinity())) -
        double(magnitude);
    // Exact powers of ten for the exponents positions and sizes use.
    static constexpr double powers[] = {1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4,
                                        1e-3,  1e-2,  1e-1,  1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
                                        1e6,   1e7,   1e8,   1e9,  1e10, 1e11, 1e12};
    const int unitExponent = exponent - 6;
    const double unit = unitExponent >= -12 && unitExponent <= 12 ? powers[unitExponent + 12]
                                                                  : std::pow(10.0, unitExponent);
    if (count > 7 || !(spacing < unit))
        return writeRoundedItem(value, buffer);

    char* out = buffer;
    if (negative)
        *out++ = '-';
    if (exponent < -4 || exponent >= 7) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            for (int i = 1; i < count; ++i)
                *out++ = digits[i];
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int e = std::abs(exponent);
        if (e < 10)
            *out++ = '0';
        out = std::to_chars(out, buffer + numberItemBufferSize, e).ptr;
    } else {
        out = writePlainDigits(out, false, digits, count, exponent);
    }
    return int(out - buffer);
}

QString numberItem(float value)
{
    char buffer[numberItemBufferSize];
    return QString::fromLatin1(buffer, writeNumberItem(value, buffer));
}

std::optional<ColorNumber> colorFromNumber(qint64 number)
{
    if (number < 0 || number > 0xFFFFFF)
        return std::nullopt;
    return ColorNumber{int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF)};
}

qint64 numberFromColor(int red, int green, int blue)
{
    return qint64(red & 0xFF) | (qint64(green & 0xFF) << 8) | (qint64(blue & 0xFF) << 16);
}

QString folderPart(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

QString bareName(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}

QString driveHolding(const QStringList& drives, const QString& path)
{
    QString best;
    for (const QString& drive : drives) {
        const QString root = drive.endsWith(u'/') ? drive : drive + u'/';
        const bool holds = path == drive || path.startsWith(root);
        if (holds && drive.size() > best.size())
            best = drive;
    }
    return best;
}
