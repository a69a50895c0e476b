/*
 * Checks the review's small text helpers against tables of inputs and results: the unit name
 * without its folder, a repeated character, and the opening words of a text cut to a length.
 */
#include "review/ReviewText.h"

#include <gtest/gtest.h>

namespace {

TEST(ReviewText, TruncatedUnitKeepsTheTextAfterTheLastSeparator) {
    const struct {
        const char *unit;
        const char *name;
    } cases[] = {
        {"c:\\work\\demo\\unit1", "unit1"},
        {"project1.dpr", "project1.dpr"},
        {"", ""},
        {"/home/ann/demo/unit1", "unit1"}, // written on a system with slashes
        {"c:\\work/mixed\\unit2", "unit2"},
        {"c:\\work\\", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        const QString unit = QString::fromLatin1(c.unit);
        EXPECT_EQ(truncatedUnit(unit), QLatin1String(c.name));
        // The overload for string views has to give the same result as the one for QString.
        EXPECT_EQ(truncatedUnit(QStringView(unit)), QLatin1String(c.name));
    }
}

TEST(ReviewText, MakestrRepeatsTheCharacter) {
    EXPECT_EQ(makestr(u'_', 3), QStringLiteral("___"));
    EXPECT_EQ(makestr(QChar(0xAF), 2), QString(2, QChar(0xAF)));
    EXPECT_TRUE(makestr(u'x', 0).isEmpty());
    // A negative count gives an empty string, as zero does.
    EXPECT_TRUE(makestr(u'x', -4).isEmpty());
}

TEST(ReviewText, FirstWordsEndAtAWholeWord) {
    // "Fixed the invoice" has 17 characters, too many for 15, so the cut goes back to "Fixed the".
    // The ellipsis comes on top of the limit: "Supercalif" already fills all 10.
    const struct {
        const char *text;
        int maxLength;
        const char *words;
    } cases[] = {
        {"Fixed the invoice total", 60, "Fixed the invoice total"},
        {"Fixed the invoice total", 15, "Fixed the\u2026"},
        {"  spaced   out  ", 60, "spaced out"},
        // a word longer than the room is cut inside
        {"Supercalifragilistic", 10, "Supercalif\u2026"},
        {"", 10, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(firstWords(QString::fromLatin1(c.text), c.maxLength), QString::fromUtf8(c.words));
    }
}

} // namespace
