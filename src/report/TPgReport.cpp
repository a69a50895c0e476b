/*
 * Keeps a report's ordered lists of columns and groups and drives its generation and output. The
 * lists hold plain pointers, and each item carries a back pointer and a position from 1 that are
 * updated together with the list. Execute fills the printer's pages first, then lends the printer
 * the report's settings and previews or prints; a scope object undoes this on every way out.
 * Generate can also be called back by the printer during a preview, so each call starts a new run.
 */
#include "report/TPgReport.h"

#include "report/EPrinterError.h"
#include "report/PgPrintDevice.h"
#include "report/PgReportRun.h"
#include "report/TPgReportColumn.h"
#include "report/TPgReportGroup.h"

#include <exception>

namespace {

// What Execute changes on the printer, put back however the run ends.
class PrinterRun {
public:
    PrinterRun(TPgPrinter &printer, const TPgReport &report)
        : m_printer(printer)
        , m_report(report) {}
    // Also runs when an exception leaves Execute. If generation failed, m_saved is still false and
    // the printer's settings are left alone, since nothing was saved to put back.
    ~PrinterRun() {
        m_printer.Finalizar();
        if (m_saved) {
            m_printer.setTitle(m_title);
            m_printer.setFastFont(m_fastFont);
            if (m_report.ModoImpresion() != rmDefault)
                m_printer.setMode(m_mode);
        }
        m_printer.setGenerator({});
        m_printer.setExcelSender({});
    }
    // A copy would release the pages and restore the settings a second time.
    PrinterRun(const PrinterRun &) = delete;
    PrinterRun &operator=(const PrinterRun &) = delete;

    void takeReportSettings() {
        m_fastFont = m_printer.FastFont();
        m_mode = m_printer.Mode();
        m_title = m_printer.Title();
        m_saved = true;
        m_printer.setFastFont(m_report.Fuente());
        // rmDefault matches neither branch, so the printer keeps its own mode.
        if (m_report.ModoImpresion() == rmFast)
            m_printer.setMode(pmFast);
        else if (m_report.ModoImpresion() == rmWindows)
            m_printer.setMode(pmWindows);
        m_printer.setTitle(m_report.Titulo());
    }

private:
    TPgPrinter &m_printer;
    const TPgReport &m_report;
    bool m_saved = false;
    TFuente m_fastFont;
    TPrinterMode m_mode = pmFast;
    QString m_title;
};

} // namespace

// Columns and groups keep their place in the report; every change of a list renumbers it.
template <class Item> void TPgReport::renumber(std::vector<Item *> &items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->m_indice = int(i) + 1;
}

template <class Item> void TPgReport::moveItem(std::vector<Item *> &items, int from, int to) {
    const int count = int(items.size());
    if (from < 1 || from > count || to < 1 || to > count || from == to)
        return;
    // To is the position after the move: in A B C, moving 1 to 3 leaves B C after the erase and
    // inserts A at the end, giving B C A.
    Item *item = items[from - 1];
    items.erase(items.begin() + (from - 1));
    items.insert(items.begin() + (to - 1), item);
    renumber(items);
}

TPgReport::TPgReport(QObject *Owner)
    : QObject(Owner)
    , m_titulo(objectName()) {}

TPgReport::~TPgReport() {
    // Items outlive the report, so none may keep a pointer to it.
    for (TPgReportColumn *column : m_columns) {
        column->m_reporte = nullptr;
        column->m_indice = 0;
    }
    for (TPgReportGroup *group : m_groups) {
        group->m_reporte = nullptr;
        group->m_indice = 0;
    }
}

// Both sides stay in step: a column or group names the one report whose list holds it.
template <class Item> int TPgReport::addItem(std::vector<Item *> &items, Item *item) {
    if (!item)
        return 0;
    // Leaving the other report first keeps an item from standing in two lists. One already in this
    // report is not added twice; its present position is returned.
    if (item->m_reporte && item->m_reporte != this)
        item->SetReporte(nullptr);
    if (item->m_reporte != this) {
        items.push_back(item);
        item->m_reporte = this;
        item->m_indice = int(items.size());
    }
    return item->m_indice;
}

template <class Item> void TPgReport::delItem(std::vector<Item *> &items, Item *item) {
    // An item of another report is ignored, so its links there stay intact.
    if (!item || item->m_reporte != this)
        return;
    std::erase(items, item);
    item->m_reporte = nullptr;
    item->m_indice = 0;
    renumber(items);
}

int TPgReport::ColumnAdd(TPgReportColumn *Column) {
    return addItem(m_columns, Column);
}

void TPgReport::ColumnDel(TPgReportColumn *Column) {
    delItem(m_columns, Column);
}

void TPgReport::ColumnChangeIndex(int From, int To) {
    moveItem(m_columns, From, To);
}

int TPgReport::GroupAdd(TPgReportGroup *Group) {
    return addItem(m_groups, Group);
}

void TPgReport::GroupDel(TPgReportGroup *Group) {
    delItem(m_groups, Group);
}

void TPgReport::GroupChangeIndex(int From, int To) {
    moveItem(m_groups, From, To);
}

void TPgReport::Execute() {
    if (!m_printer) {
        PgPrintDevice::current().showError(tr("El listado no está enlazado a una impresora.\n"
                                              "Consulte con el proveedor del sistema."));
        return;
    }
    if (m_columns.empty())
        return;
    PrinterRun run(*m_printer, *this);
    // The generator captures this report; PrinterRun clears it before Execute returns, so the
    // printer does not keep it.
    m_printer->setGenerator([this] { Generate(); });
    Generate();
    // Comes after Generate, so a title or font changed by the client's handlers during generation
    // is the one used.
    run.takeReportSettings();
    if (m_preview == pYes || (m_preview == pDefault && m_printer->Preview()))
        m_printer->PreviewReal();
    else
        m_printer->ImprimirTodo();
}

void TPgReport::Generate() {
    if (m_columns.empty() || !m_printer)
        return;
    try {
        PgReportRun(*this).run();
    } catch (...) {
        // Half-made pages are released before the error leaves. throw_with_nested must run inside
        // the handler to attach the original exception as the cause.
        m_printer->Finalizar();
        std::throw_with_nested(EPrinterError(tr("No se ha podido generar la impresión.")));
    }
}
