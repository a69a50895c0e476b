#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "cli/JsonText.h"
#include "cli/ReviewedLog.h"
#include "cli/Terminal.h"
#include "cli/TerminalColumns.h"
#include "cli/VisibleText.h"
#include "platform/rtl/SafeWrite.h"
#include "review/ExportWriter.h"
#include "review/GridCellReader.h"
#include "review/OrderedChunks.h"
#include "worklog/EntryText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

// The entries of one listing as JSON objects, for one thread: the texts of the days and times
// met are made once.
class JsonRows {
public:
    JsonRows(const LogRows &rows, const QString &project)
        : m_rows(rows)
        , m_project(project) {}

    // The row at position i, as the index-th object of the array.
    void append(QString &out, qsizetype i, qsizetype index) {
        out += index == 0 ? QLatin1StringView("\n  {") : QLatin1StringView(",\n  {");
        out += QLatin1StringView("\"number\": ") + QString::number(m_rows.number(i));
        out += QLatin1StringView(", \"project\": ");
        JsonText::appendString(out, m_rows.hasProjects() ? m_rows.project(i) : m_project);
        const std::pair<const char *, const QString *> texts[] = {{"user", &m_rows.user(i)},
                                                                  {"unit", &m_rows.unit(i)},
                                                                  {"date", &m_rows.date(i)},
                                                                  {"time", &m_rows.time(i)}};
        for (const auto &[name, value] : texts) {
            out += QLatin1StringView(", \"") + QLatin1StringView(name) + QLatin1StringView("\": ");
            JsonText::appendString(out, *value);
        }
        out += QLatin1StringView(", \"timestamp\": ");
        appendTimestamp(out, i);
        out += QLatin1StringView(", \"line\": ");
        out += m_rows.line(i) > 0 ? QString::number(m_rows.line(i)) : QStringLiteral("null");
        out += QLatin1StringView(", \"entry\": ");
        // Line breaks as scripts on this system expect them.
        JsonText::appendString(out,
                               EntryText::expand(m_rows.entry(i).toString())
                                   .replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")));
        out += u'}';
    }

private:
    // "2001-12-25T15:45:00" in the writer's local time, with the writer's offset
    // ("2001-12-25T15:45:00+05:30") where the entry has a MOMENT; null when the date or time
    // does not convert.
    void appendTimestamp(QString &out, qsizetype i) {
        if (!m_rows.hasReadableDateTime(i)) {
            out += QLatin1StringView("null");
            return;
        }
        QString &date = m_dates[m_rows.day(i)];
        if (date.isNull())
            date = QDate::fromJulianDay(m_rows.day(i)).toString(Qt::ISODate);
        QString &time = m_times[m_rows.msecs(i)];
        if (time.isNull())
            time = QTime::fromMSecsSinceStartOfDay(m_rows.msecs(i))
                       .toString(QStringLiteral("HH:mm:ss"));
        out += u'"';
        out += date;
        out += u'T';
        out += time;
        if (m_rows.fromMoment(i)) {
            const qint32 offset = m_rows.offsetMinutes(i);
            out += offset < 0 ? u'-' : u'+';
            out += QStringLiteral("%1:%2")
                       .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                       .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
        }
        out += u'"';
    }

    const LogRows &m_rows;
    const QString &m_project; // of every row of one log
    // The caches are written without a lock, so one object may serve only one thread.
    QHash<qint32, QString> m_dates;
    QHash<qint32, QString> m_times;
};

// The array is laid out in chunks of entries over the machine's cores and written in order.
bool writeJson(const ReviewedLog &log) {
    const QList<qsizetype> &shown = log.shown();
    const auto layoutForThread = [&]() -> OrderedChunks::RowLayout {
        auto rows = std::make_shared<JsonRows>(log.rows(), log.target().projectName);
        return [&shown, rows](QString &text, qsizetype begin, qsizetype end) {
            if (begin == 0)
                text += u'[';
            for (qsizetype index = begin; index < end; ++index)
                rows->append(text, shown.at(index), index);
            if (end == shown.size())
                text += shown.isEmpty() ? QLatin1StringView("]\n") : QLatin1StringView("\n]\n");
        };
    };
    return OrderedChunks::runRows(
        shown.size(), ExportWriter::rowsPerChunk, layoutForThread,
        [](QByteArray &chunk) { return SafeWrite::writeAll(Console::out(), chunk); });
}

// The grid's columns, each as wide as its longest text, the entry last; the number first. The
// lines are laid out in chunks of entries over the machine's cores and written in order.
// The table with or without its heading line; on a terminal its lines fit the width given,
// each entry cut with an ellipsis where it would run past the edge.
struct TableLayout {
    bool heading = true;
    std::optional<int> width; // the line's width to fit, on a terminal
};

// The columns a cell's text takes on a terminal once made visible.
qsizetype shownColumns(QStringView text) {
    // Most cells are printable ASCII, a column a character, and need no copy.
    const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    });
    return printable ? text.size() : TerminalColumns::of(VisibleText::of(text));
}

bool writeTable(const ReviewedLog &log, QIODevice &device, const TableLayout &layout) {
    // The project's column only for several logs listed together.
    const char *const titles[] = {"Number", "Project", "Logged By", "Unit",
                                  "Date",   "Time",    "Log Entry"};
    constexpr std::size_t padded = std::size(titles) - 1;
    constexpr std::size_t projectColumn = 1;
    const LogRows &rows = log.rows();
    const bool projects = rows.hasProjects();
    std::array<qsizetype, padded> widths{};
    for (std::size_t c = 0; c < padded; ++c)
        widths[c] = qstrlen(titles[c]);
    const QList<qsizetype> &shown = log.shown();
    // In file order when every row is shown: the widths do not depend on the order.
    const bool all = shown.size() == rows.size();
    QHash<qint32, qsizetype> dateWidths;
    for (qsizetype n = 0; n < shown.size(); ++n) {
        const qsizetype i = all ? n : shown.at(n);
        qsizetype &date = dateWidths[rows.day(i)];
        if (date == 0 || rows.day(i) == TLogObject::unreadable)
            date = std::max(date, shownColumns(log.grid().cellText(i, LogGridModel::colDate)));
        const qsizetype cells[] = {QString::number(rows.number(i)).size(),
                                   projects ? shownColumns(rows.project(i)) : 0,
                                   shownColumns(rows.user(i)),
                                   shownColumns(rows.unitName(i)),
                                   date,
                                   shownColumns(rows.time(i))};
        for (std::size_t c = 0; c < padded; ++c)
            widths[c] = std::max(widths[c], cells[c]);
    }
    qsizetype entryWidth = -1;
    if (layout.width) {
        qsizetype used = 0;
        for (std::size_t c = 0; c < padded; ++c)
            used += c == projectColumn && !projects ? 0 : widths[c] + 2;
        // However narrow the terminal, a few characters of each entry show.
        entryWidth = std::max<qsizetype>(*layout.width - used, 12);
    }
    const auto appendLine = [&widths, entryWidth, projects](
                                QString &text, const std::array<QStringView, padded + 1> &cells) {
        for (std::size_t c = 0; c < padded; ++c) {
            if (c == projectColumn && !projects)
                continue;
            const qsizetype start = text.size();
            VisibleText::append(text, cells[c]);
            const qsizetype columns = TerminalColumns::of(QStringView(text).sliced(start));
            text.resize(text.size() + std::max<qsizetype>(widths[c] - columns, 0), u' ');
            text += QLatin1StringView("  ");
        }
        const qsizetype entryStart = text.size();
        VisibleText::append(text, cells[padded]);
        const QStringView entry = QStringView(text).sliced(entryStart);
        if (entryWidth >= 0 && TerminalColumns::of(entry) > entryWidth) {
            text.truncate(entryStart + TerminalColumns::fitting(entry, entryWidth - 1));
            text += QChar(0x2026);
        }
        while (text.endsWith(u' '))
            text.chop(1);
        text += u'\n';
    };

    const auto layoutForThread = [&]() -> OrderedChunks::RowLayout {
        auto reader = std::make_shared<GridCellReader>(log.grid());
        return [&, reader](QString &text, qsizetype begin, qsizetype end) {
            if (begin == 0 && layout.heading) {
                std::array<QString, padded + 1> heading;
                std::array<QStringView, padded + 1> cells;
                for (std::size_t c = 0; c < heading.size(); ++c)
                    cells[c] = heading[c] = QString::fromLatin1(titles[c]);
                appendLine(text, cells);
            }
            for (qsizetype index = begin; index < end; ++index) {
                const ExportCells &row = reader->at(index);
                const QString number = QString::number(rows.number(shown.at(index)));
                appendLine(text, {number, row.project, row.loggedBy, row.unit, row.date, row.time,
                                  row.entry});
            }
        };
    };
    return OrderedChunks::runRows(
        shown.size(), ExportWriter::rowsPerChunk, layoutForThread,
        [&device](QByteArray &chunk) { return SafeWrite::writeAll(device, chunk); });
}

} // namespace

int listCommand(const QStringList &arguments) {
    CommandLine commandLine(
        QStringLiteral("list"), QStringLiteral("LOG..."),
        QCoreApplication::translate("ListCommand",
                                    "Lists the entries of a work log as the review window "
                                    "shows them: newest first unless told otherwise, "
                                    "dates in the locale's pattern, each entry on one "
                                    "line."));
    commandLine.addLogArgument(CommandLine::ReadOnly);
    ReviewedLog::addOptions(commandLine);
    const QString formatOption = QStringLiteral("format");
    commandLine.parser.addOption(
        {formatOption,
         QCoreApplication::translate(
             "ListCommand",
             "table (default), csv (the export's comma-separated file) or json (an "
             "array of objects: number, project, user, unit, date, time as stored, timestamp "
             "in ISO 8601 or null, line of the unit it was written at or null, entry "
             "with its line breaks)."),
         QStringLiteral("FORMAT"), QStringLiteral("table")});
    const QString wideOption = QStringLiteral("wide");
    const QString noHeaderOption = QStringLiteral("no-header");
    commandLine.parser.addOptions({
        {wideOption,
         QCoreApplication::translate("ListCommand",
                                     "On a terminal, shows each entry whole instead of cutting it "
                                     "with an ellipsis at the terminal's edge.")},
        {noHeaderOption,
         QCoreApplication::translate("ListCommand", "Leaves out the table's heading line.")},
    });
    if (const auto status = commandLine.parse(arguments, 1, CommandLine::manyLogs))
        return *status;
    QString error;
    ReviewedLog log;
    if (!log.takeOptions(commandLine, &error))
        return commandLine.usageError(error);
    const QString format = commandLine.value(formatOption);
    if (format != u"table" && format != u"csv" && format != u"json")
        return commandLine.usageError(
            QCoreApplication::translate("ListCommand", "unknown format \"%1\" (table, csv or json)")
                .arg(format));

    if (!log.loadNamed(commandLine))
        return esError;
    bool written = false;
    if (format == u"csv") {
        const ExportDetails details = log.exportDetails();
        ExportWriter writer(details);
        written = writer.writeCsv(Console::dataOut());
    } else if (format == u"json") {
        written = writeJson(log);
    } else {
        TableLayout layout;
        layout.heading = !commandLine.isSet(noHeaderOption);
        const std::optional<Terminal::Size> terminal = Terminal::standardOutput();
        if (!terminal) {
            written = writeTable(log, Console::out(), layout);
        } else {
            // Read by a person: fitted to the width, through the pager when long.
            if (!commandLine.isSet(wideOption))
                layout.width = terminal->columns;
            QBuffer text;
            text.open(QIODevice::WriteOnly);
            written = writeTable(log, text, layout) && Terminal::page(text.data(), *terminal);
        }
    }
    if (!written) {
        Console::error(QCoreApplication::translate("ListCommand", "Cannot write the listing: %1")
                           .arg(Console::out().errorString()));
        return esError;
    }
    return log.finish(esDone);
}
