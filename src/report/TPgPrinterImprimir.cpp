// Printing and previewing: the part of TPgPrinter that talks to the user and the printer.
#include "report/TPgPrinter.h"

#include "platform/desktop/PrinterDevice.h"
#include "platform/gui/UserInterface.h"
#include "report/EPrinterError.h"
#include "report/gui/PgErrorBox.h"
#include "report/gui/PgPrintJob.h"
#include "report/PgSheet.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <utility>

namespace {
TPgPrinter::PreviewOpener &previewOpener() {
    static TPgPrinter::PreviewOpener opener;
    return opener;
}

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
        QApplication::activeWindow(), QStringLiteral("Imprimiendo"),
        QStringLiteral("Imprimiendo la página %1 de %2…"), sheets);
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
} // namespace

TPgPrinter::PreviewOpener TPgPrinter::setPreviewOpener(PreviewOpener opener) {
    return std::exchange(previewOpener(), std::move(opener));
}

bool TPgPrinter::ImprimirPagina(int Pagina) {
    return printPages(m_title + QStringLiteral(" (Página Nº %1)").arg(Pagina), Pagina, Pagina);
}

bool TPgPrinter::ImprimirTodo() {
    const int first = m_rangeFirst > 0 ? m_rangeFirst : 1;
    const int last = m_rangeLast > 0 ? std::min(m_rangeLast, Paginas()) : Paginas();
    return printPages(m_title, first, last);
}

void TPgPrinter::setPrintRange(int First, int Last) {
    m_rangeFirst = std::max(0, First);
    m_rangeLast = std::max(0, Last);
}

QString TPgPrinter::askPdfFile() const {
    const QFileInfo proposal(
        m_pdfFile.isEmpty()
            ? QDir::home().filePath((m_title.isEmpty() ? QStringLiteral("informe") : m_title) +
                                    QStringLiteral(".pdf"))
            : m_pdfFile);
    UserInterface::SaveRequest request;
    request.caption = QStringLiteral("Imprimir en un archivo PDF");
    request.folder = proposal.absolutePath();
    request.fileName = proposal.fileName();
    request.filters = {QStringLiteral("Archivos PDF (*.pdf)")};
    request.extensions = {QStringLiteral("pdf")};
    QString fileName =
        UserInterface::current().saveFileName(QApplication::activeWindow(), request).fileName;
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    return fileName;
}

void TPgPrinter::Imprimir() {
    if (m_preview)
        PreviewReal();
    else
        ImprimirTodo();
}

void TPgPrinter::PreviewReal() {
    if (previewOpener())
        previewOpener()(*this);
    else
        ShowPgError(QStringLiteral("La vista previa no está disponible."));
}

bool TPgPrinter::printPages(const QString &jobTitle, int first, int last) {
    m_lastPrint = {};
    // Nothing to print is no failure to tell the user of: no job is started.
    if (first < 1 || last < first || last > Paginas())
        return false;
    if (m_mode == pmFast) {
        try {
            return printFast(first, last);
        } catch (const EPrinterError &error) {
            ShowPgError(error.Message());
            return false;
        }
    }

    QPrinter &device = PrinterDevice::current();
    const bool toFile = device.outputFormat() == QPrinter::PdfFormat;
    // Without a printer the output is a PDF file, asked for once, as a print dialog would.
    if (toFile && device.outputFileName().isEmpty()) {
        const QString fileName = askPdfFile();
        if (fileName.isEmpty())
            return false;
        device.setOutputFileName(fileName);
    }
    m_lastPrint.toFile = toFile;
    m_lastPrint.target = toFile ? device.outputFileName() : device.printerName();

    const SendResult result = sendPages(*this, jobTitle, first, last);
    m_lastPrint.kind = result.kind;
    m_lastPrint.waitsInQueue = result.waitsInQueue;
    if (result.kind == PgPrintOutcome::poFailed)
        ShowPgError(result.error);
    return result.kind == PgPrintOutcome::poPrinted;
}
