/*
 * Builds log rows, gives them to the grid model with a list of chosen positions, and compares what
 * the model's cells return with the expected text. Dates are converted under a locale pattern set
 * for the scope of a test or a loop turn, so the pattern has to be in force before rows are
 * converted and while cells are read. The last test also reads the model through a grid, to tell
 * the shortened display text from the full cell text.
 */
#include "support/ScopedFormatSettings.h"

#include "platform/gui/StringGrid.h"
#include "review/LogGridModel.h"

#include <gtest/gtest.h>

namespace {

using Column = LogGridModel::Column;

// The date and time are converted with the pattern in force at the call, so a row built before the
// pattern is set needs converting again.
TLogObject row(int number, const char *unit, const char *date, const char *entry) {
    TLogObject r{number,
                 QStringLiteral("ann"),
                 QString::fromLatin1(unit),
                 QString::fromLatin1(date),
                 QStringLiteral("03:45 PM"),
                 QString::fromLatin1(entry)};
    r.convertDateTime();
    return r;
}

TEST(LogGridModel, CellTexts) {
    const struct {
        const char *what;
        const char *locale;
        TLogObject row;
        Column column;
        const char *text;
    } cases[] = {
        {"user", "dd/MM/yyyy", row(1, "u", "25/12/2001", "x"), LogGridModel::colLoggedBy, "ann"},
        {"unit name", "dd/MM/yyyy", row(1, "c:\\work\\demo\\unit1", "25/12/2001", "x"),
         LogGridModel::colUnit, "unit1"},
        {"date in the log's pattern", "d/M/yyyy", row(1, "u", "5/1/2002", "x"),
         LogGridModel::colDate, "05/01/2002"},
        {"two-digit year locale", "d/M/yy", row(1, "u", "25/12/2001", "x"), LogGridModel::colDate,
         "25/12/01"},
        {"unconvertible date shows as stored", "dd/MM/yyyy", row(1, "u", "31/02/2001", "x"),
         LogGridModel::colDate, "31/02/2001"},
        {"time as stored", "dd/MM/yyyy", row(1, "u", "25/12/2001", "x"), LogGridModel::colTime,
         "03:45 PM"},
        {"three lines on one", "dd/MM/yyyy", row(1, "u", "25/12/2001", "one\\rtwo\\rthree"),
         LogGridModel::colLogEntry, "one two three"},
        {"number", "dd/MM/yyyy", row(12, "u", "25/12/2001", "x"), LogGridModel::colNumber, "12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedFormatSettings locale(c.locale, '/');
        TLogObject r = c.row;
        // The table's rows were built before this turn's pattern was set, so the conversion is
        // repeated under it. Under d/M/yy, 25/12/2001 then shows as 25/12/01.
        r.convertDateTime();
        LogGridModel model;
        model.setRows({r}, {0});
        EXPECT_EQ(model.index(0, c.column).data().toString(), QLatin1String(c.text));
    }
}

TEST(LogGridModel, ShowsTheChosenRowsInOrderAndOneEmptyRowWhenNone) {
    const ScopedFormatSettings locale("dd/MM/yyyy", '/');
    const QList<TLogObject> rows = {row(1, "a", "25/12/2001", "x"), row(2, "b", "25/12/2001", "y"),
                                    row(3, "c", "25/12/2001", "z")};
    LogGridModel model;
    // The second list holds positions counted from 0, in the order to show: {2, 0} puts number 3
    // in model row 0 and number 1 in row 1.
    model.setRows(rows, {2, 0});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, LogGridModel::colNumber).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(model.index(1, LogGridModel::colNumber).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(model.rowAt(1)->number, 1);

    // With nothing chosen the model still has one row, but it stands for no log entry: its cells
    // are empty and rowAt gives null, so shownCount tells the real number.
    model.setRows(rows, {});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.shownCount(), 0);
    EXPECT_EQ(model.rowAt(0), nullptr);
    for (int col = 0; col < LogGridModel::ColumnCount; ++col)
        EXPECT_TRUE(model.index(0, col).data().toString().isEmpty());
}

// The grid lays out what it shows: of a long entry it shows the beginning, while the cell (what
// print and export take) holds the whole text.
TEST(LogGridModel, ALongEntryShowsItsBeginningAndItsCellHoldsItAll) {
    const QString limit(LogGridModel::ShownEntryLength, u'a');
    const struct {
        const char *what;
        QString stored;
        QString shown;
        QString cell;
    } cases[] = {
        {"short, whole", QStringLiteral("one\\rtwo"), QStringLiteral("one two"),
         QStringLiteral("one two")},
        {"exactly the limit, whole", limit, limit, limit},
        {"longer, cut with an ellipsis", limit + QStringLiteral("bbb"), limit + QChar(0x2026),
         limit + QStringLiteral("bbb")},
        // Cut at its backslash, the line break would show as one.
        {"a line break at the cut", limit.chopped(1) + QStringLiteral("\\rbbb"),
         limit.chopped(1) + QStringLiteral(" ") + QChar(0x2026), limit.chopped(1) + " bbb"},
        {"a character of two halves at the cut", limit.chopped(1) + QStringLiteral("\U0001F600b"),
         limit.chopped(1) + QChar(0x2026), limit.chopped(1) + QStringLiteral("\U0001F600b")},
    };
    const ScopedFormatSettings locale("dd/MM/yyyy", '/');
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TLogObject r = row(1, "u", "25/12/2001", "");
        // Set directly because row() reads Latin-1, which has no code for the emoji.
        r.entry = c.stored;
        LogGridModel model;
        model.setRows({r}, {0});
        const QModelIndex cell = model.index(0, LogGridModel::colLogEntry);
        EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), c.shown);
        EXPECT_EQ(cell.data(Qt::EditRole).toString(), c.cell);
        // Declared after the model, so the grid is destroyed first and never outlives the model it
        // points to.
        StringGrid grid;
        grid.setModel(&model);
        // Cells takes the column first, and model row 0 is row 1 of the grid.
        EXPECT_EQ(grid.Cells(LogGridModel::colLogEntry, 1), c.cell);
    }
}

} // namespace
