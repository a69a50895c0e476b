#include "CliFixture.h"

#include <gtest/gtest.h>

namespace {

// Bytes that would act on a terminal: C0 controls but the line feed and the tab, DEL, C1 controls
// (as UTF-8) and the characters that turn the writing direction.
bool holdsTerminalControls(const QByteArray &bytes) {
    const QString text = QString::fromUtf8(bytes);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\n' && u != u'\t') || (u >= 0x7F && u <= 0x9F) ||
            (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

struct Output {
    const char *name;
    QStringList arguments;
    bool toStderr;
    const char *shown; // a piece of what the output shows
};

void PrintTo(const Output &c, std::ostream *os) {
    *os << c.name;
}

const QString log = QStringLiteral(JOTRIX_TEST_DATA "/cli/control-characters.log");

const Output outputs[] = {
    {"ListTable", {"list", log}, false, "title \\x1b]0;owned\\x07 clipboard \\x1b]52;c;"},
    {"ListTableOfUser", {"list", log}, false, "anna\\x1b[2J  main\\u202e"},
    {"Check", {"check", log}, false, "line \\x1b[2J not INI"},
    {"Summary", {"summary", log}, false, "anna\\x1b[2J  main\\u202e"},
    {"ErrorNamingALog", {"list", "gone\x1b[2J.log"}, true, "Cannot read gone\\x1b[2J.log"},
};

class VisibleOutputTest : public testing::TestWithParam<Output> {};

// What a person reads shows every control character by its code, so that a log cannot clear
// the screen, retitle the window, write the clipboard or ask the terminal to answer.
TEST_P(VisibleOutputTest, ShowsControlCharactersByTheirCode) {
    const Output &c = GetParam();
    const LogRun run = LogRun::run(c.arguments);
    const QByteArray &shown = c.toStderr ? run.err : run.out;
    EXPECT_FALSE(holdsTerminalControls(run.out)) << run.out.constData();
    EXPECT_FALSE(holdsTerminalControls(run.err)) << run.err.constData();
    EXPECT_TRUE(shown.contains(c.shown)) << shown.constData();
}

INSTANTIATE_TEST_SUITE_P(Cases, VisibleOutputTest, testing::ValuesIn(outputs),
                         [](const auto &info) { return std::string(info.param.name); });

// Scripts get the data: JSON escapes the controls as JSON does, csv keeps them.
TEST(MachineOutputTest, KeepsTheData) {
    const LogRun json = LogRun::run({"list", log, "--format", "json"});
    EXPECT_TRUE(json.out.contains(R"("user": "anna\u001b[2J")")) << json.out.constData();
    const LogRun csv = LogRun::run({"list", log, "--format", "csv"});
    EXPECT_TRUE(csv.out.contains("anna\x1b[2J")) << csv.out.constData();
}

} // namespace
