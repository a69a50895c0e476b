/*
 * Appends one entry to a work log from the command line. The options are checked first, then the
 * log is resolved, then the text is fetched from the argument, stdin or an editor, and only then
 * is the entry stamped and written. Each step before the write returns on failure, so a refused
 * call adds no entry. Exceptions thrown while the entry is built or appended become a message and
 * esError.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/EntryArgument.h"
#include "cli/EntryEditor.h"
#include "cli/ExitStatus.h"
#include "cli/LogTarget.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LoginName.h"
#include "platform/rtl/LowerCase.h"
#include "settings/SettingsStore.h"
#include "worklog/EntryStamp.h"
#include "worklog/EntryText.h"
#include "worklog/WorkLogFile.h"

#include <QCoreApplication>
#include <QDir>

int addCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("add"), QStringLiteral("LOG --unit UNIT [TEXT | -]"),
        QCoreApplication::translate(
            "AddCommand",
            "Appends an entry as the entry dialog does: stamped with the date and "
            "time in the locale's formats, for the logging user of the settings (the "
            "login name unless another name is set), under the next number. The log "
            "is created when missing. Prints the new entry's number. An empty or blank "
            "text is refused."));
    commandLine.addLogArgument();
    commandLine.parser.addPositionalArgument(
        QStringLiteral("TEXT"),
        QCoreApplication::translate("AddCommand",
                                    "The entry; - reads it from stdin. Line breaks are kept. "
                                    "Without it, on a terminal, $VISUAL, else $EDITOR, else vi "
                                    "opens on a file for it, as git commit does; an entry left "
                                    "empty there adds nothing (exit status 1)."));
    const QString unitOption = QStringLiteral("unit");
    const QString userOption = QStringLiteral("user");
    commandLine.parser.addOptions({
        {unitOption,
         QCoreApplication::translate(
             "AddCommand", "The unit the entry concerns: its path without extension, or a unit or "
                           "project name; stored in lower case, as the dialog stores it."),
         QStringLiteral("UNIT")},
        {userOption,
         QCoreApplication::translate("AddCommand",
                                     "Logs the entry for NAME instead of the logging user."),
         QStringLiteral("NAME")},
    });
    // One positional argument means LOG alone, two mean LOG and TEXT. A status set here, after
    // --help or a usage error, ends the command.
    if (const auto status = commandLine.parse(arguments, 1, 2))
        return *status;
    if (!commandLine.isSet(unitOption))
        return commandLine.usageError(
            QCoreApplication::translate("AddCommand", "--unit is required"));
    // The entry dialog always names both.
    for (const QString &option : {unitOption, userOption}) {
        // A missing --user is fine, an empty one is not: it is refused instead of falling back to
        // the logging user. trimmed() serves this test only; the value is read again untrimmed
        // later.
        if (commandLine.isSet(option) && commandLine.value(option).trimmed().isEmpty())
            return commandLine.usageError(
                QCoreApplication::translate("AddCommand", "--%1 is empty").arg(option));
    }
    // Counts positional arguments, so - as TEXT is not the editor case: it goes to
    // entryArgument().
    const bool inEditor = commandLine.positional().size() == 1;
    if (inEditor && !EntryEditor::available())
        return commandLine.usageError(QCoreApplication::translate(
            "AddCommand", "no TEXT given, and no terminal on stdin to write it in an editor"));

    // Resolved before the text is asked for, so a log that cannot be used is reported before the
    // user writes anything in the editor.
    const std::optional<LogTarget> named = LogTarget::forWriting(commandLine.positional().at(0));
    if (!named)
        return esError;
    const LogTarget &target = *named;
    QString error;
    // Positional 1 exists in the second branch: parse() let one or two through and inEditor covers
    // one.
    const std::optional<QString> text = inEditor
                                            ? EntryEditor::edit(QString(), &error)
                                            : entryArgument(commandLine.positional().at(1), &error);
    // No value means the text could not be had, which is kept apart from a text that is blank,
    // tested next.
    if (!text) {
        Console::error(error);
        return esError;
    }
    // As an empty commit message is refused: an entry without text says nothing.
    if (text->trimmed().isEmpty()) {
        Console::error(
            QCoreApplication::translate("AddCommand", "Cannot add to %1: the entry text is empty")
                .arg(QDir::toNativeSeparators(target.logFile)));
        // Left empty in the editor, as git commit aborts on an empty message.
        return inEditor ? esFindings : esError;
    }
    try {
        // Taken after the editor has closed, so the entry carries the time it was finished. One
        // stamp fills date, time and moment, which thus agree.
        const EntryStamp stamp = EntryStamp::now();
        WorkLogEntry entry;
        entry.user = commandLine.isSet(userOption) ? commandLine.value(userOption)
                                                   : SettingsStore::loggingUser(LoginName());
        entry.unit = LowerCase(commandLine.value(unitOption));
        entry.date = stamp.date;
        entry.time = stamp.time;
        entry.moment = stamp.moment;
        entry.entry = EntryText::encode(*text);
        // append() gives back the new entry's number, the only thing this command prints to stdout
        // on success, so a script can read it.
        const int number = WorkLogFile(target.logFile).append(entry);
        Console::print(QString::number(number) + u'\n');
    } catch (const Exception &e) {
        Console::error(e.Message());
        return esError;
    }
    return esDone;
}
