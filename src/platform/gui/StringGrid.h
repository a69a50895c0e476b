#pragma once

#include <QTableView>

// The class library's string grid over a model: row 0 is the fixed title row, shown as the
// column headings; rows from 1 are the model's rows. The model holds the cells (no item per
// cell), so the grid stays quick with a hundred thousand rows. Lines run between rows only,
// whole rows are selected and column widths change by dragging a heading border.
class StringGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int FixedRows = 1;

    explicit StringGrid(QWidget *parent = nullptr);

    int ColCount() const;
    // The fixed row and the model's rows.
    int RowCount() const;
    // The whole text of a cell (the model's edit role, else its display role), which the view
    // may show only in part; empty outside the grid.
    QString Cells(int col, int row) const;
    // Row 0 sets a heading; other rows are set only where the model takes edits.
    void setCells(int col, int row, const QString &text);

    int ColWidths(int col) const { return columnWidth(col); }
    void setColWidths(int col, int width) { setColumnWidth(col, width); }
    int DefaultRowHeight() const;
    void setDefaultRowHeight(int height);

    // The current row, from 1; it stays where it was when the model is refilled, within the
    // rows there are then.
    int Row() const;
    void setRow(int row);

    void setModel(QAbstractItemModel *model) override;

    // A cell's tooltip (the model's ToolTipRole, plain text) while its text is cut by the
    // column's width; empty when the whole text shows.
    QString cellHint(const QModelIndex &index) const;

signals:
    // A mouse button was released over the cells or the title row (after a border drag).
    void mouseReleased();
    // The visible area changed its size (window resized, scroll bar shown or hidden).
    void resized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rememberRow();
    void restoreRow();

    int m_rememberedRow = 1;
};
