/*
 * Pins the exact bytes that TXLSfile writes for label, integer, number and blank cells and for the
 * default formatting. Each table case fills a fresh sheet, addedRecords writes it to a temporary
 * file and strips the fixed start and end, and the rest is compared as hex. A record is an opcode
 * word, a length word and a body, little-endian; a cell body starts with 0-based row and column
 * and three attribute bytes. The later tests cover the fixed frame and a cell changed after it was
 * added.
 */
#include "SheetFile.h"

#include "spreadsheet/DefaultFormatting.h"
#include "spreadsheet/TBlankCell.h"
#include "spreadsheet/TStrCell.h"

#include <functional>

namespace {

struct RecordCase {
    const char *name;
    std::function<void(TXLSfile &)> add;
    // A QByteArray rather than a literal because the long label builds its hex at run time.
    QByteArray hex; // the records that follow DIMENSIONS
};

void PrintTo(const RecordCase &c, std::ostream *os) {
    *os << c.name;
}

class RecordBytes : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordBytes, AreWrittenExactly) {
    TXLSfile sheet;
    GetParam().add(sheet);
    // fromHex skips the spaces that group the fields; both sides are turned back into spaced hex
    // so that a mismatch can be read.
    EXPECT_EQ(addedRecords(sheet).toHex(' '), QByteArray::fromHex(GetParam().hex).toHex(' '));
}

// The longest text that a label's one-byte count can hold. With "bcd" added, the record length
// stays 0x0107 = 263: 7 bytes of place and attributes, the count, and 255 characters.
const QString k255 = QString(255, u'a');

INSTANTIATE_TEST_SUITE_P(
    TXLSfile, RecordBytes,
    testing::Values(
        RecordCase{"NoCells", [](TXLSfile &) {}, ""},
        RecordCase{"Label", [](TXLSfile &s) { s.AddStrCell(1, 1, {acBottomBorder}, "abc"); },
                   "0400 0b00 0000 0000 00 00 40 03 616263"},
        RecordCase{"Integer",
                   [](TXLSfile &s) {
                       // 300 is 0x012c, written 2c 01; locked gives 40 in the first attribute byte
                       // and centre gives 02 in the third.
                       s.AddWordCell(1, 1, {acLocked, acCenter}, 300);
                   },
                   "0200 0900 0000 0000 40 00 02 2c01"},
        // row 2, column 1 once made 0-based
        RecordCase{"Number", [](TXLSfile &s) { s.AddDoubleCell(2, 3, {}, 1.5); },
                   "0300 0f00 0200 0100 00 00 00 000000000000f83f"},
        RecordCase{"Blank",
                   [](TXLSfile &s) {
                       // The last column and row of the grid: 256 becomes 255 (ff00) and 16384
                       // becomes 16383 (ff3f), with the row written first.
                       s.AddCell(256, 16384, {acHidden, acShaded}, &TBlankCell::Create);
                   },
                   "0100 0700 ff3f ff00 80 00 80"},
        RecordCase{"EmptyLabel", [](TXLSfile &s) { s.AddStrCell(3, 2, {}, ""); },
                   "0400 0800 0100 0200 00 00 00 00"},
        // Windows-1252 bytes: e-acute, the euro sign, a right single quote
        RecordCase{"LabelInWindows1252",
                   [](TXLSfile &s) { s.AddStrCell(1, 1, {}, QString::fromUtf8("é€’")); },
                   "0400 0b00 0000 0000 00 00 00 03 e98092"},
        // an arrow and an emoji (two UTF-16 units) each become one "?"
        RecordCase{"LabelOutsideWindows1252",
                   [](TXLSfile &s) { s.AddStrCell(1, 1, {}, QString::fromUtf8("a→b😀")); },
                   "0400 0c00 0000 0000 00 00 00 04 613f623f"},
        RecordCase{"LongLabelCutTo255Bytes",
                   [](TXLSfile &s) { s.AddStrCell(1, 1, {}, k255 + "bcd"); },
                   "0400 0701 0000 0000 00 00 00 ff" + QByteArray(255, 'a').toHex()},
        RecordCase{"CellsInTheOrderAdded",
                   [](TXLSfile &s) {
                       // Column 2 goes in before column 1, so sorting by place would change the
                       // expected bytes.
                       s.AddStrCell(2, 1, {}, "b");
                       s.AddStrCell(1, 1, {}, "a");
                       s.AddStrCell(1, 1, {}, "c"); // the same place again: both are kept
                   },
                   "0400 0900 0000 0100 000000 01 62"
                   "0400 0900 0000 0000 000000 01 61"
                   "0400 0900 0000 0000 000000 01 63"},
        RecordCase{"DefaultFormatting", [](TXLSfile &s) { AddDefaultFormatting(s); },
                   "4200 0200 e404"                    // CODEPAGE 1252
                   "3100 0a00 c800 0000 05 417269616c" // FONT 10 pt Arial
                   "4300 0400 00 00 00 00"}),          // XF 0
    [](const testing::TestParamInfo<RecordCase> &info) { return info.param.name; });

TEST(TXLSfile, EmptySheetIs26Bytes) {
    TXLSfile sheet;
    EXPECT_EQ(writtenBytes(sheet).toHex(' '), (kSheetStart + kSheetEnd).toHex(' '));
    // 10 bytes of BOF, 12 of DIMENSIONS and 4 of EOF.
    EXPECT_EQ(kSheetStart.size() + kSheetEnd.size(), 26);
}

TEST(TXLSfile, DimensionsStayFixedWhateverTheCells) {
    TXLSfile sheet;
    // Column 200 and row 5000 exceed the 100 and 1000 in the fixed DIMENSIONS record, so a
    // computed extent would show here.
    sheet.AddStrCell(200, 5000, {}, "far");
    EXPECT_TRUE(writtenBytes(sheet).startsWith(kSheetStart));
}

TEST(TXLSfile, ValueSetOnAReturnedCellIsWritten) {
    TXLSfile sheet;
    // The returned pointer refers to the cell the sheet holds, and its bytes are made only during
    // write, so the later value counts.
    sheet.AddStrCell(1, 1, {}, "old")->setValue("new");
    EXPECT_EQ(addedRecords(sheet), QByteArray::fromHex("0400 0b00 0000 0000 000000 03 6e6577"));
}

} // namespace
