#include "review/GridCellReader.h"

#include "review/LogGridModel.h"
#include "worklog/EntryText.h"

namespace {

// Rows are shown in another order than the entries lie in memory, so each entry would be a
// wait on memory; the one this many rows ahead is fetched meanwhile.
constexpr qsizetype fetchAhead = 8;

void fetchEntry(const LogGridModel &grid, qsizetype index) {
    if (index >= grid.shownCount())
        return;
    const QStringView entry = grid.rows().entry(grid.shownPosition(index));
    const char *bytes = reinterpret_cast<const char *>(entry.data());
    const char *end = reinterpret_cast<const char *>(entry.data() + entry.size());
    for (int line = 0; line < 4 && bytes < end; ++line, bytes += 64)
        __builtin_prefetch(bytes);
}

} // namespace

const ExportCells &GridCellReader::at(qsizetype index) {
    fetchEntry(*m_grid, index + fetchAhead);
    const LogRows &rows = m_grid->rows();
    const qsizetype i = m_grid->shownPosition(index);
    m_cells.loggedBy = rows.user(i);
    m_cells.unit = rows.unitName(i);
    const qint32 day = rows.day(i);
    if (day == TLogObject::unreadable) {
        m_cells.date = rows.date(i);
    } else {
        QString &text = m_dateTexts[day];
        if (text.isNull())
            text = m_grid->dateText(day);
        m_cells.date = text;
    }
    m_cells.time = rows.time(i);
    m_cells.day = rows.day(i);
    m_cells.msecs = rows.msecs(i);
    m_cells.project = rows.project(i);
    EntryText::flattenInto(rows.entry(i), m_entry);
    m_cells.entry = m_entry;
    return m_cells;
}
