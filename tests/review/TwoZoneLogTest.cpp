#include "support/ScopedFormatSettings.h"
#include "support/ScopedTimeZone.h"

#include "review/DateRange.h"
#include "review/LogOrdering.h"
#include "review/LogRows.h"

#include <gtest/gtest.h>

// A log shared across time zones (tests/data/worklog/two-zones.log): entries written in
// Bangalore, Seattle and Berlin, the autumn hour twice, and one without a MOMENT. They order
// and filter by the instant each was written, and show their dates as stored.

namespace {

class TwoZoneLogTest : public testing::Test {
protected:
    QList<int> numbers(const QList<qsizetype> &order) const {
        QList<int> result;
        for (const qsizetype i : order)
            result.append(rows.number(i));
        return result;
    }

    const ScopedFormatSettings locale{"dd/MM/yyyy", '/'};
    const ScopedTimeZone zone{"UTC"};
    const LogRows rows =
        LogRows::readAll(QStringLiteral(JOTRIX_TEST_DATA "/worklog/two-zones.log"));
};

TEST_F(TwoZoneLogTest, OrdersByTheInstantEachEntryWasWritten) {
    // Seattle's 03:30 comes eight hours after Bangalore's 09:00; Berlin's second 02:10 after
    // its first 02:40; the entry without a moment by its date and time here.
    EXPECT_EQ(numbers(orderLogRows(rows, fileOrder(rows), okDateTime, true)),
              (QList<int>{5, 3, 4, 1, 6, 2}));
    EXPECT_EQ(numbers(orderLogRows(rows, fileOrder(rows), okDateTime, false)),
              (QList<int>{2, 6, 1, 4, 3, 5}));
}

TEST_F(TwoZoneLogTest, DateRangesTakeTheInstantAndShowTheDateAsStored) {
    const QList<qsizetype> order = orderLogRows(rows, fileOrder(rows), okDateTime, true);
    // Entry 6 was written on the 2nd in Seattle, when it was the 3rd here.
    EXPECT_EQ(numbers(DateRange{QDate(2027, 1, 3), {}}.shownRows(rows, order)),
              (QList<int>{1, 6, 2}));
    EXPECT_EQ(numbers(DateRange{{}, QDate(2027, 1, 2)}.shownRows(rows, order)),
              (QList<int>{5, 3, 4}));
    // Without a moment, by its date.
    EXPECT_EQ(numbers(DateRange{QDate(2026, 6, 1), QDate(2026, 6, 1)}.shownRows(rows, order)),
              QList<int>{5});
    const qsizetype six = order.indexOf(5);
    ASSERT_EQ(rows.number(order[six]), 6);
    EXPECT_EQ(rows.date(order[six]), QStringLiteral("02/01/2027"));
    EXPECT_EQ(QDate::fromJulianDay(rows.day(order[six])), QDate(2027, 1, 2));
}

} // namespace
