#pragma once

#include "show.h"

#include <QString>

// What the speaker wants to say about a slide: a plain text of any number of
// lines, shown to the speaker only (the presenter screen, the sorter's tool
// tip, the PDF's notes pages), never on the slide. The `.dia` has no place
// for it; it is the slide's "notes" extra in the companion file.
QString notesOf(const Slide& slide);
QString notesOf(const DiaRecord& dia);
// Empty notes (or blanks only) remove the extra, so a slide without notes
// needs no companion.
void setNotes(Slide& slide, const QString& notes);
void setNotes(DiaRecord& dia, const QString& notes);
