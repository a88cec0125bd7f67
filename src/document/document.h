#pragma once

#include "picture_layer.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// One slide's picture and page. Field order is the order of the show file's
// slide record where the field is stored there.
struct DiaRecord
{
    QString PictureName;
    QString PicturePath;
    float Left = 0;
    float Top = 0;
    QString BackColor;
    float Height = 0;
    float Width = 0;
    float Scale = 0;
    float PictureHeight = 0;
    float PictureWidth = 0;
    float Duration = 0;
    QString Effect;
    QString MusicPath;
    // What the show file has no place for, carried by the companion file:
    // pictures beyond the first, and each feature's own data under its key
    // ("notes", …). Empty for every slide a `.dia` alone describes.
    QList<PictureLayer> ExtraPictures;
    QJsonObject Extras;

    bool operator==(const DiaRecord&) const = default;

    // A slot holds a slide exactly when it names a picture.
    bool isOccupied() const { return !PicturePath.isEmpty(); }
};

// One slide's caption.
struct DiaTextRecord
{
    QString Text;
    QString FontName;
    float FontSize = 0;
    QString ForeColor;
    QString Alignment;
    QString FontBold;
    QString FontItalic;
    QString FontUnderline;

    bool operator==(const DiaTextRecord&) const = default;
};

// What remove slide found to do, so the window can ask and redraw.
enum class RemoveSlideOutcome
{
    AskForNewShow, // one slide or none: the window runs new show with its question
    NothingToRemove,
    Removed,
};

// The whole show being edited. It lives as long as the program and is never
// reallocated; windows read and write it directly. Every slot access goes
// through Dias()/DiaTexts(), which return nullptr outside the slot's array.
class Document
{
public:
    static constexpr int DiasSlots = 100000;
    static constexpr int DiaTextsSlots = 10000;
    // Every operation touches both arrays, so this many slides fit a show.
    static constexpr int Capacity = DiaTextsSlots;
    static constexpr int PreviewSlots = 15; // PreviewSlides(0) … PreviewSlides(14)

    Document();

    DiaRecord* Dias(qint64 slot);
    const DiaRecord* Dias(qint64 slot) const;
    DiaTextRecord* DiaTexts(qint64 slot);
    const DiaTextRecord* DiaTexts(qint64 slot) const;

    bool isOccupied(qint64 slot) const;
    // A show is empty when slot 1 is empty.
    bool isEmpty() const { return !isOccupied(1); }
    // Occupied slots before the first empty one.
    int occupiedCount() const;

    qint16 DiaCount = 0;
    QString EditMode;
    QString AutoCenter;
    std::array<std::optional<double>, PreviewSlots> PreviewSlides;
    QString LastPictureFolder;
    QString CurrentFileName;

    // The slot defaults applied whenever the editor window loads (Form_Load).
    void initialiseSlots();
    // "Neu": forgets the file name and empties every slot. The window asks the
    // question before and reloads itself after.
    void clearShow();
    // Remove slide on the given page (the page box's rounded number, or
    // nothing when it has none that fits an int).
    RemoveSlideOutcome removeSlide(std::optional<int> page);

private:
    // Index 0 is unused so that slot n lives at index n.
    std::vector<DiaRecord> m_dias;
    std::vector<DiaTextRecord> m_diaTexts;
};
