#pragma once

#include "spreadsheet/TCell.h"

// A cell holding an unsigned 16-bit integer.
class TWordCell : public TCell {
public:
    TWordCell();
    static std::unique_ptr<TCell> Create();

    quint16 value() const { return m_value; }
    void setValue(quint16 value) { m_value = value; }

    void write(TMyWriter &writer) const override;

private:
    quint16 m_value = 0;
};
