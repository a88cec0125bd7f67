#pragma once

#include "document.h"
#include "file_choice.h"
#include "show.h"
#include "show_history.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

// The show being edited: the document, the page on view, the show file and
// the file dialog's last choice. Windows are views of it; every change that
// another window must know of goes through it and is signalled.
class ShowSession : public QObject
{
    Q_OBJECT

public:
    explicit ShowSession(QObject* parent = nullptr);

    // The slots the windows read and write. Writing them directly is for
    // the described commands' own order of steps; do it inside change() or
    // beginChange() … endChange() so the step is recorded.
    Document& document() { return m_document; }
    const Document& document() const { return m_document; }

    // The show as a value: what the slots hold now, slides that did not
    // change since the last look sharing their data with it. Cheap to copy;
    // edit a copy with the functions of show_edits.h and hand it to apply().
    // The reference holds until the next call or change; keep a copy (it
    // costs a pointer) across either.
    const Show& show() const;
    // The screen the show is laid out for (the value's screen()).
    void setScreen(QSize pixels);

    // The one way to change the show by value: `next` replaces the show as
    // one undo step named `text`, the views hear which slides changed, and
    // the show counts as modified. A `next` equal to the show is no change:
    // nothing is recorded and false is returned. `turnTo` is the slide undo
    // and redo turn to (0: the first slide that differs). Inside an open
    // change it becomes part of that change.
    bool apply(const QString& text, const Show& next, int turnTo = 0);

    // Turns the page to slide n: the page box shows n, or, when it already
    // does, every view draws the page again.
    void turnTo(int page);

    // The page text, as the editor's page box shows it. Writing the text it
    // already holds is no change and signals nothing.
    QString pageText() const { return m_pageText; }
    void setPageText(const QString& text);
    // Asks every view to draw the page again although its text is the same.
    void refreshPage();
    // The leading-number value of the page text, and that value rounded to a
    // slot number (nullopt when it fits no int).
    double pageValue() const;
    std::optional<int> page() const;

    // The show file the show was last opened from or saved to.
    QString fileName() const { return m_document.CurrentFileName; }
    void setFileName(const QString& path);
    // The folder of that file, where pictures are sought by their bare name
    // (empty while the show has no file). A cancelled dialog does not touch
    // it: pictures found beside the show stay found.
    QString showFolder() const;
    // A show without a file whose pictures were found in a folder before
    // (a recovered copy) keeps looking there until it gets a file or another
    // show replaces it.
    void setUnnamedShowFolder(const QString& folder);

    // The file dialog's last choice: empty after a cancel and after a reload.
    const FileChoice& dialogChoice() const { return m_dialogChoice; }
    void setDialogChoice(const FileChoice& choice) { m_dialogChoice = choice; }

    // The open file holds more slides than the show could take in. Writing
    // the show over it would lose the rest, so the next save asks for a name.
    bool fileHoldsMoreSlides() const { return m_fileHoldsMoreSlides; }
    void setFileHoldsMoreSlides(bool more) { m_fileHoldsMoreSlides = more; }

    // The companion file beside the open show that could not be read when
    // it was opened (empty when none): it is left as it is until a save
    // writes a new one.
    QString unreadableCompanion() const { return m_unreadableCompanion; }
    void setUnreadableCompanion(const QString& path) { m_unreadableCompanion = path; }

    // Whether the show differs from its file. False marks the present state
    // as the file's (after a save or an open), so undoing back to it clears
    // the mark again; true says that no step of the history equals the file.
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // The show's music file, kept in slot 1 (header item 3 of the show
    // file). Setting another one is one undoable step.
    QString musicPath() const;
    void setMusicPath(const QString& path);

    // A change made by writing the slots, for the described commands' own
    // order of steps: keeps the show as it is, runs `edit`, and records the
    // show before and after as one undo step named `text`; the views hear
    // which slides differ and the show is marked modified. `edit` returns
    // false when it changed nothing; a change after which the show equals
    // what it was records no step either (a click on an empty page). `turnTo`
    // is the slide undo and redo turn to (0: the first slide that differs).
    bool change(const QString& text, const std::function<bool()>& edit, int turnTo = 0);
    // The same for a change made in several steps with events between them
    // (the slide dialog's commit, moving a picture by keys, a whole import):
    // beginChange() keeps the show, the work tells the views through
    // notifySlidesChanged() or apply(), and endChange() records one step when
    // anything was told. Changes made while one is open become part of it.
    void beginChange(const QString& text, int turnTo = 0);
    void endChange(int turnTo = 0);
    bool isChanging() const { return m_openChanges > 0; }

    // The records the next added slide starts from: those of the slot behind
    // the show's counter, where the font dialog puts its choice and "für
    // alle Dias" its values. They belong to no slide, so no undo step keeps
    // them.
    Slide slideToAdd() const;
    // Runs `edit` over the records of every slot behind the show.
    void editSlotsBehindShow(const std::function<void(DiaRecord&)>& edit);

    // Undo and redo put the show back as the step found it (or left it) and
    // turn the page to the slide the step touched, clamped to the show.
    // Nothing happens while a change is open.
    const ShowHistory& history() const { return m_history; }
    bool undo();
    bool redo();

    // Tell the views that slots were written: the session compares the show
    // with the one they saw last and signals the slides that differ. Inside
    // an open change this becomes part of it; outside, the change is recorded
    // by no step, and the show counts as modified until it is saved. Nothing
    // differing is no change.
    void notifySlidesChanged();
    // Another show stands in the document (new, open, recovery): the history
    // starts afresh.
    void notifyShowReplaced();

signals:
    void pageChanged();
    void slidesChanged(int first, int last);
    void showReplaced();
    void fileChanged();
    void modifiedChanged(bool modified);
    void musicChanged();
    // What can be undone or redone has changed.
    void historyChanged();

private:
    void followHistory();
    void turnToStep(int slot);
    void record(const QString& text, const Show& before, int turnTo);
    void putShow(const Show& show);
    void tellViews(const Show& before, const Show& after);

    Document m_document;
    QSize m_screen;
    // The last value show() gave; reused so unchanged slides stay shared.
    mutable Show m_show;
    // The show the views were last told of.
    Show m_shown;
    QString m_pageText = QStringLiteral("1");
    FileChoice m_dialogChoice;
    bool m_modified = false;
    bool m_fileHoldsMoreSlides = false;
    QString m_unnamedShowFolder;
    QString m_unreadableCompanion;
    ShowHistory m_history;
    int m_openChanges = 0;
    struct OpenChange
    {
        QString text;
        Show before;
        int turnTo = 0;
        bool notified = false;
        // Another show came in meanwhile: the kept slots belong to the old.
        bool replaced = false;
    };
    OpenChange m_open;
};
