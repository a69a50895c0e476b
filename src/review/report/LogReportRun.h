#pragma once

#include "report/PgPrintOutcome.h"
#include "review/ExportRow.h"
#include "review/report/LogReportLayout.h"
#include "review/report/LogReportRowList.h"

#include <QList>

#include <memory>
#include <optional>

class TPgCustomReport;
class TPgPrinter;

// One print or preview of the log report: the two report components, made for it and released
// after it, laying out the given rows under the heading. It knows no window, so the review and
// the command line print the same pages.
class LogReportRun {
public:
    // The heading and rows must outlive the run.
    LogReportRun(const LogReportHeading &heading, const QList<ExportRow> &rows);
    LogReportRun(const LogReportHeading &heading, const LogReportRows &rows);
    ~LogReportRun();
    LogReportRun(const LogReportRun &) = delete;
    LogReportRun &operator=(const LogReportRun &) = delete;

    // What a print takes from the print dialog: the copies and the pages (0: the report's own
    // first or last), and the PDF file proposed when the printer prints to a file not chosen.
    void setCopies(int copies) { m_copies = copies; }
    void setPageRange(int first, int last) {
        m_firstPage = first;
        m_lastPage = last;
    }
    void setPdfFile(const QString &fileName) { m_pdfFile = fileName; }

    // Previews, or prints on the process's printer; the engine tells the user when a job fails.
    // How the last print ended, for the caller to tell.
    PgPrintOutcome execute(bool preview);
    // Prints on a text-mode printer at port (as FastPort takes it), with the escape sequences
    // of the model named (one of GetModelos); the engine tells the user when a page fails.
    void executeFast(const QString &port, const QString &modelName);

    void createprintcomponent();
    void destroyprintcomponent();
    // Works out the page breaks for the printer's paper and hands the pages to it, each laid
    // out when it is shown or printed; the preview calls it again when the paper changes.
    void PgCustomReport1Generate();

    std::unique_ptr<TPgPrinter> pgprinter1;
    std::unique_ptr<TPgCustomReport> pgcustomreport1;

private:
    const LogReportHeading &m_heading;
    std::optional<LogReportRowList> m_listRows;
    const LogReportRows &m_rows;
    int m_copies = 1;
    int m_firstPage = 0;
    int m_lastPage = 0;
    QString m_pdfFile;
};
