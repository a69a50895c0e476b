#pragma once

#include "spreadsheet/TData.h"

// Opens the worksheet stream.
class TBOF : public TData {
public:
    TBOF();

    void write(TMyWriter &writer) const override;
    void read(TMyReader &reader) override;
};
