#pragma once

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Writes the log at path in one go: bob's entries "Entry number 1" onwards, a day apart, and
// after every tenth one of anna's.
inline void writeReportSampleLog(const QString &path, int bobEntries) {
    QByteArray bytes;
    int number = 0;
    const auto add = [&](const char *user, int day, const QByteArray &entry) {
        ++number;
        bytes += "[LOGENTRY" + QByteArray::number(number) + "]\r\nUSER=" + user +
                 "\r\nUNIT=c:\\work\\demo\\main\r\nDATE=" +
                 QDate(2020, 1, 1).addDays(day).toString(u"dd/MM/yyyy").toLatin1() +
                 "\r\nTIME=09:15 AM\r\nENTRY=" + entry + "\r\n";
    };
    for (int n = 1; n <= bobEntries; ++n) {
        add("bob", n, "Entry number " + QByteArray::number(n));
        if (n % 10 == 0)
            add("anna", n, "Note of anna");
    }
    bytes = "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(number) + "\r\n" + bytes;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}
