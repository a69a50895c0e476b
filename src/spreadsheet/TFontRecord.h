#pragma once

#include "spreadsheet/TData.h"

#include <QByteArray>

// FONT in its Excel 2.x form: height in twentieths of a point, style flags (none), then the
// face name with a one-byte count. The cells' font index 0 refers to the first of these.
class TFontRecord : public TData {
public:
    // Windows-1252 has every character of the face names a sheet would use.
    TFontRecord(quint16 twips, QByteArray faceName);

    void write(TMyWriter &writer) const override;
    void read(TMyReader &reader) override;

private:
    quint16 m_twips;
    QByteArray m_faceName;
};
