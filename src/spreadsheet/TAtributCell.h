#pragma once

#include <QtGlobal>

// What a cell can carry besides its value. The ordinal is the bit of the member in a
// TSetOfAtribut.
enum TAtributCell : quint8 {
    acHidden,
    acLocked,
    acShaded,
    acBottomBorder,
    acTopBorder,
    acRightBorder,
    acLeftBorder,
    acLeft,
    acCenter,
    acRight,
    acFill,
};
