/*
 * Hands the model's shown rows to the report, with one blank row in place of none, so count() is
 * at least 1.
 */
#include "review/LogReportGridRows.h"

#include "review/LogGridModel.h"

#include <algorithm>
#include <utility>

qsizetype LogReportGridRows::count() const {
    return std::max<qsizetype>(m_model.shownCount(), 1);
}

void LogReportGridRows::cellsAt(qsizetype index, ExportRow &cells) const {
    if (index < m_model.shownCount())
        m_model.shownCellsAt(index, cells);
    else
        cells = ExportRow();
}

void LogReportGridRows::entryAt(qsizetype index, QString &entry) const {
    cellsAt(index, m_cells);
    // Swapping avoids a copy; m_cells takes the caller's old text.
    std::swap(entry, m_cells.entry);
}
