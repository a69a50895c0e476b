/*
 * Turns a printer's page layout into whole device units and names its output. Sheet and margins
 * stay in millimetres until the last step, and the output format then chooses between fixed PDF
 * names and those of the queue.
 */
#include "platform/desktop/PrinterFacts.h"

#include "platform/desktop/PrinterDevice.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {
// The 210 mm width of A4 gives 210 / 25.4 * 600 = 4960.6, so 4961 units.
int units(double millimetres) {
    return int(std::lround(millimetres / 25.4 * PrinterFacts::kUnitsPerInch));
}
} // namespace

PrinterFacts PrinterFacts::of(const QPrinter &printer) {
    PrinterFacts facts;
    const QPageLayout layout = printer.pageLayout();
    // The page size's own millimetres are exact; the layout's rectangles are rounded to
    // whole points or pixels.
    QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    if (layout.orientation() == QPageLayout::Landscape)
        paper.transpose();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    facts.physicalWidth = units(paper.width());
    facts.physicalHeight = units(paper.height());
    facts.physicalOffsetX = units(margins.left());
    facts.physicalOffsetY = units(margins.top());
    // Rounded once, after subtracting: A4 with 10 mm margins gives 190 mm, so 4488 units, where
    // subtracting the rounded values would give 4961 - 236 - 236 = 4489.
    facts.printingWidth = units(paper.width() - margins.left() - margins.right());
    facts.printingHeight = units(paper.height() - margins.top() - margins.bottom());
    facts.orientation = layout.orientation();
    facts.printsToFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (facts.printsToFile) {
        facts.deviceName = QStringLiteral("Print to File (PDF)");
        facts.portName = QStringLiteral("FILE:");
    } else {
        facts.deviceName = printer.printerName();
        facts.portName = QPrinterInfo::printerInfo(printer.printerName()).location();
        if (facts.portName.isEmpty())
            facts.portName = printer.printerName();
    }
    return facts;
}

PrinterFacts PrinterFacts::current() {
    return of(PrinterDevice::current());
}
