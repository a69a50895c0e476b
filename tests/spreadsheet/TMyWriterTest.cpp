/*
 * Checks the primitive writer and reader as a pair over one QBuffer. Each table case writes a
 * value, compares the bytes with fixed hex, rewinds and reads the value back, so the two must
 * agree on width as well as content. Further tests cover a string too long for its length word, a
 * device that refuses the write, and reading past the end.
 */
#include "spreadsheet/TMyWriter.h"
#include "spreadsheet/TMyReader.h"

#include "platform/rtl/Exception.h"

#include <QBuffer>

#include <functional>

#include <gtest/gtest.h>

namespace {

struct PrimitiveCase {
    const char *name;
    std::function<void(TMyWriter &)> write;
    const char *hex;
    // Holds its own expectation because the primitives return different types.
    std::function<void(TMyReader &)> checkRead; // reads the bytes back
};

void PrintTo(const PrimitiveCase &c, std::ostream *os) {
    *os << c.name;
}

class Primitive : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitive, WritesLittleEndianAndReadsBack) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadWrite);
    TMyWriter writer;
    writer.setStream(&buffer);
    GetParam().write(writer);
    EXPECT_EQ(data.toHex(' '), QByteArray::fromHex(GetParam().hex).toHex(' '));

    // Writer and reader share the buffer's position; without the rewind the reader would start at
    // the end and get zeros.
    buffer.seek(0);
    TMyReader reader;
    reader.setStream(&buffer);
    GetParam().checkRead(reader);
    // Bytes left over would mean that the reader takes fewer than the writer put out.
    EXPECT_TRUE(buffer.atEnd());
}

// Str puts a length word before its bytes and SingleStr does not, so the latter's "ab" can be read
// back as the word 0x6261. The double is compared exactly, since all eight bytes travel unchanged.
INSTANTIATE_TEST_SUITE_P(
    TMyWriter, Primitive,
    testing::Values(PrimitiveCase{"Byte", [](TMyWriter &w) { w.WriteByte(0xA5); }, "a5",
                                  [](TMyReader &r) { EXPECT_EQ(r.readByte(), 0xA5); }},
                    PrimitiveCase{"Word", [](TMyWriter &w) { w.WriteWord(0x1234); }, "3412",
                                  [](TMyReader &r) { EXPECT_EQ(r.readWord(), 0x1234); }},
                    PrimitiveCase{"NegativeInt", [](TMyWriter &w) { w.WriteInt(-2); }, "feffffff",
                                  [](TMyReader &r) { EXPECT_EQ(r.readInt(), -2); }},
                    PrimitiveCase{"Double", [](TMyWriter &w) { w.WriteDouble(-0.1); },
                                  "9a9999999999b9bf",
                                  [](TMyReader &r) { EXPECT_EQ(r.readDouble(), -0.1); }},
                    PrimitiveCase{"Str", [](TMyWriter &w) { w.WriteStr("ab"); }, "0200 6162",
                                  [](TMyReader &r) { EXPECT_EQ(r.readStr(), QByteArray("ab")); }},
                    PrimitiveCase{"SingleStr", [](TMyWriter &w) { w.WriteSingleStr("ab"); }, "6162",
                                  [](TMyReader &r) { EXPECT_EQ(r.readWord(), 0x6261); }}),
    [](const testing::TestParamInfo<PrimitiveCase> &info) { return info.param.name; });

TEST(TMyWriter, StrLongerThanItsLengthWordIsCut) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    TMyWriter writer;
    writer.setStream(&buffer);
    // 65537 bytes: a length word that merely wrapped would say 1. Both the word and the text must
    // stop at 65535.
    writer.WriteStr(QByteArray(0x10001, 'x'));
    ASSERT_EQ(data.size(), 2 + 0xFFFF);
    EXPECT_EQ(data.first(2), QByteArray::fromHex("ffff"));
}

TEST(TMyWriter, RefusedWriteRaises) {
    QByteArray data;
    QBuffer buffer(&data);
    // Opened for reading only, so the device rejects the write, and that must surface as an
    // exception.
    buffer.open(QIODevice::ReadOnly);
    TMyWriter writer;
    writer.setStream(&buffer);
    EXPECT_THROW(writer.WriteWord(1), EInOutError);
}

TEST(TMyReader, BytesPastTheEndReadAsZero) {
    QByteArray data = QByteArray::fromHex("0102 0300 05");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TMyReader reader;
    reader.setStream(&buffer);
    // The three bytes that remain come back as they are, not padded to the 513 asked for.
    EXPECT_EQ(reader.readStr(), QByteArray::fromHex("0300 05")); // asked for 0x0201 bytes
    // With nothing left, the numeric reads give zero and do not throw.
    EXPECT_EQ(reader.readInt(), 0);
    EXPECT_EQ(reader.readDouble(), 0.0);
    EXPECT_TRUE(buffer.atEnd());
}

} // namespace
