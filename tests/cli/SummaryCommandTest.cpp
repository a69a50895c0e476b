/*
 * Checks the summary command, which counts a log's entries by user and unit, in each form it can
 * take: table, CSV, JSON, a file and a PDF report. The parameterised test compares whole outputs
 * for the fixture's log, so spacing, line ends and order all count. The tests after it write logs
 * of their own for awkward names and wide characters, or look at refused options and at --to,
 * whose files are compared with what a second run prints to stdout.
 */
#include "CliFixture.h"

#include "support/PdfText.h"

#include <gtest/gtest.h>

namespace {

// One command line and the complete output it must give; the run has to succeed, so there is no
// field for a status or an error.
struct SummaryCase {
    const char *name;
    QStringList arguments;
    // Compared byte for byte: the table and JSON end lines with \n, CSV with \r\n, and a table
    // line has no trailing spaces even where the dates are missing.
    QByteArray out;
};

// Names the case in a failure message in place of the raw bytes of the struct.
void PrintTo(const SummaryCase &c, std::ostream *os) {
    *os << c.name;
}

// Users and units in character order, upper case first; the blank entry does not count, the
// undated one counts without dates.
const SummaryCase summaryCases[] = {
    {"EveryUserAndUnit",
     {"summary", "LOG"},
     "Logged By  Unit          Entries  First date  Last date\n"
     "Zoe        main                1  12/25/01    12/25/01\n"
     "Zoe        (total)             1\n"
     "anna       project1.dpr        1  12/25/01    12/25/01\n"
     "anna       unit1               2  12/24/01    12/26/01\n"
     "anna       (total)             3\n"
     "bob        unit1               1\n"
     "bob        (total)             1\n"
     "Total                          5\n"},
    {"FollowsTheFilter",
     {"summary", "LOG", "--unit", "unit1"},
     "Logged By  Unit     Entries  First date  Last date\n"
     "anna       unit1          2  12/24/01    12/26/01\n"
     "anna       (total)        2\n"
     "bob        unit1          1\n"
     "bob        (total)        1\n"
     "Total                     3\n"},
    {"FollowsTheTextSearch",
     {"summary", "LOG", "--grep", "^Fixed|moment"},
     "Logged By  Unit          Entries  First date  Last date\n"
     "Zoe        main                1  12/25/01    12/25/01\n"
     "Zoe        (total)             1\n"
     "anna       project1.dpr        1  12/25/01    12/25/01\n"
     "anna       (total)             1\n"
     "Total                          2\n"},
    // For scripts: the lines without totals, dates in ISO 8601.
    {"Csv",
     {"summary", "LOG", "--format", "csv", "--user", "anna"},
     "Logged By,Unit,Entries,First date,Last date\r\n"
     "anna,project1.dpr,1,2001-12-25,2001-12-25\r\n"
     "anna,unit1,2,2001-12-24,2001-12-26\r\n"},
    {"Json",
     {"summary", "LOG", "--format", "json", "--unit", "unit1"},
     "[\n"
     "  {\"user\": \"anna\", \"unit\": \"unit1\", \"entries\": 2, \"first\": \"2001-12-24\", "
     "\"last\": \"2001-12-26\"},\n"
     "  {\"user\": \"bob\", \"unit\": \"unit1\", \"entries\": 1, \"first\": null, \"last\": null}\n"
     "]\n"},
};

// GoogleTest builds a new object, and with it a new fixture, for each row.
class SummaryCommandTest : public testing::TestWithParam<SummaryCase> {
protected:
    CliFixture fixture;
};

TEST_P(SummaryCommandTest, TablesTheSummary) {
    const LogRun run = fixture.run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, SummaryCommandTest, testing::ValuesIn(summaryCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A name that a spreadsheet would run as a formula is kept as text, as in the review's CSV.
TEST(SummaryCsvTest, AFormulaLikeNameStaysText) {
    const CliFixture fixture;
    // The name ends at the first equals sign, so USER==cmd() gives the user "=cmd()". In the CSV
    // it gets an apostrophe in front, which makes a spreadsheet take it as text, while the unit
    // a,b is put in quotes so that its comma does not start a new field.
    CliFixture::write(fixture.logPath(), "[DEFAULTS]\r\nLOGCOUNT=1\r\n"
                                         "[LOGENTRY1]\r\nUSER==cmd()\r\nUNIT=a,b\r\n"
                                         "DATE=12/24/2001\r\nTIME=09:00 AM\r\nENTRY=x\r\n");
    const LogRun run = fixture.run({"summary", "LOG", "--format", "csv"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(run.out.toStdString(), "Logged By,Unit,Entries,First date,Last date\r\n"
                                     "'=cmd(),\"a,b\",1,2001-12-24,2001-12-24\r\n");
}

// A wide character takes two of a terminal's columns, so the columns line up around it.
TEST(SummaryTableTest, WideCharactersTakeTwoColumns) {
    const CliFixture fixture;
    // The log is written as UTF-8, and the wide names stand once in the user column and once in
    // the unit column, so the padding of both is tested.
    CliFixture::write(fixture.logPath(),
                      QStringLiteral("[DEFAULTS]\r\nLOGCOUNT=2\r\n"
                                     "[LOGENTRY1]\r\nUSER=田中\r\nUNIT=unit1\r\n"
                                     "DATE=12/24/2001\r\nTIME=09:00 AM\r\nENTRY=x\r\n"
                                     "[LOGENTRY2]\r\nUSER=anna\r\nUNIT=日本\r\n"
                                     "DATE=12/24/2001\r\nTIME=09:00 AM\r\nENTRY=y\r\n")
                          .toUtf8());
    const LogRun run = fixture.run({"summary", "LOG"});
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    // The name 田中 has two characters but fills four columns, as "anna" does, so both are followed
    // by the same seven spaces. Padding by the number of characters would add two more and push
    // the unit out of line. It sorts after "anna" because the order is that of the character
    // codes.
    EXPECT_EQ(QString::fromUtf8(run.out).toStdString(),
              QStringLiteral("Logged By  Unit     Entries  First date  Last date\n"
                             "anna       日本           1  12/24/01    12/24/01\n"
                             "anna       (total)        1\n"
                             "田中       unit1          1  12/24/01    12/24/01\n"
                             "田中       (total)        1\n"
                             "Total                     2\n")
                  .toStdString());
}

// The summary has its own order: --sort and --ascending are refused, not ignored, and its
// help does not offer them.
TEST(SummaryOrderTest, SortAndAscendingAreRefused) {
    const CliFixture fixture;
    // --sort comes with a valid-looking value and --ascending alone, so the two forms of option
    // are both tried.
    for (const QStringList &options : {QStringList{"--sort", "user"}, QStringList{"--ascending"}}) {
        SCOPED_TRACE(options.first().toStdString());
        const LogRun run = fixture.run(QStringList{"summary", "LOG"} + options);
        EXPECT_EQ(run.exitCode, 2);
        // A refused command must print no table, or a script reading stdout could take it for a
        // result.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(options.first().toUtf8() + " does not apply"))
            << run.err.toStdString();
    }
    const LogRun help = fixture.run({"summary", "--help"});
    EXPECT_FALSE(help.out.contains("--sort")) << help.out.toStdString();
    // Shows that the help text was really printed; without this, an empty output would pass the
    // check for --sort.
    EXPECT_TRUE(help.out.contains("--format")) << help.out.toStdString();
    // An unknown format is an error as well and does not fall back to the table.
    EXPECT_EQ(fixture.run({"summary", "LOG", "--format", "xml"}).exitCode, 2);
}

// --to writes what the same options write to standard output: the format named, else the one
// the file's extension names, else the table; a .pdf file is the report alone.
TEST(SummaryFileTest, HoldsWhatStandardOutputWouldShow) {
    const CliFixture fixture;
    // Each row gives the file name, the options added to --to, and the options that make stdout
    // show the same content. An empty sameOutput stands for the plain table.
    const struct {
        const char *file;
        QStringList format;
        QStringList sameOutput;
    } files[] = {
        {"summary.txt", {}, {}},
        {"summary", {}, {}},
        {"summary.csv", {}, {"--format", "csv"}},
        {"summary.JSON", {}, {"--format", "json"}},
        {"summary.txt", {"--format", "csv"}, {"--format", "csv"}},
        {"summary.csv", {"--format", "table"}, {}},
    };
    // The rows share one folder, and summary.txt and summary.csv come up twice: summary.txt first
    // takes the table and later CSV. The comparison then holds only if --to replaces an existing
    // file and does not append to it. The row summary.JSON shows that the extension's case does
    // not matter.
    for (const auto &f : files) {
        SCOPED_TRACE(f.file + (" " + f.format.join(u' ')).toStdString());
        const QString path = fixture.path(f.file);
        const LogRun run = fixture.run(QStringList{"summary", "LOG", "--to", path} + f.format);
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        // With --to nothing goes to stdout as well.
        EXPECT_TRUE(run.out.isEmpty());
        const LogRun shown = fixture.run(QStringList{"summary", "LOG"} + f.sameOutput);
        EXPECT_EQ(CliFixture::read(path).toStdString(), shown.out.toStdString());
    }
    const QString pdf = fixture.path("summary.pdf");
    // A PDF has a fixed form, so a named format contradicts the extension, and the call is refused
    // before a file appears.
    const LogRun refused = fixture.run({"summary", "LOG", "--to", pdf, "--format", "csv"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("--format is for other files")) << refused.err.constData();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(SummaryPdfTest, IsTheSummaryReport) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "no pdftotext";
    CliFixture fixture;
    const QString pdf = fixture.path("summary.pdf");
    const LogRun run = fixture.run({"summary", "LOG", "--to", pdf, "--user", "anna"});
    // Ends the test on failure, as there would be no PDF to read the text from.
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString text = pdfPageTexts(pdf).join(u'\n');
    for (const char *expected :
         {"Logging user = anna", "Logged by anna", "User total", "TOTAL GENERAL", "12/24/01"})
        EXPECT_TRUE(text.contains(QLatin1StringView(expected))) << expected << "\n"
                                                                << text.toStdString();
    // The filter reaches the report too: Zoe has an entry in this log, but --user anna keeps that
    // name off the pages.
    EXPECT_FALSE(text.contains(QLatin1StringView("Zoe")));
    // One log has no project level.
    EXPECT_FALSE(text.contains(QLatin1StringView("Project total")));
}

} // namespace
