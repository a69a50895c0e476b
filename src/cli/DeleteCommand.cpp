#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EntryChange.h"
#include "cli/ExitStatus.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>

int deleteCommand(const QStringList &arguments) {
    CommandLine commandLine(QStringLiteral("delete"), QStringLiteral("LOG N"),
                            QCoreApplication::translate(
                                "DeleteCommand",
                                "Deletes entry N, as the review does: its section goes, nothing is "
                                "renumbered and its number is never given out again."));
    commandLine.addLogArgument();
    commandLine.addEntryNumberArgument();
    if (const auto status = commandLine.parse(arguments, 2, 2))
        return *status;
    const std::optional<int> number = commandLine.entryNumber();
    if (!number)
        return esError;
    return changeEntry(commandLine.positional().at(0), *number,
                       QCoreApplication::translate("DeleteCommand", "delete from"),
                       [&](const WorkLogFile &log) { return log.erase(*number); });
}
