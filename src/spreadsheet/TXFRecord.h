#pragma once

#include "spreadsheet/TData.h"

// XF in its Excel 2.x form: the cell format that the cells' XF index 0 refers to. Font 0,
// number format 0 (General); locking, hiding, borders and alignment stay with each cell.
class TXFRecord : public TData {
public:
    TXFRecord();

    void write(TMyWriter &writer) const override;
    void read(TMyReader &reader) override;
};
