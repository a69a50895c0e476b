#pragma once

#include "spreadsheet/TData.h"
#include "spreadsheet/TSetOfAtribut.h"

#include <array>
#include <memory>

// A cell record: its 0-based place and three attribute bytes, followed by the value that each
// kind of cell adds.
class TCell : public TData {
public:
    // Byte 0: hidden, locked. Byte 1: font and format indexes, always 0. Byte 2: shading,
    // borders and the horizontal alignment in bits 0-2.
    using AttributeBytes = std::array<quint8, 3>;

    void SetAtribut(TSetOfAtribut attributes);
    AttributeBytes attributeBytes() const { return m_attributes; }

    quint16 column() const { return m_column; }
    void setColumn(quint16 column) { m_column = column; }
    quint16 row() const { return m_row; }
    void setRow(quint16 row) { m_row = row; }

    // The header: row, column, the three attribute bytes.
    void write(TMyWriter &writer) const override;
    void read(TMyReader &reader) override;

protected:
    using TData::TData;

private:
    AttributeBytes m_attributes = {0, 0, 0};
    quint16 m_column = 0;
    quint16 m_row = 0;
};

// A kind of cell: makes a new cell of that kind, its opcode set.
using TCellClass = std::unique_ptr<TCell> (*)();
