#pragma once

#include "document.h"

#include <QObject>
#include <QString>

#include <vector>

// The slots a change touched, as they were (or became), with the show-wide
// values beside them: enough to put the show back either way.
struct ShowSnapshot
{
    int first = 1;
    std::vector<DiaRecord> dias;
    std::vector<DiaTextRecord> captions;
    qint16 diaCount = 0;
    QString autoCenter;
    QString musicPath; // slot 1's, the show's music
};

// Slots first … last (clamped to the slots a show can hold).
ShowSnapshot takeSnapshot(const Document& document, int first, int last);
void restoreSnapshot(Document& document, const ShowSnapshot& snapshot);

// Undo and redo of changes to the show. Each step keeps the touched slots
// before and after the change, so undoing restores the exact records (and so
// the exact bytes a save writes). The document lives in Qt Core; the
// toolkit's undo stack belongs to Qt Gui, so this small history stands in
// for it and the editor's actions follow its signals.
class ShowHistory : public QObject
{
    Q_OBJECT

public:
    // Steps kept; the oldest goes first. A change of a whole 10000-slide show
    // keeps two copies of its records, so the depth is bounded.
    static constexpr int Depth = 100;

    explicit ShowHistory(QObject* parent = nullptr);

    // Records a change already made to the document: `before` was taken
    // before it, `after` covers the same slots now. Drops the steps that were
    // undone. `slot` is the slide to turn to when the step is undone or
    // redone; 0 means the first touched slot.
    void push(const QString& text, ShowSnapshot before, ShowSnapshot after, int slot = 0);

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < int(m_steps.size()); }
    QString undoText() const;
    QString redoText() const;

    // Puts the document back one step, or forward again; false when there is
    // nothing to do. The first touched slot is returned through `slot`.
    bool undo(Document& document, int* slot = nullptr);
    bool redo(Document& document, int* slot = nullptr);

    // New show and open start a fresh history.
    void clear();
    // The show equals its file at the current step (after a save or open).
    void setClean();
    // The show was changed past the history: no step equals the file now.
    void forgetClean();
    bool isClean() const { return m_cleanIndex == m_index; }

signals:
    // Any change of what can be undone or redone, or of the clean state.
    void changed();

private:
    struct Step
    {
        QString text;
        ShowSnapshot before;
        ShowSnapshot after;
        int slot = 0;
    };
    std::vector<Step> m_steps;
    int m_index = 0;      // steps before it are done
    int m_cleanIndex = 0; // -1: no step matches the file
};
