#include "CliFixture.h"

#include <gtest/gtest.h>

namespace {

// Bytes that would act on a terminal: C0 controls but the line feed, a carriage return before
// one and the tab, DEL, C1 controls (as UTF-8) and the characters that turn the writing
// direction.
bool holdsTerminalControls(const QByteArray &bytes) {
    const QString text =
        QString(QString::fromUtf8(bytes)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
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
    {"Delete", {"list", log}, false, "bob\\x7f"},
    {"ErrorNamingALog", {"list", "gone\x1b[2J.log"}, true, "Cannot read gone\\x1b[2J.log"},
    // A line feed in a file name keeps the message on its line.
    {"ErrorNamingALogWithALineFeed", {"list", "two\nlines.log"}, true, "two\\x0alines.log"},
    // A backslash that is data and could read as a code doubles; a path's other ones stay.
    {"TypedCodes", {"list", log}, false, "typed \\\\x1b[2J and \\\\\\\\u202e in C:\\src"},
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

struct DataOutput {
    const char *name;
    QStringList arguments;
    const char *onTerminal; // a piece of what a terminal shows
    const char *intoPipe;   // the same piece as a pipe gets it
};

void PrintTo(const DataOutput &c, std::ostream *os) {
    *os << c.name;
}

// JSON escapes what would act on a terminal wherever it goes: the same data to a parser.
const DataOutput dataOutputs[] = {
    {"ListCsv", {"list", log, "--format", "csv"}, "anna\\x1b[2J", "anna\x1b[2J"},
    {"ListJson",
     {"list", log, "--format", "json"},
     R"("unit": "main\u202e")",
     R"("unit": "main\u202e")"},
    {"ListJsonOfUser",
     {"list", log, "--format", "json"},
     R"("user": "anna\u001b[2J")",
     R"("user": "anna\u001b[2J")"},
    {"ExportText", {"export", log, "--to", "-"}, "clipboard \\x1b]52;c;", "clipboard \x1b]52;c;"},
    {"ExportCsv",
     {"export", log, "--to", "-", "--format", "csv"},
     "isolate \\u2066x",
     "isolate \u2066x"},
    {"ExportCsvOfTypedCodes",
     {"export", log, "--to", "-", "--format", "csv"},
     "typed \\\\x1b[2J",
     "typed \\x1b[2J"},
    {"SummaryCsv", {"summary", log, "--format", "csv"}, "main\\u202e", "main\u202e"},
    {"SummaryJson",
     {"summary", log, "--format", "json"},
     R"("unit": "main\u202e")",
     R"("unit": "main\u202e")"},
};

class DataOutputTest : public testing::TestWithParam<DataOutput> {};

// On a terminal every format shows the controls as the table does; into a pipe scripts get the
// data as stored.
TEST_P(DataOutputTest, IsVisibleOnATerminalAndAsStoredInAPipe) {
    const DataOutput &c = GetParam();
    const LogRun terminal = LogRun::runOnTerminal(c.arguments, 200, 50);
    EXPECT_EQ(terminal.exitCode, 1) << terminal.err.constData(); // the log is damaged
    EXPECT_FALSE(holdsTerminalControls(terminal.out)) << terminal.out.constData();
    EXPECT_TRUE(terminal.out.contains(c.onTerminal)) << terminal.out.constData();
    const LogRun piped = LogRun::run(c.arguments);
    EXPECT_EQ(piped.exitCode, 1) << piped.err.constData();
    EXPECT_TRUE(piped.out.contains(c.intoPipe)) << piped.out.constData();
}

INSTANTIATE_TEST_SUITE_P(Cases, DataOutputTest, testing::ValuesIn(dataOutputs),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
