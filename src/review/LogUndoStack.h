#pragma once

#include "worklog/WorkLogEntry.h"
#include "worklog/WorkLogFile.h"

#include <QList>
#include <QString>

// The review's own deletes and edits while its window is open, to take back and make again, a
// step at a time. Each step is written as every change is, under the log's lock in one atomic
// rewrite, and only while the log still holds the entry as the step left it: another writer may
// have changed it meanwhile, or put an entry under a deleted one's number.
class LogUndoStack {
public:
    enum class Outcome {
        Done,
        ChangedMeanwhile, // the entry is no longer as the step left it
        NumberTaken,      // another entry now stands under the deleted entry's number
    };

    // A delete made: the entry as it was, with all its keys.
    void deleted(const WorkLogEntry &entry);
    // An edit made: the entry before and after it.
    void edited(const WorkLogEntry &before, const WorkLogEntry &after);

    bool canUndo() const { return !m_done.isEmpty(); }
    bool canRedo() const { return !m_undone.isEmpty(); }
    // "Undo delete of entry 12", "Redo edit of entry 7"; "Undo" and "Redo" when there is none.
    QString undoText() const;
    QString redoText() const;
    // The entry of the step undo() or redo() would take; 0 when there is none.
    int undoNumber() const { return m_done.isEmpty() ? 0 : m_done.last().before.number; }
    int redoNumber() const { return m_undone.isEmpty() ? 0 : m_undone.last().before.number; }

    // Takes back the last step, or makes again the last one taken back. A step that cannot be
    // is dropped, with the steps it would be redone after: the history no longer fits the log.
    // Throws EInOutError, keeping the step, when the file cannot be written.
    Outcome undo(const WorkLogFile &log);
    Outcome redo(const WorkLogFile &log);

private:
    struct Step {
        bool erased = false; // a delete, else an edit
        WorkLogEntry before;
        WorkLogEntry after; // of an edit
    };
    QList<Step> m_done;
    QList<Step> m_undone;
};
