/*
 * Checks the conversions between Unicode text and the single-byte code pages 1252 and 437. Sample
 * tables pin single bytes to their characters in both directions, and round trips over all 256
 * bytes cover the values the tables leave out. The last test covers text that a page cannot hold,
 * where encoding loses information and fitsWindows1252() has to say so beforehand.
 */
#include "platform/rtl/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Holds each byte value once, in order, so a position in the result is also the byte's value. The
// counter is an int because a byte-sized one could never reach 256.
QByteArray allBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

struct Sample {
    const char *hex;   // bytes in the page
    char16_t expected; // the character they stand for
};

// The cast prints the character as a number, so a failure reads like "bytes 80 stand for U+20AC".
void PrintTo(const Sample &c, std::ostream *os) {
    *os << "bytes " << c.hex << " stand for U+" << std::hex << std::uppercase << int(c.expected);
}

class Windows1252Decode : public testing::TestWithParam<Sample> {};

// Byte 0x81 has no printable character in 1252, yet it must decode to U+0081 and encode back to
// 0x81. Without that, arbitrary bytes could not pass through text unchanged.
TEST_P(Windows1252Decode, MapsByteToCharacterAndBack) {
    const QByteArray bytes = QByteArray::fromHex(GetParam().hex);
    const QString text = CodePage::fromWindows1252(bytes);
    // Stops here on a wrong length, since the next line reads the first character.
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].unicode(), GetParam().expected);
    EXPECT_EQ(CodePage::toWindows1252(text), bytes);
    EXPECT_TRUE(CodePage::fitsWindows1252(text));
}

INSTANTIATE_TEST_SUITE_P(CodePage, Windows1252Decode,
                         testing::Values(Sample{"41", u'A'}, Sample{"80", 0x20AC}, // euro
                                         Sample{"81", 0x0081}, // undefined: C1 control
                                         Sample{"8d", 0x008D}, Sample{"8f", 0x008F},
                                         Sample{"90", 0x0090}, Sample{"9d", 0x009D},
                                         Sample{"92", 0x2019}, // right single quote
                                         Sample{"9f", 0x0178}, // Y with diaeresis
                                         Sample{"a0", 0x00A0}, Sample{"e9", 0x00E9},
                                         Sample{"ff", 0x00FF}));

class Cp437Decode : public testing::TestWithParam<Sample> {};

TEST_P(Cp437Decode, MapsByteToCharacterAndBack) {
    const QByteArray bytes = QByteArray::fromHex(GetParam().hex);
    const QString text = CodePage::fromCp437(bytes);
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].unicode(), GetParam().expected);
    EXPECT_EQ(CodePage::toCp437(text), bytes);
}

INSTANTIATE_TEST_SUITE_P(CodePage, Cp437Decode,
                         testing::Values(Sample{"7a", u'z'}, Sample{"80", 0x00C7},
                                         Sample{"9e", 0x20A7},                       // peseta
                                         Sample{"b3", 0x2502}, Sample{"c4", 0x2500}, // lines
                                         Sample{"c5", 0x253C}, Sample{"c9", 0x2554},
                                         Sample{"da", 0x250C}, Sample{"db", 0x2588},
                                         Sample{"e1", 0x00DF}, Sample{"fe", 0x25A0},
                                         Sample{"ff", 0x00A0}));

// Decoding must therefore give each of the 256 bytes a character that leads back to that byte
// alone.
TEST(CodePage, EveryByteSurvivesDecodeAndEncode) {
    const QByteArray bytes = allBytes();
    EXPECT_EQ(CodePage::toWindows1252(CodePage::fromWindows1252(bytes)), bytes);
    EXPECT_EQ(CodePage::toCp437(CodePage::fromCp437(bytes)), bytes);
}

// indexOf() finds the first occurrence, so a character that appeared twice would give an index
// lower than i at its second place. Index 0 is byte 0x80, hence the offset in the message.
TEST(CodePage, UpperHalfOf437HasNoRepeatedCharacter) {
    const QString upper = CodePage::fromCp437(allBytes().mid(0x80));
    for (qsizetype i = 0; i < upper.size(); ++i)
        EXPECT_EQ(upper.indexOf(upper[i]), i) << "byte " << std::hex << (0x80 + i);
}

TEST(CodePage, CharactersOutsideThePageBecomeOneQuestionMarkEach) {
    // CJK, a character outside the BMP (surrogate pair), a lone surrogate, a box line.
    const QString text = QStringLiteral("a\u4E2Db\U0001F600c") + QChar(0xD800) + u'\u2500';
    // The surrogate pair is two UTF-16 units but one character, so it gives a single question
    // mark. The last two marks are the lone surrogate and the box line; page 437 does have the
    // line, at 0xC4.
    EXPECT_EQ(CodePage::toWindows1252(text), QByteArray("a?b?c??"));
    EXPECT_EQ(CodePage::toCp437(text), QByteArray("a?b?c?\xC4"));
    EXPECT_FALSE(CodePage::fitsWindows1252(text));
    // U+0080 has no byte in 1252: byte 0x80 is the euro sign.
    EXPECT_FALSE(CodePage::fitsWindows1252(QString(QChar(0x80))));
    // The accented letter is byte 0xE9 and the euro sign byte 0x80, so being outside ASCII is not
    // what makes text unfit.
    EXPECT_TRUE(CodePage::fitsWindows1252(QStringLiteral("Caf\u00E9 \u20AC5 c:\\x")));
}

} // namespace
