#include "CliFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Bytes that are no text in the locale's encoding (UTF-8 here) are refused with their place,
// whether typed as the entry or piped in; nothing is written.
struct TextInput {
    const char *name;
    const char *script; // run by sh with $0 the program and $1 the log
    const char *err;
};

void PrintTo(const TextInput &c, std::ostream *os) {
    *os << c.name;
}

const TextInput textInputs[] = {
    {"Windows1252ByteInAnArgument", R"sh("$0" add "$1" --unit main "$(printf 'caf\351')")sh",
     "jotrix-log: argument 5 cannot be read: it is not valid UTF-8 (byte offset 3)\n"},
    {"CutCharacterOnStdin", R"sh(printf 'caf\303' | "$0" add "$1" --unit main -)sh",
     "jotrix-log: Cannot take the entry from stdin: it is not valid UTF-8 (byte offset 3)\n"},
    {"StrayByteInAnEdit", R"sh("$0" edit "$1" 1 "$(printf 'a\377b')")sh",
     "jotrix-log: argument 4 cannot be read: it is not valid UTF-8 (byte offset 1)\n"},
};

class TextInputTest : public testing::TestWithParam<TextInput> {};

TEST_P(TextInputTest, RefusesBytesThatAreNoText) {
    const TextInput &c = GetParam();
    CliFixture fixture;
    const QByteArray before = fixture.logBytes();
    QProcess shell;
    shell.setProcessEnvironment(LogRun::environment());
    shell.start("/bin/sh",
                {"-c", QString::fromUtf8(c.script), LogRun::program(), fixture.logPath()});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 2);
    EXPECT_EQ(shell.readAllStandardError(), c.err);
    EXPECT_EQ(fixture.logBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextInputTest, testing::ValuesIn(textInputs),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TextInputTest, TakesWellFormedText) {
    CliFixture fixture;
    const LogRun run = fixture.run({"add", "LOG", "--unit", "main", "caf\u00e9 \u20ac"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_TRUE(fixture.logBytes().contains("ENTRY=caf\xC3\xA9 \xE2\x82\xAC"));
}

} // namespace
