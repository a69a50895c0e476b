#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EntryArgument.h"
#include "cli/ExitStatus.h"
#include "cli/LogTarget.h"
#include "platform/rtl/Exception.h"
#include "worklog/EntryText.h"
#include "worklog/WorkLogFile.h"

#include <QDir>

int editCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("edit"), QStringLiteral("LOG N (TEXT | -)"),
        QStringLiteral("Replaces the text of entry N, as editing it in the review does: its "
                       "user, unit, date, time and number stay."));
    commandLine.parser.addPositionalArgument(
        QStringLiteral("LOG"),
        QStringLiteral("The work log, or the project file beside it (project1.dpr)."));
    commandLine.parser.addPositionalArgument(QStringLiteral("N"),
                                             QStringLiteral("The entry's number."));
    commandLine.parser.addPositionalArgument(
        QStringLiteral("TEXT"),
        QStringLiteral("The new text; - reads it from stdin. Line breaks are kept."));
    if (const auto status = commandLine.parse(arguments, 3, 3))
        return *status;
    const std::optional<int> number = entryNumberArgument(commandLine.positional().at(1));
    if (!number)
        return commandLine.usageError(
            QStringLiteral("\"%1\" is no entry number").arg(commandLine.positional().at(1)));
    QString error;
    const std::optional<QString> text = entryArgument(commandLine.positional().at(2), &error);
    if (!text) {
        Console::error(error);
        return esError;
    }
    const LogTarget target = LogTarget::of(commandLine.positional().at(0));
    if (const QString why = target.unreadable(); !why.isEmpty()) {
        Console::error(why);
        return esError;
    }
    try {
        if (!WorkLogFile(target.logFile).rewriteText(*number, EntryText::encode(*text))) {
            Console::error(QStringLiteral("Cannot edit %1: it has no entry %2")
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
