/*
 * Decides which log entries fall within a range of days and turns the range to and from text. An
 * inactive range lets every row through, unreadable dates included. Rows written with a moment are
 * tested against local midnights in milliseconds, the others by their Julian day through accepts.
 * User input goes through parseDay, which parseShownDay tries first before falling back to the
 * locale's date form.
 */
#include "review/DateRange.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "review/TLogObject.h"
#include "worklog/DateConv.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QRegularExpression>

#include <limits>

bool DateRange::accepts(qint32 day) const {
    if (!isActive())
        return true;
    // Refused before the comparisons below, which would take the marker for an ordinary day
    // number.
    if (day == TLogObject::unreadable)
        return false;
    return (!from || day >= from->toJulianDay()) && (!to || day <= to->toJulianDay());
}

QList<qsizetype> DateRange::shownRows(const LogRows &rows, const QList<qsizetype> &order) const {
    if (!isActive())
        return order;
    const qint64 begin = from ? QDateTime(*from, QTime(0, 0)).toMSecsSinceEpoch()
                              : std::numeric_limits<qint64>::min();
    // The end is exclusive: a range to 2027-01-31 stops at local midnight of 2027-02-01, so the
    // whole last day counts. Stepping by a calendar day instead of 24 hours keeps this right when
    // the clocks change.
    const qint64 end = to ? QDateTime(to->addDays(1), QTime(0, 0)).toMSecsSinceEpoch()
                          : std::numeric_limits<qint64>::max();
    QList<qsizetype> shown;
    for (const qsizetype i : order) {
        const qint64 instant = rows.moment(i);
        if (rows.fromMoment(i) ? instant >= begin && instant < end : accepts(rows.day(i)))
            shown.append(i);
    }
    return shown;
}

QString DateRange::text() const {
    const auto iso = [](const QDate &day) { return day.toString(Qt::ISODate); };
    if (from && to)
        return QCoreApplication::translate("DateRange", "Dates = %1 to %2")
            .arg(iso(*from), iso(*to));
    if (from)
        return QCoreApplication::translate("DateRange", "Dates = from %1").arg(iso(*from));
    if (to)
        return QCoreApplication::translate("DateRange", "Dates = to %1").arg(iso(*to));
    return {};
}

// Case and surrounding blanks don't matter. error may be null, and is written only when nothing is
// returned.
std::optional<QDate> DateRange::parseDay(const QString &text, const QDate &today, QString *error) {
    const QString day = text.trimmed().toLower();
    if (day == u"today")
        return today;
    if (day == u"yesterday")
        return today.addDays(-1);
    // With today 2027-01-31, "3d" gives 2027-01-28 and "2w" goes back 14 days to 2027-01-17; "0d"
    // is today itself.
    static const QRegularExpression back(QStringLiteral("^(\\d{1,5})([dw])$"));
    if (const QRegularExpressionMatch match = back.match(day); match.hasMatch()) {
        const qint64 count = match.captured(1).toLongLong();
        return today.addDays(-(match.captured(2) == u"w" ? 7 * count : count));
    }
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (iso.match(day).hasMatch()) {
        const QDate date = QDate::fromString(day, Qt::ISODate);
        // The pattern checks only the digits' layout, so 2027-02-30 gets this far and then ends in
        // the error below.
        if (date.isValid())
            return date;
    }
    if (error)
        *error = QCoreApplication::translate("DateRange",
                                             "\"%1\" is no date (YYYY-MM-DD, today, yesterday, "
                                             "or days or weeks back as 3d or 2w)")
                     .arg(text);
    return std::nullopt;
}

std::optional<QDate> DateRange::parseShownDay(const QString &text, const QDate &today,
                                              QString *error) {
    // Null keeps parseDay from reporting a failure while the locale's form is still to be tried;
    // the message below names both.
    if (const std::optional<QDate> day = parseDay(text, today, nullptr))
        return day;
    QDate shown;
    if (TryStrToDate(text.trimmed(), shown))
        return shown;
    if (error)
        *error = QCoreApplication::translate("DateRange",
                                             "\"%1\" is no date (%2, YYYY-MM-DD, today, "
                                             "yesterday, or days or weeks back as 3d or 2w)")
                     .arg(text, shownDayForm());
    return std::nullopt;
}

QString DateRange::shownDayForm() {
    // The grid's own form, with the separator it shows in place of the slash.
    return DefDateFormat(FourDigitYear()).replace(u'/', FormatSettings().DateSeparator);
}
