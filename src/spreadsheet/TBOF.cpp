#include "spreadsheet/TBOF.h"

#include "spreadsheet/TMyWriter.h"

// The opcode is the later BIFF one, which readers accept for every version.
TBOF::TBOF()
    : TData(0x0809) {}

void TBOF::write(TMyWriter &writer) const {
    writer.WriteWord(0x0000);
    writer.WriteWord(0x0010); // worksheet
    writer.WriteWord(0x0000);
}

void TBOF::read(TMyReader &) {}
