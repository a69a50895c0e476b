#include "report/TPgReport.h"

#include "report/EPrinterError.h"
#include "report/PgErrorBox.h"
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
    PrinterRun(const PrinterRun &) = delete;
    PrinterRun &operator=(const PrinterRun &) = delete;

    void takeReportSettings() {
        m_fastFont = m_printer.FastFont();
        m_mode = m_printer.Mode();
        m_title = m_printer.Title();
        m_saved = true;
        m_printer.setFastFont(m_report.Fuente());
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
    Item *item = items[from - 1];
    items.erase(items.begin() + (from - 1));
    items.insert(items.begin() + (to - 1), item);
    renumber(items);
}

TPgReport::TPgReport(QObject *Owner)
    : QObject(Owner)
    , m_titulo(objectName()) {}

TPgReport::~TPgReport() {
    for (TPgReportColumn *column : m_columns) {
        column->m_reporte = nullptr;
        column->m_indice = 0;
    }
    for (TPgReportGroup *group : m_groups) {
        group->m_reporte = nullptr;
        group->m_indice = 0;
    }
}

int TPgReport::ColumnAdd(TPgReportColumn *Column) {
    if (!Column)
        return 0;
    if (Column->m_reporte && Column->m_reporte != this)
        Column->m_reporte->ColumnDel(Column);
    if (Column->m_reporte != this) {
        m_columns.push_back(Column);
        Column->m_reporte = this;
        Column->m_indice = int(m_columns.size());
    }
    return Column->m_indice;
}

void TPgReport::ColumnDel(TPgReportColumn *Column) {
    if (!Column || Column->m_reporte != this)
        return;
    std::erase(m_columns, Column);
    Column->m_reporte = nullptr;
    Column->m_indice = 0;
    renumber(m_columns);
}

void TPgReport::ColumnChangeIndex(int From, int To) {
    moveItem(m_columns, From, To);
}

int TPgReport::GroupAdd(TPgReportGroup *Group) {
    if (!Group)
        return 0;
    if (Group->m_reporte && Group->m_reporte != this)
        Group->m_reporte->GroupDel(Group);
    if (Group->m_reporte != this) {
        m_groups.push_back(Group);
        Group->m_reporte = this;
        Group->m_indice = int(m_groups.size());
    }
    return Group->m_indice;
}

void TPgReport::GroupDel(TPgReportGroup *Group) {
    if (!Group || Group->m_reporte != this)
        return;
    std::erase(m_groups, Group);
    Group->m_reporte = nullptr;
    Group->m_indice = 0;
    renumber(m_groups);
}

void TPgReport::GroupChangeIndex(int From, int To) {
    moveItem(m_groups, From, To);
}

void TPgReport::Execute() {
    if (!m_printer) {
        ShowPgError(QStringLiteral("El listado no está enlazado a una impresora.\n"
                                   "Consulte con el proveedor del sistema."));
        return;
    }
    if (m_columns.empty())
        return;
    PrinterRun run(*m_printer, *this);
    m_printer->setGenerator([this] { Generate(); });
    Generate();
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
        m_printer->Finalizar();
        std::throw_with_nested(
            EPrinterError(QStringLiteral("No se ha podido generar la impresión.")));
    }
}
