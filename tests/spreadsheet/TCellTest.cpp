/*
 * Checks how a set of attributes is packed into the three bytes of a cell. Each table case sets
 * attributes on a fresh TStrCell and compares attributeBytes: the first byte takes hidden and
 * locked, the second stays 0, and the third adds up shading, borders and alignment. Two more tests
 * cover setting attributes twice and the bit layout of the set itself.
 */
#include "spreadsheet/TStrCell.h"

#include <gtest/gtest.h>

namespace {

struct AttributeCase {
    TSetOfAtribut attributes;
    quint8 byte0;
    quint8 byte2;
};

void PrintTo(const AttributeCase &c, std::ostream *os) {
    *os << "set 0x" << std::hex << c.attributes.bits();
}

class SetAtribut : public testing::TestWithParam<AttributeCase> {};

TEST_P(SetAtribut, BuildsTheThreeAttributeBytes) {
    TStrCell cell;
    cell.SetAtribut(GetParam().attributes);
    const TCell::AttributeBytes expected = {GetParam().byte0, 0, GetParam().byte2};
    EXPECT_EQ(cell.attributeBytes(), expected);
}

// In the last case the third byte is 0xF8 for shading and four borders, plus 2 for centre and 4
// for fill, which makes 0xFE.
INSTANTIATE_TEST_SUITE_P(
    TCell, SetAtribut,
    testing::Values(
        AttributeCase{{}, 0x00, 0x00}, AttributeCase{{acHidden}, 0x80, 0x00},
        AttributeCase{{acLocked}, 0x40, 0x00}, AttributeCase{{acShaded}, 0x00, 0x80},
        AttributeCase{{acBottomBorder}, 0x00, 0x40}, AttributeCase{{acTopBorder}, 0x00, 0x20},
        AttributeCase{{acRightBorder}, 0x00, 0x10}, AttributeCase{{acLeftBorder}, 0x00, 0x08},
        AttributeCase{{acLeft}, 0x00, 1}, AttributeCase{{acCenter}, 0x00, 2},
        AttributeCase{{acRight}, 0x00, 3}, AttributeCase{{acFill}, 0x00, 4},
        // left wins over right, centre over right; fill adds 4 to either
        AttributeCase{{acLeft, acRight}, 0x00, 1}, AttributeCase{{acCenter, acRight}, 0x00, 2},
        AttributeCase{{acFill, acLeft}, 0x00, 5}, AttributeCase{{acFill, acRight}, 0x00, 7},
        AttributeCase{{acLeft, acCenter, acRight, acFill}, 0x00, 5},
        AttributeCase{{acHidden, acLocked, acShaded, acBottomBorder, acTopBorder, acRightBorder,
                       acLeftBorder, acCenter, acFill},
                      0xC0,
                      0xFE}));

TEST(TCell, SetAtributReplacesTheEarlierAttributes) {
    TStrCell cell;
    cell.SetAtribut({acHidden, acShaded, acRight});
    // Merging with the first set would give C0, 00, 83 instead.
    cell.SetAtribut({acLocked});
    const TCell::AttributeBytes expected = {0x40, 0, 0};
    EXPECT_EQ(cell.attributeBytes(), expected);
}

TEST(TSetOfAtribut, HoldsMemberNInBitN) {
    EXPECT_EQ(TSetOfAtribut({acHidden}).bits(), 0x0001);
    // Locked is member 1 and fill is member 10: 0x0002 + 0x0400.
    EXPECT_EQ(TSetOfAtribut({acLocked, acFill}).bits(), 0x0402);
}

} // namespace
