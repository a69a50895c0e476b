/*
 * Adds to the page's lists and raises LastRow on the way; only text is kept sorted, because the
 * row-by-row writer walks Texts once from front to back and relies on that order.
 */
#include "report/PgPageWriter.h"

#include "report/TPage.h"

#include <algorithm>
#include <utility>

void PgPageWriter::setLine(quint8 Col, quint8 Row, const QString &Text, TFuente Font) {
    // After every run at the same place, so runs written at one cell keep their order.
    const auto at =
        std::upper_bound(m_page.Texts.begin(), m_page.Texts.end(), std::pair(Row, Col),
                         [](const std::pair<quint8, quint8> &place, const TEscritura &run) {
                             // Row is compared before Col, so a run at row 3, column 80 stands
                             // before one at row 4, column 1.
                             return place < std::pair(run.Row, run.Col);
                         });
    m_page.Texts.insert(at, TEscritura{Col, Row, Font, Text});
    m_page.LastRow = std::max(m_page.LastRow, Row);
}

// LastRow follows Row2 alone, so Row2 has to be the lower edge.
void PgPageWriter::Cuadro(quint8 Col1, quint8 Row1, quint8 Col2, quint8 Row2, TLinea Kind) {
    m_page.Verticals.push_back({Col1, Row1, Row2, Kind});
    m_page.Verticals.push_back({Col2, Row1, Row2, Kind});
    m_page.Horizontals.push_back({Col1, Col2, Row1, Kind});
    m_page.Horizontals.push_back({Col1, Col2, Row2, Kind});
    m_page.LastRow = std::max(m_page.LastRow, Row2);
}

void PgPageWriter::LineaHorizontal(quint8 Col1, quint8 Col2, quint8 Row, TLinea Kind) {
    m_page.Horizontals.push_back({Col1, Col2, Row, Kind});
    m_page.LastRow = std::max(m_page.LastRow, Row);
}

void PgPageWriter::LineaVertical(quint8 Col, quint8 Row1, quint8 Row2, TLinea Kind) {
    m_page.Verticals.push_back({Col, Row1, Row2, Kind});
    m_page.LastRow = std::max(m_page.LastRow, Row2);
}
