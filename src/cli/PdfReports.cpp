/*
 * Keeps the one set of report functions, made at the first call.
 */
#include "cli/PdfReports.h"

PdfReports &pdfReports() {
    static PdfReports reports;
    return reports;
}
