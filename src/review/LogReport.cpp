#include "review/LogReport.h"

#include "platform/desktop/PrinterDevice.h"
#include "platform/gui/StringGrid.h"
#include "platform/gui/UserInterface.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/LowerCase.h"
#include "report/TPgCustomReport.h"
#include "report/TPgPrinter.h"
#include "review/LogGridModel.h"
#include "review/LogReportLayout.h"
#include "review/TfrmReviewLog.h"
#include "worklog/DateConv.h"
#include "worklog/TfrmEntryLog.h"

#include <QComboBox>

#include <memory>

namespace {

// The two report components of one print or preview, made for it and released after it.
class LogReport {
public:
    explicit LogReport(TfrmReviewLog &window)
        : m_window(window) {}
    ~LogReport() { destroyprintcomponent(); }
    LogReport(const LogReport &) = delete;
    LogReport &operator=(const LogReport &) = delete;

    void createprintcomponent();
    void destroyprintcomponent();
    // Lays out every page; the preview calls it again when the paper changes.
    void PgCustomReport1Generate();

    std::unique_ptr<TPgPrinter> pgprinter1;
    std::unique_ptr<TPgCustomReport> pgcustomreport1;

private:
    LogReportHeading heading() const;

    TfrmReviewLog &m_window;
};

void LogReport::createprintcomponent() {
    pgprinter1 = std::make_unique<TPgPrinter>();
    pgprinter1->setObjectName(QStringLiteral("PgPrinter1"));
    pgprinter1->setCopies(1);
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

void LogReport::destroyprintcomponent() {
    pgcustomreport1.reset();
    pgprinter1.reset();
}

LogReportHeading LogReport::heading() const {
    LogReportHeading heading;
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    if (project)
        heading.project = LowerCase(project->GetFileName());
    heading.order =
        m_window.ComboBox1->currentText() + QLatin1Char(' ') + m_window.ComboBox2->currentText();
    // A kind chosen without a value filters nothing, so the heading names no filter then.
    if (m_window.currentFilter().isActive())
        heading.filter = m_window.ComboBox3->currentText() + QStringLiteral(" = ") +
                         m_window.ComboBox4->currentText();
    const QDateTime now = Now();
    heading.produced = FormatDateTime(DefDateFormat(FourDigitYear()), now) + QStringLiteral(", ") +
                       FormatDateTime(QStringLiteral("hh:nn AM/PM"), now);
    return heading;
}

void LogReport::PgCustomReport1Generate() {
    const BusyCursor busy;
    LogReportLayout layout(*pgprinter1, heading());
    const StringGrid &grid = *m_window.logGrid;
    for (int row = 1; row < grid.RowCount(); ++row)
        layout.addRow(
            grid.Cells(LogGridModel::colLoggedBy, row), grid.Cells(LogGridModel::colUnit, row),
            grid.Cells(LogGridModel::colDate, row), grid.Cells(LogGridModel::colTime, row),
            grid.Cells(LogGridModel::colLogEntry, row));
}

} // namespace

void printLogReport(TfrmReviewLog &window, bool preview) {
    // The set-up's choice is the printer every report prints on.
    if (!preview && !UserInterface::current().printerSetup(&window, PrinterDevice::current()))
        return;
    LogReport report(window);
    report.createprintcomponent();
    report.pgcustomreport1->setPreview(preview ? pYes : pNo);
    report.pgcustomreport1->Execute();
    report.destroyprintcomponent();
}
