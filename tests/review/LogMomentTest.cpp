#include "support/ScopedClock.h"
#include "support/ScopedFormatSettings.h"

#include "review/LogOrdering.h"
#include "review/LogRows.h"
#include "worklog/EntryStamp.h"
#include "worklog/WorkLogFile.h"
#include "worklog/WorkLogMerge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Written {
    const char *text;
    QDate date;
    QTime time;
};

// Appends the entries as the entry dialog would, under a locale whose short date format is
// `format`.
void writeUnder(const char *format, const QString &log, const QList<Written> &entries) {
    const ScopedFormatSettings locale(format, '/');
    for (const Written &w : entries) {
        const ScopedClock clock(QDateTime(w.date, w.time));
        const EntryStamp stamp = EntryStamp::now();
        WorkLogEntry entry{0, "anna", "unit1", stamp.date, stamp.time, QString::fromUtf8(w.text)};
        entry.moment = stamp.moment;
        WorkLogFile(log).append(entry);
    }
}

// Two people share a log through version control, one under a month-first locale, one under a
// day-first one. Their DATEs "01/02/27" and "02/01/27" mean different days, yet the merged log
// lists every entry on its own day, in one order, under either locale.
TEST(LogMoment, LogsOfTwoLocalesMergedListInOneOrderUnderEither) {
    QTemporaryDir dir;
    const QString base = dir.filePath("base.log");
    const QString ours = dir.filePath("ours.log");
    const QString theirs = dir.filePath("theirs.log");
    WorkLogFile(base).createIfMissing();
    ASSERT_TRUE(QFile::copy(base, ours));
    ASSERT_TRUE(QFile::copy(base, theirs));
    writeUnder("MM/dd/yy", ours,
               {{"us: 3 January", {2027, 1, 3}, {10, 0}}, {"us: 1 March", {2027, 3, 1}, {9, 0}}});
    writeUnder(
        "dd/MM/yy", theirs,
        {{"uk: 2 January", {2027, 1, 2}, {16, 30}}, {"uk: 1 February", {2027, 2, 1}, {8, 15}}});
    // The DATEs alone would swap days and months for one side.
    {
        const QByteArray theirBytes = [&] {
            QFile f(theirs);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        ASSERT_TRUE(theirBytes.contains("DATE=02/01/27")) << theirBytes.constData();
    }
    WorkLogMerge::mergeFiles(base, ours, theirs);

    const QStringList chronological{"uk: 2 January", "us: 3 January", "uk: 1 February",
                                    "us: 1 March"};
    const QList<QDate> days{{2027, 1, 2}, {2027, 1, 3}, {2027, 2, 1}, {2027, 3, 1}};
    for (const char *format : {"MM/dd/yy", "dd/MM/yy", "yyyy-MM-dd"}) {
        SCOPED_TRACE(format);
        const ScopedFormatSettings locale(format, '/');
        const LogRows rows = LogRows::readAll(ours);
        ASSERT_EQ(rows.size(), 4);
        const QList<qsizetype> order = orderLogRows(rows, fileOrder(rows), okDateTime, true);
        for (qsizetype i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows.entry(order[i]), chronological[i]);
            EXPECT_EQ(QDate::fromJulianDay(rows.day(order[i])), days[i]);
        }
    }
}

// Entries of older writers have no moment, and a damaged one is passed over: DATE and TIME
// count then, as they always did.
TEST(LogMoment, WithoutAValidMomentDateAndTimeCount) {
    const ScopedFormatSettings locale("dd/MM/yyyy", '/');
    QTemporaryDir dir;
    const QString path = dir.filePath("p.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[DEFAULTS]\r\nLOGCOUNT=3\r\n"
               "[LOGENTRY1]\r\nUSER=a\r\nUNIT=u\r\nDATE=05/02/2027\r\nTIME=03:45 PM\r\n"
               "ENTRY=old\r\n"
               "[LOGENTRY2]\r\nUSER=a\r\nUNIT=u\r\nDATE=05/02/2027\r\nTIME=03:45 PM\r\n"
               "MOMENT=2027-13-01T10:00:00+01:00\r\nENTRY=damaged moment\r\n"
               "[LOGENTRY3]\r\nUSER=a\r\nUNIT=u\r\nDATE=05/02/2027\r\nTIME=03:45 PM\r\n"
               "MOMENT=2027-02-06T08:01:02-03:00\r\nENTRY=moment\r\n");
    file.close();
    const LogRows rows = LogRows::readAll(path);
    ASSERT_EQ(rows.size(), 3);
    for (const qsizetype i : {0, 1}) {
        EXPECT_EQ(QDate::fromJulianDay(rows.day(i)), QDate(2027, 2, 5));
        EXPECT_EQ(QTime::fromMSecsSinceStartOfDay(rows.msecs(i)), QTime(15, 45));
    }
    EXPECT_EQ(QDate::fromJulianDay(rows.day(2)), QDate(2027, 2, 6));
    EXPECT_EQ(QTime::fromMSecsSinceStartOfDay(rows.msecs(2)), QTime(8, 1, 2));
}

} // namespace
