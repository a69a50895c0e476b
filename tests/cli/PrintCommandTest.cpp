/*
 * Runs the print command with a file in place of the printer port and compares the bytes that land
 * there, the exit status and stderr with what is expected. The rows of printCases drive one
 * parameterised test over printer models, a filter and a refused model. Two plain tests cover what
 * a row cannot express: the list of models and a port that cannot be written.
 */
#include "CliFixture.h"

#include <gtest/gtest.h>

namespace {

struct PrintCase {
    const char *name;
    QStringList arguments; // the port is out.prn in the project folder
    int exitCode;
    // Any bytes begin with an empty array, so a row that expects no print leaves this empty.
    QByteArray starts;     // how the printed bytes begin
    QList<QByteArray> has; // texts the bytes hold
    QList<QByteArray> lacks;
    // Looked for anywhere in stderr; an empty text is found in any output and so sets no
    // condition.
    const char *err;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in PrintCase's namespace;
// without it a failing case is shown as raw bytes.
void PrintTo(const PrintCase &c, std::ostream *os) {
    *os << c.name;
}

const PrintCase printCases[] = {
    // The report's own model: the Epson reset opens the page.
    {"EpsonByDefault",
     {},
     0,
     "\x1b@",
     {"Jotrix Report Log", "Date and time descending", "Wrote the parser and its tests",
      QByteArray(147, '\xC4')},
     {"??????????"},
     ""},
    {"ModelByName", {"--model", "HP LASERJET"}, 0, "\x0c\x1b(s0B", {"Jotrix Report Log"}, {}, ""},
    {"FilteredRows",
     {"--user", "bob"},
     0,
     "\x1b@",
     {"Logging user = bob", "Undated"},
     {"Wrote the parser"},
     ""},
    {"UnknownModel", {"--model", "Epson"}, 2, "", {}, {}, "unknown printer model \"Epson\""},
};

class PrintCommandTest : public testing::TestWithParam<PrintCase> {
protected:
    CliFixture fixture;
};

TEST_P(PrintCommandTest, SendsTheLogReportToThePort) {
    const PrintCase &c = GetParam();
    const QString port = fixture.path("out.prn");
    const LogRun run =
        fixture.run(QStringList{"print", "LOG", "--text-printer", port} + c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
    const QByteArray printed = CliFixture::read(port);
    // A report opens with control bytes, so a failure shows them in hex.
    EXPECT_TRUE(printed.startsWith(c.starts)) << printed.left(20).toHex().constData();
    for (const QByteArray &text : c.has)
        EXPECT_TRUE(printed.contains(text)) << text.constData();
    for (const QByteArray &text : c.lacks)
        EXPECT_FALSE(printed.contains(text)) << text.constData();
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, PrintCommandTest, testing::ValuesIn(printCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PrintModelsTest, ListsTheElevenModels) {
    const LogRun run = LogRun::run({"print", "--list-models"});
    EXPECT_EQ(run.exitCode, 0);
    // trimmed drops the final line break, which split would otherwise turn into a twelfth, empty
    // name.
    const QList<QByteArray> names = run.out.trimmed().split('\n');
    EXPECT_EQ(names.size(), 11);
    EXPECT_TRUE(names.contains("EPSON FX/LX/LQ"));
}

TEST(PrintPortTest, APortThatCannotBeWrittenIsAFailure) {
    CliFixture fixture;
    const LogRun run =
        fixture.run({"print", "LOG", "--text-printer", fixture.path("no/such/folder/out.prn")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("no/such/folder/out.prn")) << run.err.constData();
    // The message box's two paragraphs read as two sentences on one line.
    EXPECT_TRUE(run.err.startsWith("jotrix-log: Ha ocurrido un error desconocido en la impresora. "
                                   "Solucionelo antes de volver a intentar. "))
        << run.err.constData();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    // The last sentence is the cause as the system gives it, with no stop added.
    EXPECT_FALSE(run.err.endsWith(".\n")) << run.err.constData();
}

} // namespace
