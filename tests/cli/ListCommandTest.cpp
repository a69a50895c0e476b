#include "CliFixture.h"

#include "review/ExportWriter.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ListCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    QByteArray out;  // exactly
    const char *err; // a part of what stderr says
};

void PrintTo(const ListCase &c, std::ostream *os) {
    *os << c.name;
}

const QByteArray csvHeading = "Logged by,Project,Unit,Date,Time,Log Entry\r\n";

const ListCase listCases[] = {
    // Newest first; equal moments in entry order; the undated entry last; the empty one like
    // any other; dates in the locale's pattern, units without folder, entries on one line.
    {"TableInTheReviewsOrder",
     {"list", "LOG"},
     0,
     "Number  Logged By  Unit          Date      Time      Log Entry\n"
     "4       anna       unit1         12/26/01  10:00 AM\n"
     "2       Zoe        main          12/25/01  03:45 PM  Fixed, \"quoted\"\n"
     "5       anna       project1.dpr  12/25/01  03:45 PM  Same moment as 2\n"
     "1       anna       unit1         12/24/01  09:00 AM  Wrote the parser and its tests\n"
     "3       bob        unit1         someday   10:00 AM  Undated\n",
     ""},
    // Upper case before lower case, as the review compares.
    {"CsvByUserAscending",
     {"list", "LOG", "--sort", "user", "--ascending", "--format", "csv"},
     0,
     csvHeading + "Zoe,project1.dpr,main,12/25/01,03:45 PM,\"Fixed, \"\"quoted\"\"\"\r\n"
                  "anna,project1.dpr,unit1,12/24/01,09:00 AM,Wrote the parser and its tests\r\n"
                  "anna,project1.dpr,unit1,12/26/01,10:00 AM,\r\n"
                  "anna,project1.dpr,project1.dpr,12/25/01,03:45 PM,Same moment as 2\r\n"
                  "bob,project1.dpr,unit1,someday,10:00 AM,Undated\r\n",
     ""},
    {"UserFilter",
     {"list", "LOG", "--user", "anna", "--format", "csv"},
     0,
     csvHeading + "anna,project1.dpr,unit1,12/26/01,10:00 AM,\r\n"
                  "anna,project1.dpr,project1.dpr,12/25/01,03:45 PM,Same moment as 2\r\n"
                  "anna,project1.dpr,unit1,12/24/01,09:00 AM,Wrote the parser and its tests\r\n",
     ""},
    // The unit name is the text after the folder; the undated entry sorts first ascending.
    {"UnitFilterAscending",
     {"list", "LOG", "--unit", "unit1", "--ascending", "--format", "csv"},
     0,
     csvHeading + "bob,project1.dpr,unit1,someday,10:00 AM,Undated\r\n"
                  "anna,project1.dpr,unit1,12/24/01,09:00 AM,Wrote the parser and its tests\r\n"
                  "anna,project1.dpr,unit1,12/26/01,10:00 AM,\r\n",
     ""},
    {"NoEntryOfThatUser", {"list", "LOG", "--user", "ANNA", "--format", "csv"}, 0, csvHeading, ""},
    {"ProjectFileNamesItsLog",
     {"list", "project1.dpr", "--sort", "entry", "--format", "csv", "--user", "Zoe"},
     0,
     csvHeading + "Zoe,project1.dpr,main,12/25/01,03:45 PM,\"Fixed, \"\"quoted\"\"\"\r\n",
     ""},
    // As git log --grep: a regular expression over the text, ^ at each of its lines; several
    // match any; case counts unless -i.
    {"GrepMatchesAnyPatternOnAnyLine",
     {"list", "LOG", "--grep", "^and its", "--grep", "quo?ted", "--format", "csv"},
     0,
     csvHeading + "Zoe,project1.dpr,main,12/25/01,03:45 PM,\"Fixed, \"\"quoted\"\"\"\r\n"
                  "anna,project1.dpr,unit1,12/24/01,09:00 AM,Wrote the parser and its tests\r\n",
     ""},
    {"GrepIsCaseSensitive",
     {"list", "LOG", "--grep", "PARSER", "--format", "csv"},
     0,
     csvHeading,
     ""},
    {"GrepIgnoringCaseBesideAnotherFilter",
     {"list", "LOG", "--grep", "PARSER|moment", "-i", "--user", "anna", "--format", "csv"},
     0,
     csvHeading + "anna,project1.dpr,project1.dpr,12/25/01,03:45 PM,Same moment as 2\r\n"
                  "anna,project1.dpr,unit1,12/24/01,09:00 AM,Wrote the parser and its tests\r\n",
     ""},
    {"GrepOfNoRegularExpression",
     {"list", "LOG", "--grep", "fix("},
     2,
     "",
     "--grep: \"fix(\" is no regular expression: missing closing parenthesis"},
    {"MissingLog", {"list", "other.dpr"}, 2, "", "Cannot read other.log: no such file"},
    {"UnknownSortKey", {"list", "LOG", "--sort", "size"}, 2, "", "unknown sort key \"size\""},
    {"UnknownFormat", {"list", "LOG", "--format", "xml"}, 2, "", "unknown format \"xml\""},
    {"NoLog", {"list"}, 2, "", "list: too few arguments"},
    {"UnknownOption", {"list", "LOG", "--colour"}, 2, "", "list: unknown option \"--colour\""},
    {"Help", {"list", "--help"}, 0, "", ""},
};

class ListCommandTest : public testing::TestWithParam<ListCase> {
protected:
    CliFixture fixture;
};

TEST_P(ListCommandTest, Lists) {
    const ListCase &c = GetParam();
    const QByteArray before = fixture.logBytes();
    const LogRun run = fixture.run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
    if (c.arguments.contains(QStringLiteral("--help")))
        EXPECT_TRUE(run.out.startsWith("Usage: jotrix-log list [options] LOG...\n"))
            << run.out.data();
    else
        EXPECT_EQ(run.out, c.out);
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
    EXPECT_EQ(fixture.logBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListCommandTest, testing::ValuesIn(listCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What a script gets: Python's json reads the array back with every value as stored, the
// timestamp where the date and time convert, the unit's line where the entry has one, and the
// entry's line breaks.
TEST(ListJsonTest, PythonReadsEveryEntryBack) {
    CliFixture fixture;
    const LogRun run = fixture.run({"list", "LOG", "--format", "json", "--ascending"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QString script =
        QStringLiteral("import json, sys\n"
                       "for e in json.load(sys.stdin):\n"
                       "    print(repr((e['number'], e['user'], e['unit'], e['date'], e['time'], "
                       "e['timestamp'], e['line'], e['entry'])))\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(python.waitForStarted());
    python.write(run.out);
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    EXPECT_EQ(python.readAllStandardOutput(),
              "(3, 'bob', 'c:\\\\work\\\\demo\\\\unit1', 'someday', '10:00 AM', None, None, "
              "'Undated')\n"
              "(1, 'anna', 'c:\\\\work\\\\demo\\\\unit1', '12/24/2001', '09:00 AM', "
              "'2001-12-24T09:00:00', 12, 'Wrote the parser\\nand its tests')\n"
              "(2, 'Zoe', 'c:\\\\work\\\\demo\\\\main', '12/25/2001', '03:45 PM', "
              "'2001-12-25T15:45:00', None, 'Fixed, \"quoted\"')\n"
              "(5, 'anna', 'project1.dpr', '12/25/2001', '03:45 PM', '2001-12-25T15:45:00', None, "
              "'Same moment as 2')\n"
              "(4, 'anna', 'c:\\\\work\\\\demo\\\\unit1', '12/26/2001', '10:00 AM', "
              "'2001-12-26T10:00:00', None, '')\n");
}

// Entries 1 to count, all at one moment, so that the review's order is the entries' order.
QByteArray entriesOfOneMoment(int count) {
    QByteArray log = "[DEFAULTS]\r\nLOGCOUNT=" + QByteArray::number(count) + "\r\n";
    for (int n = 1; n <= count; ++n)
        log += "[LOGENTRY" + QByteArray::number(n) +
               "]\r\nUSER=anna\r\nUNIT=unit1\r\nDATE=12/24/2001\r\nTIME=09:00 AM\r\n"
               "ENTRY=entry " +
               QByteArray::number(n) + "\r\n";
    return log;
}

// Long listings are laid out in chunks of entries on several threads; these counts put the
// last entry on either side of a chunk's end.
constexpr int chunk = ExportWriter::rowsPerChunk;
const struct {
    const char *name;
    int entries;
} chunkEdges[] = {{"one short of a chunk", chunk - 1},
                  {"exactly a chunk", chunk},
                  {"one into the third chunk", 2 * chunk + 1}};

// However the entries fall into chunks, the table has each once, in the review's order, with
// the columns as wide as their widest text.
TEST(ListTableTest, EveryEntryOnceInOrderAcrossChunks) {
    for (const auto &c : chunkEdges) {
        SCOPED_TRACE(c.name);
        CliFixture fixture;
        CliFixture::write(fixture.logPath(), entriesOfOneMoment(c.entries));
        const LogRun run = fixture.run({"list", "LOG"});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QList<QByteArray> lines = run.out.split('\n');
        ASSERT_EQ(lines.size(), c.entries + 2); // the heading, the entries, and after the last
        EXPECT_TRUE(lines.last().isEmpty());
        const qsizetype number = std::max<qsizetype>(6, QByteArray::number(c.entries).size());
        qsizetype wrong = 0;
        for (int n = 1; n <= c.entries; ++n) {
            const QByteArray expected = QByteArray::number(n).leftJustified(number) +
                                        "  anna       unit1  12/24/01  09:00 AM  entry " +
                                        QByteArray::number(n);
            wrong += lines.at(n) != expected;
        }
        EXPECT_EQ(wrong, 0) << lines.at(1).constData();
    }
}

// However the entries fall into chunks, the array holds each once, in the review's order.
TEST(ListJsonTest, EveryEntryOnceInOrderAcrossChunks) {
    for (const auto &c : chunkEdges) {
        SCOPED_TRACE(c.name);
        CliFixture fixture;
        CliFixture::write(fixture.logPath(), entriesOfOneMoment(c.entries));
        const LogRun run = fixture.run({"list", "LOG", "--format", "json"});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        // Equal moments stand in entry order; each entry names its own number.
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import json, sys\n"
                                     "entries = json.load(sys.stdin)\n"
                                     "print(len(entries), all(e['number'] == i + 1 and "
                                     "e['entry'] == 'entry %d' % (i + 1) "
                                     "for i, e in enumerate(entries)))\n")});
        ASSERT_TRUE(python.waitForStarted());
        python.write(run.out);
        python.closeWriteChannel();
        ASSERT_TRUE(python.waitForFinished());
        EXPECT_EQ(python.readAllStandardOutput(), QByteArray::number(c.entries) + " True\n")
            << python.readAllStandardError().constData();
    }
}

TEST(ListJsonTest, AnEmptyLogIsAnEmptyArray) {
    CliFixture fixture;
    CliFixture::write(fixture.logPath(), "[DEFAULTS]\r\nLOGCOUNT=0\r\n");
    const LogRun run = fixture.run({"list", "LOG", "--format", "json"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "[]\n");
}

} // namespace

namespace {

// A conflict marker left in the log: every entry is still shown, as the review shows it, and
// the status says the work was done with a problem found.
TEST(DamagedLogTest, ListAndExportShowEveryEntryAndSaySo) {
    CliFixture fixture;
    CliFixture::write(fixture.logPath(), fixture.logBytes() + "<<<<<<< HEAD\r\n");
    for (const QStringList &arguments :
         {QStringList{"list", "LOG", "--format", "csv"},
          QStringList{"export", "LOG", "--to", fixture.path("out.csv")}}) {
        const LogRun run = fixture.run(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.at(0).toStdString();
        EXPECT_TRUE(run.err.contains("project1.log is damaged")) << run.err.constData();
        const QByteArray shown =
            arguments.at(0) == u"list" ? run.out : CliFixture::read(fixture.path("out.csv"));
        EXPECT_EQ(shown.count("\r\n"), 6) << shown.constData();
    }
    const LogRun summary = fixture.run({"summary", "LOG"});
    EXPECT_EQ(summary.exitCode, 1);
    EXPECT_TRUE(summary.out.contains("Total")) << summary.out.constData();
}

// The message comes before the listing, as a reader of both on one terminal sees them; a log
// that cannot be read at all leaves standard output empty.
TEST(DamagedLogTest, TheMessageComesFirstAndAnUnreadableLogListsNothing) {
    CliFixture fixture;
    CliFixture::write(fixture.logPath(), fixture.logBytes() + "<<<<<<< HEAD\r\n");
    QProcess process;
    process.setProcessEnvironment(LogRun::environment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(LogRun::program(), {"list", fixture.logPath()});
    ASSERT_TRUE(process.waitForFinished());
    const QByteArray both = process.readAll();
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(both.startsWith("jotrix-log: ")) << both.toStdString();
    EXPECT_LT(both.indexOf("is damaged"), both.indexOf("Number  Logged By")) << both.toStdString();
    EXPECT_EQ(both.count("is damaged"), 1);

    ASSERT_TRUE(QDir(fixture.path("")).mkdir(QStringLiteral("folder.log")));
    const LogRun unreadable = fixture.run({"list", fixture.path("folder.log")});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_TRUE(unreadable.out.isEmpty()) << unreadable.out.toStdString();
    EXPECT_FALSE(unreadable.err.isEmpty());
}

} // namespace

namespace {

// The table on a terminal: fitted to its width, through the pager when longer than the
// screen; never either when piped.
class ListOnTerminalTest : public testing::Test {
protected:
    // A pager that keeps what it was given in a file, and shows it.
    QProcessEnvironment pager() const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PAGER"), QStringLiteral("tee ") + paged());
        return env;
    }
    QString paged() const { return fixture.path("paged.txt"); }
    LogRun list(const QStringList &options, int columns, int rows) const {
        return LogRun::runOnTerminal(QStringList{"list", fixture.logPath()} + options, columns,
                                     rows, pager());
    }
    static QStringList lines(const QByteArray &out) {
        return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
    }
    const CliFixture fixture;
};

TEST_F(ListOnTerminalTest, EntriesAreCutAtTheTerminalsEdgeUnlessWide) {
    const LogRun narrow = list({}, 70, 50);
    ASSERT_EQ(narrow.exitCode, 0) << narrow.err.toStdString();
    ASSERT_EQ(lines(narrow.out).size(), 6);
    for (const QString &line : lines(narrow.out))
        EXPECT_LE(line.size(), 70) << line.toStdString();
    EXPECT_TRUE(narrow.out.contains("Wrote the parser\xE2\x80\xA6\n")) << narrow.out.toStdString();
    EXPECT_FALSE(QFile::exists(paged())); // it fits the screen

    const LogRun wide = list({"--wide"}, 70, 50);
    EXPECT_TRUE(wide.out.contains("Wrote the parser and its tests\n")) << wide.out.toStdString();
}

// Wide characters take two of the terminal's columns and a skin tone none: the columns line
// up and the cut leaves every line within the width, never inside a character.
TEST_F(ListOnTerminalTest, WideCharactersTakeTwoColumnsInTheTableAndTheCut) {
    CliFixture::write(fixture.logPath(),
                      "[DEFAULTS]\r\nLOGCOUNT=2\r\n"
                      "[LOGENTRY1]\r\nUSER=\xE7\x94\xB0\xE4\xB8\xAD\r\nUNIT=unit1\r\n"
                      "DATE=12/24/2001\r\nTIME=09:00 AM\r\n"
                      "ENTRY=\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86"
                      "\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88\r\n"
                      "[LOGENTRY2]\r\nUSER=anna\r\nUNIT=unit1\r\n"
                      "DATE=12/24/2001\r\nTIME=09:00 AM\r\n"
                      "ENTRY=Done 12345\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD more words\r\n");
    const LogRun run = list({}, 60, 50);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList expected{
        QStringLiteral("Number  Logged By  Unit   Date      Time      Log Entry"),
        QStringLiteral("1       田中       unit1  12/24/01  09:00 AM  日本語のテキ…"),
        QStringLiteral("2       anna       unit1  12/24/01  09:00 AM  Done 12345👍🏽 …"),
    };
    EXPECT_EQ(lines(run.out).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(ListOnTerminalTest, ALongerListingGoesThroughThePager) {
    const LogRun run = list({}, 200, 4);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(CliFixture::read(paged()), run.out);
    EXPECT_EQ(lines(run.out).size(), 6);
}

TEST_F(ListOnTerminalTest, PipedThereIsNeitherPagerNorCut) {
    QProcess process;
    QProcessEnvironment env = LogRun::environment();
    env.insert(pager());
    process.setProcessEnvironment(env);
    process.start(LogRun::program(), {"list", fixture.logPath()});
    ASSERT_TRUE(process.waitForFinished());
    const QByteArray out = process.readAllStandardOutput();
    EXPECT_TRUE(out.contains("Wrote the parser and its tests\n")) << out.toStdString();
    EXPECT_FALSE(QFile::exists(paged()));
}

TEST_F(ListOnTerminalTest, NoHeaderLeavesOutTheHeading) {
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "on a terminal" : "piped");
        const LogRun run =
            terminal ? list({"--no-header"}, 200, 50) : fixture.run({"list", "LOG", "--no-header"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("4 ")) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("Log Entry"));
    }
}

} // namespace

namespace {

// The entry numbers a listing shows, in its order.
QList<int> listedNumbers(const QByteArray &out) {
    QList<int> numbers;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.isEmpty())
            numbers.append(line.left(line.indexOf(' ')).toInt());
    }
    return numbers;
}

// Entries 1 (24 December 2001), 2 and 5 (the 25th), 4 (the 26th); 3 is undated.
TEST(ListDateRange, SinceAndUntilKeepTheDaysBetweenTheirEnds) {
    const struct {
        QStringList options;
        QList<int> numbers;
    } cases[] = {
        {{"--since", "2001-12-25"}, {4, 2, 5}},
        {{"--until", "2001-12-24"}, {1}},
        {{"--since", "2001-12-25", "--until", "2001-12-25"}, {2, 5}},
        {{"--until", "yesterday"}, {4, 2, 5, 1}}, // the undated entry is in no range
        {{"--since", "2w"}, {}},
    };
    const CliFixture fixture;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const LogRun run = fixture.run(QStringList{"list", "LOG", "--no-header"} + c.options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(listedNumbers(run.out), c.numbers) << run.out.toStdString();
    }
}

TEST(ListDateRange, TheOtherCommandsTakeItAndTheHeadingNamesIt) {
    const CliFixture fixture;
    const LogRun exported = fixture.run({"export", "LOG", "--to", "-", "--since", "2001-12-26"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.contains("Dates = from 2001-12-26")) << exported.out.toStdString();
    EXPECT_FALSE(exported.out.contains("Wrote the parser"));

    const LogRun summary = fixture.run({"summary", "LOG", "--until", "2001-12-24"});
    EXPECT_EQ(summary.exitCode, 0) << summary.err.toStdString();
    EXPECT_TRUE(summary.out.contains("anna       unit1")) << summary.out.toStdString();
    EXPECT_FALSE(summary.out.contains("Zoe")) << summary.out.toStdString();

    const LogRun wrong = fixture.run({"list", "LOG", "--since", "2001-13-01"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains("--since: \"2001-13-01\" is no date"))
        << wrong.err.toStdString();
}

} // namespace

namespace {

// A log piped in, as from "git show HEAD~1:project1.log", is read as the file would be.
TEST(LogOnStandardInput, IsReadAsTheFileWouldBe) {
    const CliFixture fixture;
    for (const QStringList &command : {QStringList{"list"}, QStringList{"summary"},
                                       QStringList{"export", "--to", "-", "--format", "csv"}}) {
        SCOPED_TRACE(command.first().toStdString());
        QStringList fromFile = command;
        fromFile.insert(1, QStringLiteral("LOG"));
        QStringList fromInput = command;
        fromInput.insert(1, QStringLiteral("-"));
        const LogRun piped = fixture.run(fromInput, fixture.logBytes());
        EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
        const LogRun file = fixture.run(fromFile);
        if (command.first() == u"export") // the project column names where it came from
            EXPECT_EQ(piped.out.count("(standard input)"), 5) << piped.out.toStdString();
        else
            EXPECT_EQ(piped.out, file.out);
    }
    const LogRun damaged = fixture.run({"list", "-"}, fixture.logBytes() + "<<<<<<< HEAD\r\n");
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.err.contains("the log on standard input is damaged"))
        << damaged.err.toStdString();
}

} // namespace
