// The report's printer on the desktop: the platform printer, the text-mode ports and the
// user's windows.
#include "platform/desktop/PrinterDevice.h"
#include "platform/gui/UserInterface.h"
#include "report/gui/PgErrorBox.h"
#include "report/gui/PgFastPort.h"
#include "report/gui/PgPrintJob.h"
#include "report/PgPrintDevice.h"
#include "report/PgSheet.h"
#include "report/TPgPrinter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>
#include <list>
#include <memory>

namespace {

struct SendResult {
    PgPrintOutcome::Kind kind;
    QString error; // what went wrong, for poFailed
    bool waitsInQueue = false;
};

// Sends the pages as one job. The sheet is worked out once for the whole job and each page drawn
// straight onto the printer; a progress window shows the page under way and can cancel, which
// drops the job (a PDF file keeps what it held). The job is over, and the hourglass gone, before
// the caller tells the user.
SendResult sendPages(const TPgPrinter &printer, const QString &jobTitle, int first, int last) {
    const BusyCursor busy;
    QPrinter &device = PrinterDevice::current();
    PgPrintJob job(device);
    if (!job.begin(jobTitle, std::max(1, printer.Copies())))
        return {PgPrintOutcome::poFailed, job.errorString()};
    const PgSheet sheet(PrinterDevice::factsOf(device), printer.LinesPerPage(), printer.FastFont(),
                        true, job.device());
    const int sheets = (last - first + 1) * job.copiesToSend();
    const std::unique_ptr<UserInterface::Progress> progress = UserInterface::current().progress(
        QApplication::activeWindow(),
        QCoreApplication::translate("PgDesktopPrinting", "Imprimiendo"),
        QCoreApplication::translate("PgDesktopPrinting", "Imprimiendo la página %1 de %2…"),
        sheets);
    int sent = 0;
    for (int copy = 0; copy < job.copiesToSend(); ++copy) {
        for (int page = first; page <= last; ++page, ++sent) {
            if (!progress->advance(sent))
                return {PgPrintOutcome::poCancelled, QString()};
            if (sent > 0 && !job.newPage())
                return {PgPrintOutcome::poFailed, job.errorString()};
            job.drawPage(sheet, printer.Page(page));
        }
    }
    progress->advance(sheets);
    if (!job.finish())
        return {PgPrintOutcome::poFailed, job.errorString()};
    return {PgPrintOutcome::poPrinted, QString(), job.queuePaused()};
}

// The PDF file to print into, asked for as a print dialog would, proposing the printer's own.
QString askPdfFile(const TPgPrinter &printer) {
    const QFileInfo proposal(
        printer.PdfFile().isEmpty()
            ? QDir::home().filePath((printer.Title().isEmpty() ? QCoreApplication::translate(
                                                                     "PgDesktopPrinting", "informe")
                                                               : printer.Title()) +
                                    QStringLiteral(".pdf"))
            : printer.PdfFile());
    UserInterface::SaveRequest request;
    request.caption =
        QCoreApplication::translate("PgDesktopPrinting", "Imprimir en un archivo PDF");
    request.folder = proposal.absolutePath();
    request.fileName = proposal.fileName();
    request.filters = {QCoreApplication::translate("PgDesktopPrinting", "Archivos PDF (*.pdf)")};
    request.extensions = {QStringLiteral("pdf")};
    QString fileName =
        UserInterface::current().saveFileName(QApplication::activeWindow(), request).fileName;
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    return fileName;
}

class DesktopPrintDevice : public PgPrintDevice {
public:
    PrinterFacts facts() const override { return PrinterDevice::currentFacts(); }

    PgPrintOutcome printPages(const TPgPrinter &printer, const QString &jobTitle, int first,
                              int last) override {
        PgPrintOutcome outcome;
        QPrinter &device = PrinterDevice::current();
        const bool toFile = device.outputFormat() == QPrinter::PdfFormat;
        // Without a printer the output is a PDF file, asked for once, as a print dialog would.
        if (toFile && device.outputFileName().isEmpty()) {
            const QString fileName = askPdfFile(printer);
            if (fileName.isEmpty())
                return outcome;
            device.setOutputFileName(fileName);
        }
        outcome.toFile = toFile;
        outcome.target = toFile ? device.outputFileName() : device.printerName();

        const SendResult result = sendPages(printer, jobTitle, first, last);
        outcome.kind = result.kind;
        outcome.waitsInQueue = result.waitsInQueue;
        if (result.kind == PgPrintOutcome::poFailed)
            ShowPgError(result.error);
        return outcome;
    }

    std::unique_ptr<PgFastOutput> fastPort(const QString &name) override {
        return std::make_unique<PgFastPort>(name);
    }

    bool askRetry(const QString &text) override {
        return UserInterface::current().messageBox(
                   QApplication::activeWindow(), QMessageBox::Critical,
                   QCoreApplication::translate("PgDesktopPrinting", "Error"), text,
                   QMessageBox::Retry | QMessageBox::Cancel,
                   QMessageBox::Retry) == QMessageBox::Retry;
    }

    void showError(const QString &text) override { ShowPgError(text); }

    void beginBusy() override { m_busy.emplace_back(); }
    void endBusy() override { m_busy.pop_back(); }

private:
    std::list<BusyCursor> m_busy;
};

DesktopPrintDevice desktop;
[[maybe_unused]] const bool installed = (PgPrintDevice::install(&desktop), true);

} // namespace
