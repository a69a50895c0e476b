#include "report/TPgPrinter.h"

#include "platform/desktop/PrinterFacts.h"
#include "report/PgPrinterModel.h"

#include <QtMath>

#include <algorithm>

TPgPrinter::TPgPrinter(QObject *Owner)
    : QObject(Owner)
    , m_fastStyles(PgPrinterModel::of(Epson_FX)) {
    ReadPrinterFacts();
    setLinesPerPage(int(std::trunc(m_pageHeightInches * 6)) - 2);
}

TPgPrinter::~TPgPrinter() = default;

void TPgPrinter::Clear() {
    m_pages.clear();
    m_currentPage = 0;
}

void TPgPrinter::Commence() {
    Clear();
    NewPage();
}

void TPgPrinter::Finalizar() {
    Clear();
}

void TPgPrinter::NewPage() {
    m_pages.emplace_back();
    m_currentPage = int(m_pages.size()) - 1;
}

TPage *TPgPrinter::currentPage() {
    return m_pages.empty() ? nullptr : &m_pages[m_currentPage];
}

const TPage &TPgPrinter::Page(int Pagina) const {
    Q_ASSERT(Pagina >= 1 && Pagina <= Paginas());
    return m_pages[Pagina - 1];
}

void TPgPrinter::setLine(quint8 Col, quint8 Row, const QString &Text, TFuente Font) {
    TPage *page = currentPage();
    if (!page)
        return;
    // After every run at the same place, so runs written at one cell keep their order.
    const auto at =
        std::upper_bound(page->Texts.begin(), page->Texts.end(), std::pair(Row, Col),
                         [](const std::pair<quint8, quint8> &place, const TEscritura &run) {
                             return place < std::pair(run.Row, run.Col);
                         });
    page->Texts.insert(at, TEscritura{Col, Row, Font, Text});
    page->LastRow = std::max(page->LastRow, Row);
}

void TPgPrinter::setLineStd(quint8 Col, quint8 Row, const QString &Text) {
    setLine(Col, Row, Text, m_fastFont);
}

void TPgPrinter::Cuadro(quint8 Col1, quint8 Row1, quint8 Col2, quint8 Row2, TLinea Kind) {
    TPage *page = currentPage();
    if (!page)
        return;
    page->Verticals.push_back({Col1, Row1, Row2, Kind});
    page->Verticals.push_back({Col2, Row1, Row2, Kind});
    page->Horizontals.push_back({Col1, Col2, Row1, Kind});
    page->Horizontals.push_back({Col1, Col2, Row2, Kind});
    page->LastRow = std::max(page->LastRow, Row2);
}

void TPgPrinter::LineaHorizontal(quint8 Col1, quint8 Col2, quint8 Row, TLinea Kind) {
    TPage *page = currentPage();
    if (!page)
        return;
    page->Horizontals.push_back({Col1, Col2, Row, Kind});
    page->LastRow = std::max(page->LastRow, Row);
}

void TPgPrinter::LineaVertical(quint8 Col, quint8 Row1, quint8 Row2, TLinea Kind) {
    TPage *page = currentPage();
    if (!page)
        return;
    page->Verticals.push_back({Col, Row1, Row2, Kind});
    page->LastRow = std::max(page->LastRow, Row2);
}

void TPgPrinter::SetFastPuerto(const QString &Value) {
    if (Value != m_fastPort)
        m_fastPort = Value;
}

void TPgPrinter::setLinesPerPage(int Value) {
    // Rows are bytes: a taller sheet still gets 255 rows, a sheet under half an inch none.
    m_linesPerPage = std::clamp(Value, 0, 255);
}

void TPgPrinter::ReadPrinterFacts() {
    const PrinterFacts facts = PrinterFacts::current();
    m_orientation = facts.orientation;
    m_pageWidthInches = facts.pageWidthInches();
    m_pageHeightInches = facts.pageHeightInches();
    m_winPrinter = facts.deviceName;
    m_winPort = facts.portName;
}

int TPgPrinter::PrintingWidth() const {
    return PrinterFacts::current().printingWidth;
}

int TPgPrinter::PrintingHeight() const {
    return PrinterFacts::current().printingHeight;
}
