#pragma once

#include "report/TEscritura.h"

#include <ostream>

// How a failing expectation shows a text run.
inline void PrintTo(const TEscritura &run, std::ostream *os) {
    *os << "(" << int(run.Col) << ", " << int(run.Row) << ", font " << int(run.Font.toByte())
        << ", \"" << run.Chars.toStdString() << "\")";
}
