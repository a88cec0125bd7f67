#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

// The number and text conversions every window uses. A conversion that
// cannot give a value returns std::nullopt, and the step that needed it is
// skipped: no unchecked cast of a double ever happens.

// The blanks that readers of numbers and show file items skip: space and
// tab.
bool isBlank(QChar c);

// The number formed by the text's leading numeric characters: blanks are
// skipped, then an optional sign, digits with "." as decimal point and an
// optional exponent. 0 when the text holds no number. Never fails, but the
// value may be too large for any later use (then rounding fails).
double leadingNumberValue(const QString& text);

// The whole text as a number in the user's number format (the default
// locale, without group separators), blanks around it allowed. Non-finite
// results fail.
std::optional<double> strictConversion(const QString& text);

// To a whole number, halves going to the even neighbour; fails for values
// that are not finite or do not fit T.
template <typename T = int> std::optional<T> rounded(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::nearbyint(value); // default mode rounds halves to even
    if (whole < double(std::numeric_limits<T>::min()) ||
        whole > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(whole);
}

// The largest whole number not above the value, checked like rounded().
template <typename T = int> std::optional<T> floored(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::floor(value);
    if (whole < double(std::numeric_limits<T>::min()) ||
        whole > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(whole);
}

// A double as a single float; fails when it is not finite or too large.
std::optional<float> toSingle(double value);

// Decimal text with "." and a leading blank when not negative (" 4", "-15",
// " 3.5"). Singles are passed with 7 significant digits.
QString strForm(double value, int significantDigits = 15);

// Decimal text without a leading blank, with the user's decimal separator.
QString plainForm(double value, int significantDigits = 15);

// A flag text as a boolean: a number is true when it is not 0; "true" and
// "false" in any letter case. Anything else fails.
std::optional<bool> flagValue(const QString& text);

// A number item of the show file: at most 7 significant digits, invariant
// ".", no trailing zeros, no blanks.
QByteArray numberItemBytes(float value);
QString numberItem(float value);

// Colour numbers: red in the low byte, then green, then blue.
struct ColorNumber
{
    int red = 0;
    int green = 0;
    int blue = 0;
};
// Fails outside 0 … 16777215.
std::optional<ColorNumber> colorFromNumber(qint64 number);
qint64 numberFromColor(int red, int green, int blue);

// The folder part of a path up to and including its last "/" or "\"; empty
// when there is none.
QString folderPart(const QString& path);
// The part after the last "/" or "\".
QString bareName(const QString& path);
// Folder joined with a name without doubling or dropping a separator.
QString joinPath(const QString& folder, const QString& name);
// The drive (mount point) among drives that holds the absolute path: the
// longest that is the path itself or a folder above it. Empty when none is.
QString driveHolding(const QStringList& drives, const QString& path);
