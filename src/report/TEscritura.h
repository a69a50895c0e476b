#pragma once

#include "report/TFuente.h"

#include <QString>

// One text run: its characters take one cell each from (Col, Row) to the right.
struct TEscritura {
    quint8 Col = 0;
    quint8 Row = 0;
    TFuente Font;
    QString Chars;

    bool operator==(const TEscritura &) const = default;
};
