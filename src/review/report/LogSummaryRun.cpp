/*
 * Builds a fresh printer and report for each execute and hands over a copy of the stored rows, so
 * the same object can run again.
 */
#include "review/report/LogSummaryRun.h"

#include "report/TPgPrinter.h"

LogSummaryRun::LogSummaryRun(const LogSummaryHeading &heading, QList<LogSummaryRow> lines)
    : m_heading(heading)
    , m_lines(std::move(lines)) {}

void LogSummaryRun::execute(bool preview) {
    TPgPrinter printer;
    printer.setObjectName(QStringLiteral("PgPrinter1"));
    printer.setCopies(1);
    printer.SetModelo(Epson_FX);
    // Text mode needs a parallel printer; the summary goes through the platform printer.
    printer.setMode(pmWindows);
    printer.setZoom(zWidth);
    printer.setPdfFile(m_pdfFile);
    // The report keeps a reference to printer, which is declared first and so destroyed last.
    LogSummaryReport summary(printer, m_lines, m_heading);
    summary.report().setPreview(preview ? pYes : pNo);
    summary.report().Execute();
}
