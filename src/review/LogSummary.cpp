/*
 * Folds the shown rows into one line per user and unit through an ordered map, whose pair key puts
 * the output in order without a separate sort.
 */
#include "review/LogSummary.h"

#include "platform/rtl/CheckedList.h"
#include "review/ReviewText.h"

#include <map>
#include <utility>

QList<LogSummaryRow> summarizeLog(const QList<TLogObject> &shown) {
    std::map<std::pair<QString, QString>, LogSummaryRow> lines;
    for (const TLogObject &row : shown) {
        const QString unit = truncatedUnit(row.unit);
        LogSummaryRow &line = lines[{row.user, unit}];
        // Zero entries means operator[] has just made this line, so its names are set once.
        if (line.entries == 0) {
            line.user = row.user;
            line.unit = unit;
        }
        ++line.entries;
        const QDate day = row.dateValue();
        // An entry whose date does not convert still counts in entries but leaves first and last
        // alone.
        if (!day.isValid())
            continue;
        if (!line.first.isValid() || day < line.first)
            line.first = day;
        if (!line.last.isValid() || day > line.last)
            line.last = day;
    }
    QList<LogSummaryRow> out;
    reserveOrThrow(out, qsizetype(lines.size()));
    for (auto &entry : lines)
        out.append(std::move(entry.second));
    return out;
}
