#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EntryArgument.h"
#include "cli/ExitStatus.h"
#include "cli/LogTarget.h"
#include "platform/rtl/Exception.h"
#include "worklog/WorkLogFile.h"

#include <QDir>

int deleteCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("delete"), QStringLiteral("LOG N"),
        QStringLiteral("Deletes entry N, as the review does: its section goes, nothing is "
                       "renumbered and its number is never given out again."));
    commandLine.parser.addPositionalArgument(
        QStringLiteral("LOG"),
        QStringLiteral("The work log, or the project file beside it (project1.dpr)."));
    commandLine.parser.addPositionalArgument(QStringLiteral("N"),
                                             QStringLiteral("The entry's number."));
    if (const auto status = commandLine.parse(arguments, 2, 2))
        return *status;
    const std::optional<int> number = entryNumberArgument(commandLine.positional().at(1));
    if (!number)
        return commandLine.usageError(
            QStringLiteral("\"%1\" is no entry number").arg(commandLine.positional().at(1)));
    const LogTarget target = LogTarget::of(commandLine.positional().at(0));
    if (const QString why = target.unreadable(); !why.isEmpty()) {
        Console::error(why);
        return esError;
    }
    try {
        if (!WorkLogFile(target.logFile).erase(*number)) {
            Console::error(QStringLiteral("Cannot delete from %1: it has no entry %2")
                               .arg(QDir::toNativeSeparators(target.logFile))
                               .arg(*number));
            return esError;
        }
    } catch (const Exception &e) {
        Console::error(e.Message());
        return esError;
    }
    return esDone;
}
