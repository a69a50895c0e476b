#pragma once

#include "report/PgTypes.h"

// One line, four bytes. A horizontal line holds first column, last column, row, kind; a
// vertical line holds column, first row, last row, kind.
struct TStroke {
    quint8 A = 0;
    quint8 B = 0;
    quint8 C = 0;
    TLinea Kind = Simple;

    bool operator==(const TStroke &) const = default;
};
