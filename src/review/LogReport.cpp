/*
 * Gathers what the log report needs from the review window and hands it to one report run, for
 * paper or preview. The printer set-up comes first, so refusing it costs no copying; then the
 * heading is taken from the window's combo boxes and the rows from the grid's cells, so the report
 * follows what the window shows at that moment.
 */
#include "review/LogReport.h"

#include "platform/desktop/PrinterDevice.h"
#include "platform/gui/StringGrid.h"
#include "platform/gui/UserInterface.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/LowerCase.h"
#include "review/LogGridModel.h"
#include "review/LogReportRun.h"
#include "review/ReviewText.h"
#include "review/TfrmReviewLog.h"
#include "worklog/TfrmEntryLog.h"

#include <QComboBox>

namespace {

LogReportHeading heading(const TfrmReviewLog &window) {
    LogReportHeading heading;
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    // Without a current project the heading's project stays an empty text.
    if (project)
        heading.project = LowerCase(project->GetFileName());
    heading.order =
        window.ComboBox1->currentText() + QLatin1Char(' ') + window.ComboBox2->currentText();
    // A kind chosen without a value filters nothing, so the heading names no filter then.
    if (window.currentFilter().isActive())
        heading.filter = window.ComboBox3->currentText() + QStringLiteral(" = ") +
                         window.ComboBox4->currentText();
    heading.produced = reportStamp(Now());
    return heading;
}

QList<ExportRow> shownRows(const StringGrid &grid) {
    QList<ExportRow> rows;
    // Reading starts at grid row 1, so a RowCount of 1 gives an empty list.
    for (int row = 1; row < grid.RowCount(); ++row)
        rows.append({grid.Cells(LogGridModel::colLoggedBy, row),
                     grid.Cells(LogGridModel::colUnit, row), grid.Cells(LogGridModel::colDate, row),
                     grid.Cells(LogGridModel::colTime, row),
                     grid.Cells(LogGridModel::colLogEntry, row)});
    return rows;
}

} // namespace

// A preview skips the set-up; otherwise a set-up that returns false ends the call with nothing
// printed.
void printLogReport(TfrmReviewLog &window, bool preview) {
    // The set-up's choice is the printer every report prints on.
    if (!preview && !UserInterface::current().printerSetup(&window, PrinterDevice::current()))
        return;
    const LogReportHeading reportHeading = heading(window);
    const QList<ExportRow> rows = shownRows(*window.logGrid);
    LogReportRun(reportHeading, rows).execute(preview);
}
