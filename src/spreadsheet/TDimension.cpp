/*
 * Writes a record of opcode 0x0000 whose body is eight bytes: four words, rows before columns.
 */
#include "spreadsheet/TDimension.h"

#include "spreadsheet/TMyWriter.h"

TDimension::TDimension()
    : TData(0x0000) {}

void TDimension::write(TMyWriter &writer) const {
    writer.WriteWord(m_firstRow);
    writer.WriteWord(m_rowLimit);
    writer.WriteWord(m_firstColumn);
    writer.WriteWord(m_columnLimit);
}

void TDimension::read(TMyReader &) {}
