#pragma once

#include "platform/rtl/FormatSettings.h"

#include <QDate>
#include <QList>
#include <QString>

#include <limits>

// One row of the review: an entry of the work log with every value as stored. The date and
// time are also kept as the locale reads them, converted once when the row is made, so
// ordering and display never convert a value again.
struct TLogObject {
    // The day or time of a text that does not convert.
    static constexpr qint32 unreadable = -1;

    int number = 0;
    QString user;
    QString unit;
    QString date;
    QString time;
    QString entry; // encoded: line breaks are a backslash and "r"
    int line = 0;  // the unit's line it was written at (LINE), 0 when it has none

    // The moment as LogRows::day() and msecs() give it: from the MOMENT key when valid, else
    // the date with the locale's short date format and the time with its time format.
    qint32 day = unreadable;   // date as a Julian day (QDate)
    qint32 msecs = unreadable; // time as milliseconds since midnight
    // Minutes east of UTC of the clock day and msecs were read on: the writer's, from MOMENT;
    // else this system's zone on that day.
    qint32 offsetMinutes = 0;
    bool fromMoment = false; // day, msecs and offsetMinutes come from a valid MOMENT

    // Sets day and msecs from the stored texts.
    void convertDateTime(const TFormatSettings &settings = FormatSettings());
    bool hasReadableDateTime() const { return day != unreadable && msecs != unreadable; }
    // Invalid when the date does not convert.
    QDate dateValue() const { return day != unreadable ? QDate::fromJulianDay(day) : QDate(); }
    // The instant, in milliseconds since 1970 UTC, that orders entries written under any
    // offset; a time that does not convert before every one of its day, a date that does not
    // below every readable one (those then by their times).
    qint64 moment() const { return instantOf(day, msecs, offsetMinutes); }
    static qint64 instantOf(qint32 day, qint32 msecs, qint32 offsetMinutes) {
        const qint64 time = msecs == unreadable ? -1 : msecs;
        if (day == unreadable)
            return std::numeric_limits<qint64>::min() + 1 + time;
        constexpr qint64 unixEpochDay = 2440588; // 1970-01-01 as a Julian day
        return (day - unixEpochDay) * 86400000 + time - qint64(offsetMinutes) * 60000;
    }
    // The offset of this system's zone at noon of that day, for a date and time without one.
    static qint32 localOffsetMinutes(qint32 day);

    // A date as a day, a time as milliseconds, with the locale's formats; unreadable when the
    // text does not convert.
    static qint32 dayOf(const QString &date, const TFormatSettings &settings);
    static qint32 msecsOf(const QString &time, const TFormatSettings &settings);

    // Every live entry of the work log file, as LogRows::readAll reads it, one record each.
    static QList<TLogObject> readAll(const QString &fileName, bool *damaged = nullptr);
};
