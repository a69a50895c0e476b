#pragma once

#include "spreadsheet/TData.h"

// CODEPAGE: tells a reader how the label bytes are encoded. Without it readers guess, and
// some refuse any byte above 0x7F.
class TCodePageRecord : public TData {
public:
    static constexpr quint16 kWindows1252 = 1252;

    explicit TCodePageRecord(quint16 codePage);

    void write(TMyWriter &writer) const override;
    void read(TMyReader &reader) override;

private:
    quint16 m_codePage;
};
