/*
 * Reads and writes a slide's notes as one string among its extras; a text of blanks only counts as
 * none.
 */
#include "slide_notes.h"

namespace {
const QString notesKey = QStringLiteral("notes");
}

QString notesOf(const DiaRecord& dia)
{
    // A missing entry, or one that is no string, reads as empty.
    return dia.Extras.value(notesKey).toString();
}

QString notesOf(const Slide& slide)
{
    return notesOf(slide.dia());
}

void setNotes(DiaRecord& dia, const QString& notes)
{
    if (notes.trimmed().isEmpty())
        dia.Extras.remove(notesKey);
    else
        dia.Extras.insert(notesKey, notes);
}

void setNotes(Slide& slide, const QString& notes)
{
    // Only a change detaches the slide from the copies it shares data with.
    if (notesOf(slide) == notes || (notes.trimmed().isEmpty() && notesOf(slide).isEmpty()))
        return;
    // Trimming serves the test only; the stored text keeps its blanks.
    slide.setExtra(notesKey, notes.trimmed().isEmpty() ? QJsonValue() : QJsonValue(notes));
}
