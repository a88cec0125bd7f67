#include "show_session.h"

#include "conversions.h"

#include <algorithm>
#include <utility>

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
    Show next = show();
    next.setMusicPath(path);
    apply(tr("Musik"), next, 1);
}

int ShowSession::lastMovingSlot() const
{
    return std::min(m_document.occupiedCount() + 1, int(Document::Capacity));
}

const Show& ShowSession::show() const
{
    m_show = showOfDocument(m_document, m_screen, m_show);
    return m_show;
}

void ShowSession::setScreen(QSize pixels)
{
    m_screen = pixels;
}

void ShowSession::putShow(const Show& show)
{
    putShowIntoDocument(m_document, show);
    m_show = show;
}

namespace {

// The pages on which two shows differ, first to last; nullopt when they do
// not.
std::optional<std::pair<int, int>> differingPages(const Show& a, const Show& b)
{
    const int longer = std::max(a.count(), b.count());
    int first = 0;
    int last = 0;
    for (int page = 1; page <= longer; ++page) {
        const Slide* x = a.slide(page);
        const Slide* y = b.slide(page);
        if (x && y && *x == *y)
            continue;
        if (first == 0)
            first = page;
        last = page;
    }
    if (first == 0)
        return std::nullopt;
    return std::pair{first, last};
}

} // namespace

bool ShowSession::apply(const QString& text, const Show& next, int turnTo)
{
    const Show before = show();
    const auto pages = differingPages(before, next);
    if (next == before)
        return false;
    const bool musicDiffers = next.musicPath() != before.musicPath();
    const int first = pages ? pages->first : 1;
    // The first empty slot behind the show is drawn again too.
    const int last = pages ? std::min(pages->second + 1, int(Document::Capacity)) : 1;
    beginChange(text, first, last, turnTo > 0 ? turnTo : first);
    putShow(next);
    notifySlidesChanged(first, last);
    endChange();
    if (musicDiffers)
        emit musicChanged();
    return true;
}

void ShowSession::turnTo(int page)
{
    const QString text = QString::number(page);
    if (pageText() == text)
        refreshPage();
    else
        setPageText(text);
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

void ShowSession::beginChange(const QString& text, int first, int /*last*/, int turnTo)
{
    if (m_openChanges++ > 0)
        return;
    m_open = {text, show(), turnTo > 0 ? turnTo : std::max(first, 1), false, false};
}

void ShowSession::endChange(int turnTo)
{
    if (m_openChanges == 0 || --m_openChanges > 0)
        return;
    OpenChange done = std::move(m_open);
    m_open = {};
    if (!done.notified || done.replaced)
        return;
    record(done.text, done.before, turnTo > 0 ? turnTo : done.turnTo);
}

// A change that leaves the show as it was is no step and no modification.
void ShowSession::record(const QString& text, const Show& before, int turnTo)
{
    const Show& after = show();
    if (after == before)
        return;
    m_history.push(text, before, after, turnTo);
    followHistory();
}

bool ShowSession::undo()
{
    int slot = 0;
    if (isChanging())
        return false;
    const Show* before = m_history.undo(&slot);
    if (!before)
        return false;
    putShow(*before);
    turnToStep(slot);
    return true;
}

bool ShowSession::redo()
{
    int slot = 0;
    if (isChanging())
        return false;
    const Show* after = m_history.redo(&slot);
    if (!after)
        return false;
    putShow(*after);
    turnToStep(slot);
    return true;
}

// Every view hears of the whole show (the count of slides may have changed),
// then the page turns to the touched slide, or to the last one when that
// slide is gone.
void ShowSession::turnToStep(int slot)
{
    followHistory();
    emit slidesChanged(1, Document::Capacity);
    emit musicChanged();
    const int count = m_show.count();
    turnTo(count > 0 ? std::clamp(slot, 1, count) : 1);
}
