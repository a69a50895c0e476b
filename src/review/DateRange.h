#pragma once

#include "review/LogRows.h"

#include <QDate>
#include <QString>

#include <optional>

// The entries of a range of days: from one date, to one, or both, each end included, the days
// of this system's zone. An entry with a MOMENT is in it by its instant, wherever it was
// written; one without by its date (LogRows::day). An entry whose moment does not convert is
// outside every range that has an end.
struct DateRange {
    std::optional<QDate> from;
    std::optional<QDate> to;

    bool isActive() const { return from || to; }
    // By the date alone.
    bool accepts(qint32 day) const;
    // The positions of order whose rows are accepted, in that order.
    QList<qsizetype> shownRows(const LogRows &rows, const QList<qsizetype> &order) const;
    // As report headings name it, like the other filters: "Dates = 2027-01-01 to 2027-01-31",
    // "Dates = from 2027-01-01", "Dates = to 2027-01-31"; empty while not active.
    QString text() const;

    // A date as people and scripts give one: ISO 8601 ("2027-01-31"), "today", "yesterday",
    // or a number of days or weeks back ("3d", "2w"), counted from today. Nothing, with the
    // reason, for anything else.
    static std::optional<QDate> parseDay(const QString &text, const QDate &today, QString *error);
    // The same, and a date as the review's grid shows one: in the order of the locale's short
    // date, with its separator ("12/31/26", "31/12/2026").
    static std::optional<QDate> parseShownDay(const QString &text, const QDate &today,
                                              QString *error);
    // The form of those dates, as a box asking for one shows it: "MM/DD/YY", "DD.MM.YYYY".
    static QString shownDayForm();
};
