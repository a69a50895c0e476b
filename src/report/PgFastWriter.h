#pragma once

#include "report/PgFastLine.h"
#include "report/TFuente.h"

#include <QByteArray>
#include <QStringView>

#include <cstddef>

class PgFastStyles;
struct TPage;

// Turns one page into the bytes of a text-mode printer, row by row: text runs in code page
// 437 with the model's style switches, line drawing in the base style, a compressed run on an
// uncompressed page followed by the backspaces and blanks that bring the head back in step.
// Rows must be asked for in ascending order.
class PgFastWriter {
public:
    PgFastWriter(const TPage &page, const PgFastStyles &styles, TFuente base);

    // The page start sequences and the switch to the base style.
    void start(QByteArray &out);
    // Row's line with its text runs and an end of line. A run that would reach past column
    // 255 is cut there; one that starts past it is left out.
    void writeRow(int row, QByteArray &out);
    // The form feed that ends the page.
    static void finish(QByteArray &out) { out.append('\f'); }

    // A run's characters as the printer's: code page 437, "?" for what it lacks and for
    // control characters, which the printer would take as commands.
    static QByteArray printable(QStringView text);

private:
    void switchTo(TFuente font, QByteArray &out);

    const TPage &m_page;
    const PgFastStyles &m_styles;
    TFuente m_base;
    TFuente m_current;
    std::size_t m_nextRun = 0;
    PgFastLine m_line;
};
