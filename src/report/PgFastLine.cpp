/*
 * Draws the strokes that touch one row of a page into an array of character cells. Horizontals are
 * laid down first, because drawVertical then reads the cell it lands on and the cells on both
 * sides to choose a corner or junction. The cells keep their old content between builds; m_length
 * tells how many belong to the current row, and padTo blanks cells as it grows.
 */
#include "report/PgFastLine.h"

#include "report/TPage.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr quint8 kSingleHorizontal = 196;
constexpr quint8 kDoubleHorizontal = 205;
constexpr quint8 kSingleVertical = 179;
constexpr quint8 kDoubleVertical = 186;

struct CharSet {
    constexpr CharSet(std::initializer_list<quint8> chars) {
        for (quint8 c : chars)
            member[c] = true;
    }
    // The cast matters where char is signed: box characters lie above 127 and would give a
    // negative index.
    bool contains(char c) const { return member[quint8(c)]; }
    std::array<bool, 256> member{};
};

// Characters that carry a stroke out of their cell toward the right (so they join a
// horizontal on their right) or toward the left, single or double.
constexpr CharSet kSingleTowardRight{192, 193, 194, 195, 196, 197, 199,
                                     208, 210, 211, 214, 215, 218};
constexpr CharSet kSingleTowardLeft{180, 182, 183, 189, 191, 193, 194,
                                    196, 197, 208, 210, 215, 217};
constexpr CharSet kDoubleTowardRight{198, 200, 201, 202, 203, 204, 205,
                                     206, 207, 209, 212, 213, 216};
constexpr CharSet kDoubleTowardLeft{181, 184, 185, 187, 188, 190, 202,
                                    203, 205, 206, 207, 209, 216};

// The values of both enums are indices into kJunction, so their order must match the order of its
// rows.
enum Position { Top, Bottom, Middle };
enum Connection { Both, LeftOnly, RightOnly, Neither };

// [horizontal double][position][connection][vertical double]
constexpr quint8 kJunction[2][3][4][2] = {
    {
        // on a single horizontal
        {{194, 210}, {191, 183}, {218, 214}, {194, 210}}, // top
        {{193, 208}, {217, 189}, {192, 211}, {193, 208}}, // bottom
        {{197, 215}, {180, 182}, {195, 199}, {197, 215}}, // middle
    },
    {
        // on a double horizontal
        {{209, 203}, {184, 187}, {213, 201}, {209, 203}},
        {{207, 202}, {190, 188}, {212, 200}, {207, 202}},
        {{216, 206}, {181, 185}, {198, 204}, {216, 206}},
    },
};

} // namespace

// Only ever lengthens the row; a length already reached changes nothing.
void PgFastLine::padTo(int length) {
    length = std::min(length, LastColumn);
    for (; m_length < length; ++m_length)
        m_cells[m_length + 1] = Blank;
}

void PgFastLine::build(const TPage &page, int row) {
    m_length = 0;
    for (const TStroke &line : page.Horizontals) {
        if (line.C != row)
            continue;
        // Blanks the gap before the stroke and sets the length; the loop below then overwrites the
        // stroke's own cells.
        padTo(line.B);
        const char c = char(line.Kind == Doble ? kDoubleHorizontal : kSingleHorizontal);
        // Column 0 lies outside the grid.
        for (int col = std::max<int>(line.A, 1); col <= std::min<int>(line.B, LastColumn); ++col)
            m_cells[col] = c;
    }
    for (const TStroke &line : page.Verticals) {
        // A vertical stands in column A and runs from row B to row C, both included.
        if (line.B > row || row > line.C || line.A == 0)
            continue;
        drawVertical(line.A, row == line.B, row == line.C, line.Kind == Doble);
    }
}

void PgFastLine::drawVertical(int column, bool top, bool bottom, bool doble) {
    padTo(column);
    const char centre = m_cells[column];
    char drawn = char(doble ? kDoubleVertical : kSingleVertical);
    // Only a plain horizontal turns into a junction. On a blank or on any other character the
    // plain vertical is written over it.
    if (quint8(centre) == kSingleHorizontal || quint8(centre) == kDoubleHorizontal) {
        const bool onDouble = quint8(centre) == kDoubleHorizontal;
        const CharSet &towardRight = onDouble ? kDoubleTowardRight : kSingleTowardRight;
        const CharSet &towardLeft = onDouble ? kDoubleTowardLeft : kSingleTowardLeft;
        // A neighbour counts only if its own stroke reaches this cell with the same weight as the
        // horizontal here. It may already be a junction from an earlier vertical, which is why the
        // sets hold those too.
        const bool left = column > 1 && towardRight.contains(m_cells[column - 1]);
        // Cells beyond m_length may still hold an earlier row, so they are not looked at.
        const bool right = m_length > column && towardLeft.contains(m_cells[column + 1]);
        const Connection connection = left && right ? Both
                                      : left        ? LeftOnly
                                      : right       ? RightOnly
                                                    : Neither;
        // A vertical that starts and ends on this row counts as Top.
        const Position position = top ? Top : bottom ? Bottom : Middle;
        // A single vertical that starts at the left end of a single horizontal has a neighbour on
        // the right only: kJunction[0][Top][RightOnly][0] is 218, the upper left corner.
        drawn = char(kJunction[onDouble][position][connection][doble]);
    }
    m_cells[column] = drawn;
}
