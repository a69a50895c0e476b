// Printing and previewing: the part of TPgPrinter that talks to the user and the printer.
#include "report/TPgPrinter.h"

#include "platform/desktop/PrinterDevice.h"
#include "platform/desktop/PrinterFacts.h"
#include "platform/gui/UserInterface.h"
#include "report/EPrinterError.h"
#include "report/PgPrintJob.h"
#include "report/PgSheet.h"

#include <QApplication>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace {
TPgPrinter::PreviewOpener &previewOpener() {
    static TPgPrinter::PreviewOpener opener;
    return opener;
}

void showError(const QString &text) {
    UserInterface::current().messageBox(QApplication::activeWindow(), QMessageBox::Critical,
                                        QStringLiteral("Error"), text);
}

// Empty when the job went through, else what went wrong. The job is over, and the hourglass
// gone, before the caller tells the user. The sheet is worked out once for the whole job and
// each page drawn straight onto the printer.
QString sendPages(const TPgPrinter &printer, const QString &jobTitle, int first, int last) {
    const BusyCursor busy;
    QPrinter &device = PrinterDevice::current();
    PgPrintJob job(device);
    if (!job.begin(jobTitle, std::max(1, printer.Copies())))
        return job.errorString();
    const PgSheet sheet(PrinterFacts::of(device), printer.LinesPerPage(), printer.FastFont(), true,
                        job.device());
    bool firstSheet = true;
    for (int copy = 0; copy < job.copiesToSend(); ++copy) {
        for (int page = first; page <= last; ++page) {
            if (!firstSheet && !job.newPage())
                return job.errorString();
            firstSheet = false;
            job.drawPage(sheet, printer.Page(page));
        }
    }
    return job.finish() ? QString() : job.errorString();
}
} // namespace

TPgPrinter::PreviewOpener TPgPrinter::setPreviewOpener(PreviewOpener opener) {
    return std::exchange(previewOpener(), std::move(opener));
}

bool TPgPrinter::ImprimirPagina(int Pagina) {
    return printPages(m_title + QStringLiteral(" (Página Nº %1)").arg(Pagina), Pagina, Pagina);
}

bool TPgPrinter::ImprimirTodo() {
    return printPages(m_title, 1, Paginas());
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
        showError(QStringLiteral("La vista previa no está disponible."));
}

bool TPgPrinter::printPages(const QString &jobTitle, int first, int last) {
    // Nothing to print is no failure to tell the user of: no job is started.
    if (first < 1 || last < first || last > Paginas())
        return false;
    if (m_mode == pmFast) {
        try {
            return printFast(first, last);
        } catch (const EPrinterError &error) {
            showError(error.Message());
            return false;
        }
    }

    const QString error = sendPages(*this, jobTitle, first, last);
    if (error.isEmpty())
        return true;
    showError(error);
    return false;
}
