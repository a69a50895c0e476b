/*
 * Runs a caller's change on one existing log and turns the outcome into an exit status. If the
 * argument yields no log, change is never called.
 */
#include "cli/EntryChange.h"

#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/LogsInWork.h"
#include "cli/LogTarget.h"
#include "platform/rtl/Exception.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>
#include <QDir>

int changeEntry(const QString &argument, int number, const QString &what,
                const std::function<bool(const WorkLogFile &)> &change) {
    const std::optional<LogTarget> target = LogTarget::existing(argument);
    if (!target)
        return esError;
    LogsInWork::note(target->logFile, EOutOfMemory::Doing::Writing);
    try {
        // esDone means only that change returned true; editCommand() also returns true for an edit
        // the user abandoned.
        if (change(WorkLogFile(target->logFile)))
            return esDone;
        Console::error(
            QCoreApplication::translate("EntryChange", "Cannot %1 %2: it has no entry %3")
                .arg(what, QDir::toNativeSeparators(target->logFile), QString::number(number)));
    } catch (const Exception &e) {
        // Takes Exception and what derives from it; anything else thrown passes on to the caller.
        Console::error(e.Message());
    }
    return esError;
}
