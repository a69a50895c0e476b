// Drawing one page: the part of TPgPrinter that paints.
#include "report/TPgPrinter.h"

#include "report/PgPrintDevice.h"
#include "report/PgSheet.h"

#include <QPainter>
#include <QPicture>

void TPgPrinter::HacerHoja(int Pagina, QPicture &Metafile, bool ForPrinter) const {
    Metafile = QPicture();
    const PgSheet sheet(PgPrintDevice::current().facts(), m_linesPerPage, m_fastFont, ForPrinter,
                        Metafile);
    QPainter painter(&Metafile);
    // A page number out of range draws the sheet with no page instead of failing.
    sheet.draw(painter, Pagina >= 1 && Pagina <= Paginas() ? &Page(Pagina) : nullptr);
    painter.end();
    // Set after recording ends, so the picture measures the whole sheet and not just the area
    // drawn on.
    Metafile.setBoundingRect(QRect(QPoint(0, 0), sheet.size()));
}
