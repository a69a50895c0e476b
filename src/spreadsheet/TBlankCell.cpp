/*
 * Passes its opcode to TCell and offers a factory whose caller owns the new cell.
 */
#include "spreadsheet/TBlankCell.h"

TBlankCell::TBlankCell()
    : TCell(0x0001) {}

std::unique_ptr<TCell> TBlankCell::Create() {
    return std::make_unique<TBlankCell>();
}
