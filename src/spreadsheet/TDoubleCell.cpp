/*
 * Writes the cell header through TCell and then the value as eight bytes, under opcode 0x0003.
 */
#include "spreadsheet/TDoubleCell.h"

#include "spreadsheet/TMyWriter.h"

TDoubleCell::TDoubleCell()
    : TCell(0x0003) {}

std::unique_ptr<TCell> TDoubleCell::Create() {
    return std::make_unique<TDoubleCell>();
}

void TDoubleCell::write(TMyWriter &writer) const {
    TCell::write(writer);
    writer.WriteDouble(m_value);
}
