/*
 * Packs a cell's attributes into three bytes and writes them behind the row and column, seven
 * bytes in all. SetAtribut replaces the earlier attributes as a whole, so it has to be called
 * before write to have an effect.
 */
#include "spreadsheet/TCell.h"

#include "spreadsheet/TMyWriter.h"

void TCell::SetAtribut(TSetOfAtribut attributes) {
    AttributeBytes bytes = {0, 0, 0};
    if (attributes.contains(acHidden))
        bytes[0] |= 0x80;
    if (attributes.contains(acLocked))
        bytes[0] |= 0x40;
    if (attributes.contains(acShaded))
        bytes[2] |= 0x80;
    if (attributes.contains(acBottomBorder))
        bytes[2] |= 0x40;
    if (attributes.contains(acTopBorder))
        bytes[2] |= 0x20;
    if (attributes.contains(acRightBorder))
        bytes[2] |= 0x10;
    if (attributes.contains(acLeftBorder))
        bytes[2] |= 0x08;

    // One alignment counts, left before centre before right; fill adds on top of it.
    quint8 alignment = 0;
    if (attributes.contains(acLeft))
        alignment = 1;
    else if (attributes.contains(acCenter))
        alignment = 2;
    else if (attributes.contains(acRight))
        alignment = 3;
    if (attributes.contains(acFill))
        alignment += 4;
    // The alignment fills the low three bits, below the borders. Locked, bottom border, centre and
    // fill give 0x40 in the first byte and 0x40 | (2 + 4) = 0x46 in the third.
    bytes[2] |= alignment;

    m_attributes = bytes;
}

void TCell::write(TMyWriter &writer) const {
    writer.WriteWord(m_row);
    writer.WriteWord(m_column);
    writer.WriteByte(m_attributes[0]);
    writer.WriteByte(m_attributes[1]);
    writer.WriteByte(m_attributes[2]);
}

void TCell::read(TMyReader &) {}
