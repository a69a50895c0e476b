#pragma once

#include "report/TPgReport.h"
#include "report/TPgReportColumn.h"
#include "report/TPgReportGroup.h"
#include "review/LogSummary.h"

#include <QList>
#include <QString>

class TPgPrinter;

// What the summary says above its lines.
struct LogSummaryHeading {
    QString project; // the project's full file name, lower case
    QString filter;  // "Logging user = bob"; empty when the rows are not filtered
};

// The summary laid out as a columnar report on a printer: the unit, the number of entries
// and the first and last date of each line, grouped by user with a footer that totals the
// user's entries, and the grand total of all entries. Lines of several logs are grouped by
// project first, each project with a total of its own. Each generation starts again from the
// first line and fits the page to the printer's LinesPerPage, so the preview can rebuild it
// after a paper change. It knows no widget.
class LogSummaryReport {
public:
    LogSummaryReport(TPgPrinter &printer, QList<LogSummaryRow> lines,
                     const LogSummaryHeading &heading);
    LogSummaryReport(const LogSummaryReport &) = delete;
    LogSummaryReport &operator=(const LogSummaryReport &) = delete;

    // Execute previews or prints; Generate only fills the printer's pages.
    TPgReport &report() { return m_report; }

private:
    void beginQuery();
    void endQuery(bool &EndReport);
    QString dateText(const QDate &day) const;

    TPgPrinter &m_printer;
    QList<LogSummaryRow> m_lines;
    QString m_dateFormat;
    qsizetype m_next = 0;
    const LogSummaryRow *m_line = nullptr;

    TPgReport m_report;
    TPgReportColumn Unit1;
    TPgReportColumn Entries1;
    TPgReportColumn FirstDate1;
    TPgReportColumn LastDate1;
    TPgReportGroup Project1; // in the report only when the lines name their projects
    TPgReportGroup User1;
};
