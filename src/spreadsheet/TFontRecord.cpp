/*
 * Writes a font record of opcode 0x0031. The constructor cuts the name to 255 bytes, so that its
 * size fits the one-byte count in front of it.
 */
#include "spreadsheet/TFontRecord.h"

#include "spreadsheet/TMyWriter.h"

TFontRecord::TFontRecord(quint16 twips, QByteArray faceName)
    : TData(0x0031)
    , m_twips(twips)
    , m_faceName(std::move(faceName).left(255)) {}

void TFontRecord::write(TMyWriter &writer) const {
    writer.WriteWord(m_twips);
    writer.WriteWord(0); // not bold, italic, underlined or struck out
    writer.WriteByte(quint8(m_faceName.size()));
    writer.WriteSingleStr(m_faceName);
}

void TFontRecord::read(TMyReader &) {}
