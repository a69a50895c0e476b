/*
 * Maps the report's row indexes to the rows the grid shows, reading the model on each call.
 */
#include "review/report/LogReportGridRows.h"

#include "review/LogGridModel.h"
#include "worklog/EntryText.h"

#include <algorithm>

qsizetype LogReportGridRows::count() const {
    return std::max<qsizetype>(m_model.shownCount(), 1);
}

// With 0 rows shown, index 0 fails the test 0 < 0, and blank cells replace whatever a reused
// buffer held.
void LogReportGridRows::cellsAt(qsizetype index, ExportRow &cells) const {
    if (index < m_model.shownCount())
        m_model.shownCellsAt(index, cells);
    else
        cells = ExportRow();
}

void LogReportGridRows::entryAt(qsizetype index, QString &entry) const {
    // As shownCellsAt makes it, without the other cells, whose dates are cached unguarded.
    if (index < m_model.shownCount())
        EntryText::flattenInto(m_model.rows().entry(m_model.shownPosition(index)), entry);
    else
        entry.clear();
}
