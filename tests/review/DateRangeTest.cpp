/*
 * Checks how typed text becomes a day and how a range of days filters entries. Two tables feed
 * texts to parseDay and parseShownDay with a fixed current day and compare the day, the error text
 * and, for the review's boxes, the date form of the locale. A third table asks ready-made ranges
 * whether they accept a day number and how they describe themselves.
 */
#include "review/DateRange.h"
#include "support/ScopedFormatSettings.h"

#include <gtest/gtest.h>

namespace {

// Handed in as the current day, so the relative rows do not depend on the clock: 3d is 31 December
// 2026, and 2w is 14 days back, 20 December.
const QDate today(2027, 1, 3); // a Sunday

TEST(DateRange, ReadsTheDaysPeopleAndScriptsGive) {
    const struct {
        const char *text;
        QDate day; // invalid: refused
    } cases[] = {
        {"2026-12-24", QDate(2026, 12, 24)},
        {"today", today},
        {" Yesterday ", QDate(2027, 1, 2)},
        {"0d", today},
        {"3d", QDate(2026, 12, 31)},
        {"2w", QDate(2026, 12, 20)},
        {"2026-02-30", {}}, // no such day
        {"24/12/2026", {}}, // the locale's dates are ambiguous: ISO only
        {"last week", {}},
        {"-3d", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QString error;
        const std::optional<QDate> day =
            DateRange::parseDay(QString::fromLatin1(c.text), today, &error);
        // An empty optional becomes a null QDate, which equals the {} of a refused row. The error
        // must then be filled, and stay empty for a day that was read.
        EXPECT_EQ(day.value_or(QDate()), c.day);
        EXPECT_EQ(error.isEmpty(), c.day.isValid()) << error.toStdString();
    }
}

// The review's boxes also take a date as its list shows one, in the locale's order.
TEST(DateRange, TheReviewAlsoReadsTheDatesItsListShows) {
    const struct {
        const char *shortDate;
        char separator;
        const char *text;
        QDate day; // invalid: refused
        const char *form;
    } cases[] = {
        {"MM/dd/yy", '/', "12/31/26", QDate(2026, 12, 31), "MM/DD/YY"},
        {"MM/dd/yy", '/', "31/12/26", {}, "MM/DD/YY"}, // no 31st month
        {"dd/MM/yyyy", '/', "31/12/2026", QDate(2026, 12, 31), "DD/MM/YYYY"},
        {"dd.MM.yyyy", '.', "31.12.2026", QDate(2026, 12, 31), "DD.MM.YYYY"},
        {"dd/MM/yy", '/', "2026-12-24", QDate(2026, 12, 24), "DD/MM/YY"},
        {"dd/MM/yy", '/', "2w", QDate(2026, 12, 20), "DD/MM/YY"},
        {"dd/MM/yy", '/', "last week", {}, "DD/MM/YY"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.shortDate) + " " + c.text);
        // Set before both calls below, because the locale's order decides the reading: 12/31/26 is
        // a day under MM/dd/yy, 31/12/26 is not.
        const ScopedFormatSettings locale(c.shortDate, c.separator);
        QString error;
        const std::optional<QDate> day =
            DateRange::parseShownDay(QString::fromLatin1(c.text), today, &error);
        EXPECT_EQ(day.value_or(QDate()), c.day);
        EXPECT_EQ(error.isEmpty(), c.day.isValid()) << error.toStdString();
        EXPECT_EQ(DateRange::shownDayForm(), QLatin1String(c.form));
    }
}

TEST(DateRange, KeepsTheDaysWithinItsEndsAndNamesThem) {
    const qint32 christmas = QDate(2026, 12, 25).toJulianDay();
    const struct {
        DateRange range;
        // A Julian day number, 2461400 for christmas, or TLogObject::unreadable, which an open
        // range accepts and a range with an end refuses.
        qint32 day;
        bool accepted;
        const char *text;
    } cases[] = {
        {{}, christmas, true, ""},
        {{}, TLogObject::unreadable, true, ""}, // no range hides nothing
        {{QDate(2026, 12, 25), QDate(2026, 12, 25)},
         christmas,
         true,
         "Dates = 2026-12-25 to 2026-12-25"}, // both ends are in
        {{QDate(2026, 12, 26), {}}, christmas, false, "Dates = from 2026-12-26"},
        {{{}, QDate(2026, 12, 24)}, christmas, false, "Dates = to 2026-12-24"},
        {{{}, QDate(2026, 12, 31)}, TLogObject::unreadable, false, "Dates = to 2026-12-31"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.range.accepts(c.day), c.accepted);
        EXPECT_EQ(c.range.text(), QLatin1String(c.text));
    }
}

} // namespace
