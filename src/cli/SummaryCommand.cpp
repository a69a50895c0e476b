/*
 * Counts log entries by user and unit and writes the result as a table, CSV, JSON or a printed PDF
 * report. The command settles the output options before it opens a log, sorts the shown entries
 * into one list for each project, sums each with summarizeLog() and passes on one flat list of
 * lines. table() finds the end of a user or project by comparing neighbouring lines, so the lines
 * have to arrive grouped. Of the three text forms only the table adds totals.
 */
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/JsonText.h"
#include "cli/PdfReports.h"
#include "cli/ReviewedLog.h"
#include "cli/TerminalColumns.h"
#include "cli/VisibleText.h"
#include "platform/rtl/CheckedList.h"
#include "platform/rtl/SafeWrite.h"
#include "review/ExportLayout.h"
#include "worklog/EntryStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>

#include <map>

namespace {

// A day that is not valid gives an empty cell, where json() writes null.
QString dateText(const QDate &day) {
    // In UTC, as the grid and the summary report write dates: no time zone to look up.
    return day.isValid() ? EntryStamp::dateText(QDateTime(day, QTime(0, 0), Qt::UTC)) : QString();
}

// The summary's lines as a table: each user's lines, then the user's total; of several logs,
// each project's users, then the project's total; the grand total last.
QString table(const QList<LogSummaryRow> &lines) {
    // The command groups by project for the whole list or not at all, so the first line tells
    // whether a project column is needed.
    const bool projects = !lines.isEmpty() && !lines.first().project.isEmpty();
    // Adds the project's cell only when there is a column for it, so that the rows all come out
    // equally long: 6 cells with projects, 5 without. The loops over the columns below index each
    // row by the length of the first and rely on this.
    const auto row = [projects](const QString &project, QStringList cells) {
        if (projects)
            cells.prepend(project);
        return cells;
    };
    QList<QStringList> rows{row(QCoreApplication::translate("SummaryCommand", "Project"),
                                {QCoreApplication::translate("SummaryCommand", "Logged By"),
                                 QCoreApplication::translate("SummaryCommand", "Unit"),
                                 QCoreApplication::translate("SummaryCommand", "Entries"),
                                 QCoreApplication::translate("SummaryCommand", "First date"),
                                 QCoreApplication::translate("SummaryCommand", "Last date")})};
    int total = 0;
    int userTotal = 0;
    int projectTotal = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LogSummaryRow &line = lines.at(i);
        const QString project = VisibleText::of(line.project);
        rows.append(row(project, {VisibleText::of(line.user), VisibleText::of(line.unit),
                                  QString::number(line.entries), dateText(line.first),
                                  dateText(line.last)}));
        userTotal += line.entries;
        projectTotal += line.entries;
        total += line.entries;
        // The last line ends its project in any case. Testing for it first also keeps at(i + 1)
        // within the list, here and in the condition below, which asks projectEnds first.
        const bool projectEnds = i + 1 == lines.size() || lines.at(i + 1).project != line.project;
        // A project's end ends the user as well, since the same user may come first in the next
        // project. With lines of 3 and 2 entries in one project and 4 in the next, that user's
        // totals are 5 and 4, not 9.
        if (projectEnds || lines.at(i + 1).user != line.user) {
            rows.append(row(project, {VisibleText::of(line.user),
                                      QCoreApplication::translate("SummaryCommand", "(total)"),
                                      QString::number(userTotal),
                                      {},
                                      {}}));
            userTotal = 0;
        }
        if (projects && projectEnds) {
            rows.append(row(project, {QCoreApplication::translate("SummaryCommand", "(total)"),
                                      {},
                                      QString::number(projectTotal),
                                      {},
                                      {}}));
            projectTotal = 0;
        }
    }
    // Without a project column row() drops its first argument, so the word has to stand in the
    // user's cell; with one, that cell stays empty and the word is not shown twice.
    rows.append(row(QCoreApplication::translate("SummaryCommand", "Total"),
                    {projects ? QString() : QCoreApplication::translate("SummaryCommand", "Total"),
                     {},
                     QString::number(total),
                     {},
                     {}}));
    const qsizetype columns = rows.first().size();
    // Two date columns follow the counts in both layouts, so counting from the end finds them:
    // index 3 of 6 columns, or 2 of 5.
    const qsizetype entriesColumn = columns - 3;
    // Widths are what TerminalColumns::of() measures, not the length of the QString: that counts
    // UTF-16 units, and a wide letter would push the columns after it out of line.
    QList<qsizetype> widths(columns, 0);
    for (const QStringList &cells : rows) {
        for (qsizetype c = 0; c < columns; ++c)
            widths[c] = qMax(widths[c], TerminalColumns::of(cells[c]));
    }
    QString text;
    for (const QStringList &cells : rows) {
        QString line;
        for (qsizetype c = 0; c < columns; ++c) {
            // Counts stand right, as numbers do.
            const QString padding(widths[c] - TerminalColumns::of(cells[c]), u' ');
            // With the heading "Entries" as the widest cell, at 7 columns, a count of 12 gets five
            // spaces before it.
            line += c == entriesColumn ? padding + cells[c] : cells[c] + padding;
            line += QLatin1StringView("  ");
        }
        // Takes off the gap after the last column and its padding. In total rows, where both dates
        // are empty, it takes off everything after the count.
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

// One line per user and unit, without the totals, which a script sums itself.
QString csv(const QList<LogSummaryRow> &lines) {
    const bool projects = !lines.isEmpty() && !lines.first().project.isEmpty();
    // The headings are fixed text, not translated, so a script finds the same names in every
    // language. Lines end in CR LF, as RFC 4180 has them.
    QString text = QStringLiteral("%1Logged By,Unit,Entries,First date,Last date\r\n")
                       .arg(projects ? QStringLiteral("Project,") : QString());
    for (const LogSummaryRow &line : lines) {
        // Quoted and kept from reading as a formula as the review's CSV export does.
        if (projects) {
            ExportLayout::appendCsvField(text, line.project);
            text += u',';
        }
        ExportLayout::appendCsvField(text, line.user);
        text += u',';
        ExportLayout::appendCsvField(text, line.unit);
        // Counts and ISO dates hold no comma or quote, so they go in as they are. An invalid date
        // turns into an empty text and leaves its field empty.
        text += QStringLiteral(",%1,%2,%3\r\n")
                    .arg(line.entries)
                    .arg(line.first.toString(Qt::ISODate), line.last.toString(Qt::ISODate));
    }
    return text;
}

// An array of {user, unit, entries, first, last}, the dates in ISO 8601 or null.
QString json(const QList<LogSummaryRow> &lines) {
    QString text = QStringLiteral("[");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LogSummaryRow &line = lines.at(i);
        // The comma goes before each object but the first, so none is left after the last, which
        // JSON does not allow.
        text += i == 0 ? QLatin1StringView("\n  {") : QLatin1StringView(",\n  {");
        // A line without a project gets no such key at all, rather than an empty one.
        if (!line.project.isEmpty()) {
            text += QLatin1StringView("\"project\": ");
            JsonText::appendString(text, line.project);
            text += QLatin1StringView(", ");
        }
        text += QLatin1StringView("\"user\": ");
        JsonText::appendString(text, line.user);
        text += QLatin1StringView(", \"unit\": ");
        JsonText::appendString(text, line.unit);
        text += QStringLiteral(", \"entries\": %1").arg(line.entries);
        for (const auto &[name, day] :
             {std::pair{"first", &line.first}, std::pair{"last", &line.last}}) {
            text += QLatin1StringView(", \"") + QLatin1StringView(name) + QLatin1StringView("\": ");
            text +=
                day->isValid() ? u'"' + day->toString(Qt::ISODate) + u'"' : QStringLiteral("null");
        }
        text += u'}';
    }
    // An empty list closes on the same line, as "[]", which is still a valid array for a script to
    // read.
    text += lines.isEmpty() ? QLatin1StringView("]\n") : QLatin1StringView("\n]\n");
    return text;
}

} // namespace

int summaryCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("summary"), QStringLiteral("LOG..."),
        QCoreApplication::translate(
            "SummaryCommand",
            "Summarises the entries as the review's summary does: for each logging "
            "user and unit the number of entries and the first and last date, each "
            "user's total and the total of all; as a table, or as the summary report "
            "printed to a PDF file."));
    commandLine.addLogArgument(CommandLine::ReadOnly);
    const QString toOption = QStringLiteral("to");
    commandLine.parser.addOption(
        {toOption,
         QCoreApplication::translate(
             "SummaryCommand",
             "The file to write: a .pdf name gets the summary report printed, any "
             "other the table, csv or json that --format or the name's extension "
             "(.csv, .json) asks for; - writes to standard output."),
         QStringLiteral("FILE")});
    const QString formatOption = QStringLiteral("format");
    commandLine.parser.addOption(
        {formatOption,
         QCoreApplication::translate(
             "SummaryCommand",
             "table (default), csv (one line per user and unit, no totals) or json "
             "(an array of objects: user, unit, entries, first and last date in ISO "
             "8601 or null)."),
         QStringLiteral("FORMAT")});
    ReviewedLog::addOptions(commandLine, ReviewedLog::WithoutOrder);
    if (const auto status = commandLine.parse(arguments, 1, CommandLine::manyLogs))
        return *status;
    // The summary has an order of its own: users, then their units, from A to Z.
    for (const QString &option : {QStringLiteral("sort"), QStringLiteral("ascending")}) {
        if (commandLine.isSet(option))
            return commandLine.usageError(
                QCoreApplication::translate(
                    "SummaryCommand",
                    "--%1 does not apply: the summary lists users and their units "
                    "in alphabetical order")
                    .arg(option));
    }
    const QString fileName = commandLine.isSet(toOption) ? commandLine.value(toOption) : QString();
    const bool report = fileName.endsWith(QLatin1StringView(".pdf"), Qt::CaseInsensitive);
    QString format = commandLine.value(formatOption);
    // A format given outright wins over the name: --to sum.csv --format json writes JSON into
    // sum.csv. The name decides only when no format was given, and the table is what remains.
    if (format.isEmpty())
        format = fileName.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive)
                     ? QStringLiteral("csv")
                 : fileName.endsWith(QLatin1StringView(".json"), Qt::CaseInsensitive)
                     ? QStringLiteral("json")
                     : QStringLiteral("table");
    // Tested before the log is opened, so a mistyped format is told without waiting for a long log
    // to be read.
    if (format != u"table" && format != u"csv" && format != u"json")
        return commandLine.usageError(
            QCoreApplication::translate("SummaryCommand",
                                        "unknown format \"%1\" (table, csv or json)")
                .arg(format));
    // Without --format, a .pdf name has been given "table" above and passes the test before this
    // one. So isSet() is asked here, not the value, to refuse only a format the user gave.
    if (report && commandLine.isSet(formatOption))
        return commandLine.usageError(QCoreApplication::translate(
            "SummaryCommand", "a .pdf file gets the summary report; --format is for other files"));
    ReviewedLog log;
    if (const auto status = log.open(commandLine))
        return *status;
    const LogRows &rows = log.rows();
    // Several logs: each project's lines by themselves, the projects in name order.
    const bool projects = rows.hasProjects();
    std::map<QString, QList<TLogObject>> shownOf;
    if (!projects) {
        // The one list stands under the empty name, where the loop below looks for it when there
        // are no projects. It is made even if no entry is shown, and summarizeLog() then gets an
        // empty list.
        reserveOrThrow(shownOf[QString()], log.shown().size());
    } else {
        // Each project's list is made once at its size.
        std::map<QString, qsizetype> counts;
        // A first pass only counts, so that each list can be reserved before it is filled: entries
        // of a, b and a give 2 for a and 1 for b.
        for (const qsizetype i : log.shown())
            ++counts[rows.project(i)];
        for (const auto &[project, count] : counts)
            reserveOrThrow(shownOf[project], count);
    }
    for (const qsizetype i : log.shown())
        shownOf[projects ? rows.project(i) : QString()].append(rows.at(i));
    QList<LogSummaryRow> lines;
    // std::map walks its keys in sorted order. That is what keeps the lines of a project together
    // and puts the projects in name order, as table() needs.
    for (auto &[project, shown] : shownOf) {
        for (LogSummaryRow &line : summarizeLog(shown)) {
            // summarizeLog() is handed the entries of one project without its name, so the name is
            // put in here. Without projects it is the empty key, by which the writers know to
            // leave the project out.
            line.project = project;
            lines.append(std::move(line));
        }
        // The entries are dropped as soon as they are summed, so that those of all projects are
        // not held until the last one is done.
        shown = {};
    }
    // Another name for the same list, not a copy. The report branch moves lines away, and it
    // returns before listed could be read.
    const QList<LogSummaryRow> &listed = lines;

    if (report) {
        // The pointer is null until the drawing module fills it in, which has to happen before
        // this command runs. The report tells its own failures, so only the status is left to set
        // here.
        const bool printed = pdfReports().summaryReport(log, std::move(lines), fileName);
        return log.finish(printed ? esDone : esError);
    }
    if (fileName.isEmpty() || fileName == u"-") {
        // The data formats carry every character as it is stored, as list's do; JSON escapes
        // what would act on a terminal itself.
        const bool written = format == u"table" ? Console::print(table(listed))
                             : format == u"csv"
                                 ? SafeWrite::writeAll(Console::dataOut(), csv(listed).toUtf8())
                                 : SafeWrite::writeAll(Console::out(), json(listed).toUtf8());
        if (!written) {
            Console::error(
                QCoreApplication::translate("SummaryCommand", "Cannot write the summary: %1")
                    .arg(Console::out().errorString()));
            return esError;
        }
        return log.finish(esDone);
    }
    // The whole text is made before the file is touched, so running short of memory while making
    // it leaves a file of that name as it was.
    const QString text = format == u"table" ? table(listed)
                         : format == u"csv" ? csv(listed)
                                            : json(listed);
    QString cause;
    if (!SafeWrite::replace(fileName, text.toUtf8(), &cause)) {
        Console::error(QCoreApplication::translate("SummaryCommand", "Cannot write %1: %2")
                           .arg(QDir::toNativeSeparators(fileName), cause));
        return esError;
    }
    // The summary is written even when a log was damaged or passed over; finish() then makes the
    // status esFindings, so that a script can tell the counts may be incomplete.
    return log.finish(esDone);
}
