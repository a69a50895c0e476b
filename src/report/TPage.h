#pragma once

#include "report/TEscritura.h"
#include "report/TStroke.h"

#include <vector>

// One page of a report: its text runs in (Row, Col) order, its lines in call order, and the
// highest row any of them uses.
struct TPage {
    std::vector<TEscritura> Texts;
    std::vector<TStroke> Verticals;
    std::vector<TStroke> Horizontals;
    quint8 LastRow = 0;
};
