/*
 * Small rules behind the dialogs' boxes and the picture chooser: they turn typed text into numbers
 * and back, and choose folders and slots. None of them keeps state, and values that cannot be used
 * come back as nothing or are brought into range.
 */
#include "slide_rules.h"

#include "document/conversions.h"
#include "document/document.h"
#include "platform/picture_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

QString pictureChooserFilter()
{
    return QCoreApplication::translate("SlideDialog", "Bild Dateien (%1)")
        .arg(PictureLoader::patterns().join(u' '));
}

QString pictureChooserStartFolder(const QString& lastPictureFolder)
{
    // The stored default "C:\" counts as no choice yet.
    if (!lastPictureFolder.isEmpty() && lastPictureFolder != QLatin1String("C:\\"))
        return lastPictureFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

std::optional<float> millisecondsFromSecondsText(const QString& text)
{
    QString number = text;
    number.replace(u',', u'.');
    // "2,5" becomes 2.5 and then 2500. A number too large for qint64 gives nothing.
    const std::optional<double> milliseconds = rounded<qint64>(leadingNumberValue(number) * 1000);
    return milliseconds ? toSingle(*milliseconds) : std::nullopt;
}

QString secondsText(double milliseconds)
{
    return plainForm(milliseconds / 1000, 7);
}

std::optional<QString> scaledSizeText(int position, int measured)
{
    // Rounded down: position 33 of a measured 250 is 82.5 and gives 82.
    const auto size = floored<qint64>(double(position) / 100 * double(measured));
    if (!size)
        return std::nullopt;
    return strForm(double(*size));
}

std::optional<int> targetSlot(const Document& document, std::optional<int> currentPage)
{
    if (document.EditMode == QLatin1String("BA"))
        return currentPage;
    return int(document.DiaCount) + 1;
}

QString steppedNumberText(const QString& text, int step, int minimum, int maximum)
{
    // Brought into range before the step and again after it: with a maximum of 1000, "5000"
    // stepped by -1 gives 999.
    const double value = std::clamp(leadingNumberValue(text), double(minimum), double(maximum));
    const qint64 whole = rounded<qint64>(value).value_or(minimum);
    const qint64 next = std::clamp<qint64>(whole + step, minimum, maximum);
    return QString::number(next);
}
