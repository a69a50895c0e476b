#pragma once

#include "platform/rtl/FormatSettings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// One row of the review: an entry of the work log with every value as stored. The date and
// time are also kept as the locale reads them, converted once when the row is made, so
// ordering and display never convert a value again.
struct TLogObject {
    int number = 0;
    QString user;
    QString unit;
    QString date;
    QString time;
    QString entry; // encoded: line breaks are a backslash and "r"

    QDate dateValue; // invalid when date does not convert with the locale's short date format
    QTime timeValue; // invalid when time does not convert with the locale's time format

    // Sets dateValue and timeValue from the stored texts.
    void convertDateTime(const TFormatSettings &settings = FormatSettings());
    bool hasReadableDateTime() const { return dateValue.isValid() && timeValue.isValid(); }

    // Every live entry of the work log file, in rising number order; the file is created
    // when missing. Throws EInOutError naming the file when it cannot be read or created.
    static QList<TLogObject> readAll(const QString &fileName);
};
