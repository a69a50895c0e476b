/*
 * Builds the process's printer on the first request and hands out the same object afterwards. The
 * default queue decides name and paper; without one the printer writes PDF on the locale's paper.
 * A post routine deletes it together with the application object.
 */
#include "platform/desktop/PrinterDevice.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <langinfo.h>

#include <cstdint>

namespace {
// Qt's PDF printer always starts on A4; the locale says which paper the user has.
QPageSize localePaper() {
    // The C library returns these numeric items in the pointer itself: its value is the number of
    // millimetres, and it must not be dereferenced.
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
    // Null again, so a later call builds a new printer instead of returning the deleted one.
    printer = nullptr;
}
} // namespace

QPrinter &PrinterDevice::current() {
    if (printer)
        return *printer;
    printer = new QPrinter;
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    if (queue.isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(localePaper());
    } else {
        printer->setPrinterName(queue.printerName());
        printer->setPageSize(queue.defaultPageSize());
    }
    printer->setResolution(96);
    // Goes with the application object, whose platform pieces it uses.
    qAddPostRoutine(releasePrinter);
    return *printer;
}
