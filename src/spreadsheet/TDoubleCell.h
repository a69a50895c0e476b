/*
 * Declares the cell kind for a double; Create matches TCellClass, so AddCell can make one without
 * knowing the type.
 */
#pragma once

#include "spreadsheet/TCell.h"

// A cell holding a double.
class TDoubleCell : public TCell {
public:
    TDoubleCell();
    static std::unique_ptr<TCell> Create();

    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }

    void write(TMyWriter &writer) const override;

private:
    double m_value = 0;
};
