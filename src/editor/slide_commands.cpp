// The editor's commands that rearrange the show, undo and redo, and the
// question before a changed show is closed.
#include "editor_actions.h"
#include "editor_file_commands.h"
#include "main_window.h"
#include "preview_strip.h"
#include "strip_drag.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/show_companion.h"
#include "document/show_edits.h"
#include "document/show_file.h"
#include "document/show_session.h"
#include "platform/picture_view.h"

#include <QAction>

#include <algorithm>

// Qt shows an asterisk in place of "[*]" while the window is marked as modified and nothing there
// otherwise, so each title set here carries the marker.
void EditorWindow::setTitle(const QString& title)
{
    setWindowTitle(title + QStringLiteral("[*]"));
}

// The counterpart of setTitle(): windowTitle() still holds the marker. Taking it out here means a
// title that is read, changed and set again does not collect a second one.
QString EditorWindow::titleText() const
{
    QString title = windowTitle();
    title.remove(QStringLiteral("[*]"));
    return title;
}

void EditorWindow::updateHistoryActions()
{
    // Without a step to undo or redo, the text falls back to the bare word, so the name of a step
    // that is gone does not linger in the menu.
    const ShowHistory& history = m_session.history();
    m_actions->undoAction->setEnabled(history.canUndo());
    m_actions->undoAction->setText(history.canUndo() ? tr("Rückgängig: %1").arg(history.undoText())
                                                     : tr("Rückgängig"));
    m_actions->redoAction->setEnabled(history.canRedo());
    m_actions->redoAction->setText(history.canRedo() ? tr("Wiederholen: %1").arg(history.redoText())
                                                     : tr("Wiederholen"));
}

void EditorWindow::undo_Click()
{
    m_session.undo();
}

void EditorWindow::redo_Click()
{
    m_session.redo();
}

// Shared by both move commands; a negative delta moves towards the front. The page text is set
// only after the session has accepted the edit, so the view follows the slide to its new number
// and stays put when the move fails.
void EditorWindow::moveSlideOnView(int delta, const QString& stepText)
{
    const std::optional<int> page = currentPage();
    if (!page)
        return;
    const auto moved = ShowEdits::moveSlide(m_session.show(), *page, delta);
    if (moved && m_session.apply(stepText, moved->show, *page))
        m_session.setPageText(strForm(moved->page));
}

void EditorWindow::moveForward_Click()
{
    moveSlideOnView(-1, tr("Dia nach vorne"));
}

void EditorWindow::moveBackward_Click()
{
    moveSlideOnView(+1, tr("Dia nach hinten"));
}

// Returns true when there is no room, with the user already told, so callers simply return. The
// limit in the message is a literal and has to be changed along with Document::Capacity.
bool EditorWindow::refuseWhenFull()
{
    if (m_session.document().occupiedCount() < Document::Capacity)
        return false;
    m_platform.showMessage(tr("Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich."),
                           MessageIcon::Exclamation, programTitle());
    return true;
}

// The new slide goes after the page on view; a page past the show puts it
// last, a page without a number first.
void EditorWindow::insertHere_Click()
{
    if (refuseWhenFull())
        return;
    const int count = m_session.document().occupiedCount();
    // With 5 slides, page 3 gives 3, page 9 is cut to 5 and page 0 stays 0. Without a current page
    // the count stands in, which also means last.
    const int after = std::clamp(currentPage().value_or(count), 0, count);
    if (m_open.insertSlideDialog)
        m_open.insertSlideDialog(after);
}

void EditorWindow::insertTextSlide_Click()
{
    if (refuseWhenFull())
        return;
    if (m_open.textSlideDialog)
        m_open.textSlideDialog(0);
}

void EditorWindow::duplicate_Click()
{
    const std::optional<int> page = currentPage();
    // Checked before the capacity, so an empty page is passed over silently even when the show is
    // full.
    if (!page || !m_session.document().isOccupied(*page))
        return;
    if (refuseWhenFull())
        return;
    const auto copy = ShowEdits::duplicateSlide(m_session.show(), *page);
    if (copy && m_session.apply(tr("Dia duplizieren"), copy->show, *page))
        m_session.setPageText(strForm(copy->page));
}

// Needs the strip from buildStrip(), since Picture1 and the Image2 entries are used here. The
// first function turns a point in the strip into a thumbnail number, with 0 for a point that hits
// none.
void EditorWindow::enableStripDragging()
{
    auto* watcher = new StripDragWatcher(
        Picture1,
        [](QPoint at) {
            for (int i = 1; i <= 14; ++i)
                if (thumbnailPlace(i).contains(at))
                    return i;
            return 0;
        },
        [this](int from, int to) { moveStripSlide(from, to); }, this);
    for (int i = 1; i <= 14; ++i)
        watcher->watch(Image2[size_t(i)], i);
}

// The dragged slide takes the place of the one it was dropped on; the
// slides between move up by one towards where it came from.
void EditorWindow::moveStripSlide(int from, int to)
{
    // The target is the slot to insert before, counted while the slide is still in its old place.
    // Dragging 2 onto 5 therefore passes 6, and once slot 2 is vacated the slide ends up at 5;
    // dragging 5 onto 2 passes 2 unchanged.
    const auto moved = ShowEdits::moveSlides(m_session.show(), {from}, to > from ? to + 1 : to);
    if (!moved || !m_session.apply(tr("Dia verschieben"), moved->show, std::min(from, to)))
        return;
    const Document& document = m_session.document();
    // Only slots between the two ends hold a different slide now: for 2 and 5 these are 2 to 5.
    // The records are read after the edit, so each thumbnail gets its new picture.
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        if (const DiaRecord* dia = document.Dias(i))
            loadThumbnail(i, dia->PicturePath);
    m_session.turnTo(moved->page);
}

void EditorWindow::sorter_Click()
{
    if (m_open.sorter)
        m_open.sorter();
}

void EditorWindow::remote_Click()
{
    if (m_open.remote)
        m_open.remote();
}

bool EditorWindow::openRecoveredShow(const QByteArray& showBytes, const QString& showFolder,
                                     const QByteArray& companionBytes)
{
    // Parsed before anything is changed, so unreadable bytes return false and leave the open show
    // as it was.
    const std::optional<ShowFileContent> content = parseShowFile(showBytes);
    if (!content)
        return false;
    // The .dia content goes in first because the companion is applied on top of it, matched by the
    // identity of the same bytes.
    applyShowFile(m_session.document(), *content, m_platform.screenSizePixels());
    // The copy's companion was written with it; one that cannot be read
    // leaves the show as the .dia holds it.
    if (!companionBytes.isEmpty())
        if (const auto reading = ShowCompanion::apply(
                m_session.show(), ShowCompanion::identityOf(showBytes), companionBytes))
            putShowIntoDocument(m_session.document(), reading->show);
    setTitle(programTitle());
    m_session.setFileName(QString());
    m_session.notifyShowReplaced();
    m_session.setUnnamedShowFolder(showFolder);
    // Marked as changed although nothing was edited, so mayCloseShow() asks before the recovered
    // show is given up.
    m_session.setModified(true);
    Text1_Change();
    return true;
}

// True means the caller may go on and drop the show, false that it must stay open. An unchanged
// show passes without a question.
bool EditorWindow::mayCloseShow()
{
    if (!m_session.isModified())
        return true;
    switch (m_platform.askYesNoCancel(tr("Die Dia-Show wurde geändert. Sollen die "
                                         "Änderungen gespeichert werden?"),
                                      programTitle())) {
    case YesNoCancel::Yes:
        // A cancelled or failed save keeps the show open.
        return m_files->saveShow();
    case YesNoCancel::No:
        // Nothing is saved or reset here: the session still counts as modified until the caller
        // replaces or closes the show.
        return true;
    case YesNoCancel::Cancel:
        break;
    }
    return false;
}
