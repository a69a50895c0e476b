/*
 * Runs a log search over five fixed rows and checks which row it finds, in both directions and
 * past either end of the list. Both tests build the same rows, then walk a table of cases through
 * one search object. The first checks the position found, the second also the place of that match
 * among all matches shown.
 */
#include "review/LogSearch.h"

#include <gtest/gtest.h>

namespace {

// The case tables refer to these rows by list position, counted from 0, so a row added or moved
// shifts the expected results.
LogRows rows() {
    QList<TLogObject> list;
    // The number is taken before the append, so it is one more than the row's position.
    const auto add = [&](const char *user, const char *unit, const char *entry) {
        TLogObject row;
        row.number = int(list.size()) + 1;
        row.user = QString::fromLatin1(user);
        row.unit = QString::fromLatin1(unit);
        row.entry = QString::fromLatin1(entry);
        list.append(row);
    };
    add("anna", "c:\\work\\invoices", "Fixed the total");         // 0
    add("Bob", "c:\\work\\main", "Tax now applied\\ronce");       // 1
    add("carl", "c:\\work\\reports", "Nothing about money");      // 2
    add("dora", "c:\\work\\main", "Invoice layout for printing"); // 3
    // The copy keeps the unit, entry and number of row 3, so "invoice" matches both rows.
    list.append(list.at(3));
    list.last().user = QString::fromUtf8("\u00c4rger \u212aelvin"); // 4: "Ärger", a Kelvin sign
    return LogRows(list);
}

TEST(LogSearch, FindsTheNextShownRowHoldingTheText) {
    const QList<qsizetype> all{0, 1, 2, 3, 4};
    const struct {
        const char *name;
        QList<qsizetype> shown;
        const char *text;
        // A position in shown, and the row there is tested first: "bob" backward from 0 tries 0,
        // 4, 3, 2, then finds 1.
        qsizetype from;
        bool forward;
        // Also a position in shown, not a row: with {2, 3} shown, "invoice" is in row 3 and the
        // result is 1. No match gives -1.
        qsizetype found;
    } cases[] = {
        {"in the unit name, ignoring case", all, "INVOICE", 0, true, 0},
        {"in the text, from the row itself", all, "invoice", 3, true, 3},
        {"going round past the end", all, "invoice", 1, true, 3},
        {"backward", all, "invoice", 2, false, 0},
        {"backward round past the start", all, "bob", 0, false, 1},
        {"in the user", all, "bob", 0, true, 1},
        {"a line break reads as a blank", all, "applied once", 0, true, 1},
        {"the stored line break is not text", all, "\\r", 0, true, -1},
        {"the unit's folder is not shown", all, "work", 0, true, -1},
        {"nothing holds it", all, "refund", 0, true, -1},
        {"an empty text finds nothing", all, "", 0, true, -1},
        // positions are into the shown list; rows filtered out are never found
        {"only among the shown rows", {2, 3}, "invoice", 0, true, 1},
        {"a filtered-out match is skipped", {1, 2}, "invoice", 0, true, -1},
        {"past the end starts at the first", all, "fixed", 4, true, 0},
        {"before the start starts at the last", all, "fixed", -1, false, 0},
        {"no rows shown", {}, "fixed", 0, true, -1},
        // letters beyond ASCII fold as the platform folds them
        {"a text with an umlaut", all, "\u00e4rger", 0, true, 4},
        {"a letter that folds to ASCII", all, "kelvin", 0, true, 4},
    };
    const LogSearch search(rows());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Decoding as UTF-8 keeps the umlaut one letter; Latin-1 would make two of its bytes.
        EXPECT_EQ(search.find(c.shown, QString::fromUtf8(c.text), c.from, c.forward), c.found);
    }
}

// "invoice" is in rows 0 (unit), 3 and 4 (text).
TEST(LogSearch, CountsTheMatchesShownAndThePlaceOfTheOneFound) {
    const struct {
        const char *name;
        QList<qsizetype> shown;
        const char *text;
        qsizetype from;
        bool forward;
        // Index, ordinal and total. The ordinal counts from 1 in shown order whatever the
        // direction: with {4, 3, 2, 1, 0}, matches stand at 0, 1 and 4, so finding 4 gives {4, 3,
        // 3}.
        LogSearch::Match match;
    } cases[] = {
        {"the first of three", {0, 1, 2, 3, 4}, "invoice", 0, true, {0, 1, 3}},
        {"the second, found from a row without", {0, 1, 2, 3, 4}, "invoice", 1, true, {3, 2, 3}},
        {"backward from the last", {0, 1, 2, 3, 4}, "invoice", 4, false, {4, 3, 3}},
        {"backward from a row without", {0, 1, 2, 3, 4}, "invoice", 2, false, {0, 1, 3}},
        {"round past the end", {4, 3, 2, 1, 0}, "invoice", 3, true, {4, 3, 3}},
        {"only the shown rows count", {1, 2, 3}, "invoice", 0, true, {2, 1, 1}},
        {"none", {0, 1, 2}, "refund", 0, true, {-1, 0, 0}},
        {"an empty text", {0, 1, 2}, "", 0, true, {-1, 0, 0}},
    };
    const LogSearch search(rows());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LogSearch::Match match =
            search.findCounted(c.shown, QString::fromLatin1(c.text), c.from, c.forward);
        EXPECT_EQ(match.index, c.match.index);
        EXPECT_EQ(match.ordinal, c.match.ordinal);
        EXPECT_EQ(match.total, c.match.total);
    }
}

} // namespace
