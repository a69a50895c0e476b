/*
 * Carries out the review window's add, edit, delete, print and export commands. Adding and editing
 * run the entry dialog modally. Editing and deleting go through a ShownEntry, which compares the
 * log file with what the grid showed before anything is changed. A successful edit or delete is
 * put on m_undo, and reloadLog then rebuilds the rows and the grid from the file. A reload can
 * replace the rows while a dialog is open, so both take what they need from the selected row
 * beforehand.
 */
#include "review/gui/TfrmReviewLog.h"

#include "platform/gui/ElidedLabel.h"
#include "platform/gui/StringGrid.h"
#include "platform/gui/UserInterface.h"
#include "review/gui/LogExport.h"
#include "review/gui/LogReport.h"
#include "review/LogGridModel.h"
#include "review/ReviewText.h"
#include "review/ShownEntry.h"
#include "worklog/EntryText.h"
#include "worklog/gui/TfrmEntryLog.h"
#include "worklog/WorkLogFile.h"

#include <QAction>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>

#include <memory>

namespace {

// Shows the entry dialog, held in frmEntryLog while it exists; true when closed with OK,
// after it wrote the entry.
bool runEntryDialog(TfrmEntryLog &dialog) {
    // Puts back the former frmEntryLog on return, also when an exception passes through, so the
    // global does not outlive the caller's dialog.
    const QScopedValueRollback hold(frmEntryLog, &dialog);
    return UserInterface::current().showModal(dialog) == QDialog::Accepted;
}

} // namespace

// Adds an entry through the dialog. The reload has to come before selectEntry, because the model
// does not know the new number until then. If the filter hides the new entry, selectEntry returns
// false and the selection stays where the reload left it.
void TfrmReviewLog::ToolButton1Click() {
    const auto dialog = std::make_unique<TfrmEntryLog>(this);
    const TLogFilter filter = currentFilter();
    // Under a unit filter the new entry starts out with that unit; a unit filter that has no value
    // yet leaves the dialog's own label.
    if (filter.kind == fkUnit && filter.value)
        dialog->unitLabel->setText(*filter.value);
    if (runEntryDialog(*dialog)) {
        reloadLog();
        selectEntry(dialog->writtenNumber());
    }
}

void TfrmReviewLog::ToolButton2Click() {
    const TLogObject *selected = selectedRow();
    if (!selected)
        return;
    // A copy, as the pointer leads into rows that a reload during the dialog may replace.
    const TLogObject record = *selected;

    const auto dialog = std::make_unique<TfrmEntryLog>(this);
    dialog->timestampLabel->setText(record.time);
    dialog->datestampLabel->setText(record.date);
    dialog->unitLabel->setText(record.unit);
    dialog->userLabel->setText(record.user);
    dialog->setMemoText(EntryText::expand(record.entry));
    dialog->Label2->setText(tr("Provide adjustments to the existing log details below."));
    logentrypos = record.number;
    const WorkLogFile log(TfrmEntryLog::getfullpathINI());
    // Set when the file turned out to differ from the grid, so that the grid is reloaded even if
    // the dialog then ends without OK.
    bool changedMeanwhile = false;
    // Returns true once the text is in the file and false when nothing was written. The captured
    // shown is the state the file is expected to hold; it is mutable because the user may agree to
    // overwrite a newer text, which then becomes the expected one for the next pass. The
    // references stay valid because the dialog runs to its end inside this method.
    dialog->rewriteEntry = [&, shown = ShownEntry(record)](const WorkLogEntry &entry) mutable {
        for (;;) {
            std::optional<WorkLogEntry> now;
            switch (shown.rewrite(log, entry, &now)) {
            case ShownEntry::Now::AsShown: {
                // The entry keeps its other keys; only its text is new.
                WorkLogEntry after = *now;
                after.entry = entry.entry;
                m_undo.edited(*now, after);
                return true;
            }
            case ShownEntry::Now::Replaced:
                changedMeanwhile = true;
                UserInterface::current().messageBox(
                    dialog.get(), QMessageBox::Warning, QStringLiteral("Jotrix Expert"),
                    tr("The log file no longer holds this log entry as it was shown: it was "
                       "replaced or changed meanwhile. Your text was not saved; the review now "
                       "shows the log as it is."),
                    QMessageBox::Ok, QMessageBox::Ok, EntryText::expand(entry.entry));
                return false;
            // Example: the grid showed text A, the file now holds B and the user typed C. The
            // first pass lands here with B in now. Yes makes B the expected state, and the second
            // pass writes C and records the undo step from B to C, not from A. Should the file
            // have turned to D in between, the question comes again with D.
            case ShownEntry::Now::TextChanged:
                if (UserInterface::current().messageBox(
                        dialog.get(), QMessageBox::Question, QStringLiteral("Jotrix Expert"),
                        tr("The text of this log entry was changed in the log file while you "
                           "edited it (its new text is below).\n\nSave your text in its "
                           "place? No keeps the new text."),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                        EntryText::expand(now->entry)) != QMessageBox::Yes) {
                    changedMeanwhile = true;
                    return false;
                }
                // Theirs was seen: ours goes over it, unless it changes once more.
                shown = ShownEntry(*now);
                break;
            }
        }
    };
    // The dialog is the left operand, so it has closed before changedMeanwhile is read. A plain
    // cancel leaves the grid untouched.
    if (runEntryDialog(*dialog) || changedMeanwhile)
        reloadLog(); // the edited entry stays selected, wherever its new text sorts it
}

// Deletes the selected entry after a question, but only while the file still holds it as shown.
// The grid is reloaded whether or not the deletion went through, since in both cases it no longer
// matches the file.
void TfrmReviewLog::ToolButton3Click() {
    const TLogObject *selected = selectedRow();
    if (!selected)
        return;
    // Taken before the question, so the file is later compared with what the user saw, even if the
    // grid is reloaded while the box is open.
    const ShownEntry shown(*selected);
    // Which entry the question is about, as the grid shows it.
    const int row = logGrid->Row();
    // The four texts go into one arg call, which fills all places in a single pass; with chained
    // calls, a "%2" inside a cell's text would be taken for a place to fill.
    const QString which = QStringLiteral("%1, %2, %3: %4")
                              .arg(logGrid->Cells(LogGridModel::colLoggedBy, row),
                                   logGrid->Cells(LogGridModel::colDate, row),
                                   logGrid->Cells(LogGridModel::colTime, row),
                                   firstWords(logGrid->Cells(LogGridModel::colLogEntry, row), 60));
    if (UserInterface::current().messageBox(
            this, QMessageBox::Question, QStringLiteral("Jotrix Expert"),
            tr("Are you sure you want to delete the selected log entry?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, which) != QMessageBox::Yes)
        return;
    std::optional<WorkLogEntry> erased;
    // Unlike an edit, a changed text is not offered for a second decision: Replaced and
    // TextChanged both end in the warning. The undo step takes the entry from erased, which holds
    // it as the file had it.
    if (shown.erase(WorkLogFile(TfrmEntryLog::getfullpathINI()), &erased) ==
        ShownEntry::Now::AsShown)
        m_undo.deleted(*erased);
    else
        UserInterface::current().messageBox(
            this, QMessageBox::Warning, QStringLiteral("Jotrix Expert"),
            tr("The log file no longer holds this log entry as it was shown: it was replaced "
               "or changed meanwhile. Nothing was deleted; the review now shows the log as it "
               "is."),
            QMessageBox::Ok, QMessageBox::Ok, which);
    reloadLog();
}

// Serves two buttons and two menu items, told apart by the sender's address; a call from another
// sender does nothing.
void TfrmReviewLog::ToolButton8Click(QObject *Sender) {
    if (Sender == ToolButton8 || Sender == Printpreviewdisplayedlogentries1)
        printLogReport(*this, true);
    else if (Sender == ToolButton5 || Sender == Printdisplayedlogentries1)
        printLogReport(*this, false);
}

void TfrmReviewLog::ToolButton6Click() {
    exportLog(*this);
}
