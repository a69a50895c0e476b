#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/PdfReports.h"
#include "cli/ReviewedLog.h"
#include "cli/VisibleText.h"
#include "worklog/EntryStamp.h"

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
                         QStringLiteral("(total)"),
                         QString::number(userTotal),
                         {},
                         {}});
            userTotal = 0;
        }
    }
    rows.append({QStringLiteral("Total"), {}, QString::number(total), {}, {}});
    std::array<qsizetype, 5> widths{};
    for (const Row &row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = qMax(widths[c], row[c].size());
    }
    QString text;
    for (const Row &row : rows) {
        QString line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Counts stand right, as numbers do.
            line += c == 2 ? row[c].rightJustified(widths[c]) : row[c].leftJustified(widths[c]);
            line += QLatin1StringView("  ");
        }
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

} // namespace

int summaryCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("summary"), QStringLiteral("LOG"),
        QStringLiteral("Summarises the entries as the review's summary does: for each logging "
                       "user and unit the number of entries and the first and last date, each "
                       "user's total and the total of all; as a table, or as the summary report "
                       "printed to a PDF file."));
    commandLine.addLogArgument();
    const QString toOption = QStringLiteral("to");
    commandLine.parser.addOption({toOption,
                                  QStringLiteral("Prints the summary report into this PDF file."),
                                  QStringLiteral("FILE.pdf")});
    ReviewedLog::addOptions(commandLine);
    if (const auto status = commandLine.parse(arguments, 1, 1))
        return *status;
    ReviewedLog log;
    if (const auto status = log.open(commandLine))
        return *status;
    QList<TLogObject> shown;
    shown.reserve(log.shown().size());
    for (const qsizetype i : log.shown())
        shown.append(log.rows().at(i));
    QList<LogSummaryRow> lines = summarizeLog(shown);

    if (!commandLine.isSet(toOption)) {
        if (!Console::print(table(lines))) {
            Console::error(
                QStringLiteral("Cannot write the summary: %1").arg(Console::out().errorString()));
            return esError;
        }
        return log.finish(esDone);
    }
    const bool printed =
        pdfReports().summaryReport(log, std::move(lines), commandLine.value(toOption));
    return log.finish(printed ? esDone : esError);
}
