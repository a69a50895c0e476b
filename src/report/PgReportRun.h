#pragma once

#include <QString>

#include <functional>
#include <vector>

class TPgPrinter;
class TPgReport;
class TPgReportColumn;
class TPgReportGroup;

// One generation of a columnar report: the row counter and page number, and the three steps
// every block is built from (Advance, EndPage, StartPage). Rows are counted in full integers,
// and a layout that would need a column or row past 255 is refused before anything is laid
// out, so nothing wraps around into a wrong place.
class PgReportRun {
public:
    explicit PgReportRun(TPgReport &report);
    // Lays out every page. Exception when the layout is refused or the data does not end.
    void run();

private:
    void checkLayout();
    void resetTotals();
    bool nextRow();
    // The first group whose key changed, or -1.
    int changedGroup(bool firstRow);
    void Advance(int n);
    void EndPage(bool newPage);
    void StartPage();
    void groupFooters(int from, bool lastRow);
    void groupHeaders(int from);
    void dataRow();
    void grandTotal();
    // A total line: the label at the left margin, then each summed column's total at its
    // start. The label never reaches into the first summed column (one blank stays between):
    // cut to fit when it may be cut, else on a line of its own above the totals.
    void totalsLine(const QString &label, bool mayCut,
                    const std::function<double(std::size_t)> &totalOf);
    void write(int col, int row, const QString &text);
    // Column chosen, or centred between the margins (never left of column 1).
    int placeOf(int column, const QString &text) const;

    TPgReport &m_report;
    TPgPrinter &m_printer;
    // Copies: an event that changes the report's lists cannot upset this run.
    std::vector<TPgReportColumn *> m_columns;
    std::vector<TPgReportGroup *> m_groups;
    QString m_dateTime;
    bool m_hasTotals = false;
    int m_firstSummedStart = 0; // start column of the first summed column, 0 when none
    bool m_pageHasBody = false; // anything written below the page header
    int m_row = 1;
    int m_page = 1;
};
