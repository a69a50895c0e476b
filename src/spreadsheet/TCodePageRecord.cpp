/*
 * Writes the body of the 0x0042 record: one word, the code page given at construction.
 */
#include "spreadsheet/TCodePageRecord.h"

#include "spreadsheet/TMyWriter.h"

TCodePageRecord::TCodePageRecord(quint16 codePage)
    : TData(0x0042)
    , m_codePage(codePage) {}

void TCodePageRecord::write(TMyWriter &writer) const {
    writer.WriteWord(m_codePage);
}

void TCodePageRecord::read(TMyReader &) {}
