#pragma once

#include "report/PgTypes.h"
#include "report/TFuente.h"

#include <QString>

struct TPage;

// Writes text runs and lines onto one page as the page model keeps them: runs in (Row, Col)
// order, later runs at one cell after earlier ones, lines in call order, LastRow the highest
// row used. The printer writes its current page through it, and a page laid out on demand is
// written the same way.
class PgPageWriter {
public:
    // setLineStd writes in fastFont.
    PgPageWriter(TPage &page, TFuente fastFont)
        : m_page(page)
        , m_fastFont(fastFont) {}

    void setLine(quint8 Col, quint8 Row, const QString &Text, TFuente Font);
    void setLineStd(quint8 Col, quint8 Row, const QString &Text) {
        setLine(Col, Row, Text, m_fastFont);
    }
    void Cuadro(quint8 Col1, quint8 Row1, quint8 Col2, quint8 Row2, TLinea Kind);
    void LineaHorizontal(quint8 Col1, quint8 Col2, quint8 Row, TLinea Kind);
    void LineaVertical(quint8 Col, quint8 Row1, quint8 Row2, TLinea Kind);

private:
    TPage &m_page;
    TFuente m_fastFont;
};
