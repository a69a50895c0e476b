#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/ReviewedLog.h"
#include "platform/rtl/SafeWrite.h"
#include "review/ExportWriter.h"
#include "worklog/EntryText.h"

#include <QDate>
#include <QTime>

#include <array>

namespace {

constexpr qsizetype chunkSize = 64 * 1024;

// Output gathered in chunks; a failed write is remembered and ends the listing.
class Output {
public:
    QString text;

    bool flushIfFull() { return text.size() < chunkSize || flush(); }
    bool flush() {
        const bool written = Console::print(text);
        text.resize(0);
        return written;
    }
};

void appendJsonString(QString &out, QStringView value) {
    out += u'"';
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1StringView("\\\"");
            break;
        case u'\\':
            out += QLatin1StringView("\\\\");
            break;
        case u'\n':
            out += QLatin1StringView("\\n");
            break;
        case u'\r':
            out += QLatin1StringView("\\r");
            break;
        case u'\t':
            out += QLatin1StringView("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
}

// "2001-12-25T15:45:00" in the log's own local time; null when the date or time does not
// convert.
void appendTimestamp(QString &out, const TLogObject &row) {
    if (!row.hasReadableDateTime()) {
        out += QLatin1StringView("null");
        return;
    }
    out += u'"';
    out += row.dateValue().toString(Qt::ISODate);
    out += u'T';
    out += QTime::fromMSecsSinceStartOfDay(row.msecs).toString(QStringLiteral("HH:mm:ss"));
    out += u'"';
}

bool writeJson(const ReviewedLog &log) {
    Output output;
    output.text += u'[';
    bool first = true;
    for (const qsizetype i : log.shown()) {
        const TLogObject &row = log.rows().at(i);
        output.text += first ? QLatin1StringView("\n  {") : QLatin1StringView(",\n  {");
        first = false;
        output.text += QLatin1StringView("\"number\": ") + QString::number(row.number);
        const std::pair<const char *, const QString *> texts[] = {
            {"user", &row.user}, {"unit", &row.unit}, {"date", &row.date}, {"time", &row.time}};
        for (const auto &[name, value] : texts) {
            output.text +=
                QLatin1StringView(", \"") + QLatin1StringView(name) + QLatin1StringView("\": ");
            appendJsonString(output.text, *value);
        }
        output.text += QLatin1StringView(", \"timestamp\": ");
        appendTimestamp(output.text, row);
        output.text += QLatin1StringView(", \"entry\": ");
        // Line breaks as scripts on this system expect them.
        appendJsonString(output.text, EntryText::expand(row.entry).replace(
                                          QLatin1StringView("\r\n"), QLatin1StringView("\n")));
        output.text += u'}';
        if (!output.flushIfFull())
            return false;
    }
    output.text += first ? QLatin1StringView("]\n") : QLatin1StringView("\n]\n");
    return output.flush();
}

// The grid's columns, each as wide as its longest text, the entry last; the number first.
bool writeTable(const ReviewedLog &log) {
    using Column = LogGridModel::Column;
    const Column columns[] = {LogGridModel::colNumber, LogGridModel::colLoggedBy,
                              LogGridModel::colUnit,   LogGridModel::colDate,
                              LogGridModel::colTime,   LogGridModel::colLogEntry};
    const char *const titles[] = {"Number", "Logged By", "Unit", "Date", "Time", "Log Entry"};
    constexpr std::size_t padded = std::size(columns) - 1;
    std::array<qsizetype, padded> widths{};
    for (std::size_t c = 0; c < padded; ++c)
        widths[c] = qstrlen(titles[c]);
    for (const qsizetype i : log.shown()) {
        for (std::size_t c = 0; c < padded; ++c)
            widths[c] = qMax(widths[c], log.grid().cellText(i, columns[c]).size());
    }
    Output output;
    const auto appendLine = [&](const auto &cell) {
        for (std::size_t c = 0; c < padded; ++c)
            output.text += cell(c).leftJustified(widths[c]) + QLatin1StringView("  ");
        output.text += cell(padded);
        while (output.text.endsWith(u' '))
            output.text.chop(1);
        output.text += u'\n';
    };
    appendLine([&](std::size_t c) { return QString::fromLatin1(titles[c]); });
    for (const qsizetype i : log.shown()) {
        appendLine([&](std::size_t c) { return log.grid().cellText(i, columns[c]); });
        if (!output.flushIfFull())
            return false;
    }
    return output.flush();
}

} // namespace

int listCommand(const QStringList &arguments) {
    CommandLine commandLine(QStringLiteral("list"), QStringLiteral("LOG"),
                            QStringLiteral("Lists the entries of a work log as the review window "
                                           "shows them: newest first unless told otherwise, "
                                           "dates in the locale's pattern, each entry on one "
                                           "line."));
    commandLine.addLogArgument();
    ReviewedLog::addOptions(commandLine);
    const QString formatOption = QStringLiteral("format");
    commandLine.parser.addOption(
        {formatOption,
         QStringLiteral("table (default), csv (the export's comma-separated file) or json (an "
                        "array of objects: number, user, unit, date, time as stored, timestamp "
                        "in ISO 8601 or null, entry with its line breaks)."),
         QStringLiteral("FORMAT"), QStringLiteral("table")});
    if (const auto status = commandLine.parse(arguments, 1, 1))
        return *status;
    QString error;
    ReviewedLog log;
    if (!log.takeOptions(commandLine, &error))
        return commandLine.usageError(error);
    const QString format = commandLine.value(formatOption);
    if (format != u"table" && format != u"csv" && format != u"json")
        return commandLine.usageError(
            QStringLiteral("unknown format \"%1\" (table, csv or json)").arg(format));

    if (!log.load(commandLine.positional().at(0)))
        return esError;
    bool written = false;
    if (format == u"csv") {
        const ExportDetails details = log.exportDetails();
        ExportWriter writer(details);
        written = writer.writeCsv(Console::out());
    } else if (format == u"json") {
        written = writeJson(log);
    } else {
        written = writeTable(log);
    }
    if (!written) {
        Console::error(
            QStringLiteral("Cannot write the listing: %1").arg(Console::out().errorString()));
        return esError;
    }
    return log.finish(esDone);
}
