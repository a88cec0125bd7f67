/*
 * Holds the slide and show values the program edits and carries them into and out of the
 * document's numbered slots. Both classes keep their fields in a shared Data block: const access
 * reads it in place, while going through d in a non-const method first gives this copy a block of
 * its own. showOfDocument turns the slots into a Show, reusing blocks of an earlier one, and
 * putShowIntoDocument writes a Show back. Pages and slots count from 1, the slide list from 0.
 */
#include "show.h"

#include <QJsonDocument>

#include <algorithm>

struct Slide::Data : QSharedData
{
    DiaRecord dia;
    DiaTextRecord caption;
};

// d is set from the start, so the accessors need no null check. A moved-from Slide has given its
// block away and may only be assigned to or destroyed.
Slide::Slide() : d(new Data) {}
Slide::Slide(const Slide&) = default;
Slide::Slide(Slide&&) noexcept = default;
Slide& Slide::operator=(const Slide&) = default;
Slide& Slide::operator=(Slide&&) noexcept = default;
Slide::~Slide() = default;

Slide::Slide(const DiaRecord& dia, const DiaTextRecord& caption) : d(new Data)
{
    d->dia = dia;
    // Dropped so that slot 1, which carries the show's music, compares equal to the same slide
    // held in another slot.
    d->dia.MusicPath.clear();
    d->caption = caption;
}

const DiaRecord& Slide::dia() const
{
    return d->dia;
}

const DiaTextRecord& Slide::caption() const
{
    return d->caption;
}

// The reference points into this copy's block and is for immediate use: if the Slide is copied
// while it is held, both copies share the block and a later write through it changes both.
DiaRecord& Slide::editDia()
{
    return d->dia;
}

DiaTextRecord& Slide::editCaption()
{
    return d->caption;
}

PictureLayer Slide::picture() const
{
    const DiaRecord& dia = d->dia;
    // Filled by position, so the order must stay that of PictureLayer's members.
    return {dia.PicturePath, dia.PictureName, dia.Left,         dia.Top,          dia.Width,
            dia.Height,      dia.Scale,       dia.PictureWidth, dia.PictureHeight};
}

void Slide::setPicture(const PictureLayer& picture)
{
    DiaRecord& dia = d->dia;
    dia.PicturePath = picture.path;
    dia.PictureName = picture.name;
    dia.Left = picture.left;
    dia.Top = picture.top;
    dia.Width = picture.width;
    dia.Height = picture.height;
    dia.Scale = picture.scale;
    dia.PictureWidth = picture.pictureWidth;
    dia.PictureHeight = picture.pictureHeight;
}

QString Slide::picturePath() const
{
    return d->dia.PicturePath;
}

QJsonValue Slide::extra(const QString& key) const
{
    return d->dia.Extras.value(key);
}

void Slide::setExtra(const QString& key, const QJsonValue& value)
{
    // Null is not stored here, so clearing the last key leaves Extras empty and the slide may stop
    // needing a companion. An empty string or object is a value like others and is kept.
    if (value.isNull() || value.isUndefined()) {
        if (d->dia.Extras.contains(key))
            d->dia.Extras.remove(key);
        return;
    }
    d->dia.Extras.insert(key, value);
}

bool Slide::needsCompanion() const
{
    return !d->dia.Extras.isEmpty() || !d->dia.ExtraPictures.isEmpty();
}

// An estimate: the fixed block, two bytes per character, and the extras by the length of their
// compact JSON. A path of 20 characters adds 40 bytes. A block shared with other slides is counted
// in full.
qsizetype Slide::memoryBytes() const
{
    const DiaRecord& dia = d->dia;
    const DiaTextRecord& caption = d->caption;
    qsizetype bytes = qsizetype(sizeof(Data));
    for (const QString* text :
         {&dia.PictureName, &dia.PicturePath, &dia.BackColor, &dia.Effect, &caption.Text,
          &caption.FontName, &caption.ForeColor, &caption.Alignment, &caption.FontBold,
          &caption.FontItalic, &caption.FontUnderline})
        bytes += text->size() * qsizetype(sizeof(QChar));
    for (const PictureLayer& layer : dia.ExtraPictures)
        bytes += qsizetype(sizeof layer) + (layer.path.size() + layer.name.size()) * 2;
    if (!dia.Extras.isEmpty())
        bytes += QJsonDocument(dia.Extras).toJson(QJsonDocument::Compact).size();
    return bytes;
}

bool Slide::operator==(const Slide& other) const
{
    // Slides sharing a block are equal without a field being looked at, which keeps comparing
    // large, mostly unchanged shows cheap.
    return d == other.d || (d->dia == other.d->dia && d->caption == other.d->caption);
}

struct Show::Data : QSharedData
{
    QList<Slide> slides;
    QString musicPath;
    QString autoCenter;
    qint16 counter = 0;
    QSize screen;
};

Show::Show() : d(new Data) {}
Show::Show(const Show&) = default;
Show::Show(Show&&) noexcept = default;
Show& Show::operator=(const Show&) = default;
Show& Show::operator=(Show&&) noexcept = default;
Show::~Show() = default;

const QList<Slide>& Show::slides() const
{
    return d->slides;
}

void Show::setSlides(const QList<Slide>& slides)
{
    d->slides = slides;
}

int Show::count() const
{
    return int(d->slides.size());
}

const Slide* Show::slide(int page) const
{
    if (page < 1 || page > count())
        return nullptr;
    // Page 3 is list index 2. The pointer leads into this show's list and is good only until the
    // show is changed or destroyed.
    return &d->slides[page - 1];
}

bool Show::setSlide(int page, const Slide& slide)
{
    if (page < 1 || page > count())
        return false;
    d->slides[page - 1] = slide;
    return true;
}

QString Show::musicPath() const
{
    return d->musicPath;
}

void Show::setMusicPath(const QString& path)
{
    d->musicPath = path;
}

QString Show::autoCenter() const
{
    return d->autoCenter;
}

void Show::setAutoCenter(const QString& flag)
{
    d->autoCenter = flag;
}

qint16 Show::counter() const
{
    return d->counter;
}

void Show::setCounter(qint16 counter)
{
    d->counter = counter;
}

QSize Show::screen() const
{
    return d->screen;
}

void Show::setScreen(QSize pixels)
{
    d->screen = pixels;
}

bool Show::needsCompanion() const
{
    return std::any_of(d->slides.cbegin(), d->slides.cend(),
                       [](const Slide& slide) { return slide.needsCompanion(); });
}

qsizetype Show::memoryBytes() const
{
    qsizetype bytes = qsizetype(sizeof(Data)) + d->slides.size() * qsizetype(sizeof(Slide));
    for (const Slide& slide : d->slides)
        bytes += slide.memoryBytes();
    return bytes;
}

bool Show::operator==(const Show& other) const
{
    if (d == other.d)
        return true;
    return d->musicPath == other.d->musicPath && d->autoCenter == other.d->autoCenter &&
           d->counter == other.d->counter && d->screen == other.d->screen &&
           d->slides == other.d->slides;
}

Show showOfDocument(const Document& document, QSize screen, const Show& reuse)
{
    Show show;
    const int count = document.occupiedCount();
    QList<Slide> slides;
    slides.reserve(count);
    for (int page = 1; page <= count; ++page) {
        const DiaRecord& dia = *document.Dias(page);
        const DiaTextRecord& caption = *document.DiaTexts(page);
        // Only the same page is compared. If reuse holds the different slides A, B, C and the
        // document X, A, B, C, nothing is shared, though three slides are unchanged.
        const Slide* before = reuse.slide(page);
        // The slot's MusicPath is not part of a slide; compare without it.
        if (before && before->caption() == caption &&
            before->dia().PicturePath == dia.PicturePath) {
            DiaRecord withoutMusic = dia;
            withoutMusic.MusicPath.clear();
            if (before->dia() == withoutMusic) {
                slides.append(*before);
                continue;
            }
        }
        slides.append(Slide(dia, caption));
    }
    show.setSlides(slides);
    // Read even when count is 0, so a show without slides keeps its music.
    show.setMusicPath(document.Dias(1)->MusicPath);
    show.setAutoCenter(document.AutoCenter);
    show.setCounter(document.DiaCount);
    show.setScreen(screen);
    return show;
}

void putShowIntoDocument(Document& document, const Show& show)
{
    // Counted before any slot is written, since the count ends at the first empty slot and the
    // writes below can move that end.
    const int oldCount = document.occupiedCount();
    const int count = std::min(show.count(), int(Document::Capacity));
    // The first empty slot behind the old show, whose records the described
    // remove command copies down.
    const DiaRecord emptyDia =
        oldCount < Document::Capacity ? *document.Dias(oldCount + 1) : DiaRecord();
    const DiaTextRecord emptyCaption =
        oldCount < Document::Capacity ? *document.DiaTexts(oldCount + 1) : DiaTextRecord();
    for (int page = 1; page <= count; ++page) {
        *document.Dias(page) = show.slides()[page - 1].dia();
        *document.DiaTexts(page) = show.slides()[page - 1].caption();
    }
    // Going from 5 slides to 3 resets slots 4 and 5; going from 3 to 5 visits slot 6 alone, only
    // to clear its path. With count at Capacity there is no slot behind the show and the loop
    // stops at once.
    for (int slot = count + 1; slot <= std::max(oldCount, count + 1); ++slot) {
        if (slot > Document::Capacity)
            break;
        if (slot <= oldCount) {
            *document.Dias(slot) = emptyDia;
            *document.DiaTexts(slot) = emptyCaption;
        }
        // The show ends here, whatever the copied records held.
        document.Dias(slot)->PicturePath.clear();
    }
    // Must follow the loops: they can overwrite slot 1 with a slide's record, whose MusicPath the
    // Slide constructor emptied, or with the empty slot's record.
    document.Dias(1)->MusicPath = show.musicPath();
    document.AutoCenter = show.autoCenter();
    document.DiaCount = show.counter();
}
