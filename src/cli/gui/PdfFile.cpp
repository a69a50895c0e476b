/*
 * Prints the log report or the summary into a PDF file by pointing the shared current printer at
 * it and then running the report. The printer has to be set before the run, and nothing here sets
 * it back. A ConsoleUserInterface lives across each run, and its count of failures decides the
 * result.
 */
#include "cli/gui/PdfFile.h"

#include "cli/Console.h"
#include "cli/gui/ConsoleUserInterface.h"
#include "cli/ReviewedLog.h"
#include "platform/desktop/PrinterDevice.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ExceptionText.h"
#include "review/report/LogReportRun.h"
#include "review/report/LogSummaryRun.h"

#include <QPrinter>

void printIntoPdfFile(const QString &fileName) {
    QPrinter &printer = PrinterDevice::current();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
}

bool printLogReportToPdf(const ReviewedLog &log, const QString &fileName) {
    printIntoPdfFile(fileName);
    ConsoleUserInterface ui;
    const LogReportHeading heading = log.reportHeading();
    const QList<ExportRow> rows = log.grid().shownCells();
    LogReportRun(heading, rows).execute(false);
    return ui.failures() == 0;
}

bool printSummaryToPdf(const ReviewedLog &log, QList<LogSummaryRow> lines,
                       const QString &fileName) {
    printIntoPdfFile(fileName);
    ConsoleUserInterface ui;
    LogSummaryHeading heading;
    heading.project = log.target().projectFileName;
    heading.filter = log.exportDetails().filter;
    // An exception does not pass through that count, so it is told and turned into false here.
    try {
        LogSummaryRun(heading, std::move(lines)).execute(false);
    } catch (const Exception &e) {
        Console::error(ExceptionText(e));
        return false;
    }
    return ui.failures() == 0;
}
