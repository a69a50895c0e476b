/*
 * Drives one run of a report: after checking for a printer and a generator, it lays this run's
 * choices over the printer's settings, lets the client's generator write the pages and hands over
 * to the printer's Imprimir. A guard object on the stack holds the earlier settings meanwhile.
 */
#include "report/TPgCustomReport.h"

#include "report/PgPrintDevice.h"

namespace {
// Puts the printer's own settings back when the run ends, however it ends.
class SavedPrinterSettings {
public:
    explicit SavedPrinterSettings(TPgPrinter &printer)
        : m_printer(printer)
        , m_generator(printer.Generator())
        , m_mode(printer.Mode())
        , m_preview(printer.Preview()) {}
    ~SavedPrinterSettings() {
        m_printer.setGenerator(std::move(m_generator));
        m_printer.setMode(m_mode);
        m_printer.setPreview(m_preview);
    }
    SavedPrinterSettings(const SavedPrinterSettings &) = delete;
    SavedPrinterSettings &operator=(const SavedPrinterSettings &) = delete;

private:
    TPgPrinter &m_printer;
    TPgProcedure m_generator;
    TPrinterMode m_mode;
    bool m_preview;
};
} // namespace

TPgCustomReport::TPgCustomReport(QObject *Owner)
    : QObject(Owner) {}

void TPgCustomReport::Execute() {
    if (!m_printer) {
        PgPrintDevice::current().showError(tr("No default printer selected."));
        return;
    }
    if (!m_onGenerate) {
        PgPrintDevice::current().showError(
            tr("Debe asignar un procedimiento de generación del reporte."));
        return;
    }
    // Must stand before the first setter, so that it copies the untouched values; its destructor
    // also runs when generating or printing throws. rmDefault and pDefault match no branch below
    // and so change nothing.
    const SavedPrinterSettings saved(*m_printer);
    if (m_modoImpresion == rmFast)
        m_printer->setMode(pmFast);
    else if (m_modoImpresion == rmWindows)
        m_printer->setMode(pmWindows);
    if (m_preview == pYes)
        m_printer->setPreview(true);
    else if (m_preview == pNo)
        m_printer->setPreview(false);

    m_printer->setGenerator(m_onGenerate);
    // Nothing here clears the printer first: pages of an earlier run stay unless the generator
    // calls Commence, Clear or setPageSource.
    m_onGenerate();
    m_printer->setExcelSender(m_onSendToExcel);
    m_printer->Imprimir();
}
