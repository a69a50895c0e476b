/*
 * Runs the list, summary and export commands over several logs at once and checks that their
 * entries come out merged, with the project each belongs to. The constructor lays out a team
 * folder on disk, and run starts the program inside it, so the tests name logs, projects, groups
 * and folders by relative path. Most expectations follow from the same seven readable entries,
 * five of alpha and two of beta, so a change to either log moves the listings, totals and exports
 * together. The PDF and spreadsheet tests need outside tools and are skipped where these are
 * absent.
 */
#include "CliFixture.h"

#include "support/PdfText.h"
#include "support/SpreadsheetReaders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace SpreadsheetReaders;

// A team's folder: alpha (the fixture's log), beta below a folder of its own, a project group
// naming both, and gamma, whose log cannot be read.
class SeveralLogsTest : public testing::Test {
protected:
    // The fixture member is built before this body runs, so its paths can be used here. The
    // folders come first because the files below are written into them.
    SeveralLogsTest() {
        QDir(fixture.path("")).mkpath(QStringLiteral("team/beta/sub"));
        // A folder bearing the log's name cannot be read as a file whatever the user's
        // permissions, so the failure does not depend on who runs the test. mkpath also creates
        // team/gamma, where gamma.dpr goes.
        QDir(fixture.path("")).mkpath(QStringLiteral("team/gamma/gamma.log")); // a folder
        CliFixture::write(fixture.path("team/alpha.log"), CliFixture::read(fixture.logPath()));
        // The project files stay empty: a project leads to the log of the same base name beside
        // it, so alpha.dpr stands for alpha.log.
        for (const char *project :
             {"team/alpha.dpr", "team/beta/sub/beta.dpk", "team/gamma/gamma.dpr"})
            CliFixture::write(fixture.path(project), {});
        // One entry between alpha's 1 and 2, one at the moment of alpha's 2.
        CliFixture::write(fixture.path("team/beta/sub/beta.log"),
                          "[DEFAULTS]\r\nLOGCOUNT=2\r\n"
                          "[LOGENTRY1]\r\nUSER=carl\r\nUNIT=c:\\beta\\engine\r\nDATE=12/25/2001\r\n"
                          "TIME=10:00 AM\r\nENTRY=Beta engine\r\n"
                          "[LOGENTRY2]\r\nUSER=Zoe\r\nUNIT=c:\\beta\\engine\r\nDATE=12/25/2001\r\n"
                          "TIME=03:45 PM\r\nENTRY=Beta at the same time\r\n");
        // The group names its projects relative to its own folder and with backslashes, so the
        // path beta\sub\beta.dpk has to be found as beta/sub/beta.dpk. It leaves gamma out, which
        // is why the tests on team.bpg expect exit status 0.
        CliFixture::write(fixture.path("team/team.bpg"),
                          "PROJECTS = alpha.exe beta.bpl\r\n\r\nalpha.exe: alpha.dpr\r\n"
                          "  $(DCC)\r\n\r\nbeta.bpl: beta\\sub\\beta.dpk\r\n  $(DCC)\r\n");
    }
    // The last argument is the folder the program starts in, which makes "team.bpg" and "." in the
    // tests mean the team's.
    LogRun run(const QStringList &arguments) const {
        return LogRun::run(arguments, {}, fixture.path("team"));
    }

    CliFixture fixture;
};

// Has to be defined above alphaAndBeta, which is built from it: objects of one source file are
// initialised in the order they are written.
const QByteArray heading = "Logged by,Project,Unit,Date,Time,Log Entry\r\n";
// Newest first over both logs; entries of one moment in the order the logs were named.
const QByteArray alphaAndBeta =
    heading + "anna,alpha.dpr,unit1,12/26/01,10:00 AM,\r\n"
              "Zoe,alpha.dpr,main,12/25/01,03:45 PM,\"Fixed, \"\"quoted\"\"\"\r\n"
              "anna,alpha.dpr,project1.dpr,12/25/01,03:45 PM,Same moment as 2\r\n"
              "Zoe,beta.dpk,engine,12/25/01,03:45 PM,Beta at the same time\r\n"
              "carl,beta.dpk,engine,12/25/01,10:00 AM,Beta engine\r\n"
              "anna,alpha.dpr,unit1,12/24/01,09:00 AM,Wrote the parser and its tests\r\n"
              "bob,alpha.dpr,unit1,someday,10:00 AM,Undated\r\n";

// Four ways to name the same two logs must give identical output. The last names alpha twice,
// through the group and by its log, yet its five entries are expected once: a log reached by two
// routes is listed a single time. Three entries share 12/25/01 03:45 PM with beta's second or are
// that entry's equals, and alpha's come first because alpha is named first.
TEST_F(SeveralLogsTest, LogsProjectsAndGroupsListInOneOrderEachEntryWithItsProject) {
    for (const QStringList &named :
         {QStringList{"alpha.log", "beta/sub/beta.log"},
          QStringList{"alpha.dpr", "beta/sub/beta.dpk"}, QStringList{"team.bpg"},
          QStringList{"team.bpg", "alpha.log"}}) {
        SCOPED_TRACE(named.join(' ').toStdString());
        const LogRun listed = run(QStringList{"list"} + named + QStringList{"--format", "csv"});
        EXPECT_EQ(listed.exitCode, 0) << listed.err.constData();
        EXPECT_EQ(listed.out, alphaAndBeta);
    }
}

// The table gains the project's column, which one log's table has no need of.
TEST_F(SeveralLogsTest, TheTableNamesEachEntrysProject) {
    // Both rows carry number 2, since an entry keeps the number it has in its own log. The project
    // column is what tells them apart.
    const LogRun listed = run({"list", "team.bpg", "--user", "Zoe"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.constData();
    EXPECT_EQ(listed.out.toStdString(),
              "Number  Project    Logged By  Unit    Date      Time      Log Entry\n"
              "2       alpha.dpr  Zoe        main    12/25/01  03:45 PM  Fixed, \"quoted\"\n"
              "2       beta.dpk   Zoe        engine  12/25/01  03:45 PM  Beta at the same time\n");
}

// The rest is listed, the unreadable log named, and the exit status tells of it.
TEST_F(SeveralLogsTest, AFolderListsEveryProjectsLogAndNamesTheOneThatCannotBeRead) {
    const LogRun listed = run({"list", "-r", ".", "--format", "csv"});
    // Status 1 means that part of the work was done: both readable logs are on stdout in full.
    // Status 2, below, is for a call that lists nothing.
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_EQ(listed.out, alphaAndBeta);
    EXPECT_TRUE(listed.err.contains("gamma.log: it is a folder")) << listed.err.constData();
    // Without -r a folder is no log.
    EXPECT_EQ(run({"list", "."}).exitCode, 2);
}

TEST_F(SeveralLogsTest, SearchedAndFilteredTogether) {
    // Three entries match the pattern once -i ignores case: "Fixed, "quoted"", "Beta at the same
    // time" and "Beta engine". The last is carl's, so --user Zoe leaves two, and the search and
    // the filter must both hold for an entry to stay.
    const LogRun listed = run(
        {"list", "team.bpg", "--grep", "^(beta|fixed)", "-i", "--user", "Zoe", "--format", "json"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.constData();
    EXPECT_EQ(listed.out.count("\"number\""), 2);
    EXPECT_TRUE(
        listed.out.contains("{\"number\": 2, \"project\": \"alpha.dpr\", \"user\": \"Zoe\""))
        << listed.out.constData();
    EXPECT_TRUE(
        listed.out.contains("{\"number\": 2, \"project\": \"beta.dpk\", \"user\": \"Zoe\""));
}

TEST_F(SeveralLogsTest, TheSummaryTotalsEachProjectAndAll) {
    const LogRun summary = run({"summary", "team.bpg"});
    EXPECT_EQ(summary.exitCode, 0) << summary.err.constData();
    // Each level adds up the one below: in alpha anna has 1 + 2 = 3, with Zoe's 1 and bob's 1 that
    // makes 5, and beta's 2 bring the total to 7. The date of bob's entry is "someday", so it
    // counts but leaves the date columns empty.
    EXPECT_EQ(summary.out.toStdString(),
              "Project    Logged By  Unit          Entries  First date  Last date\n"
              "alpha.dpr  Zoe        main                1  12/25/01    12/25/01\n"
              "alpha.dpr  Zoe        (total)             1\n"
              "alpha.dpr  anna       project1.dpr        1  12/25/01    12/25/01\n"
              "alpha.dpr  anna       unit1               2  12/24/01    12/26/01\n"
              "alpha.dpr  anna       (total)             3\n"
              "alpha.dpr  bob        unit1               1\n"
              "alpha.dpr  bob        (total)             1\n"
              "alpha.dpr  (total)                        5\n"
              "beta.dpk   Zoe        engine              1  12/25/01    12/25/01\n"
              "beta.dpk   Zoe        (total)             1\n"
              "beta.dpk   carl       engine              1  12/25/01    12/25/01\n"
              "beta.dpk   carl       (total)             1\n"
              "beta.dpk   (total)                        2\n"
              "Total                                     7\n");
    // CSV has no total lines and gives the dates in ISO 8601, so a script can add up the rows
    // itself.
    const LogRun csv = run({"summary", "team.bpg", "--format", "csv", "--user", "Zoe"});
    EXPECT_EQ(csv.out, "Project,Logged By,Unit,Entries,First date,Last date\r\n"
                       "alpha.dpr,Zoe,main,1,2001-12-25,2001-12-25\r\n"
                       "beta.dpk,Zoe,engine,1,2001-12-25,2001-12-25\r\n");
}

// The printed summary has the table's levels: Zoe of alpha and Zoe of beta are two users.
TEST_F(SeveralLogsTest, ThePrintedSummaryTotalsEachProjectAndAll) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "no pdftotext";
    const QString pdf = fixture.path("summary.pdf");
    const LogRun printed = run({"summary", "team.bpg", "--to", pdf});
    // An assertion that ends the test, because the rest reads the PDF this run writes.
    ASSERT_EQ(printed.exitCode, 0) << printed.err.constData();
    const QString text = pdfPageTexts(pdf).join(u'\n');
    QStringList body;
    // The page heading before the first project is cut off. Dropping blank lines and reducing runs
    // of spaces to one keeps the comparison free of the column positions pdftotext chooses.
    for (const QString &line :
         text.sliced(text.indexOf(QLatin1StringView("Project "))).split(u'\n'))
        if (!line.trimmed().isEmpty())
            body.append(line.simplified());
    // The parentheses around the list keep the preprocessor from taking its commas as separators
    // of macro arguments.
    EXPECT_EQ(body, (QStringList{"Project alpha.dpr",
                                 "Logged by Zoe",
                                 "main 1 12/25/01 12/25/01",
                                 "User total 1",
                                 "Logged by anna",
                                 "project1.dpr 1 12/25/01 12/25/01",
                                 "unit1 2 12/24/01 12/26/01",
                                 "User total 3",
                                 "Logged by bob",
                                 "unit1 1",
                                 "User total 1",
                                 "Project total 5",
                                 "Project beta.dpk",
                                 "Logged by Zoe",
                                 "engine 1 12/25/01 12/25/01",
                                 "User total 1",
                                 "Logged by carl",
                                 "engine 1 12/25/01 12/25/01",
                                 "User total 1",
                                 "Project total 2",
                                 "TOTAL GENERAL 7"}))
        << text.toStdString();
}

// Every export format fills the project column row by row.
TEST_F(SeveralLogsTest, TheExportsNameEachEntrysProject) {
    const QString xls = fixture.path("team.xls");
    const QString xlsx = fixture.path("team.xlsx");
    for (const QString &file : {xls, xlsx}) {
        const LogRun exported = run({"export", "team.bpg", "--user", "Zoe", "--to", file});
        EXPECT_EQ(exported.exitCode, 0) << exported.err.constData();
    }
    // The heading is the first row, and both formats are held to the same cells.
    const Rows expected = {
        {"Logged by", "Project", "Unit", "Date", "Time", "Log Entry"},
        {"Zoe", "alpha.dpr", "main", "12/25/01", "03:45 PM", "Fixed, \"quoted\""},
        {"Zoe", "beta.dpk", "engine", "12/25/01", "03:45 PM", "Beta at the same time"}};
    const QString withXlrd = pythonWithXlrd();
    if (withXlrd.isEmpty())
        GTEST_SKIP() << "no Python with xlrd";
    EXPECT_EQ(readWithXlrd(withXlrd, xls).rows, expected);
    const QString withOpenpyxl = pythonWithOpenpyxl();
    // The .xls file has been compared by now, so a missing openpyxl leaves out just the .xlsx
    // half.
    if (withOpenpyxl.isEmpty())
        GTEST_SKIP() << "no Python with openpyxl";
    Rows workbook = readWithOpenpyxl(withOpenpyxl, xlsx).rows;
    for (QStringList &row : workbook)
        row = row.mid(0, 6); // the moment's column besides
    EXPECT_EQ(workbook, expected);
}

} // namespace
