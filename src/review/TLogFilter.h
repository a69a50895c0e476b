#pragma once

#include "review/LogRows.h"

#include <QStringList>

#include <optional>

// The filter kinds, as the filter list offers them; fkNone is never kept chosen.
// fkDates is the review's range of days (DateRange), which this filter leaves to it.
enum TLogFilterKind { fkNone = 0, fkLoggingUser = 1, fkUnit = 2, fkDates = 3, fkText = 4 };

// Which rows the review shows: those of one logging user, of one unit name, or whose text holds
// a text typed (fkText). A kind chosen without a value yet filters nothing, as adding an entry
// treats it.
struct TLogFilter {
    TLogFilterKind kind = fkNone;
    std::optional<QString> value;

    bool isActive() const { return kind != fkNone && value.has_value(); }
    // The filter as report headings name it, "Logging user = bob"; empty while not active.
    QString text() const;
    // The text of the kind in the filter list: "None", "Logging user", "Unit", "Dates", "Text".
    static QString kindText(TLogFilterKind kind);
    // Exact, case-sensitive comparison with the user or the unit name (truncatedUnit); for
    // fkText, the entry on one line (its line breaks as blanks) holds the value, ignoring case.
    bool accepts(const TLogObject &row) const;
    // The positions of order whose rows are accepted, in that order.
    QList<qsizetype> shownRows(const LogRows &rows, const QList<qsizetype> &order) const;

    // The values to choose from for a kind: each distinct user or unit name once, in the
    // order first met walking order; for units the current unit name comes first. Empty for
    // fkNone.
    static QStringList values(const LogRows &rows, const QList<qsizetype> &order,
                              TLogFilterKind kind, const QString &currentUnitName);
};
