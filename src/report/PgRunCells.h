#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>

// A text run as the character cells it takes: one character as the reader sees it a cell (a
// letter with its combining marks, a character beyond the Basic Multilingual Plane, an emoji
// sequence), in the order the eye reads them (right-to-left text reversed), with its glyphs
// from the report's face or, where that lacks them, from an installed face that has them. A
// character that no installed face has is the replacement character. A glyph wider than a cell
// (East Asian wide characters) is condensed into its one cell, so every column stays where it is.
class PgRunCells {
public:
    struct Cell {
        QString text;            // the character, or the replacement for one no face has
        QList<QGlyphRun> glyphs; // its glyphs, the first one's left edge at x 0
        double width = 0;        // how wide the glyphs are together
    };

    // The run laid out with font (the report's face at the sheet's pixel size).
    PgRunCells(const QString &chars, const QFont &font);

    // True when the run needs no layout: every UTF-16 unit is a character of its own that the
    // face has and none combines, so glyph i stands at cell i.
    static bool isSimple(const QString &chars, const QRawFont &face);

    const QList<Cell> &cells() const { return m_cells; }

private:
    QList<Cell> m_cells;
};
