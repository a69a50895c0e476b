/*
 * Checks that a work log read in blocks gives the same entries, order and damage flag as one parse
 * of the whole file, wherever the cuts fall. Each case is only a name and the bytes of a log,
 * either spelled out here or loaded from a fixture file. The expected reading is not written down
 * but computed by readWholeDocument, and readInBlocks must match it for every block size tried. A
 * last test covers a file that does not exist.
 */
#include "WorkLogReadings.h"

#include "worklog/WorkLogReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ReaderCase {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const ReaderCase &c, std::ostream *os) {
    *os << c.name;
}

// Starts with the byte order mark FF FE and then puts the low byte of each 16-bit unit first, so
// the euro sign U+20AC becomes AC 20. The bytes are added one by one because ASCII letters have a
// zero high byte, at which a plain string literal would end.
QByteArray utf16Le(const QString &text) {
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

// The directory is a string literal from the build, joined to the rest by the compiler. A missing
// fixture ends the program: the cases are gathered before any test runs, so there is no test to
// fail yet, and empty bytes would quietly turn the case into one of an empty log.
QByteArray fixture(const char *name) {
    QFile file(QStringLiteral(JOTRIX_TEST_DATA "/worklog/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

class WorkLogReaderTest : public testing::TestWithParam<ReaderCase> {};

// Blocks of every size from one byte to the whole file, so that a cut falls at every place:
// the entries, their order and the damage read as one parse of the whole file reads them.
TEST_P(WorkLogReaderTest, ReadsAsTheWholeFileReadsWhereverTheBlocksAreCut) {
    const QByteArray &bytes = GetParam().bytes;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project1.log"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Flushes the buffered bytes. The object lives until the end of the test, so without this the
    // reader could find a file that is still short.
    file.close();

    // Parsed once from the bytes in memory; it does not depend on the block size.
    const WorkLogReading expected = readWholeDocument(bytes);
    // The last size is one byte more than the file, so the whole of it fits in one block with room
    // left; an empty file still gets one pass, with size 1. Every size reads the file again, so
    // the time grows with the square of its length and fixtures should stay small. The ASSERT
    // stops at the smallest block size that differs.
    for (qsizetype blockSize = 1; blockSize <= bytes.size() + 1; ++blockSize)
        ASSERT_EQ(readInBlocks(path, blockSize), expected) << "blocks of " << blockSize;
}

// A new case needs only a unique name and its bytes. A literal is split where a letter or digit
// after a hex escape would be read as part of it, as in "\xBF" followed by "b". An inline literal
// can't hold a zero byte, because the byte array made from it ends there; such content has to come
// from utf16Le or a fixture.
INSTANTIATE_TEST_SUITE_P(
    Cuts, WorkLogReaderTest,
    testing::Values(
        ReaderCase{"SectionsAcrossCuts", "[DEFAULTS]\r\nLOGCOUNT=2\r\n\r\n[LOGENTRY1]\r\nUSER=anna"
                                         "\r\nENTRY=one\r\n\r\n[LOGENTRY2]\r\nENTRY=two\r\n"},
        // A lone CR ends a line: what follows it is no part of the header line before it.
        ReaderCase{"CutAfterALoneCr", "[LOGENTRY1]\rENTRY=a\r[LOGENTRY2]\r\n\r\rENTRY=b\r\r\n"
                                      "[LOGENTRY3]\n\rENTRY=c\r[\rUSER=]u\r"},
        // The first copy counts, even when it is blank and the later one is not.
        ReaderCase{"LaterCopyOfANumber", "[LOGENTRY1]\nENTRY=first\n[LOGENTRY2]\nENTRY= \n"
                                         "[logentry1]\nENTRY=copy\n[LOGENTRY2]\nENTRY=hidden\n"
                                         "[LOGENTRY3]\nENTRY=three\n"},
        ReaderCase{"NumbersOutOfOrder", "[LOGENTRY5]\nENTRY=five\n[LOGENTRY2]\nENTRY=two\n"
                                        "[LOGENTRY9]\nENTRY=nine\n[LOGENTRY5]\nENTRY=copy\n"},
        ReaderCase{"LinesBeforeTheFirstSection", "ENTRY=nowhere\n; note\n[LOGENTRY1]\nENTRY=a\n"},
        ReaderCase{"MarksOpeningLines", "\xEF\xBB\xBF[LOGENTRY1]\r\n\xEF\xBB\xBF"
                                        "ENTRY=a\r\n\xEF\xBB\xBF\xEF\xBB\xBF[LOGENTRY2]\r\n"
                                        "ENTRY=\xEF\xBB\xBF"
                                        "b\r\n"},
        ReaderCase{"NamesThatAreNoEntry", "[LOGENTRY01]\nENTRY=zero\n[LOGENTRYx]\nENTRY=x\n"
                                          "[ logentry4 ]junk\nENTRY=four\n[LOGENTRY99999999999]\n"
                                          "ENTRY=big\n[\xC3\xA9LOGENTRY5]\nENTRY=five\n"},
        ReaderCase{"KeysTwiceOrMissing", "[LOGENTRY1]\nuser=first\nUSER=second\n ENTRY =a\nENTRY=b"
                                         "\n[LOGENTRY2]\nUNIT=\nDATE\nENTRY=\x01\t \n"},
        ReaderCase{"UnparsedLineInASection", "[LOGENTRY1]\nno equals sign\nENTRY=x\n[broken\n"},
        ReaderCase{"Windows1252", "[LOGENTRY1]\r\nUSER=J\xF6rg\r\nENTRY=caf\xE9 \x80\r\n"},
        ReaderCase{"Windows1252AfterAMark", "\xEF\xBB\xBF[LOGENTRY1]\nENTRY=\xE9\xE9\n"},
        ReaderCase{"StrayByteAmongUtf8",
                   "[LOGENTRY1]\nUSER=Gr\xC3\xBC\xC3\x9F\xC3\xA9\xC3\xA0\n"
                   "ENTRY=cut \xC3\n[LOGENTRY2]\nENTRY=\x80\x80\xE2\x82\xAC\n"},
        ReaderCase{"Utf16Le", utf16Le(QStringLiteral("[LOGENTRY1]\r\nUSER=J\u00f6rg\r\nENTRY="
                                                     "\u20ac\r\n[LOGENTRY2]\rENTRY=b"))},
        ReaderCase{"StartsLikeUtf16", "\xFF\xFE[LOGENTRY1]\nENTRY=odd\n"}, ReaderCase{"Empty", ""},
        ReaderCase{"DamagedFixture", fixture("damaged.log")},
        ReaderCase{"DuplicateSectionFixture", fixture("duplicate-section.log")},
        ReaderCase{"MixedLineEndsFixture", fixture("mixed-line-ends.log")},
        ReaderCase{"CrOnlyFixture", fixture("cr-only.log")},
        ReaderCase{"BomInsideFixture", fixture("bom-inside.log")},
        ReaderCase{"StrayByteFixture", fixture("utf8-stray-byte.log")},
        ReaderCase{"Cp1252Fixture", fixture("cp1252.log")},
        ReaderCase{"Cp1252MojibakeFixture", fixture("cp1252-mojibake.log")},
        ReaderCase{"Utf16LeFixture", fixture("utf16le.log")},
        ReaderCase{"Utf16LeWithoutItsMarkFixture", fixture("utf16le-no-mark.log")},
        ReaderCase{"Utf16BeFixture", fixture("utf16be.log")},
        ReaderCase{"Utf16BeWithoutItsMarkFixture", fixture("utf16be-no-mark.log")},
        ReaderCase{"Utf16WithAByteAddedFixture", fixture("utf16le-byte-added.log")},
        ReaderCase{"Utf16CutShortFixture", fixture("utf16le-cut-short.log")},
        ReaderCase{"TwoTimeZonesFixture", fixture("two-zones.log")}),
    [](const testing::TestParamInfo<ReaderCase> &info) { return std::string(info.param.name); });

// A log that has not been written yet reads as one without entries.
TEST(WorkLogReader, AMissingFileHasNoEntries) {
    QTemporaryDir dir;
    const WorkLogReading reading = readInBlocks(dir.filePath(QStringLiteral("none.log")), 0);
    // A default reading is not only empty but also undamaged and in order, so the reader must
    // report rising order even when it has no entries to compare.
    EXPECT_EQ(reading, WorkLogReading());
}

} // namespace
