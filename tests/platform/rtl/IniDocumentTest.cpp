/*
 * Compares documents parsed from the same bytes in different ways: in one go, in blocks of a given
 * size, and with an index cut into shards. The one-go parse is the reference, and the other has to
 * equal it after loading and, for the shards, after each erase as well. Both tests run over one
 * table of inputs chosen for awkward line ends, headers and encodings.
 */
#include "platform/rtl/IniDocument.h"

#include <gtest/gtest.h>

namespace {

struct CutCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    // A QByteArray made from a plain literal stops at the first zero byte, which is why the UTF-16
    // case passes its length, 26, as well.
    QByteArray bytes;
};

void PrintTo(const CutCase &c, std::ostream *os) {
    *os << c.name;
}

class IniDocumentCutTest : public testing::TestWithParam<CutCase> {};

// Blocks of every size, so that a cut falls at every place: the document is the one a parse
// from start to end makes, bit for bit.
TEST_P(IniDocumentCutTest, ParsedInBlocksIsTheDocumentOfOneParse) {
    const QByteArray &bytes = GetParam().bytes;
    const IniDocument whole = IniDocument::fromBytes(bytes);
    // The last size is one more than the byte count, so the whole input then fits in one block.
    // Empty input still gets one round, with size 1.
    for (qsizetype blockSize = 1; blockSize <= bytes.size() + 1; ++blockSize)
        ASSERT_EQ(IniDocument::fromBytes(bytes, blockSize, 0), whole) << "blocks of " << blockSize;
}

// An index cut into a shard per section finds, and erases, what one table does.
TEST_P(IniDocumentCutTest, IndexInShardsReadsAndErasesAsOneTable) {
    const QByteArray &bytes = GetParam().bytes;
    IniDocument whole = IniDocument::fromBytes(bytes);
    // Blocks of 3 bytes are combined with the shards, so sections cut by a block border are
    // indexed too.
    IniDocument sharded = IniDocument::fromBytes(bytes, 3, 1);
    ASSERT_EQ(sharded.sections(), whole.sections());
    EXPECT_EQ(sharded.repeatedSections(), whole.repeatedSections());
    for (const QString &section : whole.sections()) {
        for (const QString &key : whole.keys(section))
            EXPECT_EQ(sharded.value(section, key), whole.value(section, key))
                << section.toStdString();
    }
    for (const QString &section : whole.sections()) {
        // Both documents are compared after every single erase. In SameNameInLaterBlocks, erasing
        // "a" brings the later [A] into view, and the sharded index has to find that same copy.
        whole.eraseSection(section);
        sharded.eraseSection(section);
        ASSERT_EQ(sharded.toBytes(), whole.toBytes()) << section.toStdString();
        ASSERT_EQ(sharded.sections(), whole.sections());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, IniDocumentCutTest,
    testing::Values(
        CutCase{"CrLfAndLoneCr", "[A]\r\nx=1\r[B]\r\r\n[C]\ry=2\r\n"},
        CutCase{"FirstLineEndIsTheFirstBlocks", "[A]\n[B]\r\nx=1\r\n[C]\rx=2\r"},
        CutCase{"NoLineEndAtAll", "[only]"},
        CutCase{"LinesBeforeTheFirstSection", "x=nowhere\n;note\njunk\n[A]\nx=1\n[B]\njunk\n"},
        CutCase{"SameNameInLaterBlocks", "[a]\nx=1\n[B]\n[A]\nx=2\n[ a ]\nx=3\n[b]\n"},
        CutCase{"HeadersAfterBlanksAndMarks",
                "[A]\n  [B]\n\t[C]\n\xEF\xBB\xBF[D]\n\xEF\xBB\xBF\xEF\xBB\xBF [E] tail\n"},
        CutCase{"NotHeaders", "[A]\n[open\n x[B]\n;[C]\n=[D]\n"},
        CutCase{"Utf8MarkAndCharactersAcrossCuts",
                "\xEF\xBB\xBF[\xC3\xA9t\xC3\xA9]\nx=\xE2\x82\xAC\xF0\x9F\x98\x80\n[B]\n"},
        CutCase{"Windows1252AfterAMark", "\xEF\xBB\xBF[A]\nx=\xE9\xE9\n[\xC9]\ny=1\n"},
        CutCase{"StrayByteAmongUtf8",
                "[A]\nx=\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n[B]\ny=\xFF\n[C]\nz=\xC3\xA9\n"},
        CutCase{"Utf16Le", QByteArray("\xFF\xFE[\0A\0]\0\r\0\n\0x\0=\0\xE9\0\n\0[\0B\0]\0", 26)},
        CutCase{"Empty", ""}),
    [](const testing::TestParamInfo<CutCase> &info) { return std::string(info.param.name); });

} // namespace
