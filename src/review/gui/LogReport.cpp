/*
 * Collects the heading, the rows and the printer's settings for one run of the log report, then
 * prints or previews it. Both modes use the shared printer from PrinterDevice::current(), so the
 * order of steps matters: the output file is set before the dialog opens, and the dialog's copies
 * and pages are handed to the run before the printer is reset. A preview skips the dialog and the
 * closing message.
 */
#include "review/gui/LogReport.h"

#include "platform/desktop/PrinterDevice.h"
#include "platform/gui/StringGrid.h"
#include "platform/gui/UserInterface.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/LowerCase.h"
#include "review/gui/TfrmReviewLog.h"
#include "review/LogGridModel.h"
#include "review/report/LogReportGridRows.h"
#include "review/report/LogReportRun.h"
#include "review/ReviewText.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace {

// Without a current project the project line stays empty and the rest is still filled in. The
// stamp is taken here, before any dialog opens, so it tells when the report was asked for.
LogReportHeading heading(const TfrmReviewLog &window) {
    LogReportHeading heading;
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    if (project)
        heading.project = LowerCase(project->GetFileName());
    heading.order =
        window.ComboBox1->currentText() + QLatin1Char(' ') + window.ComboBox2->currentText();
    heading.filter = window.filterText();
    heading.produced = reportStamp(Now());
    return heading;
}

// The project's name as a PDF file beside the project.
QString proposedPdfFile() {
    const InterfacePtr<IOTAProject> project = TfrmEntryLog::GetCurrentProject();
    if (!project)
        return QString();
    const QFileInfo file(project->GetFileName());
    // Only the last suffix is replaced: /work/tool.v2.proj gives /work/tool.v2.pdf.
    return file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
}

// A print that works says where it went; a cancelled one, that nothing changed.
void tellOutcome(TfrmReviewLog &window, const PgPrintOutcome &outcome) {
    // Only a file path gets native separators; a printer's name is shown exactly as it came.
    const QString target =
        outcome.toFile ? QDir::toNativeSeparators(outcome.target) : outcome.target;
    QString text;
    if (outcome.kind == PgPrintOutcome::poPrinted)
        text =
            outcome.toFile
                ? QCoreApplication::translate("LogReport", "The report was printed to %1.")
                      .arg(target)
            : outcome.waitsInQueue
                ? QCoreApplication::translate(
                      "LogReport", "The report was sent to the printer %1, which is paused: it "
                                   "waits in the printer's queue until the printer is resumed.")
                      .arg(target)
                : QCoreApplication::translate("LogReport", "The report was sent to the printer %1.")
                      .arg(target);
    else if (outcome.kind == PgPrintOutcome::poCancelled)
        text = outcome.toFile
                   ? QCoreApplication::translate("LogReport",
                                                 "Printing was cancelled; %1 was left as it was.")
                         .arg(target)
                   : QCoreApplication::translate(
                         "LogReport", "Printing was cancelled; the printer %1 was told to drop "
                                      "the job.")
                         .arg(target);
    // An outcome that is neither printed nor cancelled leaves the text empty, and no box opens
    // from here.
    if (!text.isEmpty())
        UserInterface::current().messageBox(&window, QMessageBox::Information,
                                            QStringLiteral("Jotrix Expert"), text);
}

} // namespace

void printLogReport(TfrmReviewLog &window, bool preview) {
    UserInterface &ui = UserInterface::current();
    QPrinter &printer = PrinterDevice::current();
    const QString pdfFile = proposedPdfFile();
    const LogReportHeading reportHeading = heading(window);
    // The grid's model must be a LogGridModel, as the report's rows are built on a reference to
    // it.
    const auto *model = qobject_cast<const LogGridModel *>(window.logGrid->model());
    Q_ASSERT(model);
    const LogReportGridRows rows(*model);
    // Declared after the heading and the rows, so it is destroyed before them.
    LogReportRun run(reportHeading, rows);
    run.setPdfFile(pdfFile);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        // Not the last report's file: the print dialog proposes this project's, and the
        // preview asks for it on its first print.
        printer.setOutputFileName(preview ? QString() : pdfFile);
    if (!preview) {
        // The dialog's choice is the printer every report prints on; its copies and pages are
        // this print's only.
        const PrinterDevice::Choice before(printer);
        // The earlier choice was captured above, while the printer still had its old settings.
        // Cancelling returns before settle, the resets and the run.
        if (!ui.printDialog(&window, printer))
            return;
        before.settle(printer);
        // Must be read before the resets below. For 3 copies of pages 2 to 4, the run gets 3 and
        // the range 2 to 4, and the shared printer then goes back to one copy of all pages.
        run.setCopies(printer.copyCount());
        if (printer.printRange() == QPrinter::PageRange)
            run.setPageRange(printer.fromPage(), printer.toPage());
        // The printer outlives this call, so copies or a range left on it would carry over into
        // the next report.
        printer.setCopyCount(1);
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(0, 0);
    }
    const PgPrintOutcome outcome = run.execute(preview);
    // A preview's outcome is dropped here without a message.
    if (!preview)
        tellOutcome(window, outcome);
}
