/*
 * Switches the shared printer to PDF output, so later print jobs land in fileName.
 */
#include "cli/PdfFile.h"

#include "platform/desktop/PrinterDevice.h"

#include <QPrinter>

void printIntoPdfFile(const QString &fileName) {
    QPrinter &printer = PrinterDevice::current();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
}
