/*
 * Checks the text form of an entry's moment, a date and time to the second with its offset from
 * UTC. Reading is strict and tested against a table of good and bad texts; writing is tested by
 * reading the text back.
 */
#include "worklog/EntryMoment.h"

#include <gtest/gtest.h>

namespace {

// With valid false the other fields are not compared.
struct MomentCase {
    const char *text;
    bool valid;
    QDate date; // the writer's local date and time
    QTime time;
    int offset; // seconds ahead of UTC
};

// The sign covers hours and minutes alike: -05:30 is -(5 * 3600 + 30 * 60) = -19800. An offset of
// +14:00 is accepted, +19:00 is refused.
const MomentCase momentCases[] = {
    {"2027-01-03T14:05:09+01:00", true, {2027, 1, 3}, {14, 5, 9}, 3600},
    {"2027-01-03T14:05:09-05:30", true, {2027, 1, 3}, {14, 5, 9}, -19800},
    {"2027-01-03T14:05:09+00:00", true, {2027, 1, 3}, {14, 5, 9}, 0},
    {"2027-01-03T14:05:09Z", true, {2027, 1, 3}, {14, 5, 9}, 0},
    {"2024-02-29T00:00:00+14:00", true, {2024, 2, 29}, {0, 0, 0}, 50400},
    {"2027-02-29T10:00:00+01:00", false, {}, {}, 0}, // no such day
    {"2027-01-03T24:00:00+01:00", false, {}, {}, 0},
    {"2027-01-03T14:05:09", false, {}, {}, 0}, // no offset: not unambiguous
    {"2027-01-03T14:05+01:00", false, {}, {}, 0},
    {"2027-01-03 14:05:09+01:00", false, {}, {}, 0},
    {"2027-01-03T14:05:09+1:000", false, {}, {}, 0},
    {"2027-01-03T14:05:09+19:00", false, {}, {}, 0},
    {"01/03/27", false, {}, {}, 0},
    {"", false, {}, {}, 0},
};

TEST(EntryMoment, ReadsOnlyADateAndTimeWithItsOffset) {
    for (const MomentCase &c : momentCases) {
        SCOPED_TRACE(c.text);
        for (const bool asBytes : {false, true}) {
            QDate date;
            QTime time;
            // No case expects -1, so an offset that a successful read left unset shows up.
            int offset = -1;
            const bool valid =
                asBytes ? EntryMoment::read(QByteArrayView(c.text), date, time, &offset)
                        : EntryMoment::read(QString::fromLatin1(c.text), date, time, &offset);
            EXPECT_EQ(valid, c.valid);
            if (!c.valid)
                continue;
            EXPECT_EQ(date, c.date);
            EXPECT_EQ(time, c.time);
            EXPECT_EQ(offset, c.offset);
        }
    }
}

TEST(EntryMoment, TextReadsBackAsTheSameInstantAndWallClock) {
    for (const int offset : {0, 3600, -19800, 45 * 60}) {
        const QDateTime written(QDate(2027, 1, 3), QTime(9, 7, 5), Qt::OffsetFromUTC, offset);
        const QString text = EntryMoment::text(written);
        SCOPED_TRACE(text.toStdString());
        // 19 characters of date and time and 6 of offset; UTC too is written as +00:00, not as Z.
        EXPECT_EQ(text.size(), 25);
        EXPECT_TRUE(text.startsWith(u"2027-01-03T09:07:05"));
        const QDateTime read = EntryMoment::dateTime(text);
        EXPECT_EQ(read, written);
        // Needed beside the comparison above, because QDateTime compares instants and would accept
        // another offset for the same moment.
        EXPECT_EQ(read.offsetFromUtc(), offset);
    }
    EXPECT_EQ(
        EntryMoment::text(QDateTime(QDate(2027, 1, 3), QTime(9, 7, 5), Qt::OffsetFromUTC, -19800)),
        QStringLiteral("2027-01-03T09:07:05-05:30"));
    // A date alone is invalid; it is not taken as midnight.
    EXPECT_FALSE(EntryMoment::dateTime(u"2027-01-03").isValid());
}

} // namespace
