/*
 * Runs the check command over a table of small logs and compares its exit status and its complete
 * output, then makes sure the log's bytes are unchanged. Each row holds a log and the findings it
 * must cause; the test itself adds the encoding line and the log's path in front of each line.
 * Status 0 stands for a log without findings and 1 for one with findings. A log that cannot be
 * read gives 2, which has a test of its own at the end.
 */
#include "CliFixture.h"

#include <gtest/gtest.h>

namespace {

// The sound entry that most rows vary. replace changes an array in place and at every match, so
// rows work on a copy and search for text that occurs once: "ENTRY1" is found only in the header
// and "ENTRY=" only at the key. It must stay above checkCases, because both are built at run time
// in the order they stand.
const QByteArray entry1 = "[LOGENTRY1]\r\nUSER=anna\r\nUNIT=main\r\nDATE=12/25/2001\r\nTIME=03:45 "
                          "PM\r\nENTRY=first\r\n";

struct CheckCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char *name;
    QByteArray log;
    int exitCode;
    QByteArray findings; // after the encoding line, each line after "<log>: "
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside CheckCase.
// Failure messages then show the case's name instead of the raw bytes of the struct.
void PrintTo(const CheckCase &c, std::ostream *os) {
    *os << c.name;
}

const CheckCase checkCases[] = {
    {"Sound", "[DEFAULTS]\r\nLOGCOUNT=1\r\n" + entry1, 0, ""},
    {"Windows1252IsNoProblem",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n" + QByteArray(entry1).replace("first", "Caf\xE9"), 0, ""},
    {"LogCountMissing", entry1, 1, "LOGCOUNT is missing; the next entry gets number 2\n"},
    {"LogCountNoNumber", "[DEFAULTS]\r\nLOGCOUNT=seven\r\n" + entry1, 1,
     "LOGCOUNT \"seven\" is not a number; the next entry gets number 2\n"},
    {"LogCountAPlaceMarker", "[DEFAULTS]\r\nLOGCOUNT=%2\r\n" + entry1, 1,
     "LOGCOUNT \"%2\" is not a number; the next entry gets number 2\n"},
    {"LogCountBelowTheHighestEntry",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n" + entry1 + QByteArray(entry1).replace("ENTRY1", "ENTRY4"), 1,
     "LOGCOUNT 1 is below the highest entry number, 4; the next entry gets number 5\n"},
    // The last number there is: add refuses, and check says so instead of a number past it.
    {"LastNumberWithoutLogCount", QByteArray(entry1).replace("ENTRY1]", "ENTRY2147483647]"), 1,
     "LOGCOUNT is missing; no entry number is left, so add refuses every new entry\n"},
    {"LogCountAtTheLastNumber", "[DEFAULTS]\r\nLOGCOUNT=2147483647\r\n" + entry1, 1,
     "LOGCOUNT 2147483647 is the highest entry number there is; no entry number is left, so "
     "add refuses every new entry\n"},
    {"MissingKeys", "[DEFAULTS]\r\nLOGCOUNT=2\r\n[LOGENTRY2]\r\nUSER=bob\r\nENTRY=x\r\n", 1,
     "[LOGENTRY2] has no UNIT, DATE, TIME\n"},
    {"DateAndTimeThatDoNotConvert",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n" +
         QByteArray(entry1).replace("12/25/2001", "25.12.2001").replace("03:45 PM", "late"),
     1,
     "[LOGENTRY1] DATE \"25.12.2001\" does not convert with the short date format \"MM/dd/yy\"; "
     "the review shows it as stored\n"
     "[LOGENTRY1] TIME \"late\" does not convert; the review shows it as stored\n"
     "1 entry has a DATE that does not convert in this locale\n"},
    // Written under a day-first locale: its DATE means another day here.
    {"DateOfAnotherLocale",
     "[DEFAULTS]\r\nLOGCOUNT=2\r\n" +
         QByteArray(entry1)
             .replace("12/25/2001", "03/01/27")
             .replace("ENTRY=", "MOMENT=2027-01-03T15:45:00+01:00\r\nENTRY=") +
         QByteArray(entry1)
             .replace("ENTRY1", "ENTRY2")
             .replace("12/25/2001", "25.12.2001")
             .replace("ENTRY=", "MOMENT=2001-12-25T15:45:00+01:00\r\nENTRY="),
     1,
     "[LOGENTRY1] DATE \"03/01/27\" reads as 2027-03-01 with the short date format "
     "\"MM/dd/yy\", but MOMENT says 2027-01-03: written under another locale; the review reads "
     "MOMENT\n"
     "[LOGENTRY2] DATE \"25.12.2001\" does not convert with the short date format \"MM/dd/yy\"; "
     "the review reads MOMENT instead\n"
     "1 entry has a DATE that does not convert in this locale\n"
     "1 entry has a DATE written under another locale's date format\n"},
    {"MomentAgreeingWithDateIsNoProblem",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n" +
         QByteArray(entry1).replace("ENTRY=", "MOMENT=2001-12-25T15:45:00-08:00\r\nENTRY="),
     0, ""},
    {"MomentDamaged",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n" +
         QByteArray(entry1).replace("ENTRY=", "MOMENT=2001-12-25 15:45\r\nENTRY="),
     1,
     "[LOGENTRY1] MOMENT \"2001-12-25 15:45\" is no ISO 8601 date and time with its UTC offset; "
     "DATE and TIME are read instead\n"},
    {"LineFromOneUpIsNoProblem",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n" + QByteArray(entry1).replace("ENTRY=", "LINE=12\r\nENTRY="), 0,
     ""},
    // Edited by hand: the review reads each as no line at all.
    {"LineThatIsNoWholeNumberFromOne",
     "[DEFAULTS]\r\nLOGCOUNT=4\r\n" + QByteArray(entry1).replace("ENTRY=", "LINE=0\r\nENTRY=") +
         QByteArray(entry1).replace("ENTRY1", "ENTRY2").replace("ENTRY=", "LINE=twelve\r\nENTRY=") +
         QByteArray(entry1).replace("ENTRY1", "ENTRY3").replace("ENTRY=", "LINE=-3\r\nENTRY=") +
         QByteArray(entry1).replace("ENTRY1", "ENTRY4").replace("ENTRY=", "LINE=\r\nENTRY="),
     1,
     "[LOGENTRY1] LINE \"0\" is no whole number from 1 up; the review shows no line and Open "
     "unit leaves the caret where it is\n"
     "[LOGENTRY2] LINE \"twelve\" is no whole number from 1 up; the review shows no line and "
     "Open unit leaves the caret where it is\n"
     "[LOGENTRY3] LINE \"-3\" is no whole number from 1 up; the review shows no line and Open "
     "unit leaves the caret where it is\n"
     "[LOGENTRY4] LINE \"\" is no whole number from 1 up; the review shows no line and Open "
     "unit leaves the caret where it is\n"},
    // A merge resolved by hand that kept both copies: the second is never seen.
    {"SectionTwice",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n" + entry1 + QByteArray(entry1).replace("first", "copy"), 1,
     "[LOGENTRY1] stands more than once; only its first copy is read and written\n"},
    {"SectionThreeTimes",
     "[DEFAULTS]\r\nLOGCOUNT=1\r\n" + entry1 + QByteArray(entry1).replace("first", "copy") +
         QByteArray(entry1).replace("first", "third"),
     1, "[LOGENTRY1] stands more than once; only its first copy is read and written\n"},
    {"LinesThatAreNoIniSyntax",
     "stray=before\r\n[DEFAULTS]\r\nLOGCOUNT=1\r\n" + entry1 + "<<<<<<< HEAD\r\n", 1,
     "line 1 is not INI syntax: stray=before\nline 10 is not INI syntax: <<<<<<< HEAD\n"},
};

// GoogleTest builds a new object for each case, so every row works in a temporary folder of its
// own.
class CheckCommandTest : public testing::TestWithParam<CheckCase> {
protected:
    CliFixture fixture;
};

TEST_P(CheckCommandTest, ReportsAndNeverWrites) {
    const CheckCase &c = GetParam();
    // Replaces the sample log that the fixture's constructor has put there.
    CliFixture::write(fixture.logPath(), c.log);
    const LogRun run = fixture.run({"check", "LOG"});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
    const QByteArray name = fixture.logPath().toUtf8() + ": ";
    // The byte E9 followed by a line end is not valid UTF-8, so a log holding it must be reported
    // as Windows-1252. A new row with other bytes outside UTF-8 needs this condition widened.
    const bool utf8 = !c.log.contains('\xE9');
    QByteArray expected = name + (utf8 ? "encoding UTF-8\n" : "encoding Windows-1252\n");
    // split yields an empty piece after the last line end, and one for empty findings as well.
    // Without the check below, a sound log would be expected to print a bare path.
    for (const QByteArray &line : c.findings.split('\n')) {
        if (!line.isEmpty())
            expected += name + line + '\n';
    }
    // The whole output is compared, so an additional finding or a changed order fails too.
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(fixture.logBytes(), c.log);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckCommandTest, testing::ValuesIn(checkCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CheckMissingLogTest, IsAnInputErrorAndCreatesNothing) {
    CliFixture fixture;
    // Neither other.dpr nor other.log is in the folder. The message must name the log that belongs
    // to the project, not the argument as typed.
    const LogRun run = fixture.run({"check", "other.dpr"});
    // Keeps a log that could not be read apart from one with findings, which gives 1.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("Cannot read other.log: no such file")) << run.err.constData();
    EXPECT_FALSE(QFile::exists(fixture.path("other.log")));
}

} // namespace
