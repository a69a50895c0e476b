/*
 * Turns stored date and time texts into a Julian day, milliseconds and a zone offset, with
 * unreadable for a text that does not convert.
 */
#include "review/TLogObject.h"

#include "platform/rtl/CheckedList.h"
#include "platform/rtl/DateTime.h"
#include "review/LogRows.h"

#include <QDateTime>

qint32 TLogObject::dayOf(const QString &date, const TFormatSettings &settings) {
    QDate value;
    return TryStrToDate(date, value, settings) ? qint32(value.toJulianDay()) : unreadable;
}

qint32 TLogObject::msecsOf(const QString &time, const TFormatSettings &settings) {
    QTime value;
    // Midnight gives 0, a valid time, so 0 cannot stand for a failed conversion.
    return TryStrToTime(time, value, settings) ? value.msecsSinceStartOfDay() : unreadable;
}

void TLogObject::convertDateTime(const TFormatSettings &settings) {
    day = dayOf(date, settings);
    msecs = msecsOf(time, settings);
    // The offset depends on the day, so day must be set before this line.
    offsetMinutes = day != unreadable ? localOffsetMinutes(day) : 0;
    fromMoment = false;
}

qint32 TLogObject::localOffsetMinutes(qint32 day) {
    // Noon exists even on days when a clock change skips midnight. Two hours east of UTC gives
    // 7200 / 60 = 120.
    return QDateTime(QDate::fromJulianDay(day), QTime(12, 0)).offsetFromUtc() / 60;
}

QList<TLogObject> TLogObject::readAll(const QString &fileName, bool *damaged) {
    const LogRows rows = LogRows::readAll(fileName, damaged);
    QList<TLogObject> list;
    reserveOrThrow(list, rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        list.append(rows.at(i));
    return list;
}
