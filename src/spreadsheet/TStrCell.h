#pragma once

#include "spreadsheet/TCell.h"

#include <QString>

// A cell holding a text. The file has one byte for the count and no other code page, so the
// text is written in Windows-1252 ("?" for characters it lacks) and cut to 255 bytes.
class TStrCell : public TCell {
public:
    static constexpr qsizetype kMaxBytes = 255;

    TStrCell();
    static std::unique_ptr<TCell> Create();

    const QString &value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }

    void write(TMyWriter &writer) const override;

private:
    QString m_value;
};
