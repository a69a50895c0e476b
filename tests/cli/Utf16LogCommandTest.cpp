#include "CliFixture.h"

#include <gtest/gtest.h>

namespace {

// UTF-16 logs of every shape list their entries; one whose bytes do not make whole characters
// is never rewritten, so no change renumbers it from 1 or turns it into UTF-8, and check says
// why.
struct Utf16Log {
    const char *name;
    const char *file;              // in tests/data/worklog
    const char *refusal = nullptr; // why add is refused; null when it adds entry 3
};

void PrintTo(const Utf16Log &c, std::ostream *os) {
    *os << c.name;
}

const Utf16Log utf16Logs[] = {
    {"LittleEndian", "utf16le.log"},
    {"LittleEndianWithoutItsMark", "utf16le-no-mark.log"},
    {"BigEndian", "utf16be.log"},
    {"BigEndianWithoutItsMark", "utf16be-no-mark.log"},
    {"AByteAdded", "utf16le-byte-added.log",
     "it is UTF-16LE with an odd number of bytes (a byte too many or too few)"},
    {"CutShort", "utf16le-cut-short.log",
     "it is UTF-16LE with an odd number of bytes (a byte too many or too few)"},
};

class Utf16LogCommandTest : public testing::TestWithParam<Utf16Log> {};

TEST_P(Utf16LogCommandTest, ListsItsEntriesAndAddsOnlyWhereNothingIsLost) {
    const Utf16Log &c = GetParam();
    CliFixture fixture;
    CliFixture::write(
        fixture.logPath(),
        CliFixture::read(QStringLiteral(JOTRIX_TEST_DATA "/worklog/") + QString::fromUtf8(c.file)));
    const QByteArray before = fixture.logBytes();

    const LogRun list = fixture.run({"list", "LOG", "--format", "csv", "--ascending"});
    // The unit cut in two reads as a line of no INI syntax, which list reports.
    EXPECT_EQ(list.exitCode, c.refusal ? 1 : 0) << list.err.constData();
    EXPECT_TRUE(list.out.contains("J\xC3\xBCrgen")) << list.out.constData();
    EXPECT_TRUE(list.out.contains("\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1"))
        << list.out.constData();

    // check says what is wrong as the write's refusal does, right after the encoding.
    const QByteArray checked = fixture.run({"check", "LOG"}).out;
    const QByteArray refusalFound = fixture.logPath().toUtf8() + ": " +
                                    QByteArray(c.refusal ? c.refusal : "it is UTF-16") +
                                    "; add, edit and delete refuse to write it\n";
    EXPECT_EQ(checked.split('\n').value(1) + '\n' == refusalFound, c.refusal != nullptr)
        << checked.constData();

    const LogRun add = fixture.run({"add", "LOG", "--unit", "main", "new"});
    if (c.refusal) {
        EXPECT_EQ(add.exitCode, 2);
        EXPECT_EQ(add.err, "jotrix-log: Cannot write " + fixture.logPath().toUtf8() + ": " +
                               c.refusal + "\n");
        EXPECT_EQ(fixture.logBytes(), before);
        return;
    }
    EXPECT_EQ(add.exitCode, 0) << add.err.constData();
    EXPECT_EQ(add.out, "3\n");
    const QByteArray after = fixture.run({"list", "LOG", "--format", "csv", "--ascending"}).out;
    EXPECT_TRUE(after.startsWith(list.out)) << after.constData();
    EXPECT_TRUE(after.contains(",new")) << after.constData();
}

INSTANTIATE_TEST_SUITE_P(Logs, Utf16LogCommandTest, testing::ValuesIn(utf16Logs),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
