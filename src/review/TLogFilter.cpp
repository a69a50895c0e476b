/*
 * Decides which rows pass a filter on user, unit name or text, for one row in accepts() and for a
 * whole order in shownRows(); an inactive filter passes everything. values() collects its choices
 * through the same valueOf() that shownRows() compares with, so a value taken from a row matches
 * that row exactly.
 */
#include "review/TLogFilter.h"

#include "review/ReviewText.h"
#include "worklog/EntryText.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Any kind but fkLoggingUser gives the unit name, so callers branch on fkText first. The view
// points into row and must not outlive it.
QStringView valueOf(const TLogObject &row, TLogFilterKind kind) {
    return kind == fkLoggingUser ? QStringView(row.user) : truncatedUnit(QStringView(row.unit));
}

const QString &valueOf(const LogRows &rows, qsizetype i, TLogFilterKind kind) {
    return kind == fkLoggingUser ? rows.user(i) : rows.unitName(i);
}

// flat is the caller's buffer, overwritten on each call, so a walk over many rows can reuse it. An
// entry with "one" and "two" on separate lines is found by "one two"; an empty text is found in
// every entry.
bool holdsText(QStringView entry, const QString &text, QString &flat) {
    EntryText::flattenInto(entry, flat);
    return flat.contains(text, Qt::CaseInsensitive);
}

} // namespace

bool TLogFilter::accepts(const TLogObject &row) const {
    if (!isActive())
        return true;
    QString flat;
    return kind == fkText ? holdsText(row.entry, *value, flat)
                          : valueOf(row, kind) == QStringView(*value);
}

QList<qsizetype> TLogFilter::shownRows(const LogRows &rows, const QList<qsizetype> &order) const {
    if (!isActive())
        return order;
    QList<qsizetype> shown;
    QString flat;
    for (qsizetype i : order) {
        if (kind == fkText ? holdsText(rows.entry(i), *value, flat)
                           : valueOf(rows, i, kind) == *value)
            shown.append(i);
    }
    return shown;
}

QStringList TLogFilter::values(const LogRows &rows, const QList<qsizetype> &order,
                               TLogFilterKind kind, const QString &currentUnitName) {
    QStringList result;
    if (kind == fkNone || kind == fkText)
        return result;
    // Holds views, not copies, so the strings in rows and currentUnitName must stay unchanged
    // while it is in use.
    QSet<QStringView> seen;
    // The current unit is offered even when no row has it, and only once: with b current and rows
    // a, b, a the result is b, a.
    if (kind == fkUnit) {
        result.append(currentUnitName);
        seen.insert(currentUnitName);
    }
    for (qsizetype i : order) {
        const QString &v = valueOf(rows, i, kind);
        if (!seen.contains(v)) {
            seen.insert(v);
            result.append(v);
        }
    }
    return result;
}

QString TLogFilter::text() const {
    return isActive() ? kindText(kind) + QLatin1StringView(" = ") + *value : QString();
}

QString TLogFilter::kindText(TLogFilterKind kind) {
    switch (kind) {
    case fkNone:
        return QCoreApplication::translate("TLogFilter", "None");
    case fkLoggingUser:
        return QCoreApplication::translate("TLogFilter", "Logging user");
    case fkUnit:
        return QCoreApplication::translate("TLogFilter", "Unit");
    case fkDates:
        return QCoreApplication::translate("TLogFilter", "Dates");
    case fkText:
        return QCoreApplication::translate("TLogFilter", "Text");
    }
    Q_UNREACHABLE();
}
