#pragma once

#include "review/report/LogSummaryReport.h"

#include <QList>

// One preview or print of the work log summary: a printer made for it as the log report's
// is, and the summary laid out on it. It knows no window, so the review and the command line
// show the same pages. EPrinterError, with the cause nested in it, when the pages cannot be
// made.
class LogSummaryRun {
public:
    LogSummaryRun(const LogSummaryHeading &heading, QList<LogSummaryRow> lines);
    void execute(bool preview);
    // The PDF file proposed when the preview prints into one.
    void setPdfFile(const QString &fileName) { m_pdfFile = fileName; }

private:
    LogSummaryHeading m_heading;
    QList<LogSummaryRow> m_lines;
    QString m_pdfFile;
};
