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

void ShowSession::notifySlidesChanged()
{
    const Show before = m_shown;
    const Show& after = show();
    if (after == before)
        return;
    m_shown = after;
    tellViews(before, after);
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
    m_shown = show();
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

Slide ShowSession::slideToAdd() const
{
    const int slot = std::clamp(int(m_document.DiaCount) + 1, 1, int(Document::Capacity));
    return Slide(*m_document.Dias(slot), *m_document.DiaTexts(slot));
}

void ShowSession::editSlotsBehindShow(const std::function<void(DiaRecord&)>& edit)
{
    for (int slot = show().count() + 1; slot <= Document::Capacity; ++slot)
        edit(*m_document.Dias(slot));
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
    m_shown = show;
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

// The views draw again the slides that differ, and the first empty slot
// behind them (a show that got shorter leaves it there); a change of the
// show alone (its music) is drawn on the first page.
void ShowSession::tellViews(const Show& before, const Show& after)
{
    const auto pages = differingPages(before, after);
    const int first = pages ? pages->first : 1;
    const int last = pages ? std::min(pages->second + 1, int(Document::Capacity)) : 1;
    emit slidesChanged(first, last);
    if (after.musicPath() != before.musicPath())
        emit musicChanged();
}

bool ShowSession::apply(const QString& text, const Show& next, int turnTo)
{
    const Show before = show();
    if (next == before)
        return false;
    const auto pages = differingPages(before, next);
    beginChange(text, turnTo > 0 ? turnTo : (pages ? pages->first : 1));
    putShow(next);
    m_shown = before;
    notifySlidesChanged();
    endChange();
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

bool ShowSession::change(const QString& text, const std::function<bool()>& edit, int turnTo)
{
    beginChange(text, turnTo);
    const bool changed = edit();
    if (changed)
        notifySlidesChanged();
    endChange();
    return changed;
}

void ShowSession::beginChange(const QString& text, int turnTo)
{
    if (m_openChanges++ > 0)
        return;
    m_open = {text, show(), turnTo, false, false};
    // What the change does is told against the show it starts from.
    m_shown = m_open.before;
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
    if (turnTo <= 0) {
        const auto pages = differingPages(before, after);
        turnTo = pages ? pages->first : 1;
    }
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
