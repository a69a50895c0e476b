// Printing and previewing: the part of TPgPrinter that sends pages out.
#include "report/TPgPrinter.h"

#include "report/PgPrintDevice.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {
TPgPrinter::PreviewOpener &previewOpener() {
    static TPgPrinter::PreviewOpener opener;
    return opener;
}
} // namespace

TPgPrinter::PreviewOpener TPgPrinter::setPreviewOpener(PreviewOpener opener) {
    return std::exchange(previewOpener(), std::move(opener));
}

bool TPgPrinter::ImprimirPagina(int Pagina) {
    return printPages(QCoreApplication::translate("TPgPrinter", "%1 (Página Nº %2)")
                          .arg(m_title, QString::number(Pagina)),
                      Pagina, Pagina);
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
        PgPrintDevice::current().showError(
            QCoreApplication::translate("TPgPrinter", "La vista previa no está disponible."));
}

bool TPgPrinter::printPages(const QString &jobTitle, int first, int last) {
    m_lastPrint = {};
    // Nothing to print is no failure to tell the user of: no job is started.
    if (first < 1 || last < first || last > Paginas())
        return false;
    // A failure of the text-mode printer reaches the caller as EPrinterError, unless
    // OnPrinterError takes it.
    if (m_mode == pmFast)
        return printFast(first, last);
    m_lastPrint = PgPrintDevice::current().printPages(*this, jobTitle, first, last);
    return m_lastPrint.kind == PgPrintOutcome::poPrinted;
}
