/*
 * Copies a range of document slots out and back, and separately keeps a linear undo history: a
 * list of steps and a position in it. Recording cuts off the steps after the position, appends one
 * and trims from the front. Undo and redo only move the position and hand back a stored show,
 * which the caller puts into the document. The clean mark is a position in the same list, so
 * whatever shortens the list must adjust it.
 */
#include "show_history.h"

#include <QSet>

#include <algorithm>

ShowSnapshot takeSnapshot(const Document& document, int first, int last)
{
    ShowSnapshot snapshot;
    first = std::max(first, 1);
    last = std::min(last, int(Document::Capacity));
    snapshot.first = first;
    for (int slot = first; slot <= last; ++slot) {
        snapshot.dias.push_back(*document.Dias(slot));
        snapshot.captions.push_back(*document.DiaTexts(slot));
    }
    snapshot.diaCount = document.DiaCount;
    snapshot.autoCenter = document.AutoCenter;
    // Read apart from the records, as the range may not include slot 1.
    snapshot.musicPath = document.Dias(1)->MusicPath;
    return snapshot;
}

void restoreSnapshot(Document& document, const ShowSnapshot& snapshot)
{
    for (size_t i = 0; i < snapshot.dias.size(); ++i) {
        const int slot = snapshot.first + int(i);
        *document.Dias(slot) = snapshot.dias[i];
        *document.DiaTexts(slot) = snapshot.captions[i];
    }
    document.DiaCount = snapshot.diaCount;
    document.AutoCenter = snapshot.autoCenter;
    document.Dias(1)->MusicPath = snapshot.musicPath;
}

namespace {

// What keeping `after` beside `before` costs: the slides it does not share
// with it and the two lists of slides.
qsizetype changedBytes(const Show& before, const Show& after)
{
    QSet<const void*> shared;
    shared.reserve(before.count());
    for (const Slide& slide : before.slides())
        shared.insert(slide.dataId());
    qsizetype bytes = (before.count() + after.count()) * qsizetype(sizeof(Slide));
    for (const Slide& slide : after.slides())
        if (!shared.contains(slide.dataId()))
            bytes += slide.memoryBytes();
    return bytes;
}

} // namespace

ShowHistory::ShowHistory(QObject* parent) : QObject(parent) {}

void ShowHistory::push(const QString& text, const Show& before, const Show& after, int slot)
{
    // With 5 steps and the position at 3, steps 4 and 5 go; a clean mark at 3 survives, one at 4
    // does not.
    while (int(m_steps.size()) > m_index) {
        m_memoryBytes -= m_steps.back().bytes;
        m_steps.pop_back();
    }
    if (m_cleanIndex > m_index)
        m_cleanIndex = -1; // the file's state was among the dropped steps
    const qsizetype bytes = changedBytes(before, after);
    m_steps.push_back({text, before, after, slot > 0 ? slot : 1, bytes});
    m_memoryBytes += bytes;
    ++m_index;
    // The position equals the list's size here, so dropping from the front never takes it below 1.
    while (m_steps.size() > 1 && (int(m_steps.size()) > Depth || m_memoryBytes > MemoryBound))
        dropOldest();
    emit changed();
}

// The oldest step goes; every position counted from the start moves down by
// one with it, the file's step too.
void ShowHistory::dropOldest()
{
    m_memoryBytes -= m_steps.front().bytes;
    m_steps.erase(m_steps.begin());
    --m_index;
    // A mark at 0 means the show before the oldest step, which no remaining step can lead back to.
    m_cleanIndex = m_cleanIndex > 0 ? m_cleanIndex - 1 : -1;
}

QString ShowHistory::undoText() const
{
    return canUndo() ? m_steps[size_t(m_index - 1)].text : QString();
}

QString ShowHistory::redoText() const
{
    return canRedo() ? m_steps[size_t(m_index)].text : QString();
}

const Show* ShowHistory::undo(int* slot)
{
    if (!canUndo())
        return nullptr;
    const Step& step = m_steps[size_t(--m_index)];
    if (slot)
        *slot = step.slot;
    emit changed();
    // Points into the step list, so it holds only until a push or clear changes that list.
    return &step.before;
}

const Show* ShowHistory::redo(int* slot)
{
    if (!canRedo())
        return nullptr;
    const Step& step = m_steps[size_t(m_index++)];
    if (slot)
        *slot = step.slot;
    emit changed();
    return &step.after;
}

void ShowHistory::clear()
{
    m_steps.clear();
    m_index = 0;
    // Position 0 counts as clean, so an emptied history starts out matching the file.
    m_cleanIndex = 0;
    m_memoryBytes = 0;
    emit changed();
}

void ShowHistory::setClean()
{
    m_cleanIndex = m_index;
    emit changed();
}

void ShowHistory::forgetClean()
{
    if (m_cleanIndex == -1)
        return;
    m_cleanIndex = -1;
    emit changed();
}
