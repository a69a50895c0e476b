/*
 * Presents a Qt model as a grid whose row numbers are one higher than the model's, since row 0
 * stands for the headings. Cells, setCells, Row and setRow convert between the two, and
 * out-of-range requests do nothing or return empty text. Around a model reset the current row is
 * saved and then put back. Painting, tooltips and mouse releases extend the base view's handling,
 * and the last also covers the heading area.
 */
#include "platform/gui/StringGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

StringGrid::StringGrid(QWidget *parent)
    : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(false); // paintEvent draws the lines between rows
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);

    verticalHeader()->hide();
    // Every row the same height: the view then never measures rows, whatever their number.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lets a column shrink to nothing instead of stopping at the style's minimum width.
    horizontalHeader()->setMinimumSectionSize(0);
    // Mouse events over the headings go to the header's viewport and not to this view, so the
    // release that ends a border drag is caught in eventFilter.
    horizontalHeader()->viewport()->installEventFilter(this);
}

void StringGrid::setModel(QAbstractItemModel *newModel) {
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    QTableView::setModel(newModel);
    if (newModel) {
        // Connected after the base class has made its own connections: on modelReset the view
        // first clears its current index, and only then does restoreRow set it again.
        connect(newModel, &QAbstractItemModel::modelAboutToBeReset, this, &StringGrid::rememberRow);
        connect(newModel, &QAbstractItemModel::modelReset, this, &StringGrid::restoreRow);
    }
}

int StringGrid::ColCount() const {
    return model() ? model()->columnCount() : 0;
}

int StringGrid::RowCount() const {
    return FixedRows + (model() ? model()->rowCount() : 0);
}

QString StringGrid::Cells(int col, int row) const {
    if (!model() || col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return {};
    if (row < FixedRows)
        return model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    // Grid row 1 is model row 0.
    const QModelIndex cell = model()->index(row - FixedRows, col);
    const QVariant whole = cell.data(Qt::EditRole);
    return (whole.isValid() ? whole : cell.data(Qt::DisplayRole)).toString();
}

void StringGrid::setCells(int col, int row, const QString &text) {
    if (!model() || col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return;
    if (row < FixedRows)
        model()->setHeaderData(col, Qt::Horizontal, text, Qt::DisplayRole);
    else
        model()->setData(model()->index(row - FixedRows, col), text, Qt::EditRole);
}

int StringGrid::DefaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void StringGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

// Without a current cell the answer is 1, even when the model is empty and RowCount is also 1.
int StringGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + FixedRows : FixedRows;
}

void StringGrid::setRow(int row) {
    if (!model() || row < FixedRows || row >= RowCount())
        return;
    const QModelIndex index = model()->index(row - FixedRows, 0);
    // The current cell and the selection are separate in Qt; setting both in one call keeps the
    // highlighted row the same as the current one.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

QString StringGrid::cellHint(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    const QString hint = index.data(Qt::ToolTipRole).toString();
    if (hint.isEmpty())
        return {};
    // The delegate's size hint is the width the whole text needs, measured with the view's own
    // font and style. A text needing 140 pixels in a column of 100 gives the hint; one needing 90
    // gives none.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return itemDelegateForIndex(index)->sizeHint(option, index).width() > option.rect.width()
               ? hint
               : QString();
}

bool StringGrid::viewportEvent(QEvent *event) {
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString hint = cellHint(index);
    // The event ends here even without a hint. Passed on, it would let the base view show the
    // tooltip of a cell whose text is already whole.
    if (hint.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // Cells hold plain text: shown as such, with its line breaks, whatever it looks like.
    QToolTip::showText(
        help->globalPos(),
        QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(hint.toHtmlEscaped()),
        viewport(), visualRect(index));
    return true;
}

void StringGrid::rememberRow() {
    m_rememberedRow = Row();
}

void StringGrid::restoreRow() {
    // If row 8 was current and the model now has 5 rows, row 5 is chosen. An emptied model gives
    // 0, which setRow ignores.
    setRow(qMin(m_rememberedRow, RowCount() - 1));
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event) {
    // The release is only observed and still reaches the header, which needs it to end the drag;
    // the signal goes out before the header handles it.
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease)
        emit mouseReleased();
    return QTableView::eventFilter(watched, event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event) {
    QTableView::mouseReleaseEvent(event);
    emit mouseReleased();
}

void StringGrid::paintEvent(QPaintEvent *event) {
    // The cells are painted first, so their backgrounds cannot cover the lines.
    QTableView::paintEvent(event);
    if (!model() || model()->rowCount() == 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Mid));
    // Lines stop at the last column's edge when the columns do not fill the view.
    const int right = qMin(viewport()->width(), horizontalHeader()->length());
    const int first = qMax(rowAt(0), 0);
    // rowAt gives -1 below the last row, so when the rows do not fill the view the loop runs to
    // the model's last row.
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = model()->rowCount() - 1;
    for (int r = first; r <= last; ++r) {
        // The line takes the row's bottom pixel: a row at 40 with height 20 gets it at 59.
        const int y = rowViewportPosition(r) + rowHeight(r) - 1;
        painter.drawLine(0, y, right, y);
    }
}

void StringGrid::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    emit resized();
}
