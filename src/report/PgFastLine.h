#pragma once

#include <QtGlobal>

#include <array>

struct TPage;

// The line drawing of one printed row: blanks and code page 437 box characters, with the
// corners and junctions that the neighbouring cells call for. Positions count from 1 and end
// at column 255, the last a byte can name; strokes reaching past it are cut there.
class PgFastLine {
public:
    static constexpr int LastColumn = 255;
    static constexpr char Blank = ' ';

    // Starts over with the strokes of page that cross row.
    void build(const TPage &page, int row);

    // Blanks up to length, within the last column.
    void padTo(int length);
    int length() const { return m_length; }
    // The character at position (1 to length()).
    char at(int position) const { return m_cells[position]; }

private:
    void drawVertical(int column, bool top, bool bottom, bool doble);

    std::array<char, LastColumn + 1> m_cells{}; // [0] unused
    int m_length = 0;
};
