/*
 * Checks the order that orderLogRows computes against a slow, literal exchange sort, and against
 * hand-worked orders for small lists. The function under test returns positions, which the helpers
 * turn back into rows; the tests then compare the rows' numbers. Because numbers are unique within
 * a list, this also shows whether rows with equal keys kept their earlier order. The fixture sets
 * the date pattern before a test body runs, as rows are converted while they are built.
 */
#include "support/ScopedFormatSettings.h"

#include "platform/rtl/DateTime.h"
#include "review/LogOrdering.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <limits>
#include <random>

namespace {

TLogObject row(int number, const char *user, const char *unit, const char *date, const char *time,
               const char *entry) {
    TLogObject r{number,
                 QString::fromLatin1(user),
                 QString::fromLatin1(unit),
                 QString::fromLatin1(date),
                 QString::fromLatin1(time),
                 QString::fromLatin1(entry)};
    r.convertDateTime();
    return r;
}

// Reduces rows to their numbers, so a failed comparison prints a short list and tied rows can
// still be told apart.
QList<int> numbers(const QList<TLogObject> &rows) {
    QList<int> result;
    for (const TLogObject &r : rows)
        result.append(r.number);
    return result;
}

// The rows in the order given by positions.
QList<TLogObject> inOrder(const QList<TLogObject> &rows, const QList<qsizetype> &order) {
    QList<TLogObject> result;
    for (qsizetype i : order)
        result.append(rows.at(i));
    return result;
}

// Sorts the rows themselves, as the exchange sort does.
void sortRows(QList<TLogObject> &rows, TLogOrderKey key, bool ascending) {
    // The starting order is that of the list as it stands now, so rows equal on the key keep the
    // places an earlier sort gave them.
    rows = inOrder(rows, orderLogRows(rows, fileOrder(rows), key, ascending));
}

// The ordering as first described, written out literally: as many passes as rows, each
// exchanging neighbours that are out of order, converting the dates and times before every
// comparison and comparing texts on their byte codes. A value that does not convert ranks
// below every value that does.
qint64 dayKey(const QString &text) {
    // The smallest qint64 lies below every Julian day, so an unconvertible date ranks first
    // ascending. Two such dates are equal here and leave the decision to the time.
    QDate d;
    return TryStrToDate(text, d) ? d.toJulianDay() : std::numeric_limits<qint64>::min();
}

int timeKey(const QString &text) {
    QTime t;
    // Midnight is 0 milliseconds, so -1 ranks an unreadable time before even 12:00 AM of the same
    // day.
    return TryStrToTime(text, t) ? t.msecsSinceStartOfDay() : -1;
}

QByteArray unitName(const QString &unit) {
    return unit.mid(unit.lastIndexOf(u'\\') + 1).toLatin1();
}

// Strictly greater: equal keys give false whichever way round the rows are passed, which is what
// keeps tied rows from being exchanged.
bool greaterThan(const TLogObject &a, const TLogObject &b, TLogOrderKey key) {
    const qint64 dayA = dayKey(a.date), dayB = dayKey(b.date);
    const int timeA = timeKey(a.time), timeB = timeKey(b.time);
    switch (key) {
    case okDateTime:
        return dayA > dayB || (dayA == dayB && timeA > timeB);
    case okLogEntry:
        return a.entry.toLatin1() > b.entry.toLatin1();
    case okLoggingUser:
        return a.user.toLatin1() > b.user.toLatin1();
    case okUnit:
        return unitName(a.unit) > unitName(b.unit);
    }
    return false;
}

void exchangeSort(QList<TLogObject> &rows, TLogOrderKey key, bool ascending) {
    const qsizetype n = rows.size();
    for (qsizetype pass = 0; pass < n; ++pass) {
        for (qsizetype i = 0; i + 1 < n; ++i) {
            // Descending swaps the operands instead of negating the result. A negated test would
            // be true for equal keys and would exchange tied rows on every pass.
            const bool outOfOrder = ascending ? greaterThan(rows[i], rows[i + 1], key)
                                              : greaterThan(rows[i + 1], rows[i], key);
            if (outOfOrder)
                rows.swapItemsAt(i, i + 1);
        }
    }
}

// Few distinct values per field, so most keys repeat; some dates and times do not convert.
QList<TLogObject> generatedRows(unsigned seed, int count) {
    // Each list has values that probe a rule: names differing only in case, one unit name in two
    // folders, entries where one begins another, and empty texts.
    const char *const users[] = {"adam", "Zoe", "bob", "Bob", ""};
    const char *const units[] = {"c:\\a\\unit1", "c:\\b\\unit1", "unit2", "project1.dpr", ""};
    const char *const dates[] = {"25/12/2001", "01/01/2002", "24/12/2001", "25/12/01",
                                 "31/02/2001", "",           "soon"};
    const char *const times[] = {"03:45 PM", "09:00 AM", "12:00 AM", "15:45", "25:00", ""};
    const char *const entries[] = {"one\\rtwo", "one", "One", "one two", "\\r", "zz"};
    // The same seed repeats the same rows in one build. The distribution and the order in which
    // the arguments below are evaluated are left to the implementation, so rows may differ between
    // toolchains; both sorts get the same list, so the tests don't depend on it.
    std::mt19937 random(seed);
    const auto pick = [&random](const auto &values) {
        return values[std::uniform_int_distribution<size_t>(0, std::size(values) - 1)(random)];
    };
    QList<TLogObject> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(row(i, pick(users), pick(units), pick(dates), pick(times), pick(entries)));
    return rows;
}

class LogOrderingTest : public testing::Test {
protected:
    // Being a member, it is set up before the test body and lasts until after it, covering both
    // the building of rows and the sorting.
    ScopedFormatSettings locale{"dd/MM/yyyy", '/'};
};

TEST_F(LogOrderingTest, GivesTheExchangeSortsResultForEveryKeyAndDirection) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const QList<TLogObject> start = generatedRows(seed, 150);
        for (TLogOrderKey key : {okDateTime, okLogEntry, okLoggingUser, okUnit}) {
            for (bool ascending : {true, false}) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " key " << key
                                                << (ascending ? " ascending" : " descending"));
                // Both sorts start from the same untouched list, so each key and direction is
                // checked independently of the one before.
                QList<TLogObject> expected = start, actual = start;
                exchangeSort(expected, key, ascending);
                sortRows(actual, key, ascending);
                EXPECT_EQ(numbers(actual), numbers(expected));
            }
        }
    }
}

// A re-sort starts from the order the previous key left, as the window does.
TEST_F(LogOrderingTest, ReSortsGiveTheExchangeSortsResultToo) {
    const TLogOrderKey chain[] = {okLoggingUser, okDateTime, okUnit, okLogEntry, okDateTime};
    QList<TLogObject> expected = generatedRows(42, 120), actual = expected;
    bool ascending = false;
    for (TLogOrderKey key : chain) {
        // Flipped before use, so the chain runs ascending, descending, ascending, descending,
        // ascending; the date key comes up once in each direction.
        ascending = !ascending;
        exchangeSort(expected, key, ascending);
        sortRows(actual, key, ascending);
        // Stops at the first difference, since each later sort starts from this result and would
        // only repeat the failure.
        ASSERT_EQ(numbers(actual), numbers(expected)) << "after key " << key;
    }
}

// A long list is sorted in parts on several threads and merged: the result is still every row
// once, in the key's order, with rows equal on the key in their earlier order. The keys are
// converted once per row here, as the exchange sort would take hours.
TEST_F(LogOrderingTest, ALongListSortedInPartsKeepsEveryRowInOrder) {
    const QList<TLogObject> rows = generatedRows(7, 300000);
    struct Keys {
        // A pair compares its first part and then its second, giving day before time as
        // greaterThan does.
        std::pair<qint64, int> moment;
        QByteArray user, unit, entry;
    };
    std::vector<Keys> keys;
    for (const TLogObject &r : rows)
        keys.push_back({{dayKey(r.date), timeKey(r.time)},
                        r.user.toLatin1(),
                        unitName(r.unit),
                        r.entry.toLatin1()});
    // Takes positions in the original list, not rows. Comparing the int from QByteArray::compare
    // with 0 gives every branch the same ordering type, which the lambda's deduced return type
    // requires.
    const auto compare = [&](qsizetype a, qsizetype b, TLogOrderKey key) {
        const Keys &x = keys[std::size_t(a)], &y = keys[std::size_t(b)];
        switch (key) {
        case okDateTime:
            return x.moment <=> y.moment;
        case okLogEntry:
            return x.entry.compare(y.entry) <=> 0;
        case okLoggingUser:
            return x.user.compare(y.user) <=> 0;
        case okUnit:
            return x.unit.compare(y.unit) <=> 0;
        }
        return std::strong_ordering::equal;
    };
    const LogRows list(rows);
    for (TLogOrderKey key : {okDateTime, okLogEntry, okLoggingUser, okUnit}) {
        for (bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "key " << key << (ascending ? " ascending" : " descending"));
            const QList<qsizetype> order = orderLogRows(list, fileOrder(list), key, ascending);
            ASSERT_EQ(order.size(), rows.size());
            std::vector<bool> seen(std::size_t(rows.size()));
            for (const qsizetype i : order)
                seen[std::size_t(i)] = true;
            // As the order has exactly as many entries as there are rows, finding every position
            // marked also proves that none occurs twice.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), true), rows.size());
            qsizetype wrong = 0;
            for (qsizetype n = 0; n + 1 < order.size(); ++n) {
                const auto c = compare(order[n], order[n + 1], key);
                // Checking neighbours is enough, as the order is transitive. Tied rows must have
                // rising positions in both directions, because the sort starts from file order;
                // descending must not reverse them.
                if ((ascending ? c > 0 : c < 0) || (c == 0 && order[n] > order[n + 1]))
                    ++wrong;
            }
            // Counting first gives one failure with a total instead of up to 299999 separate ones.
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(LogOrderingTest, NamedCases) {
    const QList<TLogObject> rows = {
        row(1, "adam", "c:\\w\\unit2", "25/12/2001", "03:45 PM", "b"),
        row(2, "Zoe", "c:\\w\\unit1", "25/12/2001", "09:00 AM", "a\\rz"),
        row(3, "bob", "unit1", "24/12/2001", "11:00 PM", "a z"),
        row(4, "Zoe", "c:\\x\\unit3", "25/12/2001", "03:45 PM", "B"),
    };
    // Newest first, for example: rows 1 and 4 share 03:45 PM on the 25th and stay in that order,
    // row 2 follows with 09:00 AM, and row 3 comes last with the 24th.
    const struct {
        const char *what;
        TLogOrderKey key;
        bool ascending;
        QList<int> expected;
    } cases[] = {
        {"newest first; equal date and time keep number order", okDateTime, false, {1, 4, 2, 3}},
        {"oldest first; equal date and time keep number order", okDateTime, true, {3, 2, 1, 4}},
        {"upper case before lower case", okLoggingUser, true, {2, 4, 1, 3}},
        {"descending reverses, equal users keep number order", okLoggingUser, false, {3, 1, 2, 4}},
        // the stored text: "B" before "a"; in "a z" the blank (32) is below the backslash (92)
        {"stored entry text", okLogEntry, true, {4, 3, 2, 1}},
        {"unit names without folders", okUnit, true, {2, 3, 1, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QList<TLogObject> sorted = rows;
        sortRows(sorted, c.key, c.ascending);
        EXPECT_EQ(numbers(sorted), c.expected);
    }
}

TEST_F(LogOrderingTest, DateOrderAfterUserOrderKeepsEqualMomentsInUserOrder) {
    QList<TLogObject> rows = {
        row(1, "carl", "u", "25/12/2001", "03:45 PM", "x"),
        row(2, "Anna", "u", "25/12/2001", "03:45 PM", "x"),
        row(3, "bea", "u", "25/12/2001", "03:45 PM", "x"),
    };
    sortRows(rows, okLoggingUser, true);
    // All three moments are equal, so this sort must change nothing: the user order Anna, bea,
    // carl, that is 2, 3, 1, remains even though the direction is descending.
    sortRows(rows, okDateTime, false);
    EXPECT_EQ(numbers(rows), (QList<int>{2, 3, 1}));
}

TEST_F(LogOrderingTest, UnreadableDatesAndTimesComeFirstAscendingAndLastDescending) {
    QList<TLogObject> rows = {
        row(1, "a", "u", "25/12/2001", "03:45 PM", "x"),
        row(2, "a", "u", "31/02/2001", "03:45 PM", "x"), // no such day
        row(3, "a", "u", "24/12/2001", "03:45 PM", "x"),
        row(4, "a", "u", "25/12/2001", "half past", "x"),
    };
    // One unreadable part is enough: this row fails on its date, the row at index 3 on its time.
    EXPECT_FALSE(rows[1].hasReadableDateTime());
    EXPECT_FALSE(rows[3].hasReadableDateTime());
    sortRows(rows, okDateTime, true);
    // Row 2 has no day and leads. Row 4 keeps its day, so it comes after the 24th but before row
    // 1, which has a readable time on the 25th.
    EXPECT_EQ(numbers(rows), (QList<int>{2, 3, 4, 1}));
    sortRows(rows, okDateTime, false);
    EXPECT_EQ(numbers(rows), (QList<int>{1, 4, 3, 2}));
}

TEST_F(LogOrderingTest, DatesFollowTheLocalesFieldOrder) {
    // Replaces the fixture's pattern and must precede the rows, which are converted as they are
    // built. Read day first, 02/01/2002 would be 2 January and would sort before row 3.
    const ScopedFormatSettings monthFirst("M/d/yyyy", '/');
    QList<TLogObject> rows = {
        row(1, "a", "u", "02/01/2002", "09:00 AM", "x"), // 1 February
        row(2, "a", "u", "12/25/2001", "09:00 AM", "x"),
        row(3, "a", "u", "01/05/2002", "09:00 AM", "x"), // 5 January
    };
    sortRows(rows, okDateTime, true);
    EXPECT_EQ(numbers(rows), (QList<int>{2, 3, 1}));
}

TEST_F(LogOrderingTest, EmptyAndSingleRowListsStayAsTheyAre) {
    QList<TLogObject> none;
    sortRows(none, okDateTime, true);
    EXPECT_TRUE(none.isEmpty());
    // Neither the date nor the time converts, yet the single row must come through the sort
    // unchanged.
    QList<TLogObject> one = {row(7, "a", "u", "bad", "bad", "x")};
    sortRows(one, okUnit, false);
    EXPECT_EQ(numbers(one), QList<int>{7});
}

} // namespace
