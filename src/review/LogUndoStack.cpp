/*
 * Keeps two stacks of steps: deleted() and edited() push onto m_done, undo() reverses its last
 * step in the log and moves it to m_undone, and redo() moves it back. Both lists change only after
 * the log call has returned, so an exception from it leaves the step where it was.
 */
#include "review/LogUndoStack.h"

#include "review/ShownEntry.h"

#include <QCoreApplication>

void LogUndoStack::deleted(const WorkLogEntry &entry) {
    m_done.append({true, entry, {}});
    // A new change ends the chance to redo: the steps taken back were to follow a state the log
    // has now left.
    m_undone.clear();
}

void LogUndoStack::edited(const WorkLogEntry &before, const WorkLogEntry &after) {
    m_done.append({false, before, after});
    m_undone.clear();
}

QString LogUndoStack::undoText() const {
    if (m_done.isEmpty())
        return QCoreApplication::translate("LogUndoStack", "Undo");
    const Step &step = m_done.last();
    return (step.erased ? QCoreApplication::translate("LogUndoStack", "Undo delete of entry %1")
                        : QCoreApplication::translate("LogUndoStack", "Undo edit of entry %1"))
        .arg(step.before.number);
}

QString LogUndoStack::redoText() const {
    if (m_undone.isEmpty())
        return QCoreApplication::translate("LogUndoStack", "Redo");
    const Step &step = m_undone.last();
    return (step.erased ? QCoreApplication::translate("LogUndoStack", "Redo delete of entry %1")
                        : QCoreApplication::translate("LogUndoStack", "Redo edit of entry %1"))
        .arg(step.before.number);
}

LogUndoStack::Outcome LogUndoStack::undo(const WorkLogFile &log) {
    Q_ASSERT(canUndo());
    // A copy, because removeLast() destroys the element before the step is appended to the other
    // list.
    const Step step = m_done.last();
    Outcome outcome = Outcome::Done;
    // Undoing a delete needs the number to be free, undoing an edit needs the log to hold
    // step.after: entry 7 changed from A to B goes back to A only while it still reads B.
    if (step.erased) {
        // Back under its own number, but never over an entry someone else wrote there.
        if (!log.rewriteIf(step.before,
                           [](const std::optional<WorkLogEntry> &now) { return !now; }))
            outcome = Outcome::NumberTaken;
    } else if (ShownEntry(step.after).rewrite(log, step.before, nullptr) !=
               ShownEntry::Now::AsShown) {
        outcome = Outcome::ChangedMeanwhile;
    }
    // The step leaves m_done whatever the outcome, while older steps there stay and can still be
    // tried.
    m_done.removeLast();
    if (outcome == Outcome::Done)
        m_undone.append(step);
    else
        m_undone.clear();
    return outcome;
}

LogUndoStack::Outcome LogUndoStack::redo(const WorkLogFile &log) {
    Q_ASSERT(canRedo());
    const Step step = m_undone.last();
    // Both kinds start from step.before, which is what the log holds once the step was undone.
    const ShownEntry shown(step.before);
    const ShownEntry::Now now =
        step.erased ? shown.erase(log) : shown.rewrite(log, step.after, nullptr);
    m_undone.removeLast();
    if (now != ShownEntry::Now::AsShown) {
        m_undone.clear();
        return Outcome::ChangedMeanwhile;
    }
    m_done.append(step);
    return Outcome::Done;
}
