#pragma once

#include "spreadsheet/TData.h"

// The used range of the sheet. The values stay fixed whatever the sheet holds.
class TDimension : public TData {
public:
    TDimension();

    void write(TMyWriter &writer) const override;
    void read(TMyReader &reader) override;

private:
    quint16 m_firstRow = 0;
    quint16 m_rowLimit = 1000;
    quint16 m_firstColumn = 0;
    quint16 m_columnLimit = 100;
};
