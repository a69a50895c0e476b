#include "spreadsheet/TXFRecord.h"

#include "spreadsheet/TMyWriter.h"

TXFRecord::TXFRecord()
    : TData(0x0043) {}

void TXFRecord::write(TMyWriter &writer) const {
    writer.WriteByte(0); // font index
    writer.WriteByte(0); // unused
    writer.WriteByte(0); // number format 0, neither locked nor hidden
    writer.WriteByte(0); // general alignment, no borders, no shading
}

void TXFRecord::read(TMyReader &) {}
