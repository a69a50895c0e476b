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

#include <array>

namespace {

QString dateText(const QDate &day) {
    // In UTC, as the grid and the summary report write dates: no time zone to look up.
    return day.isValid() ? EntryStamp::dateText(QDateTime(day, QTime(0, 0), Qt::UTC)) : QString();
}

// The summary's lines as a table: each user's lines, then the user's total; the grand total
// last.
QString table(const QList<LogSummaryRow> &lines) {
    using Row = std::array<QString, 5>;
    QList<Row> rows{{"Logged By", "Unit", "Entries", "First date", "Last date"}};
    int total = 0;
    int userTotal = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LogSummaryRow &line = lines.at(i);
        rows.append({VisibleText::of(line.user), VisibleText::of(line.unit),
                     QString::number(line.entries), dateText(line.first), dateText(line.last)});
        userTotal += line.entries;
        total += line.entries;
        if (i + 1 == lines.size() || lines.at(i + 1).user != line.user) {
            rows.append({VisibleText::of(line.user),
                         QCoreApplication::translate("SummaryCommand", "(total)"),
                         QString::number(userTotal),
                         {},
                         {}});
            userTotal = 0;
        }
    }
    rows.append({QCoreApplication::translate("SummaryCommand", "Total"),
                 {},
                 QString::number(total),
                 {},
                 {}});
    std::array<qsizetype, 5> widths{};
    for (const Row &row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = qMax(widths[c], TerminalColumns::of(row[c]));
    }
    QString text;
    for (const Row &row : rows) {
        QString line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Counts stand right, as numbers do.
            const QString padding(widths[c] - TerminalColumns::of(row[c]), u' ');
            line += c == 2 ? padding + row[c] : row[c] + padding;
            line += QLatin1StringView("  ");
        }
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

// One line per user and unit, without the totals, which a script sums itself.
QString csv(const QList<LogSummaryRow> &lines) {
    QString text = QStringLiteral("Logged By,Unit,Entries,First date,Last date\r\n");
    for (const LogSummaryRow &line : lines) {
        // Quoted and kept from reading as a formula as the review's CSV export does.
        ExportLayout::appendCsvField(text, line.user);
        text += u',';
        ExportLayout::appendCsvField(text, line.unit);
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
        text +=
            i == 0 ? QLatin1StringView("\n  {\"user\": ") : QLatin1StringView(",\n  {\"user\": ");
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
    text += lines.isEmpty() ? QLatin1StringView("]\n") : QLatin1StringView("\n]\n");
    return text;
}

} // namespace

int summaryCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("summary"), QStringLiteral("LOG"),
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
    if (const auto status = commandLine.parse(arguments, 1, 1))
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
    if (format.isEmpty())
        format = fileName.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive)
                     ? QStringLiteral("csv")
                 : fileName.endsWith(QLatin1StringView(".json"), Qt::CaseInsensitive)
                     ? QStringLiteral("json")
                     : QStringLiteral("table");
    if (format != u"table" && format != u"csv" && format != u"json")
        return commandLine.usageError(
            QCoreApplication::translate("SummaryCommand",
                                        "unknown format \"%1\" (table, csv or json)")
                .arg(format));
    if (report && commandLine.isSet(formatOption))
        return commandLine.usageError(QCoreApplication::translate(
            "SummaryCommand", "a .pdf file gets the summary report; --format is for other files"));
    ReviewedLog log;
    if (const auto status = log.open(commandLine))
        return *status;
    QList<TLogObject> shown;
    reserveOrThrow(shown, log.shown().size());
    for (const qsizetype i : log.shown())
        shown.append(log.rows().at(i));
    QList<LogSummaryRow> lines = summarizeLog(shown);

    if (report) {
        const bool printed = pdfReports().summaryReport(log, std::move(lines), fileName);
        return log.finish(printed ? esDone : esError);
    }
    if (fileName.isEmpty() || fileName == u"-") {
        // The data formats carry every character as it is stored, as list's do; JSON escapes
        // what would act on a terminal itself.
        const bool written = format == u"table" ? Console::print(table(lines))
                             : format == u"csv"
                                 ? SafeWrite::writeAll(Console::dataOut(), csv(lines).toUtf8())
                                 : SafeWrite::writeAll(Console::out(), json(lines).toUtf8());
        if (!written) {
            Console::error(
                QCoreApplication::translate("SummaryCommand", "Cannot write the summary: %1")
                    .arg(Console::out().errorString()));
            return esError;
        }
        return log.finish(esDone);
    }
    const QString text = format == u"table" ? table(lines)
                         : format == u"csv" ? csv(lines)
                                            : json(lines);
    QString cause;
    if (!SafeWrite::replace(fileName, text.toUtf8(), &cause)) {
        Console::error(QCoreApplication::translate("SummaryCommand", "Cannot write %1: %2")
                           .arg(QDir::toNativeSeparators(fileName), cause));
        return esError;
    }
    return log.finish(esDone);
}
