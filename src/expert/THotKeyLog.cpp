#include "expert/THotKeyLog.h"

#include "expert/ExpertState.h"
#include "expert/ModalRun.h"
#include "review/gui/TfrmReviewLog.h"
#include "worklog/ENoCurrentProject.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

// A hot key opens a window only over the host's editor (its caption names a project) and
// never over another window of the system, which then stays as it is. Whoever asked through
// the desktop's action learns what the press led to.
template <class Window>
void openFromHotKey(const THotKeyLog &key, bool &openFlag, Window *&formVariable) {
    // The host names its main form when it first asks for the expert's name.
    if (!Form) {
        key.AnswerPress(
            QCoreApplication::translate("THotKeyLog", "The IDE is still starting; try again."));
        return;
    }
    if (entrylogopen || reviewlogopen || configlogopen) {
        key.AnswerPress(QCoreApplication::translate(
            "THotKeyLog", "Another window of Jotrix is open; close it first."));
        return;
    }
    // The flag stays set while the message shows, so a second press does not stack another.
    const QScopedValueRollback guard(openFlag, true);
    try {
        // Both windows work on the log of the current project; without one there is nothing
        // to open, which the user is told instead of a press that does nothing.
        if (!Form->windowTitle().contains(QLatin1Char('-')) || !TfrmEntryLog::GetCurrentProject()) {
            const QString text = ENoCurrentProject().Message();
            key.AnswerPress(text);
            UserInterface::current().messageBox(nullptr, QMessageBox::Information,
                                                QStringLiteral("Jotrix Expert"), text);
            return;
        }
    } catch (const std::exception &error) {
        key.AnswerPress(QString::fromUtf8(error.what()));
        showExpertError(error);
        return;
    }
    key.AnswerPress(QString());
    runModal<Window>(openFlag, formVariable);
}

} // namespace

void THotKeyLog::logHotKey1HotKey(QObject *) {
    openFromHotKey(*this, entrylogopen, frmEntryLog);
}

void THotKeyLog::logHotKey2HotKey(QObject *) {
    openFromHotKey(*this, reviewlogopen, frmReviewLog);
}
