#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSharedDataPointer>
#include <QSize>
#include <QString>

#include "document.h"

// One slide as a value. Copies share their data until one of them changes
// (implicit sharing), so a show of 10000 slides is copied for an undo step
// at the cost of a list of pointers.
//
// What the `.dia` record holds (the picture layer, background colour,
// display time, transition word and caption) is kept in the file's own
// records, exactly as read: foreign effect words, font names and colour
// texts as written, numbers as the file's singles. What the `.dia` cannot
// hold (more picture layers, and whatever a feature stores per slide: motion,
// notes, a text slide's settings) is in DiaRecord::ExtraPictures and
// DiaRecord::Extras, which the companion file `NAME.dia.json` carries.
class Slide
{
public:
    Slide();
    Slide(const Slide&);
    Slide(Slide&&) noexcept;
    Slide& operator=(const Slide&);
    Slide& operator=(Slide&&) noexcept;
    ~Slide();
    // The slide a file record and its caption record describe. The record's
    // MusicPath is dropped: the music belongs to the show.
    Slide(const DiaRecord& dia, const DiaTextRecord& caption);

    // The picture record (picture layer, background, time, transition,
    // extras) and the caption record.
    const DiaRecord& dia() const;
    const DiaTextRecord& caption() const;
    // Writable access; detaches this copy from the others.
    DiaRecord& editDia();
    DiaTextRecord& editCaption();

    // The picture the show file stores: path, bare name, place and size.
    PictureLayer picture() const;
    void setPicture(const PictureLayer& picture);
    QString picturePath() const;

    // One key of the extras (a feature's own data, "notes", …); setting a
    // null or undefined value removes the key.
    QJsonValue extra(const QString& key) const;
    void setExtra(const QString& key, const QJsonValue& value);

    // Whether anything of this slide needs the companion file.
    bool needsCompanion() const;

    // Bytes this slide's data holds, roughly (for the undo history's bound).
    qsizetype memoryBytes() const;
    // The same data object: neither copy was changed since it was made.
    bool sharesDataWith(const Slide& other) const { return d == other.d; }
    const void* dataId() const { return d.constData(); }

    bool operator==(const Slide& other) const;
    bool operator!=(const Slide& other) const { return !(*this == other); }

private:
    struct Data;
    QSharedDataPointer<Data> d;
};

// The whole show as a value: its slides in order, the music, the centring
// flag and the screen size its places are laid out for.
class Show
{
public:
    // The most slides a `.dia` file (and so a show) holds.
    static constexpr int Capacity = 10000;

    Show();
    Show(const Show&);
    Show(Show&&) noexcept;
    Show& operator=(const Show&);
    Show& operator=(Show&&) noexcept;
    ~Show();

    const QList<Slide>& slides() const;
    void setSlides(const QList<Slide>& slides);
    int count() const;
    bool isEmpty() const { return count() == 0; }
    // Slide n (1-based, as pages count); nullptr outside the show.
    const Slide* slide(int page) const;
    // Replaces slide n; false outside the show.
    bool setSlide(int page, const Slide& slide);

    // Header item 3 of the show file: the show's one music file.
    QString musicPath() const;
    void setMusicPath(const QString& path);
    // "111" when every slide's picture is centred (the slide dialog's check
    // box), empty otherwise: kept as the program has always kept it.
    QString autoCenter() const;
    void setAutoCenter(const QString& flag);
    // The counter the add commands put the next slide behind. It equals
    // count() except where the described commands let it drift.
    qint16 counter() const;
    void setCounter(qint16 counter);
    // The screen the show's places are laid out for (written as the file's
    // first two items).
    QSize screen() const;
    void setScreen(QSize pixels);

    bool needsCompanion() const;
    qsizetype memoryBytes() const;

    bool operator==(const Show& other) const;
    bool operator!=(const Show& other) const { return !(*this == other); }

private:
    struct Data;
    QSharedDataPointer<Data> d;
};

// The show the document's slots hold (slots 1 until the first empty one).
// Slides equal to those of `reuse` at the same page share its data, so an
// undo step costs only the slides that changed.
Show showOfDocument(const Document& document, QSize screen, const Show& reuse = Show());

// Puts the show into the document's slots. Slots behind the show that held
// slides before get the first empty slot's records, as removing slides does.
void putShowIntoDocument(Document& document, const Show& show);
