#pragma once

#include <QDateTime>
#include <QString>

// When an entry was written, in the texts the log stores: the date in the log's date pattern
// (DateConv.h), the time as "hh:nn AM/PM" and the moment that every locale reads alike
// (EntryMoment.h).
struct EntryStamp {
    QString date;
    QString time;
    QString moment;

    // Two readings of the clock, the time first, as the log has always taken them.
    static EntryStamp now();
    static QString dateText(const QDateTime &moment);
    static QString timeText(const QDateTime &moment);
};
