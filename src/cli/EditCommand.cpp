#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EntryArgument.h"
#include "cli/EntryChange.h"
#include "cli/ExitStatus.h"
#include "worklog/EntryText.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>

int editCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("edit"), QStringLiteral("LOG N (TEXT | -)"),
        QCoreApplication::translate(
            "EditCommand", "Replaces the text of entry N, as editing it in the review does: its "
                           "user, unit, date, time and number stay."));
    commandLine.addLogArgument();
    commandLine.addEntryNumberArgument();
    commandLine.parser.addPositionalArgument(
        QStringLiteral("TEXT"),
        QCoreApplication::translate("EditCommand",
                                    "The new text; - reads it from stdin. Line breaks are kept."));
    if (const auto status = commandLine.parse(arguments, 3, 3))
        return *status;
    const std::optional<int> number = commandLine.entryNumber();
    if (!number)
        return esError;
    QString error;
    const std::optional<QString> text = entryArgument(commandLine.positional().at(2), &error);
    if (!text) {
        Console::error(error);
        return esError;
    }
    return changeEntry(
        commandLine.positional().at(0), *number, QStringLiteral("edit"),
        [&](const WorkLogFile &log) { return log.rewriteText(*number, EntryText::encode(*text)); });
}
