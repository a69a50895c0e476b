#include "review/report/LogReportPages.h"

#include "review/ExportRow.h"
#include "review/report/LogReportLayout.h"
#include "review/report/LogReportRows.h"

#include "platform/rtl/CoreThreads.h"
#include "platform/rtl/RunAtOnce.h"

#include <algorithm>

namespace {
// Below this many rows a thread costs more than it saves.
constexpr qsizetype kRowsPerThread = 20000;

// How many pieces each row's entry takes, worked out over the machine's cores: reading and
// flattening every entry is most of what opening the report costs.
std::vector<qsizetype> pieceCounts(const LogReportRows &rows) {
    const qsizetype count = rows.count();
    std::vector<qsizetype> pieces(std::size_t(count), 0);
    const auto countRange = [&rows, &pieces](qsizetype from, qsizetype to) {
        QString entry;
        for (qsizetype row = from; row < to; ++row) {
            rows.entryAt(row, entry);
            pieces[std::size_t(row)] = LogReportLayout::pieceCount(entry);
        }
    };
    const qsizetype threads =
        std::clamp<qsizetype>(count / kRowsPerThread, 1, CoreThreads::ideal());
    if (threads == 1) {
        countRange(0, count);
        return pieces;
    }
    runAtOnce(threads,
              [&](qsizetype t) { countRange(count * t / threads, count * (t + 1) / threads); });
    return pieces;
}
} // namespace

LogReportPages::LogReportPages(const LogReportHeading &heading, const LogReportRows &rows,
                               int linesPerPage)
    : m_heading(heading)
    , m_rows(rows)
    , m_lines(linesPerPage) {
    // A page opens as soon as the one before is full, even after the last line.
    m_starts.push_back({0, 0});
    const int laterPageLines = LogReportLayout::bodyLines(2, m_lines);
    qsizetype room = LogReportLayout::bodyLines(1, m_lines);
    const std::vector<qsizetype> counts = pieceCounts(m_rows);
    for (qsizetype row = 0; row < qsizetype(counts.size()); ++row) {
        const qsizetype pieces = counts[std::size_t(row)];
        qsizetype placed = 0;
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
