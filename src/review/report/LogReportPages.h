#pragma once

#include "report/PgPageSource.h"

#include <QtGlobal>

#include <vector>

class LogReportRows;
struct LogReportHeading;

// The log report laid out a page at a time. The page breaks are worked out once from how many
// body lines each entry takes, which is cheap; a page's texts are made only when the page is
// shown or printed, exactly as laying out the whole report would make them.
class LogReportPages : public PgPageSource {
public:
    // For a sheet of linesPerPage rows; heading and rows must outlive it.
    LogReportPages(const LogReportHeading &heading, const LogReportRows &rows, int linesPerPage);

    int pageCount() const override { return int(m_starts.size()); }
    void layOutPage(int Pagina, PgPageWriter &page) const override;

private:
    // The row, and the piece of its entry (from 0), whose line comes first on a page.
    struct PageStart {
        qsizetype row;
        qsizetype piece;
    };

    const LogReportHeading &m_heading;
    const LogReportRows &m_rows;
    int m_lines;
    std::vector<PageStart> m_starts;
};
