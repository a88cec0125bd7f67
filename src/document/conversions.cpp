/*
 * Turns text into numbers, flags and colours and back, and takes paths apart or joins them. Two
 * number formats run side by side: leadingNumberValue, strForm and numberItemBytes use "."
 * whatever the locale, while strictConversion and plainForm follow the default locale. Failure
 * shows as an empty optional, except in leadingNumberValue, which answers 0 or an infinity
 * instead. The functions keep no state between calls.
 */
#include "conversions.h"

#include <QLocale>

#include <algorithm>

namespace {
bool isDigit(QChar c)
{
    // Plain 0 to 9 only; QChar::isDigit would also take the digits of other scripts.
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

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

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
    // A sign or a point alone, as in "-" or "-.", is not a number.
    if (!digits)
        return 0;
    // The exponent counts only when a digit follows it, otherwise the number ends before the
    // letter: "5em" gives 5 and "2e+" gives 2.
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
    // Where "." groups thousands, "1.000" is refused rather than read as a thousand.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> toSingle(double value)
{
    // The range is checked before the cast, because casting a double too large for a float is
    // undefined.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

QString strForm(double value, int significantDigits)
{
    if (value == 0)
        value = 0; // no "-0"
    const QString digits = withExponentInCapitals(QString::number(value, 'g', significantDigits));
    // The blank stands where a negative number has its minus sign.
    return value < 0 ? digits : u' ' + digits;
}

QString plainForm(double value, int significantDigits)
{
    // Minus zero compares equal to 0, so this assignment drops its sign.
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
    // Second try with "." as the decimal point: "0.5" fails above where the user's separator is a
    // comma, but still counts as true here.
    bool ok = false;
    const double invariant = trimmed.toDouble(&ok);
    if (ok && std::isfinite(invariant))
        return invariant != 0;
    return std::nullopt;
}

QByteArray numberItemBytes(float value)
{
    // Qt's 'G' form with seven significant digits is the item as other
    // writers of the format write it: no trailing zeros, "E+20" for large
    // values. Zero has no sign in a show file, and a value that is not
    // finite (no checked conversion gives one) is written as 0 rather than
    // as a word no reader takes for a number.
    if (value == 0 || !std::isfinite(value))
        return QByteArrayLiteral("0");
    // Seven digits hide the float's rounding: 0.1 held as a float is about 0.1000000015 as a
    // double, yet is written as "0.1".
    return QByteArray::number(double(value), 'G', 7);
}

QString numberItem(float value)
{
    return QString::fromLatin1(numberItemBytes(value));
}

std::optional<ColorNumber> colorFromNumber(qint64 number)
{
    if (number < 0 || number > 0xFFFFFF)
        return std::nullopt;
    // 0x7F3F00 gives red 0, green 63 and blue 127.
    return ColorNumber{int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF)};
}

qint64 numberFromColor(int red, int green, int blue)
{
    // Each part keeps only its low eight bits and is not clamped, so 256 becomes 0.
    return qint64(red & 0xFF) | (qint64(green & 0xFF) << 8) | (qint64(blue & 0xFF) << 16);
}

QString folderPart(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // The separator stays with the folder, so folderPart followed by bareName gives the path back.
    return cut < 0 ? QString() : path.left(cut + 1);
}

QString bareName(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // Without a separator cut is -1, so the whole path is the name.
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
        // The closing slash keeps "/media/usb" from claiming "/media/usb2/a.jpg". The root "/" has
        // one already, and a second would match no ordinary path.
        const QString root = drive.endsWith(u'/') ? drive : drive + u'/';
        const bool holds = path == drive || path.startsWith(root);
        // Both "/" and "/media/usb" hold "/media/usb/a.jpg"; the longer one wins, whatever the
        // order of the list.
        if (holds && drive.size() > best.size())
            best = drive;
    }
    return best;
}
