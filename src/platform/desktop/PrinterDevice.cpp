/*
 * Keeps one QPrinter for the process, built on the first call to current() and deleted when the
 * application object goes. Its paper comes from the default queue or, without one, from the
 * locale; Choice::settle() fetches a queue's paper again when a dialog has moved the printer.
 * factsOf() only reads a printer, turning its layout into whole device units.
 */
#include "platform/desktop/PrinterDevice.h"

#include "platform/desktop/PrintService.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <langinfo.h>

#include <cmath>
#include <cstdint>

namespace {
// Qt's PDF printer always starts on A4; the locale says which paper the user has.
QPageSize localePaper() {
    // glibc hands these two values back as numbers held in the returned pointer, not as text, so
    // the pointer is converted and never followed.
    const auto heightMm = int(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    const auto widthMm = int(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    if (widthMm <= 0 || heightMm <= 0)
        return QPageSize(QPageSize::A4);
    const QSizeF size(widthMm, heightMm);
    const QPageSize::PageSizeId id = QPageSize::id(size, QPageSize::Millimeter);
    // The match is fuzzy: 216 by 279 mm is taken as Letter, though Letter is 215.9 by 279.4 mm. A
    // size near no standard one stays a custom page.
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
    // Read after the paper is set, since the smallest margins belong to the sheet; the units go
    // along so that the numbers keep their meaning.
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

PrinterDevice::Choice::Choice(const QPrinter &printer)
    : m_queue(printer.printerName())
    , m_toFile(printer.outputFormat() == QPrinter::PdfFormat)
    , m_paper(printer.pageLayout().pageSize()) {}

// A printer moved from PDF to a queue counts as changed even when the names agree. Coming from A4
// on one queue, A4 on another gives way to the new queue's default, while A5 picked in the dialog
// stays.
void PrinterDevice::Choice::settle(QPrinter &printer) const {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (toFile || (!m_toFile && printer.printerName() == m_queue))
        return;
    if (printer.pageLayout().pageSize().isEquivalentTo(m_paper))
        takeQueuePaper(printer);
}

namespace {
int units(double millimetres) {
    return int(std::lround(millimetres / 25.4 * PrinterFacts::kUnitsPerInch));
}
} // namespace

PrinterFacts PrinterDevice::factsOf(const QPrinter &printer) {
    PrinterFacts facts;
    const QPageLayout layout = printer.pageLayout();
    // The page size's own millimetres are exact; the layout's rectangles are rounded to
    // whole points or pixels.
    QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    // The page size knows nothing of the orientation: A4 gives 210 by 297 mm, and a landscape
    // sheet needs 297 by 210. The margins already follow the turned sheet.
    if (layout.orientation() == QPageLayout::Landscape)
        paper.transpose();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    facts.physicalWidth = units(paper.width());
    facts.physicalHeight = units(paper.height());
    facts.physicalOffsetX = units(margins.left());
    facts.physicalOffsetY = units(margins.top());
    facts.printingWidth = units(paper.width() - margins.left() - margins.right());
    facts.printingHeight = units(paper.height() - margins.top() - margins.bottom());
    facts.landscape = layout.orientation() == QPageLayout::Landscape;
    facts.printsToFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (facts.printsToFile) {
        facts.deviceName = QCoreApplication::translate("PrinterDevice", "Print to File (PDF)");
        facts.portName = QStringLiteral("FILE:");
    } else {
        facts.deviceName = printer.printerName();
        facts.portName = QPrinterInfo::printerInfo(printer.printerName()).location();
        if (facts.portName.isEmpty())
            facts.portName = printer.printerName();
    }
    return facts;
}

PrinterFacts PrinterDevice::currentFacts() {
    return factsOf(current());
}
