/*
 * Runs an export of the review grid: it asks for a file name, copies what the grid shows into an
 * ExportDetails, passes that to an ExportWriter and tells the user the outcome. The rows are read
 * from the grid's cells, so the export follows the order and filter on display. They are copied
 * only once the name is settled; a cancelled dialog or a refused replacement ends the export
 * silently before that.
 */
#include "review/LogExport.h"

#include "platform/gui/StringGrid.h"
#include "platform/gui/UserInterface.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/LowerCase.h"
#include "review/ExportWriter.h"
#include "review/TfrmReviewLog.h"
#include "worklog/DateConv.h"
#include "worklog/TfrmEntryLog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace {

const QString caption = QStringLiteral("Jotrix Expert");
const QString dialogTitle = QStringLiteral("Jotrix: Export log details");

// What the grid shows, rows 1 to the last, and what the report's heading names.
ExportDetails displayedDetails(const TfrmReviewLog &window) {
    ExportDetails details;
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    details.projectFileName = project ? LowerCase(project->GetFileName()) : QString();
    details.projectName = TfrmEntryLog::getprojectname();
    // Read once, so that the date and the time in the stamp belong to the same moment, even around
    // midnight.
    const QDateTime now = Now();
    details.reportStamp = FormatDateTime(DefDateFormat(FourDigitYear()), now) +
                          QLatin1StringView(", ") +
                          FormatDateTime(QStringLiteral("hh:nn AM/PM"), now);
    details.order = window.ComboBox1->currentText() + u' ' + window.ComboBox2->currentText();
    // A filter kind chosen without a value filters nothing, so the report names no filter.
    const TLogFilter filter = window.currentFilter();
    if (filter.isActive())
        details.filter = window.ComboBox3->currentText() + QLatin1StringView(" = ") + *filter.value;

    const StringGrid &grid = *window.logGrid;
    const int rows = grid.RowCount();
    details.rows.reserve(rows - StringGrid::FixedRows);
    for (int row = StringGrid::FixedRows; row < rows; ++row)
        details.rows.append({grid.Cells(0, row), grid.Cells(1, row), grid.Cells(2, row),
                             grid.Cells(3, row), grid.Cells(4, row)});
    return details;
}

// The save dialog adds "txt" to a name typed without an extension, and asks before that name
// replaces a file too.
bool addDefaultExtension(TfrmReviewLog &window, QString &fileName) {
    // A dot anywhere in the last part of the path counts as an extension: "notes.v2" stays as
    // typed, while "logs.d/notes" becomes "logs.d/notes.txt".
    if (QFileInfo(fileName).fileName().contains(u'.'))
        return true;
    fileName += QLatin1StringView(".txt");
    if (!QFileInfo::exists(fileName))
        return true;
    // No is the default button, and any answer but Yes makes exportLog give up.
    return UserInterface::current().messageBox(
               &window, QMessageBox::Warning, dialogTitle,
               QStringLiteral("%1 already exists.\nDo you want to replace it?")
                   .arg(QDir::toNativeSeparators(fileName)),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

void exportLog(TfrmReviewLog &window) {
    UserInterface &ui = UserInterface::current();
    UserInterface::SaveRequest request;
    request.caption = dialogTitle;
    request.fileName = TfrmEntryLog::getprojectname();
    request.filters = {
        QStringLiteral("Text files (*.txt)"), QStringLiteral("Comma Separated Value files (*.csv)"),
        QStringLiteral("Excel Spreadsheet files (*.xls)"), QStringLiteral("All files (*)")};
    request.filterIndex = 0;
    QString fileName = ui.saveFileName(&window, request);
    if (fileName.isEmpty() || !addDefaultExtension(window, fileName))
        return;

    bool written = false;
    QString error;
    {
        // The block destroys busy before a message box opens. details is declared before writer
        // because the writer keeps a reference to it, and error is copied out because the writer
        // ends with the block.
        const BusyCursor busy;
        const ExportDetails details = displayedDetails(window);
        ExportWriter writer(details);
        // The format follows from the finished name; the filter picked in the dialog is not looked
        // at here.
        written = writer.writeFile(fileName, exportFormatOf(fileName));
        error = writer.errorString();
    }
    if (!written) {
        ui.messageBox(&window, QMessageBox::Critical, caption, error);
        return;
    }
    ui.messageBox(&window, QMessageBox::Information, caption,
                  QStringLiteral("Selected log details successfully exported."));
}
