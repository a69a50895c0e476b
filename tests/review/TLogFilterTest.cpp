/*
 * Checks the log filter without a window, on a small fixed list of entries. shownRows() takes the
 * entries and a display order and returns the positions that pass, in that order; values() goes
 * through the same kind of order to collect what can be chosen for a filter kind. Both deal in
 * positions in the list, counted from 0, and not in entry numbers.
 */
#include "review/TLogFilter.h"

#include <gtest/gtest.h>

namespace {

// Sets the fields the user and unit filters look at; the entry text stays empty until a test fills
// it.
TLogObject row(int number, const char *user, const char *unit) {
    TLogObject object;
    object.number = number;
    object.user = QString::fromLatin1(user);
    object.unit = QString::fromLatin1(unit);
    return object;
}

// Position is number - 1 throughout. The list mixes "bob" with "Bob" and gives unit1 in two
// folders and with none, which the expected results below rely on.
const QList<TLogObject> rows = {
    row(1, "bob", "c:\\a\\unit1"), row(2, "ann", "c:\\b\\unit1"), row(3, "Bob", "project1.dpr"),
    row(4, "bob", "c:\\a\\main"),  row(5, "ann", "unit1"),
};

TEST(TLogFilter, ShowsTheRowsOfOneUserOrUnitName) {
    // A value nobody has gives no rows, while a missing value gives them all, so the two must stay
    // apart. unit1 matches positions 0, 1 and 4 because the folder is ignored.
    const struct {
        const char *what;
        TLogFilter filter;
        QList<qsizetype> shown;
    } cases[] = {
        {"no filter", {}, {0, 1, 2, 3, 4}},
        {"user, case-sensitive", {fkLoggingUser, QStringLiteral("bob")}, {0, 3}},
        {"unit name, whatever the folder", {fkUnit, QStringLiteral("unit1")}, {0, 1, 4}},
        {"the project file", {fkUnit, QStringLiteral("project1.dpr")}, {2}},
        {"a unit without entries", {fkUnit, QStringLiteral("invoices")}, {}},
        // the state between choosing a kind and choosing a value
        {"kind without a value", {fkUnit, std::nullopt}, {0, 1, 2, 3, 4}},
    };
    // the display order is kept
    EXPECT_EQ((TLogFilter{fkLoggingUser, QStringLiteral("bob")}.shownRows(rows, {3, 2, 1, 0})),
              (QList<qsizetype>{3, 0}));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.filter.shownRows(rows, {0, 1, 2, 3, 4}), c.shown);
    }
}

TEST(TLogFilter, TextKeepsTheEntriesHoldingItIgnoringCase) {
    // Works on a copy, as the other tests share the list without texts.
    QList<TLogObject> texts = rows;
    // One text per entry, in the order of the list; the loop below indexes both together, so they
    // have to stay equally long.
    const char *const entries[] = {"Fixed the Parser", "parsing\\rof dates", "tests", "", "PARSER"};
    for (qsizetype i = 0; i < texts.size(); ++i)
        texts[i].entry = QString::fromLatin1(entries[i]);
    const LogRows log(texts);
    EXPECT_EQ((TLogFilter{fkText, QStringLiteral("parser")}.shownRows(log, {4, 3, 2, 1, 0})),
              (QList<qsizetype>{4, 0}));
    // The stored line break counts as a blank, so "parsing of" finds the text that breaks between
    // the two words.
    EXPECT_EQ((TLogFilter{fkText, QStringLiteral("parsing of")}.shownRows(log, {0, 1, 2, 3, 4})),
              (QList<qsizetype>{1}));
    EXPECT_TRUE((TLogFilter{fkText, QStringLiteral("tests")}.accepts(texts.at(2))));
    EXPECT_FALSE((TLogFilter{fkText, QStringLiteral("tests")}.accepts(texts.at(0))));
    // The description keeps the case as typed, though matching ignores it.
    EXPECT_EQ((TLogFilter{fkText, QStringLiteral("Parser")}.text()), "Text = Parser");
    // Free text has no list of values to choose from.
    EXPECT_TRUE(TLogFilter::values(log, {0, 1}, fkText, QString()).isEmpty());
}

// In file order the users are bob, ann, Bob, bob, ann, which leaves bob, ann, Bob: repeats are
// dropped, but a different case is a different user. The current unit has no effect on the list of
// users.
TEST(TLogFilter, OffersEachValueOnceInTheOrderFirstMet) {
    const QList<qsizetype> fileOrder{0, 1, 2, 3, 4};
    EXPECT_EQ(TLogFilter::values(rows, fileOrder, fkLoggingUser, QStringLiteral("main")),
              (QStringList{"bob", "ann", "Bob"}));
    // the present order decides, not the file's
    EXPECT_EQ(TLogFilter::values(rows, {4, 2, 3, 1, 0}, fkLoggingUser, QStringLiteral("main")),
              (QStringList{"ann", "Bob", "bob"}));
    // the current unit first, even when it has no entries or comes later
    EXPECT_EQ(TLogFilter::values(rows, fileOrder, fkUnit, QStringLiteral("main")),
              (QStringList{"main", "unit1", "project1.dpr"}));
    // main now comes last, at its own place in the order, because the unit put in front is another
    // one.
    EXPECT_EQ(TLogFilter::values(rows, fileOrder, fkUnit, QStringLiteral("invoices")),
              (QStringList{"invoices", "unit1", "project1.dpr", "main"}));
    EXPECT_TRUE(TLogFilter::values(rows, fileOrder, fkNone, QStringLiteral("main")).isEmpty());
}

} // namespace
