/*
 * Removes one numbered entry from a log and tells by the exit status whether the number is really
 * gone from it. The parsed arguments go to changeEntry(), which runs the lambda on the log; the
 * lambda passes what it finds out through copyLeftIn, and that decides between esDone and
 * esFindings.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EntryChange.h"
#include "cli/ExitStatus.h"
#include "platform/rtl/IniFile.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>
#include <QDir>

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
    QString copyLeftIn;
    const int status = changeEntry(
        commandLine.positional().at(0), *number,
        QCoreApplication::translate("DeleteCommand", "delete from"), [&](const WorkLogFile &log) {
            // False makes changeEntry() report that the log has no such entry and return esError.
            if (!log.erase(*number))
                return false;
            // A log joined to itself holds a section twice; the erase takes the
            // first copy, and the next shows in its place.
            if (TIniFile(log.fileName()).SectionExists(WorkLogFile::sectionName(*number)))
                copyLeftIn = log.fileName();
            return true;
        });
    // A failure has already been told on stderr by changeEntry(), so its status goes out
    // unchanged.
    if (status != esDone || copyLeftIn.isEmpty())
        return status;
    Console::error(QCoreApplication::translate("DeleteCommand",
                                               "Deleted entry %1 of %2, but the log holds another "
                                               "copy of it, which shows now (\"jotrix-log check\" "
                                               "names it)")
                       .arg(QString::number(*number), QDir::toNativeSeparators(copyLeftIn)));
    // The deletion stands, yet the number still names an entry, so a script sees 1 and not 0.
    return esFindings;
}
