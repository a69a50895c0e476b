#pragma once

#include "spreadsheet/TCell.h"

// An empty cell that carries only its attributes.
class TBlankCell : public TCell {
public:
    TBlankCell();
    static std::unique_ptr<TCell> Create();
};
