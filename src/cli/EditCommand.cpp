/*
 * Replaces the text of one entry with the argument, with stdin or with what the user writes in an
 * editor. The editor runs inside the callback given to changeEntry(), because it starts from the
 * stored text; the other two sources are read before the log is touched. On both paths the new
 * text goes through EntryText::encode() before rewriteText() stores it.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EntryArgument.h"
#include "cli/EntryChange.h"
#include "cli/EntryEditor.h"
#include "cli/ExitStatus.h"
#include "worklog/EntryText.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

int editCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("edit"), QStringLiteral("LOG N [TEXT | -]"),
        QCoreApplication::translate(
            "EditCommand", "Replaces the text of entry N, as editing it in the review does: its "
                           "user, unit, date, time and number stay."));
    commandLine.addLogArgument();
    commandLine.addEntryNumberArgument();
    commandLine.parser.addPositionalArgument(
        QStringLiteral("TEXT"),
        QCoreApplication::translate("EditCommand",
                                    "The new text; - reads it from stdin. Line breaks are kept. "
                                    "Without it, on a terminal, the entry's text opens in "
                                    "$VISUAL, else $EDITOR, else vi, as git commit --amend "
                                    "does; a text left empty there changes nothing (exit "
                                    "status 1)."));
    if (const auto status = commandLine.parse(arguments, 2, 3))
        return *status;
    const std::optional<int> number = commandLine.entryNumber();
    if (!number)
        return esError;
    QString error;
    // LOG and N alone: "edit my.log 7" opens the editor, while "edit my.log 7 -" has three
    // arguments and reads stdin.
    if (commandLine.positional().size() == 2) {
        if (!EntryEditor::available())
            return commandLine.usageError(QCoreApplication::translate(
                "EditCommand", "no TEXT given, and no terminal on stdin to edit it in an editor"));
        // Set when the callback gives up for a reason it has already told; it then takes
        // precedence over the result of changeEntry().
        std::optional<int> status;
        const int changed = changeEntry(
            commandLine.positional().at(0), *number, QStringLiteral("edit"),
            [&](const WorkLogFile &log) {
                const QList<WorkLogEntry> entries = log.readAll();
                const auto entry =
                    std::find_if(entries.cbegin(), entries.cend(),
                                 [&](const WorkLogEntry &e) { return e.number == *number; });
                // Leaves before the editor opens, so nobody writes a text for an entry that is not
                // there.
                if (entry == entries.cend())
                    return false;
                // The editor gets plain line feeds.
                const std::optional<QString> edited = EntryEditor::edit(
                    EntryText::expand(entry->entry)
                        .replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")),
                    &error);
                if (!edited) {
                    Console::error(error);
                    status = esError;
                    // True although nothing was written: false would add the message that the log
                    // has no such entry.
                    return true;
                }
                // Blanks and line breaks alone count as empty too, so clearing the file is a way
                // to abandon the edit.
                if (edited->trimmed().isEmpty()) {
                    Console::error(
                        QCoreApplication::translate(
                            "EditCommand", "The text was left empty: entry %1 stays as it was")
                            .arg(*number));
                    status = esFindings;
                    return true;
                }
                return log.rewriteText(*number, EntryText::encode(*edited));
            });
        // changeEntry() returns esDone whenever the callback returned true, so without status a
        // failed editor would look like success.
        return status.value_or(changed);
    }
    // Read ahead of changeEntry(), so unreadable input ends the command with the log unopened.
    const std::optional<QString> text = entryArgument(commandLine.positional().at(2), &error);
    if (!text) {
        Console::error(error);
        return esError;
    }
    return changeEntry(
        commandLine.positional().at(0), *number, QStringLiteral("edit"),
        [&](const WorkLogFile &log) { return log.rewriteText(*number, EntryText::encode(*text)); });
}
