#pragma once

#include "report/TFuente.h"

#include <QRawFont>
#include <QSize>

#include <array>
#include <optional>

class QPaintDevice;
class QPainter;
struct PrinterFacts;
struct TPage;

// One page layout of the engine's sheet, worked out once from the printer's facts: the
// printable area alone for the printer, or the whole sheet with its margins for the preview,
// divided into columns and rows of character cells. It draws any page of the report into
// those cells, so a job of many pages shares every measurement.
class PgSheet {
public:
    // Fonts are measured on metricsDevice; draw onto devices of its resolution.
    PgSheet(const PrinterFacts &facts, int linesPerPage, TFuente fastFont, bool forPrinter,
            const QPaintDevice &metricsDevice);

    // The sheet's size in its own units.
    QSize size() const { return {m_width, m_height}; }

    // How the runs reach the painter: as text, which a picture records, or as glyphs of the
    // sheet's one monospaced face, which a printer takes without laying any text out.
    enum class Output { Text, Glyphs };

    // Paints the sheet white (for the preview, with the dotted frame of the printable area)
    // and the page's text runs, each stretched onto exactly its cells, on top of whatever
    // transform the painter already has. Runs below the last row are left out; a page of no
    // rows draws none.
    void draw(QPainter &painter, const TPage *page, Output output = Output::Text) const;

private:
    const QRawFont &rawFont(TFuente style) const;
    // The face of a run as a layout takes it, at the size of rawFont().
    QFont layoutFont(TFuente style) const;

    bool m_forPrinter;
    bool m_compressedPage;
    int m_columns;
    int m_rows;
    int m_width = 0;
    int m_height = 0;
    int m_mx = 0;
    int m_my = 0;
    double m_cw = 0;
    double m_ch = 0;
    double m_wX = 0;
    double m_hX = 0;
    double m_ascent = 0;
    double m_pixelSize = 0;
    mutable std::array<std::optional<QRawFont>, 16> m_rawFonts; // by style, made when first used
};
