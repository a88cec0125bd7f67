#include "show_session.h"

#include "conversions.h"

#include <algorithm>

ShowSession::ShowSession(QObject* parent) : QObject(parent)
{
    connect(&m_history, &ShowHistory::changed, this, &ShowSession::historyChanged);
}

void ShowSession::setPageText(const QString& text)
{
    if (text == m_pageText)
        return;
    m_pageText = text;
    emit pageChanged();
}

void ShowSession::refreshPage()
{
    emit pageChanged();
}

double ShowSession::pageValue() const
{
    return leadingNumberValue(m_pageText);
}

std::optional<int> ShowSession::page() const
{
    return rounded<int>(pageValue());
}

void ShowSession::setFileName(const QString& path)
{
    if (m_document.CurrentFileName == path)
        return;
    m_document.CurrentFileName = path;
    m_unnamedShowFolder.clear();
    emit fileChanged();
}

QString ShowSession::showFolder() const
{
    if (m_document.CurrentFileName.isEmpty())
        return m_unnamedShowFolder;
    return folderPart(m_document.CurrentFileName);
}

void ShowSession::setUnnamedShowFolder(const QString& folder)
{
    m_unnamedShowFolder = folder;
}

void ShowSession::setModified(bool modified)
{
    if (modified)
        m_history.forgetClean();
    else
        m_history.setClean();
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

// After a step is recorded, undone or redone the show is modified exactly
// when it no longer equals its file.
void ShowSession::followHistory()
{
    const bool modified = !m_history.isClean();
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void ShowSession::notifySlidesChanged(int first, int last)
{
    emit slidesChanged(first, last);
    if (m_openChanges > 0)
        m_open.notified = true;
    else
        setModified(true);
}

void ShowSession::notifyShowReplaced()
{
    m_unnamedShowFolder.clear();
    if (m_openChanges > 0)
        m_open.replaced = true;
    m_history.clear();
    followHistory();
    emit showReplaced();
}

QString ShowSession::musicPath() const
{
    return m_document.Dias(1)->MusicPath;
}

void ShowSession::setMusicPath(const QString& path)
{
    DiaRecord& first = *m_document.Dias(1);
    if (first.MusicPath == path)
        return;
    change(tr("Musik"), 1, 1, [&] {
        first.MusicPath = path;
        return true;
    });
    emit musicChanged();
}

int ShowSession::lastMovingSlot() const
{
    return std::min(m_document.occupiedCount() + 1, int(Document::Capacity));
}

bool ShowSession::change(const QString& text, int first, int last,
                         const std::function<bool()>& edit, int turnTo)
{
    beginChange(text, first, last, turnTo);
    const bool changed = edit();
    if (changed)
        notifySlidesChanged(first, last);
    endChange();
    return changed;
}

void ShowSession::beginChange(const QString& text, int first, int last, int turnTo)
{
    if (m_openChanges++ > 0)
        return;
    m_open = {text, takeSnapshot(m_document, first, last), turnTo, false, false};
}

void ShowSession::endChange(int turnTo)
{
    if (m_openChanges == 0 || --m_openChanges > 0)
        return;
    OpenChange done = std::move(m_open);
    m_open = {};
    if (!done.notified || done.replaced)
        return;
    const int first = done.before.first;
    const int last = first + int(done.before.dias.size()) - 1;
    ShowSnapshot after = takeSnapshot(m_document, first, last);
    m_history.push(done.text, std::move(done.before), std::move(after),
                   turnTo > 0 ? turnTo : done.turnTo);
    followHistory();
}

bool ShowSession::undo()
{
    int slot = 0;
    if (isChanging() || !m_history.undo(m_document, &slot))
        return false;
    turnToStep(slot);
    return true;
}

bool ShowSession::redo()
{
    int slot = 0;
    if (isChanging() || !m_history.redo(m_document, &slot))
        return false;
    turnToStep(slot);
    return true;
}

// Every view hears of the whole show (the count of slides may have changed
// with the slots), then the page turns to the touched slide, or to the last
// one when that slide is gone.
void ShowSession::turnToStep(int slot)
{
    followHistory();
    emit slidesChanged(1, Document::Capacity);
    emit musicChanged();
    const int count = m_document.occupiedCount();
    const int page = count > 0 ? std::clamp(slot, 1, count) : 1;
    if (pageText() == QString::number(page))
        refreshPage();
    else
        setPageText(QString::number(page));
}
