/*
 * Keeps a report's pages in one of two forms: written one by one into m_pages, or laid out on
 * demand by a page source and held in a small cache. Writes go through a short-lived PgPageWriter
 * onto the current page, while Paginas and Page read from the source whenever one is set. Clear
 * drops both forms, so every new report starts from it.
 */
#include "report/TPgPrinter.h"

#include "report/PgPageSource.h"
#include "report/PgPageWriter.h"
#include "report/PgPrintDevice.h"
#include "report/PgPrinterModel.h"

#include <QtMath>

#include <algorithm>

namespace {
// The page shown, its neighbours and the page being printed.
constexpr std::size_t kLaidOutPagesKept = 4;
} // namespace

TPgPrinter::TPgPrinter(QObject *Owner)
    : QObject(Owner)
    , m_fastStyles(PgPrinterModel::of(Epson_FX)) {
    ReadPrinterFacts();
    // Needs the height ReadPrinterFacts has just stored, which is 0 before that. Paper 11 inches
    // high gives 66 - 2 = 64 rows; 11.69 inches gives 70.14, cut to 70, so 68.
    setLinesPerPage(int(std::trunc(m_pageHeightInches * 6)) - 2);
}

TPgPrinter::~TPgPrinter() = default;

// Ends the life of every page reference handed out by Page(). Settings such as fonts, mode and
// title stay.
void TPgPrinter::Clear() {
    m_pages.clear();
    m_currentPage = 0;
    m_source.reset();
    m_laidOut.clear();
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

// m_currentPage is a valid index whenever there are pages: Clear sets it to 0 and NewPage to the
// last one.
TPage *TPgPrinter::currentPage() {
    return m_pages.empty() ? nullptr : &m_pages[m_currentPage];
}

void TPgPrinter::setPageSource(std::shared_ptr<const PgPageSource> source) {
    // Clear also resets m_source, so it has to come before the new source is stored. A null source
    // leaves a report of no pages.
    Clear();
    m_source = std::move(source);
    // Copied because pages are laid out later, and again after they leave the cache: a setFastFont
    // in between must not change their look.
    m_sourceFont = m_fastFont;
}

int TPgPrinter::Paginas() const {
    return m_source ? m_source->pageCount() : int(m_pages.size());
}

const TPage &TPgPrinter::Page(int Pagina) const {
    // Checked in debug builds only; callers keep to the range themselves.
    Q_ASSERT(Pagina >= 1 && Pagina <= Paginas());
    if (!m_source)
        return m_pages[Pagina - 1];
    const auto kept = std::find_if(m_laidOut.begin(), m_laidOut.end(),
                                   [Pagina](const LaidOutPage &p) { return p.number == Pagina; });
    if (kept != m_laidOut.end()) {
        // Moves the page found to the front and shifts those before it back by one: with 3, 1, 2
        // kept, asking for 2 gives 2, 3, 1.
        std::rotate(m_laidOut.begin(), kept, kept + 1);
        return *m_laidOut.front().page;
    }
    auto page = std::make_unique<TPage>();
    PgPageWriter writer(*page, m_sourceFont);
    m_source->layOutPage(Pagina, writer);
    // Only now, with the new page complete, does the one unused longest go: with 4, 3, 2, 1 kept,
    // asking for 5 drops 1. If the layout throws, the cache is unchanged.
    if (m_laidOut.size() == kLaidOutPagesKept)
        m_laidOut.pop_back();
    m_laidOut.push_front({Pagina, std::move(page)});
    return *m_laidOut.front().page;
}

void TPgPrinter::setLine(quint8 Col, quint8 Row, const QString &Text, TFuente Font) {
    if (TPage *page = currentPage())
        PgPageWriter(*page, m_fastFont).setLine(Col, Row, Text, Font);
}

void TPgPrinter::setLineStd(quint8 Col, quint8 Row, const QString &Text) {
    setLine(Col, Row, Text, m_fastFont);
}

void TPgPrinter::Cuadro(quint8 Col1, quint8 Row1, quint8 Col2, quint8 Row2, TLinea Kind) {
    if (TPage *page = currentPage())
        PgPageWriter(*page, m_fastFont).Cuadro(Col1, Row1, Col2, Row2, Kind);
}

void TPgPrinter::LineaHorizontal(quint8 Col1, quint8 Col2, quint8 Row, TLinea Kind) {
    if (TPage *page = currentPage())
        PgPageWriter(*page, m_fastFont).LineaHorizontal(Col1, Col2, Row, Kind);
}

void TPgPrinter::LineaVertical(quint8 Col, quint8 Row1, quint8 Row2, TLinea Kind) {
    if (TPage *page = currentPage())
        PgPageWriter(*page, m_fastFont).LineaVertical(Col, Row1, Row2, Kind);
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
    const PrinterFacts facts = PgPrintDevice::current().facts();
    m_orientation = facts.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_pageWidthInches = facts.pageWidthInches();
    m_pageHeightInches = facts.pageHeightInches();
    m_winPrinter = facts.deviceName;
    m_winPort = facts.portName;
}

// Asks the device at each call, so after a change of printer it can disagree with the stored paper
// size until ReadPrinterFacts runs again.
int TPgPrinter::PrintingWidth() const {
    return PgPrintDevice::current().facts().printingWidth;
}

int TPgPrinter::PrintingHeight() const {
    return PgPrintDevice::current().facts().printingHeight;
}
