/*
 * Checks the translation of strftime date and time patterns into the class library's notation, the
 * settings read from a named locale, and the replaceable settings of the process. The pattern
 * cases are a table run through one parameterized test. The locale tests go through an optional
 * result, which is empty when the locale is not installed. The last test changes state that the
 * whole process shares, so it puts the old settings back before it ends.
 */
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

struct StrftimeCase {
    const char *pattern;
    // The pattern that "%r" stands for: with "%I:%M:%S %p" here, "%r" gives "hh:nn:ss ampm". The
    // other cases leave it empty.
    const char *ampm;
    const char *expected;
};

void PrintTo(const StrftimeCase &c, std::ostream *os) {
    *os << '"' << c.pattern << "\" gives \"" << c.expected << '"';
}

class FormatFromStrftimeTest : public testing::TestWithParam<StrftimeCase> {};

TEST_P(FormatFromStrftimeTest, GivesTheClassLibraryNotation) {
    const StrftimeCase &c = GetParam();
    EXPECT_EQ(FormatFromStrftime(c.pattern, c.ampm), QString::fromUtf8(c.expected));
}

// Minutes become "nn", since "MM" is the month. Each quoted letter gets its own pair of quotes, so
// "de" comes out as "d" and "e" quoted separately, while 年 passes through bare.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatFromStrftimeTest,
    testing::Values(StrftimeCase{"%d/%m/%Y", "", "dd/MM/yyyy"},   // en_GB
                    StrftimeCase{"%m/%d/%y", "", "MM/dd/yy"},     // C, en_US
                    StrftimeCase{"%d.%m.%Y", "", "dd.MM.yyyy"},   // de_DE
                    StrftimeCase{"%Y-%m-%d", "", "yyyy-MM-dd"},   // sv_SE
                    StrftimeCase{"%-m/%-d/%y", "", "M/d/yy"},     // unpadded fields
                    StrftimeCase{"%e. %b %Y", "", "d. MMM yyyy"}, // blank-padded day, month name
                    StrftimeCase{"%Y年%m月%d日", "", "yyyy年MM月dd日"},
                    // ASCII letters outside conversions are quoted so they stay literal.
                    StrftimeCase{"%d de %B", "", "dd \"d\"\"e\" MMMM"},
                    StrftimeCase{"%D", "", "MM/dd/yy"}, StrftimeCase{"%F", "", "yyyy-MM-dd"},
                    StrftimeCase{"%H:%M:%S", "", "hh:nn:ss"},
                    StrftimeCase{"%r", "%I:%M:%S %p", "hh:nn:ss ampm"}, // en_US time
                    StrftimeCase{"%T", "", "hh:nn:ss"}));

TEST(FormatSettings, TheCLocaleIsMonthFirstWithSlashesAndEnglishMarkers) {
    const auto c = TFormatSettings::fromLocale("C.UTF-8");
    // Must be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->ShortDateFormat, QStringLiteral("MM/dd/yy"));
    EXPECT_EQ(c->DateSeparator, QLatin1Char('/'));
    EXPECT_EQ(c->TimeSeparator, QLatin1Char(':'));
    EXPECT_EQ(c->LongTimeFormat, QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(c->ShortTimeFormat, QStringLiteral("hh:nn"));
    EXPECT_EQ(c->TimeAMString, QStringLiteral("AM"));
    EXPECT_EQ(c->TimePMString, QStringLiteral("PM"));
    // Both name lists count from 0, with January and Sunday first, so December is 11.
    EXPECT_EQ(c->LongMonthNames.value(11), QStringLiteral("December"));
    EXPECT_EQ(c->ShortDayNames.value(0), QStringLiteral("Sun"));
    EXPECT_EQ(c->DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(c->ThousandSeparator, QLatin1Char(','));
}

TEST(FormatSettings, ALocaleThatIsNotInstalledGivesNone) {
    EXPECT_FALSE(TFormatSettings::fromLocale("xx_NOWHERE.UTF-8").has_value());
}

TEST(FormatSettings, TheProcessSettingsCanBeReplaced) {
    const TFormatSettings saved = FormatSettings();
    TFormatSettings german;
    german.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    german.DateSeparator = QLatin1Char('.');
    SetFormatSettings(german);
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(FormatSettings().DateSeparator, QLatin1Char('.'));
    // The checks above are EXPECTs, so this line is reached even when one of them fails and later
    // tests do not see the German settings.
    SetFormatSettings(saved);
}
