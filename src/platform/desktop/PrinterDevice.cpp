#include "platform/desktop/PrinterDevice.h"

#include "platform/desktop/PrintService.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <langinfo.h>

#include <cstdint>

namespace {
// Qt's PDF printer always starts on A4; the locale says which paper the user has.
QPageSize localePaper() {
    const auto heightMm = int(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    const auto widthMm = int(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    if (widthMm <= 0 || heightMm <= 0)
        return QPageSize(QPageSize::A4);
    const QSizeF size(widthMm, heightMm);
    const QPageSize::PageSizeId id = QPageSize::id(size, QPageSize::Millimeter);
    return id == QPageSize::Custom ? QPageSize(size, QPageSize::Millimeter) : QPageSize(id);
}

QPrinter *printer = nullptr;

void releasePrinter() {
    delete printer;
    printer = nullptr;
}
} // namespace

QPrinter &PrinterDevice::current() {
    if (printer)
        return *printer;
    PrintService::check();
    printer = new QPrinter;
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    if (queue.isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(localePaper());
    } else {
        printer->setPrinterName(queue.printerName());
        takeQueuePaper(*printer);
    }
    printer->setResolution(96);
    // Goes with the application object, whose platform pieces it uses.
    qAddPostRoutine(releasePrinter);
    return *printer;
}

void PrinterDevice::takeQueuePaper(QPrinter &printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return;
    const QPrinterInfo queue = QPrinterInfo::printerInfo(printer.printerName());
    if (queue.isNull())
        return;
    const QPageSize paper = queue.defaultPageSize();
    if (paper.isValid())
        printer.setPageSize(paper);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

PrinterDevice::Choice::Choice(const QPrinter &printer)
    : m_queue(printer.printerName())
    , m_toFile(printer.outputFormat() == QPrinter::PdfFormat)
    , m_paper(printer.pageLayout().pageSize()) {}

void PrinterDevice::Choice::settle(QPrinter &printer) const {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (toFile || (!m_toFile && printer.printerName() == m_queue))
        return;
    if (printer.pageLayout().pageSize().isEquivalentTo(m_paper))
        takeQueuePaper(printer);
}
