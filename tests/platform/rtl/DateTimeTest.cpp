/*
 * Checks the formatting and parsing of dates and times under four sets of locale settings, along
 * with the error texts and the clock. Each table row names its settings by pointer, and the
 * parameterized tests pass them on explicitly, so the machine's own locale plays no part in them.
 * The TryStrTo functions report bad text by returning false, the StrTo functions by throwing
 * EConvertError. Tests whose result depends on the current date install a ScopedClock first.
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exception.h"

#include "support/ScopedClock.h"
#include "support/ScopedFormatSettings.h"

#include <gtest/gtest.h>

namespace {

// The table rows keep the addresses of these constants until the tests run, so they need static
// lifetime. The arguments are the short date format, the date separator and, for german, a time
// separator, which is why its times read like 03.45.
const TFormatSettings british = ScopedFormatSettings::make("dd/MM/yyyy", '/');
const TFormatSettings american = ScopedFormatSettings::make("M/d/yy", '/');
const TFormatSettings german = ScopedFormatSettings::make("dd.MM.yyyy", '.', '.');
const TFormatSettings swedish = ScopedFormatSettings::make("yyyy-MM-dd", '-');

// Conversions that need the current year see 2026.
const QDateTime fixedNow(QDate(2026, 6, 15), QTime(10, 0));

} // namespace

struct FormatCase {
    const char *format;
    QDateTime value;
    const TFormatSettings *settings;
    const char *expected;
};

// Going through std::string prints the quoted text alone; a char pointer would print its address
// as well.
void PrintTo(const FormatCase &c, std::ostream *os) {
    *os << testing::PrintToString(std::string(c.format)) << " gives "
        << testing::PrintToString(std::string(c.expected));
}

class FormatDateTimeTest : public testing::TestWithParam<FormatCase> {};

// In the pattern "/" and ":" stand for the separators of the settings, so DD/MM/YYYY gives
// 25.12.2001 under german and hh:nn gives 03.45.
TEST_P(FormatDateTimeTest, Formats) {
    const FormatCase &c = GetParam();
    EXPECT_EQ(FormatDateTime(QString::fromLatin1(c.format), c.value, *c.settings),
              QString::fromLatin1(c.expected));
}

// Each part has a different value, so a swapped field shows up, and 89 milliseconds needs a
// leading zero to fill zzz.
const QDateTime afternoon(QDate(2001, 12, 25), QTime(15, 45, 7, 89));
// Five past midnight is hour 0 on the 24-hour clock but 12 AM with a marker. The one-digit day and
// month tell d from dd.
const QDateTime morning(QDate(2009, 3, 4), QTime(0, 5, 0));

// The "c" pattern is the short date followed by the time, but at exactly midnight the time is left
// out. An AM/PM marker changes how the hour before it is written, so the whole pattern has to be
// known before hh is output: 15:45 becomes 03:45 PM. Text in single or double quotes is copied, so
// 'dd' stays as letters.
INSTANTIATE_TEST_SUITE_P(
    Tokens, FormatDateTimeTest,
    testing::Values(FormatCase{"MM/DD/YYYY", afternoon, &british, "12/25/2001"},
                    FormatCase{"DD/MM/YY", morning, &british, "04/03/09"},
                    // The slash is the locale's separator.
                    FormatCase{"DD/MM/YYYY", afternoon, &german, "25.12.2001"},
                    FormatCase{"YYYY/MM/DD", afternoon, &swedish, "2001-12-25"},
                    FormatCase{"hh:nn AM/PM", afternoon, &british, "03:45 PM"},
                    FormatCase{"hh:nn am/pm", morning, &british, "12:05 am"},
                    FormatCase{"hh:nn AM/PM", afternoon, &german, "03.45 PM"},
                    // Without a marker the hour is on the 24-hour clock.
                    FormatCase{"hh:nn:ss", afternoon, &british, "15:45:07"},
                    // mm straight after an hour is the minute, elsewhere the month.
                    FormatCase{"dd/mm/yy - hh:mm", afternoon, &british, "25/12/01 - 15:45"},
                    FormatCase{"dd/mm/yy - hh:nn", morning, &british, "04/03/09 - 00:05"},
                    FormatCase{"d/m/yyyy h:n:s", morning, &british, "4/3/2009 0:5:0"},
                    FormatCase{"ddd dddd mmm mmmm", afternoon, &british,
                               "Tue Tuesday Dec December"},
                    FormatCase{"ddddd", afternoon, &american, "12/25/01"},
                    FormatCase{"h a/p", afternoon, &british, "3 p"},
                    FormatCase{"hh ampm", morning, &british, "12 AM"},
                    FormatCase{"zzz", afternoon, &british, "089"},
                    FormatCase{"t", afternoon, &british, "15:45"},
                    FormatCase{"c", morning, &american, "3/4/09 00:05:00"},
                    FormatCase{"c", QDateTime(QDate(2009, 3, 4), QTime(0, 0)), &american, "3/4/09"},
                    FormatCase{"'dd' \"mm\" dd", afternoon, &british, "dd mm 25"}));

struct DateCase {
    const char *text;
    const TFormatSettings *settings;
    QDate expected; // invalid: the text is no date
};

void PrintTo(const DateCase &c, std::ostream *os) {
    *os << testing::PrintToString(std::string(c.text))
        << (c.expected.isValid() ? " is a date" : " is no date");
}

class StrToDateTest : public testing::TestWithParam<DateCase> {};

// The same text can be a date under one format and none under another: 25/12/2001 is Christmas Day
// for british, but has no valid month for american.
TEST_P(StrToDateTest, ConvertsInTheOrderOfTheShortDateFormat) {
    // Must be in place before the conversion, because a missing or two-digit year is completed
    // from the current one.
    const ScopedClock clock(fixedNow);
    const DateCase &c = GetParam();
    QDate value;
    const bool converted = TryStrToDate(QString::fromLatin1(c.text), value, *c.settings);
    EXPECT_EQ(converted, c.expected.isValid());
    // Only a successful conversion promises a value; what a failed one leaves in the variable is
    // not checked.
    if (c.expected.isValid()) {
        EXPECT_EQ(value, c.expected);
    }
}

// The whole text must be used up, apart from blanks around it, so the trailing x makes it fail. A
// day and month are the least that is accepted, a year may not have five digits, and the day must
// exist in its month, which rules out 31 February.
INSTANTIATE_TEST_SUITE_P(
    Dates, StrToDateTest,
    testing::Values(DateCase{"25/12/2001", &british, QDate(2001, 12, 25)},
                    DateCase{"12/25/2001", &american, QDate(2001, 12, 25)},
                    DateCase{"25.12.2001", &german, QDate(2001, 12, 25)},
                    DateCase{"2001-12-25", &swedish, QDate(2001, 12, 25)},
                    DateCase{" 4/3/09 ", &british, QDate(2009, 3, 4)},
                    // Two-digit years fall within 50 years of now: 1976 to 2075.
                    DateCase{"01/01/76", &british, QDate(1976, 1, 1)},
                    DateCase{"01/01/75", &british, QDate(2075, 1, 1)},
                    DateCase{"25/12", &british, QDate(2026, 12, 25)}, // the current year
                    DateCase{"12/25", &american, QDate(2026, 12, 25)},
                    DateCase{"25/12/2001", &american, QDate()}, // no month 25
                    DateCase{"25.12.2001", &british, QDate()},  // another separator
                    DateCase{"31/02/2001", &british, QDate()},
                    DateCase{"25/12/2001 x", &british, QDate()}, DateCase{"", &british, QDate()},
                    DateCase{"25/12/20011", &british, QDate()}, DateCase{"25", &british, QDate()}));

// FAIL() ends the test if nothing is thrown. The message has to quote the input, so that a user
// can see which text was refused.
TEST(StrToDate, RaisesTheConversionErrorNamingTheText) {
    try {
        StrToDate(QStringLiteral("yesterday"), british);
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'yesterday' is not a valid date"));
    }
}

struct TimeCase {
    const char *text;
    const TFormatSettings *settings;
    QTime expected; // invalid: the text is no time
};

// An invalid QTime converts to an empty string, so that case is spelled out.
void PrintTo(const TimeCase &c, std::ostream *os) {
    *os << testing::PrintToString(std::string(c.text)) << " reads as "
        << (c.expected.isValid() ? c.expected.toString(Qt::ISODateWithMs).toStdString()
                                 : "no time");
}

class StrToTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(StrToTimeTest, Converts) {
    const TimeCase &c = GetParam();
    QTime value;
    const bool converted = TryStrToTime(QString::fromLatin1(c.text), value, *c.settings);
    EXPECT_EQ(converted, c.expected.isValid());
    if (c.expected.isValid()) {
        EXPECT_EQ(value, c.expected);
    }
}

// With a marker the hour must lie on the 12-hour clock: 12 AM is hour 0, 12 PM stays 12, and 13 PM
// is refused. The marker may come before or after the time, in either case. A lone hour counts as
// a time only with a marker, so "3 pm" is read but "15" is not.
INSTANTIATE_TEST_SUITE_P(
    Times, StrToTimeTest,
    testing::Values(
        TimeCase{"03:45 PM", &british, QTime(15, 45)}, TimeCase{"12:05 AM", &british, QTime(0, 5)},
        TimeCase{"12:30 pm", &british, QTime(12, 30)}, TimeCase{"03.45 PM", &german, QTime(15, 45)},
        TimeCase{"15:45:07", &british, QTime(15, 45, 7)},
        TimeCase{"AM 9:15", &british, QTime(9, 15)}, TimeCase{"3 pm", &british, QTime(15, 0)},
        TimeCase{"13:00 PM", &british, QTime()}, TimeCase{"24:00", &british, QTime()},
        TimeCase{"10:61", &british, QTime()}, TimeCase{"15", &british, QTime()},
        TimeCase{"03:45 XM", &british, QTime()}, TimeCase{"03:45 PM", &german, QTime()},
        TimeCase{"", &british, QTime()}));

// The locale's own markers are accepted in addition to AM and PM, not instead of them. The
// settings are changed on a copy, because other tests share british.
TEST(StrToTime, UsesTheLocaleMarkers) {
    TFormatSettings s = british;
    s.TimeAMString = QStringLiteral("vorm.");
    s.TimePMString = QStringLiteral("nachm.");
    EXPECT_EQ(StrToTime(QStringLiteral("03:45 nachm."), s), QTime(15, 45));
    EXPECT_EQ(StrToTime(QStringLiteral("03:45 PM"), s), QTime(15, 45));
}

// StrToTime() has its own wording, so this message is checked apart from the one for dates.
TEST(StrToTime, RaisesTheConversionErrorNamingTheText) {
    try {
        StrToTime(QStringLiteral("noon"), british);
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'noon' is not a valid time"));
    }
}

// Exact equality is possible only because the clock stands still at fixedNow; against the system
// clock, time would pass between the two readings.
TEST(Now, ComesFromTheReplaceableClock) {
    const ScopedClock clock(fixedNow);
    EXPECT_EQ(Now(), fixedNow);
}
