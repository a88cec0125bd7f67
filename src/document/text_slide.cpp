/*
 * Stores a text slide as an ordinary picture and caption, with its settings as JSON in the extras
 * so that it can be read back as a TextSlide. withTextSlide fills in all three but draws nothing:
 * the caller supplies the picture file. textSlidePictureName derives a file name from the same
 * settings object that is stored, so a setting added to settingsObject changes both the stored
 * form and the names.
 */
#include "text_slide.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString textSlideKey = QStringLiteral("textSlide");

QString placeWord(TextSlide::Place place)
{
    switch (place) {
    case TextSlide::Place::Top:
        return QStringLiteral("top");
    case TextSlide::Place::Middle:
        return QStringLiteral("middle");
    case TextSlide::Place::Bottom:
        return QStringLiteral("bottom");
    }
    return QStringLiteral("middle");
}

std::optional<TextSlide::Place> placeOf(const QString& word)
{
    // Searching through placeWord keeps the words in one place; an unknown word gives nothing
    // rather than its fallback "middle".
    for (const TextSlide::Place place :
         {TextSlide::Place::Top, TextSlide::Place::Middle, TextSlide::Place::Bottom})
        if (placeWord(place) == word)
            return place;
    return std::nullopt;
}

std::optional<qint64> colourNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested first, because converting a double that qint64 cannot hold is undefined;
    // written this way round, the test also refuses NaN. 255.5 fails the second test, as it comes
    // back as 255.
    if (!(number >= 0 && number <= 0xFFFFFF) || number != double(qint64(number)))
        return std::nullopt;
    return qint64(number);
}

QJsonObject settingsObject(const TextSlide& text)
{
    QJsonObject object{
        {QStringLiteral("title"), text.title},
        {QStringLiteral("subtitle"), text.subtitle},
        {QStringLiteral("font"), text.fontFamily},
        {QStringLiteral("titlePoints"), text.titlePoints},
        {QStringLiteral("bold"), text.bold},
        {QStringLiteral("textColor"), double(text.textColor)},
        {QStringLiteral("backColor"), double(text.backColor)},
        {QStringLiteral("place"), placeWord(text.place)},
    };
    // Without a gradient the key is left out, which textSlideOf reads as none.
    if (text.gradientColor)
        object.insert(QStringLiteral("gradientColor"), double(*text.gradientColor));
    return object;
}

} // namespace

std::optional<TextSlide> textSlideOf(const Slide& slide)
{
    const QJsonValue value = slide.extra(textSlideKey);
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    TextSlide text;
    const std::optional<qint64> textColor = colourNumber(object.value(QStringLiteral("textColor")));
    const std::optional<qint64> backColor = colourNumber(object.value(QStringLiteral("backColor")));
    const std::optional<TextSlide::Place> place =
        placeOf(object.value(QStringLiteral("place")).toString());
    // A missing or fractional size becomes 0 and is refused below.
    const int points = object.value(QStringLiteral("titlePoints")).toInt(0);
    // Colours, place and size are required: one bad value and the slide is not taken for a text
    // slide.
    if (!textColor || !backColor || !place || points < 1 || points > 500)
        return std::nullopt;
    text.title = object.value(QStringLiteral("title")).toString();
    text.subtitle = object.value(QStringLiteral("subtitle")).toString();
    // Font and bold are optional and fall back to TextSlide's own defaults.
    text.fontFamily = object.value(QStringLiteral("font")).toString(text.fontFamily);
    text.titlePoints = points;
    text.bold = object.value(QStringLiteral("bold")).toBool(text.bold);
    text.textColor = *textColor;
    text.backColor = *backColor;
    // An unreadable gradient colour costs only the gradient, not the whole slide.
    text.gradientColor = colourNumber(object.value(QStringLiteral("gradientColor")));
    text.place = *place;
    return text;
}

bool isTextSlide(const DiaRecord& dia)
{
    // Looks only for an object and does not check its values, so it can be true where textSlideOf
    // returns nothing.
    return dia.Extras.value(textSlideKey).isObject();
}

QString textSlideCaption(const TextSlide& text)
{
    return text.subtitle.isEmpty() ? text.title : text.title + u'\n' + text.subtitle;
}

QString textSlidePictureName(const TextSlide& text, QSize screen)
{
    // QJsonObject keeps its keys sorted, so equal settings give equal bytes and the same name,
    // whatever the order of insertion. The screen is part of it: the same text at 1920x1080 and at
    // 1280x720 gets two names.
    QJsonObject object = settingsObject(text);
    object.insert(QStringLiteral("screen"),
                  QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
    const QByteArray hash =
        QCryptographicHash::hash(QJsonDocument(object).toJson(QJsonDocument::Compact),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(12);
    return QStringLiteral("Textdia-") + QString::fromLatin1(hash) + QStringLiteral(".png");
}

// Whatever is not set here, such as notes among the extras, carries over from `base`.
Slide withTextSlide(Slide base, const TextSlide& text, QSize screen, const QString& pictureFile)
{
    DiaRecord& dia = base.editDia();
    dia.PicturePath = pictureFile;
    dia.PictureName = QFileInfo(pictureFile).fileName();
    // The picture covers the screen exactly: place and picture size are equal, at a scale of 100.
    dia.Left = 0;
    dia.Top = 0;
    dia.Width = float(screen.width());
    dia.Height = float(screen.height());
    dia.PictureWidth = float(screen.width());
    dia.PictureHeight = float(screen.height());
    dia.Scale = 100;
    // Colours go into the record as decimal text, 0xFF as "255". A gradient has no field here and
    // lives in the settings alone.
    dia.BackColor = QString::number(text.backColor);
    // Extra pictures left over from `base` would still be counted by pictureCountOf and share the
    // area.
    dia.ExtraPictures.clear();

    // Below a picture that fills the page, a reader that keeps captions where
    // their word puts them shows the picture alone; the text is still there
    // for whoever reads the record.
    DiaTextRecord& caption = base.editCaption();
    caption.Text = textSlideCaption(text);
    caption.FontName = text.fontFamily;
    caption.FontSize = float(text.titlePoints);
    caption.ForeColor = QString::number(text.textColor);
    caption.Alignment = QStringLiteral("Unten");
    caption.FontBold = text.bold ? QStringLiteral("True") : QStringLiteral("0");
    caption.FontItalic = QStringLiteral("0");
    caption.FontUnderline = QStringLiteral("0");

    base.setExtra(textSlideKey, settingsObject(text));
    return base;
}
