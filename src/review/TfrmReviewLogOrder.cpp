/*
 * Ties the review's order and filter boxes to its grid: ComboBox1 and ComboBox2 give the sort key
 * and direction, ComboBox3 and ComboBox4 the filter's kind and value. Where a handler changes a
 * box itself, it blocks that box's signals so that no other handler runs midway, then redraws.
 */
#include "review/TfrmReviewLog.h"

#include "platform/gui/UserInterface.h"
#include "platform/rtl/LowerCase.h"
#include "review/ReviewText.h"
#include "worklog/TfrmEntryLog.h"

#include <QComboBox>
#include <QSignalBlocker>

void TfrmReviewLog::orderLogGrid(bool ascending) {
    // A box with nothing chosen has index -1, which std::max turns into the first key.
    m_order = orderLogRows(m_rows, m_order, TLogOrderKey(std::max(ComboBox1->currentIndex(), 0)),
                           ascending);
}

void TfrmReviewLog::ComboBox1Change() {
    orderLogGrid(ComboBox2->currentIndex() == 0);
    drawlogGrid();
}

TLogFilter TfrmReviewLog::currentFilter() const {
    TLogFilter filter;
    const int kind = ComboBox3->currentIndex();
    // The index is used as the enum's value, so the box's items must stand in the order of
    // TLogFilterKind: index 2 is fkUnit.
    if (kind == fkLoggingUser || kind == fkUnit)
        filter.kind = TLogFilterKind(kind);
    if (filter.kind != fkNone && ComboBox4->currentIndex() >= 0)
        filter.value = ComboBox4->currentText();
    return filter;
}

QString TfrmReviewLog::currentUnitName() {
    // Lower-cased because the filter compares exactly and the log holds units in lower case.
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
    // Any other choice puts the box back to none chosen, blocked so that this handler is not
    // entered again.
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
        // Adding items to an empty combo box selects the first, which would filter at once; -1
        // leaves the value open.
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
    // Called directly because the signal was blocked, and before a value is selected because it
    // refills ComboBox4 and leaves it at -1.
    ComboBox3Change();
    {
        // The current unit's name is the first value offered.
        const QSignalBlocker block(ComboBox4);
        ComboBox4->setCurrentIndex(0);
    }
    drawlogGrid();
}
