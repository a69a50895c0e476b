/*
 * Checks FormatFloat(), which writes a number by a pattern, and TryStrToFloat(), which reads one
 * back. Both take their separators from a TFormatSettings, and a flag in each table row chooses
 * between the default settings and german(). Patterns may have up to three sections divided by
 * semicolons, for positive, negative and zero values. Reading is strict: text that is not wholly a
 * number is refused and the target left alone.
 */
#include "platform/rtl/FloatFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Swaps the roles of comma and point, so code with a fixed separator would fail the rows that use
// it.
TFormatSettings german() {
    TFormatSettings s;
    s.DecimalSeparator = QLatin1Char(',');
    s.ThousandSeparator = QLatin1Char('.');
    return s;
}

// The name becomes part of the test's name, so it must be unique in its table and made of letters
// and digits only.
struct FormatCase {
    const char *name;
    const char *format;
    double value;
    const char *expected;
    // Defaults to false, so a row that wants the default settings can leave it out.
    bool german = false;
};

void PrintTo(const FormatCase &c, std::ostream *os) {
    *os << c.name;
}

class FormatFloatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, WritesThePattern) {
    const FormatCase &c = GetParam();
    const TFormatSettings settings = c.german ? german() : TFormatSettings();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value, settings),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatFloatTest,
    testing::Values(FormatCase{"GroupTotalDefault", ",0.00", 1234567.891, "1,234,567.89"},
                    FormatCase{"GroupTotalSmall", ",0.00", 5, "5.00"},
                    FormatCase{"GermanSeparators", ",0.00", 1234567.891, "1.234.567,89", true},
                    FormatCase{"ThreeDigitPageNumber", "000", 7, "007"},
                    FormatCase{"PageNumberWiderThanThePattern", "000", 1234, "1234"},
                    FormatCase{"OptionalDigitsDropTrailingZeros", "#.##", 1.5, "1.5"},
                    FormatCase{"NoIntegerDigitWithOnlyHashes", "#.##", 0.5, ".5"},
                    FormatCase{"NoPointWithoutFractionDigits", "0.##", 2, "2"},
                    // The double nearest 2.675 is below it; read at 15 digits it rounds up.
                    FormatCase{"HalfRoundsAwayFromZero", "0.00", 2.675, "2.68"},
                    FormatCase{"CarryIntoANewDigit", "0.0", 9.96, "10.0"},
                    FormatCase{"NegativeWithOneSection", ",0.00", -1234.5, "-1,234.50"},
                    FormatCase{"NegativeRoundingToZeroHasNoMinus", "0.0", -0.04, "0.0"},
                    FormatCase{"NegativeSection", "0.00;(0.00)", -3.5, "(3.50)"},
                    FormatCase{"EmptyNegativeSectionFallsBack", "0.00;", -3.5, "-3.50"},
                    FormatCase{"ZeroSection", "0.00;(0.00);\"nil\"", 0.001, "nil"},
                    FormatCase{"QuotedLiteralText", "\"Total: \"#,##0 'h'", 1500, "Total: 1,500 h"},
                    FormatCase{"MinusAfterLeadingText", "\"Total: \"0", -5, "Total: -5"},
                    FormatCase{"OtherCharactersAreLiteral", "$0.00%", 12.3, "$12.30%"},
                    FormatCase{"LiteralBetweenDigits", "00-00", 1234, "12-34"},
                    FormatCase{"OnlyLiteralText", "\"none\"", 42, "none"},
                    FormatCase{"SemicolonInQuotesIsText", "0' ; '", 3, "3 ; "},
                    FormatCase{"Exponent", "0.00E+00", 12345, "1.23E+04"},
                    FormatCase{"NegativeExponent", "0.0E-0", 0.00125, "1.3E-3"},
                    FormatCase{"EmptyPatternIsGeneral", "", 1234.5, "1234.5"},
                    FormatCase{"GeneralIntegral", "", 100000, "100000"},
                    FormatCase{"GeneralGerman", "", 0.25, "0,25", true},
                    FormatCase{"GeneralLarge", "", 1e20, "1E20"}),
    [](const testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

// These values have no digits to place, so the pattern is ignored and only the sign of infinity is
// kept.
TEST(FormatFloat, NotANumberAndInfinityHaveNames) {
    EXPECT_EQ(FormatFloat(",0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat(",0.00", -std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FormatFloat(",0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
}

// For a refused text the value column is not used; the test then expects the starting value
// instead.
struct ParseCase {
    const char *name;
    const char *text;
    bool ok;
    double value;
    bool german = false;
};

void PrintTo(const ParseCase &c, std::ostream *os) {
    *os << c.name;
}

class TryStrToFloatTest : public testing::TestWithParam<ParseCase> {};

TEST_P(TryStrToFloatTest, ReadsOnlyNumbers) {
    const ParseCase &c = GetParam();
    const TFormatSettings settings = c.german ? german() : TFormatSettings();
    // None of the rows has this value as its result, so a write by a refused conversion would
    // show.
    double value = -99;
    EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), value, settings), c.ok);
    EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -99); // untouched when refused
}

// Thousands separators are refused even where the settings define them, so "1,234" is no number by
// default. Under german() the comma is the decimal sign and "2.5" fails. "1E999" is well formed
// but beyond the range of a double, and it must fail rather than give infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, TryStrToFloatTest,
    testing::Values(
        ParseCase{"Integer", "12", true, 12}, ParseCase{"Blanks", "  -12.5 ", true, -12.5},
        ParseCase{"Exponent", "3E4", true, 30000}, ParseCase{"PlusSigns", "+2.5E+1", true, 25},
        ParseCase{"LeadingPoint", ".5", true, 0.5},
        ParseCase{"LocaleDecimal", "2,5", true, 2.5, true},
        ParseCase{"OtherLocalesPoint", "2.5", false, 0, true}, ParseCase{"Empty", "", false, 0},
        ParseCase{"Letters", "abc", false, 0}, ParseCase{"ThousandsSeparator", "1,234", false, 0},
        ParseCase{"TrailingText", "12 units", false, 0}, ParseCase{"LoneSign", "-", false, 0},
        ParseCase{"ExponentWithoutDigits", "1E", false, 0}, ParseCase{"Infinity", "inf", false, 0},
        ParseCase{"Overflow", "1E999", false, 0}),
    [](const testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

} // namespace
