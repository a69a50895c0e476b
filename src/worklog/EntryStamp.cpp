/*
 * Turns clock readings into the texts an entry stores; now() formats date and moment from the same
 * reading, so the two name the same day even around midnight.
 */
#include "worklog/EntryStamp.h"

#include "platform/rtl/DateTime.h"
#include "worklog/DateConv.h"
#include "worklog/EntryMoment.h"

EntryStamp EntryStamp::now() {
    EntryStamp stamp;
    stamp.time = timeText(Now());
    const QDateTime day = Now();
    stamp.date = dateText(day);
    stamp.moment = EntryMoment::text(day);
    return stamp;
}

QString EntryStamp::dateText(const QDateTime &moment) {
    return FormatDateTime(DefDateFormat(FourDigitYear()), moment);
}

QString EntryStamp::timeText(const QDateTime &moment) {
    return FormatDateTime(QStringLiteral("hh:nn AM/PM"), moment);
}
