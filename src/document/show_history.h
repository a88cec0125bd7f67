#pragma once

#include "document.h"
#include "show.h"

#include <QObject>
#include <QString>

#include <vector>

// Every slot of a document as it is, with the show-wide values: what an open
// that reads nothing puts back exactly (slots behind the show included).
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

// Undo and redo of changes to the show. Each step keeps the whole show
// before and after the change as values; under implicit sharing two values
// share every slide that the change did not touch, so a step costs what it
// changed. Undoing gives back the exact show (and so the exact bytes a save
// writes). The document lives in Qt Core; the toolkit's undo stack belongs to
// Qt Gui, so this small history stands in for it and the editor's actions
// follow its signals.
class ShowHistory : public QObject
{
    Q_OBJECT

public:
    // Steps kept at most; the oldest goes first.
    static constexpr int Depth = 100;
    // Changed data kept at most (slides a step does not share with the show
    // before it, and the lists of slides), in bytes. The oldest steps go
    // first; the newest step is always kept.
    static constexpr qsizetype MemoryBound = qsizetype(64) << 20;

    explicit ShowHistory(QObject* parent = nullptr);

    // Records a change already made: `before` is the show before it, `after`
    // the show now. Drops the steps that were undone. `slot` is the slide to
    // turn to when the step is undone or redone (1 when 0 is given).
    void push(const QString& text, const Show& before, const Show& after, int slot = 0);

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < int(m_steps.size()); }
    QString undoText() const;
    QString redoText() const;
    int undoCount() const { return m_index; }

    // The show one step back, or forward again; nullptr when there is
    // nothing to do. The step's slide is returned through `slot`.
    const Show* undo(int* slot = nullptr);
    const Show* redo(int* slot = nullptr);

    // New show and open start a fresh history.
    void clear();
    // The show equals its file at the current step (after a save or open).
    void setClean();
    // The show was changed past the history: no step equals the file now.
    void forgetClean();
    bool isClean() const { return m_cleanIndex == m_index; }

    // The changed data the kept steps hold, as bounded by MemoryBound.
    qsizetype memoryBytes() const { return m_memoryBytes; }

signals:
    // Any change of what can be undone or redone, or of the clean state.
    void changed();

private:
    struct Step
    {
        QString text;
        Show before;
        Show after;
        int slot = 1;
        qsizetype bytes = 0;
    };
    void dropOldest();

    std::vector<Step> m_steps;
    int m_index = 0;      // steps before it are done
    int m_cleanIndex = 0; // -1: no step matches the file
    qsizetype m_memoryBytes = 0;
};
