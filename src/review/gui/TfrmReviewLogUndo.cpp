/*
 * Takes back or repeats one step in the log file and then brings the grid in line with it. Each
 * handler hands the stack the log file at its current path, tells the user of a refused step, and
 * reloads and selects the step's entry whatever the outcome.
 */
#include "review/gui/TfrmReviewLog.h"

#include "platform/gui/UserInterface.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QAction>

namespace {

// An undo or redo step that found the entry other than it left it.
void tellChangedMeanwhile(QWidget *window, const QString &what) {
    UserInterface::current().messageBox(
        window, QMessageBox::Warning, QStringLiteral("Jotrix Expert"),
        TfrmReviewLog::tr("%1 is not possible: the log entry was changed or replaced meanwhile. "
                          "Nothing was changed; the review now shows the log as it is.")
            .arg(what));
}

} // namespace

void TfrmReviewLog::UndoClick() {
    if (!m_undo.canUndo())
        return;
    // Number and text are read before the step runs, since afterwards the stack may name a
    // different one.
    const int number = m_undo.undoNumber();
    const QString what = m_undo.undoText();
    const LogUndoStack::Outcome outcome = m_undo.undo(WorkLogFile(TfrmEntryLog::getfullpathINI()));
    if (outcome == LogUndoStack::Outcome::NumberTaken)
        UserInterface::current().messageBox(
            this, QMessageBox::Warning, QStringLiteral("Jotrix Expert"),
            tr("%1 is not possible: another log entry was written under number %2 meanwhile. "
               "Nothing was changed; the review now shows the log as it is.")
                .arg(what)
                .arg(number));
    else if (outcome == LogUndoStack::Outcome::ChangedMeanwhile)
        tellChangedMeanwhile(this, what);
    // Needed after a refusal too, as the messages say the review now shows the log as it is;
    // selecting comes after, on the reloaded rows.
    reloadLog();
    selectEntry(number);
}

void TfrmReviewLog::RedoClick() {
    if (!m_undo.canRedo())
        return;
    const int number = m_undo.redoNumber();
    const QString what = m_undo.redoText();
    if (m_undo.redo(WorkLogFile(TfrmEntryLog::getfullpathINI())) != LogUndoStack::Outcome::Done)
        tellChangedMeanwhile(this, what);
    reloadLog();
    selectEntry(number);
}

// Captions and enabled states come from the stack alone, so they match it only if this runs after
// the stack changes.
void TfrmReviewLog::showUndoSteps() {
    Undo1->setText(m_undo.undoText());
    Undo1->setEnabled(m_undo.canUndo());
    Redo1->setText(m_undo.redoText());
    Redo1->setEnabled(m_undo.canRedo());
}
