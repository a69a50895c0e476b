#include "expert/THotKeyLog.h"

#include "expert/ExpertState.h"
#include "expert/ModalRun.h"
#include "review/gui/TfrmReviewLog.h"
#include "worklog/ENoCurrentProject.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace {

// A hot key opens a window only over the host's editor (its caption names a project) and
// never over another window of the system.
bool mayOpenFromHotKey() {
    return Form && Form->windowTitle().contains(QLatin1Char('-')) && !entrylogopen &&
           !reviewlogopen && !configlogopen;
}

// Both windows work on the log of the current project; without one there is nothing to open.
// The flag stays set while the message shows, so a second press does not stack another.
template <class Window> void openFromHotKey(bool &openFlag, Window *&formVariable) {
    if (!mayOpenFromHotKey())
        return;
    const QScopedValueRollback guard(openFlag, true);
    try {
        if (!TfrmEntryLog::GetCurrentProject()) {
            UserInterface::current().messageBox(nullptr, QMessageBox::Information,
                                                QStringLiteral("Jotrix Expert"),
                                                ENoCurrentProject().Message());
            return;
        }
    } catch (const std::exception &error) {
        showExpertError(error);
        return;
    }
    runModal<Window>(openFlag, formVariable);
}

} // namespace

void THotKeyLog::logHotKey1HotKey(QObject *) {
    openFromHotKey(entrylogopen, frmEntryLog);
}

void THotKeyLog::logHotKey2HotKey(QObject *) {
    openFromHotKey(reviewlogopen, frmReviewLog);
}
