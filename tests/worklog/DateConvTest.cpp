/*
 * Checks how the date helpers derive field order, year width and an edit pattern from a short date
 * format. The order tests pass the format as an argument, while the pattern and year tests install
 * it as the process's locale settings first, because those helpers take no format from the caller.
 * Each table row becomes a test of its own.
 */
#include "worklog/DateConv.h"

#include "platform/rtl/DateTime.h"
#include "support/ScopedFormatSettings.h"

#include <gtest/gtest.h>

struct OrderCase {
    const char *format;
    TDateOrder order;
};

// GoogleTest finds this overload through the argument's type and uses it to describe the case when
// a test fails.
void PrintTo(const OrderCase &c, std::ostream *os) {
    *os << testing::PrintToString(std::string(c.format)) << " gives date order " << int(c.order);
}

class GetDateOrderTest : public testing::TestWithParam<OrderCase> {};

// Only the first field letter matters: in "M/d/yy" the M comes first, which gives doMDY, and the
// letters after it change nothing.
TEST_P(GetDateOrderTest, TheFirstFieldLetterDecides) {
    EXPECT_EQ(GetDateOrder(QString::fromUtf8(GetParam().format)), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Formats, GetDateOrderTest,
                         testing::Values(OrderCase{"dd/MM/yyyy", doDMY}, OrderCase{"M/d/yy", doMDY},
                                         OrderCase{"yyyy-MM-dd", doYMD},
                                         OrderCase{"DD.MM.YYYY", doDMY},
                                         // Literals before the first field are passed over.
                                         OrderCase{"'on' d MMMM", doDMY},
                                         // An era letter counts as a year.
                                         OrderCase{"gg ee/MM/dd", doYMD}, OrderCase{"e/M/d", doYMD},
                                         // None of the letters: day first, not month first.
                                         OrderCase{"", doDMY}, OrderCase{"--//", doDMY},
                                         OrderCase{"hh:nn", doDMY}));

// One locale with both results expected from it: the pattern itself and a date formatted with that
// pattern.
struct PatternCase {
    const char *shortDateFormat;
    char separator;
    const char *pattern; // DefDateFormat(FourDigitYear())
    const char *christmas2001;
};

void PrintTo(const PatternCase &c, std::ostream *os) {
    *os << testing::PrintToString(std::string(c.shortDateFormat)) << " gives "
        << testing::PrintToString(std::string(c.pattern));
}

class DefDateFormatTest : public testing::TestWithParam<PatternCase> {};

TEST_P(DefDateFormatTest, FollowsTheLocaleOrderAndYearWidth) {
    const PatternCase &c = GetParam();
    // Must be in place before the next line, and stay until the date is formatted, since both the
    // pattern and the separator shown depend on the current settings. The previous settings return
    // when it goes out of scope.
    const ScopedFormatSettings locale(c.shortDateFormat, c.separator);
    const QString pattern = DefDateFormat(FourDigitYear());
    EXPECT_EQ(pattern, QString::fromLatin1(c.pattern));
    // Day 25 cannot be mistaken for a month, so swapped fields would show. The time of 9:00 must
    // leave no trace in the text.
    EXPECT_EQ(FormatDateTime(pattern, QDateTime(QDate(2001, 12, 25), QTime(9, 0))),
              QString::fromLatin1(c.christmas2001));
}

// Tracing "d.M.yyyy" with '.': the day comes first and the year has four letters, so the pattern
// is DD/MM/YYYY, and formatting it swaps each "/" for "." to give 25.12.2001.
INSTANTIATE_TEST_SUITE_P(
    Locales, DefDateFormatTest,
    testing::Values(PatternCase{"dd/MM/yyyy", '/', "DD/MM/YYYY", "25/12/2001"},
                    PatternCase{"d/M/yy", '/', "DD/MM/YY", "25/12/01"},
                    PatternCase{"M/d/yyyy", '/', "MM/DD/YYYY", "12/25/2001"},
                    PatternCase{"M/d/yy", '/', "MM/DD/YY", "12/25/01"},
                    // The pattern keeps "/"; the date shows the locale's separator.
                    PatternCase{"yyyy-MM-dd", '-', "YYYY/MM/DD", "2001-12-25"},
                    PatternCase{"yy-MM-dd", '-', "YY/MM/DD", "01-12-25"},
                    PatternCase{"dd.MM.yyyy", '.', "DD/MM/YYYY", "25.12.2001"},
                    // Day and month always take two digits.
                    PatternCase{"d.M.yyyy", '.', "DD/MM/YYYY", "25.12.2001"}));

// A short date format and whether its year counts as four digits wide.
struct YearCase {
    const char *shortDateFormat;
    bool fourDigits;
};

void PrintTo(const YearCase &c, std::ostream *os) {
    *os << testing::PrintToString(std::string(c.shortDateFormat))
        << (c.fourDigits ? " has four-digit years" : " has two-digit years");
}

class FourDigitYearTest : public testing::TestWithParam<YearCase> {};

// The separator is '/' for every case, even "YYYY-MM-DD", as only the year letters should decide.
TEST_P(FourDigitYearTest, NeedsFourYearLettersTogether) {
    const ScopedFormatSettings locale(GetParam().shortDateFormat, '/');
    EXPECT_EQ(FourDigitYear(), GetParam().fourDigits);
}

// Letter case is ignored, so "yYyY" counts. Three letters are too few, and "yy/MM/yy" has four in
// all but split into two pairs, so it does not count. An empty format has no year letters and
// gives false.
INSTANTIATE_TEST_SUITE_P(Formats, FourDigitYearTest,
                         testing::Values(YearCase{"dd/MM/yyyy", true}, YearCase{"YYYY-MM-DD", true},
                                         YearCase{"dd/MM/yYyY", true}, YearCase{"M/d/yy", false},
                                         YearCase{"dd/MM/yyy", false}, YearCase{"yy/MM/yy", false},
                                         YearCase{"", false}));
