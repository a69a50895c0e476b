/*
 * Runs the three-way merge of a work log the way git calls a merge driver. It checks that both
 * sides are there, leaves the merging to WorkLogMerge and tells each conflict on stderr. The exit
 * status carries the outcome back: esDone without conflicts, esFindings with some, esError when a
 * side is missing or the merge threw an Exception.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/LogsInWork.h"
#include "platform/rtl/Exception.h"
#include "worklog/WorkLogMerge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

int mergeCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("merge"), QStringLiteral("BASE OURS THEIRS"),
        QCoreApplication::translate(
            "MergeCommand",
            "Merges two versions of a work log that grew from BASE, for git's merge-driver "
            "interface (%O %A %B): the result replaces OURS. Entries added on either side are "
            "all kept, theirs under fresh numbers after ours; an entry changed on one side only "
            "takes that change; an entry added on both sides alike is kept once. An entry "
            "edited differently on both sides, or edited on one and deleted on the other, "
            "keeps both versions (ours in place, theirs as a new entry) and the exit status is "
            "1, so that git marks the log for review. Nothing is ever dropped."));
    commandLine.parser.addPositionalArgument(
        QStringLiteral("BASE"),
        QCoreApplication::translate("MergeCommand", "The common ancestor (%O)."));
    commandLine.parser.addPositionalArgument(
        QStringLiteral("OURS"),
        QCoreApplication::translate("MergeCommand", "Our version (%A); it takes the result."));
    commandLine.parser.addPositionalArgument(
        QStringLiteral("THEIRS"),
        QCoreApplication::translate("MergeCommand", "Their version (%B)."));
    // Three names are both the least and the most allowed, which is what lets at(0) to at(2) be
    // read below without a test of the size.
    if (const auto status = commandLine.parse(arguments, 3, 3))
        return *status;
    const QStringList files = commandLine.positional();
    // A base may be missing (both sides added the log); the sides must be there.
    for (const QString &file : {files.at(1), files.at(2)}) {
        if (!QFileInfo(file).isFile()) {
            Console::error(
                QCoreApplication::translate("MergeCommand", "Cannot read %1: no such file")
                    .arg(QDir::toNativeSeparators(file)));
            return esError;
        }
    }
    // Noted before the merge starts, and OURS alone, since it is the file that takes the result:
    // memory that runs short from here on is told as met while writing it.
    LogsInWork::note(files.at(1), EOutOfMemory::Doing::Writing);
    try {
        const WorkLogMerge::Result result =
            WorkLogMerge::mergeFiles(files.at(0), files.at(1), files.at(2));
        for (const WorkLogMerge::Conflict &conflict : result.conflicts)
            Console::error(QCoreApplication::translate("MergeCommand", "merge: %1")
                               .arg(WorkLogMerge::describe(conflict)));
        // Conflicts come with a finished merge, not instead of one. Git takes a status other than
        // zero from its driver as a file still in conflict.
        return result.conflicts.isEmpty() ? esDone : esFindings;
    } catch (const Exception &e) {
        Console::error(e.Message());
        return esError;
    }
}
