#pragma once

#include "cli/LogTarget.h"
#include "review/DateRange.h"
#include "review/EntryGrep.h"
#include "review/ExportDetails.h"
#include "review/LogGridModel.h"
#include "review/LogOrdering.h"
#include "review/LogReportHeading.h"
#include "review/TLogFilter.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

class CommandLine;

// A log as the review window shows it: every entry that can be read, in the review's order
// (newest first unless told otherwise) and through its filters, with the grid's cell texts.
class ReviewedLog {
public:
    // --sort, --ascending, --user, --unit, --since, --until, --grep and -i. WithoutOrder keeps
    // --sort and
    // --ascending out of the help, for a command that refuses them.
    enum Options { WithOrder, WithoutOrder };
    static void addOptions(CommandLine &commandLine, Options options = WithOrder);
    // False, with the reason, when an option's value is not understood.
    bool takeOptions(const CommandLine &commandLine, QString *error);

    // Reads the logs named (LogSet) into one list, each row with its project, in one order; a
    // log that cannot be read is told on stderr and the others are kept. False when none
    // could be read.
    bool load(const QStringList &arguments, bool recursive);
    // Reads the log named (LogTarget), "-" for one on standard input; false, after telling why
    // on stderr, when it cannot.
    // A damaged log is said to be so at once, before any entry is shown.
    bool load(const QString &argument);
    // takeOptions(), then load() of the log named first on the command line: the exit status
    // when either fails, the cause told (an option's as a usage error).
    std::optional<int> open(const CommandLine &commandLine);
    // load() of the logs named on the command line (and -r), whose options were taken already.
    bool loadNamed(const CommandLine &commandLine);
    const LogTarget &target() const { return m_target; }
    // Every log read.
    const QStringList &logFiles() const { return m_logFiles; }
    // The status of a command that showed the log: done with problems found when a file was
    // damaged or could not be read, which load() said on stderr, naming the file, before
    // anything was shown.
    int finish(int status) const;

    const LogRows &rows() const { return m_rows; }
    // Positions in rows() of the entries shown, in display order.
    const QList<qsizetype> &shown() const { return m_shown; }
    const LogGridModel &grid() const { return m_grid; }

    // What the exports write and what the log report's heading says, made now; the export's
    // rows are read from this log's grid as they are written, so the log must outlive them.
    ExportDetails exportDetails() const;
    LogReportHeading reportHeading() const;

private:
    QString filterText() const;
    // How reading a log went: its failure, or whether it was damaged.
    struct Reading {
        QString failure; // null when the log was read
        bool damaged = false;
    };
    // Reads a log into rows, on any thread.
    static Reading readLog(const QString &logFile, LogRows &rows);
    // Tells on stderr when the log named was damaged or could not be read (then false).
    bool tell(const Reading &reading, const QString &name, const LogRows &rows);
    // Orders and filters the rows read.
    void show();
    bool takeStandardInput();

    LogTarget m_target;
    std::unique_ptr<QTemporaryDir> m_standardInput; // the copy of a log read from stdin
    TLogOrderKey m_key = okDateTime;
    bool m_ascending = false;
    QList<TLogFilter> m_filters;
    DateRange m_range;
    EntryGrep m_grep;
    LogRows m_rows;
    bool m_damaged = false;
    int m_unreadable = 0; // logs named that could not be read
    QStringList m_logFiles;
    QList<qsizetype> m_shown;
    LogGridModel m_grid;
};
