#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EntryArgument.h"
#include "cli/EntryChange.h"
#include "cli/ExitStatus.h"
#include "worklog/WorkLogFile.h"

int deleteCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("delete"), QStringLiteral("LOG N"),
        QStringLiteral("Deletes entry N, as the review does: its section goes, nothing is "
                       "renumbered and its number is never given out again."));
    commandLine.addLogArgument();
    commandLine.parser.addPositionalArgument(QStringLiteral("N"),
                                             QStringLiteral("The entry's number."));
    if (const auto status = commandLine.parse(arguments, 2, 2))
        return *status;
    const std::optional<int> number = entryNumberArgument(commandLine.positional().at(1));
    if (!number)
        return commandLine.usageError(
            QStringLiteral("\"%1\" is no entry number").arg(commandLine.positional().at(1)));
    return changeEntry(commandLine.positional().at(0), *number, QStringLiteral("delete from"),
                       [&](const WorkLogFile &log) { return log.erase(*number); });
}
