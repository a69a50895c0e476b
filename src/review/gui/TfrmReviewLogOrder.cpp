#include "review/gui/TfrmReviewLog.h"

#include "platform/gui/StringGrid.h"
#include "platform/gui/UserInterface.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/LowerCase.h"
#include "review/LogGridModel.h"
#include "review/ReviewText.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The order key of a grid column; Date and Time both order by date and time.
TLogOrderKey orderKeyOf(int column) {
    switch (column) {
    case LogGridModel::colLoggedBy:
        return okLoggingUser;
    case LogGridModel::colUnit:
        return okUnit;
    case LogGridModel::colLogEntry:
        return okLogEntry;
    default:
        return okDateTime;
    }
}

int columnOf(TLogOrderKey key) {
    switch (key) {
    case okLoggingUser:
        return LogGridModel::colLoggedBy;
    case okUnit:
        return LogGridModel::colUnit;
    case okLogEntry:
        return LogGridModel::colLogEntry;
    case okDateTime:
        break;
    }
    return LogGridModel::colDate;
}

constexpr int ascendingItem = 0;
constexpr int descendingItem = 1;

} // namespace

void TfrmReviewLog::orderLogGrid(bool ascending) {
    m_order = orderLogRows(m_rows, m_order, TLogOrderKey(std::max(ComboBox1->currentIndex(), 0)),
                           ascending);
    showOrderInHeader();
}

void TfrmReviewLog::showOrderInHeader() {
    const TLogOrderKey key = TLogOrderKey(std::max(ComboBox1->currentIndex(), 0));
    const int section =
        m_orderSection >= 0 && orderKeyOf(m_orderSection) == key ? m_orderSection : columnOf(key);
    logGrid->horizontalHeader()->setSortIndicator(
        section,
        ComboBox2->currentIndex() == ascendingItem ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// A new column starts newest first for the date and time, as the window opens, and from A to
// Z for the texts; the same column again turns the order round.
void TfrmReviewLog::logGridHeaderClick(int section) {
    const TLogOrderKey key = orderKeyOf(section);
    const bool sameKey = ComboBox1->currentIndex() == key;
    m_orderSection = section;
    {
        const QSignalBlocker order(ComboBox1), direction(ComboBox2);
        ComboBox1->setCurrentIndex(key);
        if (sameKey)
            ComboBox2->setCurrentIndex(ComboBox2->currentIndex() == ascendingItem ? descendingItem
                                                                                  : ascendingItem);
        else
            ComboBox2->setCurrentIndex(key == okDateTime ? descendingItem : ascendingItem);
    }
    ComboBox1Change();
}

void TfrmReviewLog::ComboBox1Change() {
    orderLogGrid(ComboBox2->currentIndex() == 0);
    drawlogGrid();
}

TLogFilter TfrmReviewLog::currentFilter() const {
    TLogFilter filter;
    const int kind = ComboBox3->currentIndex();
    if (kind == fkText) {
        filter.kind = fkText;
        if (!TextEdit1->text().isEmpty())
            filter.value = TextEdit1->text();
        return filter;
    }
    if (kind == fkLoggingUser || kind == fkUnit)
        filter.kind = TLogFilterKind(kind);
    if (filter.kind != fkNone && ComboBox4->currentIndex() >= 0)
        filter.value = ComboBox4->currentText();
    return filter;
}

DateRange TfrmReviewLog::currentDateRange() const {
    DateRange range;
    if (ComboBox3->currentIndex() != fkDates)
        return range;
    const QDate today = Now().date();
    for (const auto &[edit, end] :
         {std::pair{DateEdit1, &range.from}, std::pair{DateEdit2, &range.to}}) {
        if (!edit->text().trimmed().isEmpty())
            *end = DateRange::parseShownDay(edit->text(), today, nullptr);
    }
    return range;
}

QString TfrmReviewLog::filterText() const {
    if (ComboBox3->currentIndex() == fkDates)
        return currentDateRange().text();
    // A kind chosen without a value filters nothing, so the heading names no filter then.
    const TLogFilter filter = currentFilter();
    return filter.isActive() ? ComboBox3->currentText() + QStringLiteral(" = ") + *filter.value
                             : QString();
}

QString TfrmReviewLog::currentUnitName() {
    return truncatedUnit(LowerCase(TfrmEntryLog::getSelectedUnit()));
}

// The value list is built here only. Until a value is chosen the kind filters nothing, so the
// grid shows every row, as the report and the export then say.
void TfrmReviewLog::ComboBox3Change() {
    {
        const QSignalBlocker block(ComboBox4);
        ComboBox4->clear();
    }
    const int kind = ComboBox3->currentIndex();
    // Days are typed as from and to, a text as itself; the other kinds choose their value
    // from a list.
    ComboBox4->setVisible(kind != fkDates && kind != fkText);
    DateEdit1->setVisible(kind == fkDates);
    DateEdit2->setVisible(kind == fkDates);
    TextEdit1->setVisible(kind == fkText);
    arrangeBottomPanel();
    if (kind == fkDates || kind == fkText) {
        if (kind == fkText)
            TextEdit1->setFocus();
        drawlogGrid();
        return;
    }
    if (kind != fkLoggingUser && kind != fkUnit) {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(-1);
        drawlogGrid();
        return;
    }
    const BusyCursor busy;
    const QStringList values = TLogFilter::values(m_rows, m_order, TLogFilterKind(kind),
                                                  kind == fkUnit ? currentUnitName() : QString());
    {
        const QSignalBlocker block(ComboBox4);
        ComboBox4->addItems(values);
        ComboBox4->setCurrentIndex(-1);
    }
    drawlogGrid();
}

void TfrmReviewLog::ComboBox4Change() {
    drawlogGrid();
}

void TfrmReviewLog::SpeedButton1Click() {
    {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(fkUnit);
    }
    ComboBox3Change();
    {
        // The current unit's name is the first value offered.
        const QSignalBlocker block(ComboBox4);
        ComboBox4->setCurrentIndex(0);
    }
    drawlogGrid();
}
