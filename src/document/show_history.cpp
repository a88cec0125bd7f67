#include "show_history.h"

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

ShowHistory::ShowHistory(QObject* parent) : QObject(parent) {}

void ShowHistory::push(const QString& text, ShowSnapshot before, ShowSnapshot after, int slot)
{
    m_steps.resize(size_t(m_index));
    if (m_cleanIndex > m_index)
        m_cleanIndex = -1; // the file's state was among the dropped steps
    const int turnTo = slot > 0 ? slot : before.first;
    m_steps.push_back({text, std::move(before), std::move(after), turnTo});
    ++m_index;
    if (int(m_steps.size()) > Depth) {
        m_steps.erase(m_steps.begin());
        --m_index;
        m_cleanIndex = m_cleanIndex > 0 ? m_cleanIndex - 1 : -1;
    }
    emit changed();
}

QString ShowHistory::undoText() const
{
    return canUndo() ? m_steps[size_t(m_index - 1)].text : QString();
}

QString ShowHistory::redoText() const
{
    return canRedo() ? m_steps[size_t(m_index)].text : QString();
}

bool ShowHistory::undo(Document& document, int* slot)
{
    if (!canUndo())
        return false;
    const Step& step = m_steps[size_t(--m_index)];
    restoreSnapshot(document, step.before);
    if (slot)
        *slot = step.slot;
    emit changed();
    return true;
}

bool ShowHistory::redo(Document& document, int* slot)
{
    if (!canRedo())
        return false;
    const Step& step = m_steps[size_t(m_index++)];
    restoreSnapshot(document, step.after);
    if (slot)
        *slot = step.slot;
    emit changed();
    return true;
}

void ShowHistory::clear()
{
    m_steps.clear();
    m_index = 0;
    m_cleanIndex = 0;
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
