/*
 * Finds where each page starts by counting the pieces of the entries once, so that one page can
 * later be laid out without those before it. The constructor records a row and a piece for each
 * page; layOutPage() begins there and stops when the layout is full.
 */
#include "review/LogReportPages.h"

#include "review/ExportRow.h"
#include "review/LogReportLayout.h"
#include "review/LogReportRows.h"

LogReportPages::LogReportPages(const LogReportHeading &heading, const LogReportRows &rows,
                               int linesPerPage)
    : m_heading(heading)
    , m_rows(rows)
    , m_lines(linesPerPage) {
    // A page opens as soon as the one before is full, even after the last line.
    m_starts.push_back({0, 0});
    const int laterPageLines = LogReportLayout::bodyLines(2, m_lines);
    qsizetype room = LogReportLayout::bodyLines(1, m_lines);
    QString entry;
    const qsizetype count = m_rows.count();
    for (qsizetype row = 0; row < count; ++row) {
        m_rows.entryAt(row, entry);
        const qsizetype pieces = LogReportLayout::pieceCount(entry);
        qsizetype placed = 0;
        // With room for 10 lines, 12 on later pages and an entry of 25 pieces, pages start at
        // pieces 10 and 22, and the last 3 pieces leave room for 9.
        while (pieces - placed >= room) {
            placed += room;
            m_starts.push_back(placed == pieces ? PageStart{row + 1, 0} : PageStart{row, placed});
            room = laterPageLines;
        }
        room -= pieces - placed;
    }
}

void LogReportPages::layOutPage(int Pagina, PgPageWriter &page) const {
    if (Pagina < 1 || Pagina > pageCount())
        return;
    LogReportLayout layout(page, m_heading, m_lines, Pagina);
    const PageStart start = m_starts[Pagina - 1];
    ExportRow cells;
    for (qsizetype row = start.row; row < m_rows.count() && !layout.full(); ++row) {
        m_rows.cellsAt(row, cells);
        layout.addRow(cells.loggedBy, cells.unit, cells.date, cells.time, cells.entry,
                      row == start.row ? start.piece : 0);
    }
}
