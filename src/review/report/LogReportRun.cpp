/*
 * Drives a print or preview of the log report through a printer and a report component made anew
 * for each call. Both execute functions create the pair, adjust it, run it and release it; the
 * pages come from the generate handler, which reads the heading and rows by reference.
 */
#include "review/report/LogReportRun.h"

#include "report/PgPrintDevice.h"
#include "report/TPgCustomReport.h"
#include "report/TPgPrinter.h"
#include "review/report/LogReportLayout.h"
#include "review/report/LogReportPages.h"

// m_rows refers to the wrapper inside m_listRows, so m_listRows has to stay declared before it:
// members are initialized in declaration order.
LogReportRun::LogReportRun(const LogReportHeading &heading, const QList<ExportRow> &rows)
    : m_heading(heading)
    , m_listRows(std::in_place, rows)
    , m_rows(*m_listRows) {}

LogReportRun::LogReportRun(const LogReportHeading &heading, const LogReportRows &rows)
    : m_heading(heading)
    , m_rows(rows) {}

LogReportRun::~LogReportRun() {
    destroyprintcomponent();
}

void LogReportRun::createprintcomponent() {
    pgprinter1 = std::make_unique<TPgPrinter>();
    pgprinter1->setObjectName(QStringLiteral("PgPrinter1"));
    // Copies, range and PDF file reach the printer only here, so their setters must be called
    // before a run.
    pgprinter1->setCopies(m_copies);
    pgprinter1->setPrintRange(m_firstPage, m_lastPage);
    pgprinter1->setPdfFile(m_pdfFile);
    // The document's title, as the summary's is its report's; one page printed adds its number.
    pgprinter1->setTitle(LogReportLayout::title());
    pgprinter1->setFastFont({});
    pgprinter1->SetModelo(Epson_FX);
    // Text mode needs a parallel printer; the report goes through the platform printer.
    pgprinter1->setMode(pmWindows);
    pgprinter1->setPreview(false);
    pgprinter1->setZoom(zWidth);

    pgcustomreport1 = std::make_unique<TPgCustomReport>();
    pgcustomreport1->setObjectName(QStringLiteral("PgCustomReport1"));
    pgcustomreport1->setModoImpresion(rmDefault);
    pgcustomreport1->setPreview(pDefault);
    pgcustomreport1->setPrinter(pgprinter1.get());
    pgcustomreport1->setOnGenerate([this] { PgCustomReport1Generate(); });
}

// The report was given a plain pointer to the printer, so it is released first.
void LogReportRun::destroyprintcomponent() {
    pgcustomreport1.reset();
    pgprinter1.reset();
}

void LogReportRun::PgCustomReport1Generate() {
    const PgBusy busy;
    // Page breaks hold for one LinesPerPage only, hence a new page source on each call.
    pgprinter1->setPageSource(
        std::make_shared<LogReportPages>(m_heading, m_rows, pgprinter1->LinesPerPage()));
}

void LogReportRun::executeFast(const QString &port, const QString &modelName) {
    createprintcomponent();
    pgprinter1->SetModeloName(modelName);
    pgprinter1->SetFastPuerto(port);
    // Replaces the defaults createprintcomponent() has just set, so it must follow that call.
    pgcustomreport1->setModoImpresion(rmFast);
    pgcustomreport1->setPreview(pNo);
    pgcustomreport1->Execute();
    destroyprintcomponent();
}

PgPrintOutcome LogReportRun::execute(bool preview) {
    createprintcomponent();
    pgcustomreport1->setPreview(preview ? pYes : pNo);
    pgcustomreport1->Execute();
    // Fetched before the printer that holds it is destroyed.
    const PgPrintOutcome outcome = pgprinter1->LastPrint();
    destroyprintcomponent();
    return outcome;
}
