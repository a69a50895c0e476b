/*
 * Writes the cell header through TCell and then the value as one word, under opcode 0x0002.
 */
#include "spreadsheet/TWordCell.h"

#include "spreadsheet/TMyWriter.h"

TWordCell::TWordCell()
    : TCell(0x0002) {}

std::unique_ptr<TCell> TWordCell::Create() {
    return std::make_unique<TWordCell>();
}

void TWordCell::write(TMyWriter &writer) const {
    TCell::write(writer);
    writer.WriteWord(m_value);
}
