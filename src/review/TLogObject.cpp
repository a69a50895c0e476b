#include "review/TLogObject.h"

#include "platform/rtl/DateTime.h"
#include "worklog/WorkLogFile.h"

void TLogObject::convertDateTime(const TFormatSettings &settings) {
    if (!TryStrToDate(date, dateValue, settings))
        dateValue = QDate();
    if (!TryStrToTime(time, timeValue, settings))
        timeValue = QTime();
}

QList<TLogObject> TLogObject::readAll(const QString &fileName) {
    QList<WorkLogEntry> entries = WorkLogFile(fileName).readAll();
    QList<TLogObject> rows;
    rows.reserve(entries.size());
    for (WorkLogEntry &e : entries) {
        TLogObject &row = rows.emplace_back();
        row.number = e.number;
        row.user = std::move(e.user);
        row.unit = std::move(e.unit);
        row.date = std::move(e.date);
        row.time = std::move(e.time);
        row.entry = std::move(e.entry);
        row.convertDateTime();
    }
    return rows;
}
