#include "review/TLogFilter.h"

#include "review/ReviewText.h"

#include <QSet>

namespace {

QStringView valueOf(const TLogObject &row, TLogFilterKind kind) {
    return kind == fkLoggingUser ? QStringView(row.user) : truncatedUnit(QStringView(row.unit));
}

} // namespace

bool TLogFilter::accepts(const TLogObject &row) const {
    return !isActive() || valueOf(row, kind) == QStringView(*value);
}

QList<qsizetype> TLogFilter::shownRows(const QList<TLogObject> &rows) const {
    QList<qsizetype> shown;
    shown.reserve(isActive() ? 0 : rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (accepts(rows[i]))
            shown.append(i);
    }
    return shown;
}

QStringList TLogFilter::values(const QList<TLogObject> &rows, TLogFilterKind kind,
                               const QString &currentUnitName) {
    QStringList result;
    if (kind == fkNone)
        return result;
    QSet<QStringView> seen;
    if (kind == fkUnit) {
        result.append(currentUnitName);
        seen.insert(currentUnitName);
    }
    for (const TLogObject &row : rows) {
        const QStringView v = valueOf(row, kind);
        if (!seen.contains(v)) {
            seen.insert(v);
            result.append(v.toString());
        }
    }
    return result;
}
