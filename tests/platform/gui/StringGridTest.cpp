/*
 * Drives a StringGrid over a small table model and checks that its grid coordinates match the
 * model's. The grid counts the header as row 0, so grid row n is model row n - 1, while columns
 * count from 0 on both sides. The fixture shows the grid over a fresh four-row model for each
 * test, and the tests then go through cell access, sizes, the current row and the mouse and resize
 * signals.
 */
#include "platform/gui/StringGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Cells "r<row>c<col>", rows counted from 1 as the grid counts them; refill() resets it.
class FlatModel : public QAbstractTableModel {
public:
    // The reset makes attached views drop their selection and current index, which is what the
    // grid has to make up for.
    void refill(int rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override {
        // A flat table has children only under the invalid root index.
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("r%1c%2").arg(index.row() + 1).arg(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // value() gives an empty string for a section past the end, whereas the [] in
        // setHeaderData() needs a valid one.
        return m_titles.value(section);
    }
    bool setHeaderData(int section, Qt::Orientation, const QVariant &value, int) override {
        m_titles[section] = value.toString();
        return true;
    }

private:
    int m_rows = 4;
    QStringList m_titles{"First", "Second", "Third"};
};

// Sends both events straight to the widget, so their effects are complete on return. The release
// names the left button as its cause but lists no buttons as held, since Qt reports the state
// after the event.
void click(QWidget *target, QPoint at) {
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
}

class StringGridTest : public testing::Test {
protected:
    void SetUp() override {
        grid.setModel(&model);
        grid.resize(300, 200);
        grid.show();
    }

    // Declared before the grid, so it is destroyed after it and the grid never outlives its model.
    FlatModel model;
    StringGrid grid;
};

TEST_F(StringGridTest, RowZeroIsTheTitleRowAndDataRowsCountFromOne) {
    EXPECT_EQ(grid.ColCount(), 3);
    // Four model rows plus the title row.
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Second"));
    EXPECT_EQ(grid.Cells(2, 1), QStringLiteral("r1c2"));
    EXPECT_EQ(grid.Cells(0, 4), QStringLiteral("r4c0"));
    // outside the grid
    EXPECT_TRUE(grid.Cells(3, 1).isEmpty());
    EXPECT_TRUE(grid.Cells(0, 5).isEmpty());
    EXPECT_TRUE(grid.Cells(-1, 0).isEmpty());

    grid.setCells(0, 0, QStringLiteral("Logged By"));
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("Logged By"));
}

TEST_F(StringGridTest, ColumnWidthsAndRowHeight) {
    grid.setColWidths(1, 123);
    EXPECT_EQ(grid.ColWidths(1), 123);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 123);
    grid.setDefaultRowHeight(16);
    EXPECT_EQ(grid.DefaultRowHeight(), 16);
    EXPECT_EQ(grid.rowHeight(3), 16);
}

TEST_F(StringGridTest, TheCurrentRowStaysWhereItWasWhenTheModelIsRefilled) {
    EXPECT_EQ(grid.Row(), 1); // nothing chosen yet
    grid.setRow(3);
    EXPECT_EQ(grid.Row(), 3);
    // Grid row 3 is model row 2.
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, {}));

    model.refill(6);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, {}));

    model.refill(2); // fewer rows: the last one
    EXPECT_EQ(grid.Row(), 2);
    grid.setRow(5); // no such row: ignored
    grid.setRow(0); // the title row cannot be current
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(StringGridTest, ReportsMouseReleasesOverCellsAndTitles) {
    int released = 0;
    QObject::connect(&grid, &StringGrid::mouseReleased, [&released] { ++released; });
    // This point lies in the first data cell, so the click also leaves grid row 1 current.
    click(grid.viewport(), QPoint(5, 5));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(grid.Row(), 1);
    // The header is a widget with its own viewport, so this click does not pass through the grid's
    // viewport.
    click(grid.horizontalHeader()->viewport(), QPoint(5, 5));
    EXPECT_EQ(released, 2);
}

TEST_F(StringGridTest, ReportsResizesOfTheVisibleArea) {
    int resized = 0;
    QObject::connect(&grid, &StringGrid::resized, [&resized] { ++resized; });
    grid.resize(400, 200);
    // One resize may be reported more than once while the layout settles, so only a minimum is
    // required.
    EXPECT_GE(resized, 1);
}

} // namespace
