#include "spreadsheet/TStrCell.h"

#include "spreadsheet/TMyWriter.h"

#include "platform/rtl/CodePage.h"

TStrCell::TStrCell()
    : TCell(0x0004) {}

std::unique_ptr<TCell> TStrCell::Create() {
    return std::make_unique<TStrCell>();
}

void TStrCell::write(TMyWriter &writer) const {
    // Windows-1252 is one byte per character, so the cut never splits one.
    const QByteArray text = CodePage::toWindows1252(m_value).left(kMaxBytes);
    TCell::write(writer);
    writer.WriteByte(quint8(text.size()));
    writer.WriteSingleStr(text);
}
