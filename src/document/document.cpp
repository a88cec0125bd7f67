/*
 * Holds the slides of a show in two parallel arrays, where the same slot number leads to a slide's
 * picture record and to its caption. Access from outside goes through the bounds-checked Dias and
 * DiaTexts, while the loops here index the arrays directly up to Capacity. Whether a slot is
 * occupied is read from its record; DiaCount is a separate number that clearShow and removeSlide
 * set themselves.
 */
#include "document.h"

#include "show.h"
#include "show_edits.h"

namespace {
// Slots count from 1, so 0 is refused although the arrays have an element there. The 64-bit number
// is tested before it is turned into an index.
bool inRange(qint64 slot, int last)
{
    return slot >= 1 && slot <= last;
}
} // namespace

// Both arrays get their full length here and no method of the class resizes them, which keeps the
// pointers handed out by Dias and DiaTexts usable.
Document::Document() : m_dias(DiasSlots + 1), m_diaTexts(DiaTextsSlots + 1) {}

DiaRecord* Document::Dias(qint64 slot)
{
    return inRange(slot, DiasSlots) ? &m_dias[size_t(slot)] : nullptr;
}

const DiaRecord* Document::Dias(qint64 slot) const
{
    return inRange(slot, DiasSlots) ? &m_dias[size_t(slot)] : nullptr;
}

DiaTextRecord* Document::DiaTexts(qint64 slot)
{
    return inRange(slot, DiaTextsSlots) ? &m_diaTexts[size_t(slot)] : nullptr;
}

const DiaTextRecord* Document::DiaTexts(qint64 slot) const
{
    return inRange(slot, DiaTextsSlots) ? &m_diaTexts[size_t(slot)] : nullptr;
}

bool Document::isOccupied(qint64 slot) const
{
    const DiaRecord* dia = Dias(slot);
    return dia && dia->isOccupied();
}

int Document::occupiedCount() const
{
    int count = 0;
    // Stops at the first gap: with slots 1, 2 and 4 occupied the answer is 2.
    while (count < Capacity && isOccupied(count + 1))
        ++count;
    return count;
}

// Touches only the background colour and the caption's style; pictures, placement and caption
// texts stay. Colours become empty here, whereas clearShow sets them to "0".
void Document::initialiseSlots()
{
    for (int i = 1; i <= Capacity; ++i) {
        DiaRecord& dia = m_dias[size_t(i)];
        DiaTextRecord& caption = m_diaTexts[size_t(i)];
        dia.BackColor.clear();
        caption.FontItalic = QStringLiteral("0");
        caption.FontUnderline = QStringLiteral("0");
        caption.FontBold = QStringLiteral("0");
        caption.FontName = QStringLiteral("MS Sans Serif");
        caption.FontSize = 14;
        caption.ForeColor.clear();
    }
}

void Document::clearShow()
{
    CurrentFileName.clear();
    DiaCount = 0;
    // Runs over the full capacity, not up to DiaCount, which is already 0 at this point.
    for (int i = 1; i <= Capacity; ++i) {
        DiaRecord& dia = m_dias[size_t(i)];
        DiaTextRecord& caption = m_diaTexts[size_t(i)];
        // The empty path is what makes the slot count as free, since isOccupied looks at nothing
        // else.
        dia.PicturePath.clear();
        dia.Left = 0;
        dia.Top = 0;
        dia.BackColor = QStringLiteral("0");
        dia.Width = 0;
        dia.Height = 0;
        dia.Scale = 0;
        dia.Duration = 0;
        dia.Effect = QStringLiteral("Kein");
        dia.ExtraPictures.clear();
        dia.Extras = QJsonObject();
        caption.Text.clear();
        caption.ForeColor = QStringLiteral("0");
        caption.Alignment = QStringLiteral("Keine");
        caption.FontName = QStringLiteral("MS Sans Serif");
        caption.FontSize = 14;
        caption.FontBold = QStringLiteral("0");
        caption.FontItalic = QStringLiteral("0");
        caption.FontUnderline = QStringLiteral("0");
    }
}

RemoveSlideOutcome Document::removeSlide(std::optional<int> page)
{
    // Decided by DiaCount before the page is looked at, so with one slide left even an unusable
    // page leads to the question.
    if (DiaCount <= 1)
        return RemoveSlideOutcome::AskForNewShow;
    // A page without a slot of its own has nothing to remove.
    if (!page || !inRange(*page, Capacity) || !isOccupied(*page))
        return RemoveSlideOutcome::NothingToRemove;
    // The slides behind move up a slot; the show's music (kept in slot 1)
    // stays the show's whichever slide is removed.
    const Show show = showOfDocument(*this, QSize());
    // The removal works on a copy of the whole show, which is then written back into the slots.
    const auto edited = ShowEdits::removeSlides(show, {*page});
    putShowIntoDocument(*this, edited->show);
    // `show` is still the copy from before the removal, hence the minus one.
    DiaCount = qint16(show.counter() - 1);
    return RemoveSlideOutcome::Removed;
}
