/*
 * Runs the export command and checks its exit status, its stderr and what it writes to a file, a
 * pipe or a terminal. The tests work on a CliFixture, whose log holds five entries until a test
 * adds more; run() returns a LogRun with the status and both outputs. Two tables drive the
 * parameterised tests, one of exports that succeed and one of exports that are refused, and single
 * tests cover cut texts, leftover save files and titles. Status 0 means all was written, 1 that a
 * file was written with a loss, and 2 that the export was refused. Spreadsheets and PDFs are read
 * back with outside tools, and a check that needs a missing tool is skipped.
 */
#include "CliFixture.h"

#include <QDir>

#include "support/PdfText.h"
#include "support/SpreadsheetReaders.h"

#include <QFileInfo>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace SpreadsheetReaders;

// Named in each case rather than taken from the file's extension, because one case writes csv into
// out.txt.
enum Reader { rdCsv, rdXls, rdXlsx, rdText, rdPdf };

struct ExportCase {
    const char *name;
    QStringList arguments; // "--to" is followed by the file's name in the project folder
    Reader reader;
    Rows rows;         // csv and xls: every row
    QStringList lines; // text and pdf: lines that must be there
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const ExportCase &c, std::ostream *os) {
    *os << c.name;
}

// The rows below hold what an export shows, not what the log stores: the unit without its folder,
// the year in two digits, and line breaks in the entry turned into spaces.
const QStringList heading = {"Logged by", "Project", "Unit", "Date", "Time", "Log Entry"};
// Entry 2. It has the same date and time as entry 5, so the two stay in entry order. Its comma and
// quotes also make the csv writer quote the field.
const QStringList zoe = {"Zoe",      "project1.dpr", "main",
                         "12/25/01", "03:45 PM",     "Fixed, \"quoted\""};
const QStringList anna5 = {"anna",     "project1.dpr", "project1.dpr",
                           "12/25/01", "03:45 PM",     "Same moment as 2"};
const QStringList anna1 = {"anna",     "project1.dpr", "unit1",
                           "12/24/01", "09:00 AM",     "Wrote the parser and its tests"};
// "someday" converts to no date, so this entry comes last when the newest are first, and its date
// cell in the workbook is empty.
const QStringList bob = {"bob", "project1.dpr", "unit1", "someday", "10:00 AM", "Undated"};
// Its text is empty: shown all the same.
const QStringList anna4 = {"anna", "project1.dpr", "unit1", "12/26/01", "10:00 AM", ""};

// The row constants must stay above this table: it copies them during dynamic initialisation,
// which runs in order of definition within a file.
const ExportCase exportCases[] = {
    {"CsvByItsExtension", {"--to", "out.csv"}, rdCsv, {heading, anna4, zoe, anna5, anna1, bob}, {}},
    {"SpreadsheetByItsExtensionInAnyCase",
     {"--to", "out.XLS"},
     rdXls,
     {heading, anna4, zoe, anna5, anna1, bob},
     {}},
    // The workbook adds each entry's moment as a date; the undated entry has none.
    {"WorkbookByItsExtension",
     {"--to", "out.xlsx"},
     rdXlsx,
     {heading + QStringList{"Date and time"}, anna4 + QStringList{"2001-12-26T10:00:00"},
      zoe + QStringList{"2001-12-25T15:45:00"}, anna5 + QStringList{"2001-12-25T15:45:00"},
      anna1 + QStringList{"2001-12-24T09:00:00"}, bob + QStringList{""}},
     {}},
    {"FormatGivenOverTheExtension",
     {"--to", "out.txt", "--format", "csv", "--user", "anna"},
     rdCsv,
     {heading, anna4, anna5, anna1},
     {}},
    // Any other extension gives the text report, which names the order and the filter.
    {"TextReportNamesOrderAndFilter",
     {"--to", "out.log.bak", "--sort", "unit", "--ascending", "--unit", "unit1"},
     rdText,
     {},
     {"Jotrix Report Log", "Order          Unit ascending", "Filter         Unit = unit1",
      "anna                  unit1           12/24/01     09:00 AM   Wrote the parser and its "
      "tests"}},
    {"PdfIsTheLogReport",
     {"--to", "out.pdf"},
     rdPdf,
     {},
     {"Jotrix Report Log", "Date and time descending", "Wrote the parser and its tests",
      "Report produced"}},
};

class ExportCommandTest : public testing::TestWithParam<ExportCase> {
protected:
    // GoogleTest builds a new test object for each case, so no case sees a file that another one
    // wrote.
    CliFixture fixture;
};

TEST_P(ExportCommandTest, WritesTheReviewsExport) {
    const ExportCase &c = GetParam();
    // With the two leading words, "--to" lands at index 2 and the file's name at index 3. That is
    // why each case must begin with "--to" and the name.
    QStringList arguments = QStringList{"export", "LOG"} + c.arguments;
    const QString file = fixture.path(c.arguments.at(1).toUtf8().constData());
    arguments[3] = file;
    const LogRun run = fixture.run(arguments);
    // Stops here on failure, since reading back a file that was not written would only add
    // misleading errors.
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    switch (c.reader) {
    case rdCsv:
        // The whole table is compared, so a missing, extra or misplaced row fails as well as a
        // wrong cell.
        EXPECT_EQ(parseCsv(QString::fromUtf8(CliFixture::read(file))), c.rows);
        break;
    // The braces are needed: without them the jump to a later case would pass over the
    // initialisation of python, which C++ does not allow.
    case rdXls: {
        const QString python = pythonWithXlrd();
        if (python.isEmpty())
            GTEST_SKIP() << "no Python with xlrd";
        EXPECT_EQ(readWithXlrd(python, file).rows, c.rows);
        break;
    }
    case rdXlsx: {
        const QString python = pythonWithOpenpyxl();
        if (python.isEmpty())
            GTEST_SKIP() << "no Python with openpyxl";
        EXPECT_EQ(readWithOpenpyxl(python, file).rows, c.rows);
        break;
    }
    case rdText: {
        // Splitting at CR LF makes each expected text match a whole line, with its column spacing.
        // The PDF check below only looks for the text somewhere on the pages.
        const QStringList lines = QString::fromUtf8(CliFixture::read(file)).split("\r\n");
        for (const QString &line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString();
        break;
    }
    case rdPdf: {
        if (!pdfToolsPresent())
            GTEST_SKIP() << "no pdftotext";
        const QString text = pdfPageTexts(file).join(u'\n');
        for (const QString &line : c.lines)
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
        break;
    }
    }
}

// The case's name becomes the end of the test's name, as in
// Cases/ExportCommandTest.WritesTheReviewsExport/CsvByItsExtension. GoogleTest therefore needs
// names that are unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ExportCommandTest, testing::ValuesIn(exportCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A text longer than a cell holds is cut there: the workbook is written, stderr says how many
// entries were cut, and the status is 1.
TEST(ExportCommand, AWorkbookThatCutATextSaysSoAndEndsWithOne) {
    CliFixture fixture;
    // 7,233 characters more than the 32,767 a cell holds.
    const QString longText = QString(40000, u'w');
    ASSERT_EQ(fixture.run({"add", "LOG", "--unit", "unit1", "--user", "cy", longText}).exitCode, 0);
    const LogRun run = fixture.run({"export", "LOG", "--to", fixture.path("out.xlsx")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(
        "1 entry had a text longer than the 32767 characters a cell holds, cut there."))
        << run.err.constData();
    // Looked up only now, so that the status and the message are checked even on a machine without
    // the reader.
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty())
        GTEST_SKIP() << "no Python with openpyxl";
    const OpenpyxlSheet sheet = readWithOpenpyxl(python, fixture.path("out.xlsx"));
    // The heading, the log's five entries and the one added above.
    ASSERT_EQ(sheet.rows.size(), 7);
    EXPECT_EQ(sheet.rows[1][5], longText.left(32767)); // the newest first
}

// Typed escapes grow as the workbook stores them; the entry is cut where the cell is full,
// never refused, and counted.
TEST(ExportCommand, AWorkbookCutsAnEntryOfTypedEscapesWhereTheCellIsFull) {
    CliFixture fixture;
    // 28,000 characters as typed, which would fit a cell. The workbook has to escape the
    // underscore that opens each "_x0041_", storing it as "_x005F_", so 7 characters become 13 and
    // the whole text 52,000. After 2,520 escapes, 32,760 characters are used; the 7 left hold
    // exactly one more escaped underscore.
    const QString typed = QString(QStringLiteral("_x0041_")).repeated(4000);
    ASSERT_EQ(fixture.run({"add", "LOG", "--unit", "unit1", "--user", "cy", typed}).exitCode, 0);
    const LogRun run =
        fixture.run({"export", "LOG", "--to", fixture.path("out.xlsx"), "--user", "cy"});
    EXPECT_EQ(run.exitCode, 1) << run.err.constData();
    EXPECT_EQ(run.err.toStdString(), "jotrix-log: 1 entry had a text longer than the 32767 "
                                     "characters a cell holds, cut there.\n");
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty())
        GTEST_SKIP() << "no Python with openpyxl";
    const OpenpyxlSheet sheet = readWithOpenpyxl(python, fixture.path("out.xlsx"));
    // The filter on cy leaves the heading and the one added entry.
    ASSERT_EQ(sheet.rows.size(), 2);
    // 2,520 escapes of 13 stored characters each, and the first character of the next.
    EXPECT_EQ(sheet.rows[1][5], typed.left(32767 / 13 * 7 + 1));
}

// An export killed before its end leaves its save file beside the target; the next export to
// that name clears it, and only it.
TEST(ExportCommand, RemovesWhatAKilledExportToTheSameNameLeft) {
    CliFixture fixture;
    for (const char *extension : {"txt", "csv", "xls", "xlsx"}) {
        SCOPED_TRACE(extension);
        const QString target = fixture.path("out.") + QLatin1StringView(extension);
        // Names as a killed export leaves them: the target's name, the marker and eight letters or
        // digits.
        const QStringList left = {target + ".jotrix-save-Ab3dEf7h",
                                  target + ".jotrix-save-zz9ZZ9zz"};
        // Near misses that must survive: a save file of another target, a suffix of four
        // characters instead of eight, and a file without the marker.
        const QStringList others = {fixture.path("other.") + extension + ".jotrix-save-Ab3dEf7h",
                                    target + ".jotrix-save-kept", target + ".bak"};
        for (const QString &file : left + others)
            CliFixture::write(file, "left");
        const LogRun run = fixture.run({"export", "LOG", "--to", target});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        for (const QString &file : left)
            EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
        for (const QString &file : others)
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        // Also shows that the export just run left no save file of its own under a new random
        // name. The dot after the extension keeps out.xlsx files from matching the out.xls
        // pattern.
        const QStringList beside =
            QDir(fixture.path(""))
                .entryList({QStringLiteral("out.") + extension + ".jotrix-save-*"}, QDir::Files);
        EXPECT_EQ(beside, QStringList{QStringLiteral("out.") + extension + ".jotrix-save-kept"});
    }
}

// Texts as users type them go through add and export into the workbook as typed.
TEST(ExportCommand, AddedTextsReadBackFromTheWorkbookAsTyped) {
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty())
        GTEST_SKIP() << "no Python with openpyxl";
    // Accents, a script outside Latin, emoji that take surrogate pairs, combining marks and
    // right-to-left text. The last one looks like markup and must not be decoded: "_x0041_" may
    // not come back as "A", nor "&amp;" as "&".
    const QStringList typed = {
        QString::fromUtf8("Caf\u00e9 cr\u00e8me, na\u00efve"),
        QString::fromUtf8("\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8"),
        QString::fromUtf8("Done \U0001F44D\U0001F3FD \U0001F642\U0001F642"),
        QString::fromUtf8(
            "e\u0301 a\u0308, \u05e9\u05dc\u05d5\u05dd, \u0645\u0631\u062d\u0628\u0627"),
        "_x0041_ stays, <b>&amp;</b>",
    };
    CliFixture fixture;
    for (const QString &text : typed)
        ASSERT_EQ(fixture.run({"add", "LOG", "--unit", "unit1", "--user", "cy", text}).exitCode, 0);
    const LogRun run =
        fixture.run({"export", "LOG", "--to", fixture.path("out.xlsx"), "--user", "cy"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const OpenpyxlSheet sheet = readWithOpenpyxl(python, fixture.path("out.xlsx"));
    // A reader that failed would give no rows, which would otherwise look like lost entries.
    ASSERT_EQ(sheet.run.exitCode, 0) << sheet.run.err.toStdString();
    QStringList entries;
    // Row 0 is the heading. value(5) gives an empty string for a row that is too short, where an
    // index would be out of range.
    for (qsizetype r = 1; r < sheet.rows.size(); ++r)
        entries << sheet.rows[r].value(5);
    QStringList expected = typed;
    // Both sides are sorted because the test is about the texts, not their order. A lost or
    // doubled entry still shows.
    std::sort(expected.begin(), expected.end());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
}

struct RefusedExport {
    const char *name;
    QStringList arguments;
    // Only a part of the message, looked for anywhere in stderr.
    const char *err;
};

void PrintTo(const RefusedExport &c, std::ostream *os) {
    *os << c.name;
}

const RefusedExport refusedExports[] = {
    {"IntoTheLogItself", {"export", "LOG", "--to", "LOG"}, "it is the work log itself"},
    {"NoFileNamed", {"export", "LOG"}, "--to is required"},
    {"UnknownFormat", {"export", "LOG", "--to", "x", "--format", "ods"}, "unknown format"},
    {"MissingLog", {"export", "none.log", "--to", "x.csv"}, "Cannot read none.log"},
    {"FolderMissing", {"export", "LOG", "--to", "no/such/folder/x.csv"}, "Cannot write"},
};

class RefusedExportTest : public testing::TestWithParam<RefusedExport> {
protected:
    CliFixture fixture;
};

TEST_P(RefusedExportTest, SaysWhyAndChangesNothing) {
    const RefusedExport &c = GetParam();
    // Taken before the run, so that an export aimed at the log itself would show as a change.
    const QByteArray before = fixture.logBytes();
    const LogRun run = fixture.run(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.constData();
    EXPECT_EQ(fixture.logBytes(), before);
    // Matters for the missing log, whose target is x.csv: a log that cannot be read must not leave
    // an empty export behind.
    EXPECT_FALSE(QFile::exists(fixture.path("x.csv")));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedExportTest, testing::ValuesIn(refusedExports),
                         [](const auto &info) { return std::string(info.param.name); });

// A spreadsheet that could not keep an entry whole is written, and the command says so and
// ends with "done, with problems".
TEST(ExportSpreadsheetLoss, IsWrittenAndSaidWithStatusOne) {
    CliFixture fixture;
    const LogRun add = fixture.run({"add", "LOG", "--unit", "main", "\u65E5\u672C\u8A9E"});
    ASSERT_EQ(add.exitCode, 0) << add.err.constData();
    const QString xls = fixture.path("out.xls");
    const LogRun run = fixture.run({"export", "LOG", "--to", xls});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("1 entry could not be kept whole")) << run.err.constData();
    // Status 1 still means that the file is there, unlike status 2.
    EXPECT_TRUE(QFileInfo(xls).size() > 0);
    // The same log to .csv loses nothing and says nothing.
    const LogRun csv = fixture.run({"export", "LOG", "--to", fixture.path("out.csv")});
    EXPECT_EQ(csv.exitCode, 0) << csv.err.constData();
    EXPECT_EQ(csv.err, "");
}

} // namespace

namespace {

// --to - writes what --to FILE would, to standard output: text and csv always, a workbook or
// a PDF only into a pipe.
TEST(ExportToStandardOutput, WritesWhatAFileWouldHold) {
    const struct {
        const char *format;
        QByteArray start;
    } cases[] = {{"txt", "Jotrix Report Log"},
                 {"csv", "Logged by,"},
                 {"xls", QByteArray("\x09\x08", 2)}, // the BIFF BOF record
                 {"xlsx", "PK\x03\x04"},             // a zip file
                 {"pdf", "%PDF-"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        const CliFixture fixture;
        // The output is captured here and is no terminal, so the workbook and PDF formats are
        // allowed.
        const LogRun piped =
            fixture.run({"export", "LOG", "--to", "-", "--format", QLatin1String(c.format)});
        EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
        EXPECT_TRUE(piped.out.startsWith(c.start)) << piped.out.left(40).toStdString();
        // A PDF and a workbook hold the moment they were made.
        if (QByteArrayView(c.format) != "pdf" && QByteArrayView(c.format) != "xlsx") {
            // This extension names no format, so --format alone decides, as it does for standard
            // output.
            const QString file = fixture.path("export.out");
            ASSERT_EQ(
                fixture.run({"export", "LOG", "--to", file, "--format", QLatin1String(c.format)})
                    .exitCode,
                0);
            EXPECT_EQ(piped.out, CliFixture::read(file));
        }
    }
}

TEST(ExportToStandardOutput, AWorkbookOrPdfIsNotWrittenOntoATerminal) {
    for (const char *format : {"xls", "xlsx", "pdf"}) {
        SCOPED_TRACE(format);
        const CliFixture fixture;
        // This call does not go through the fixture, so the log is given by its path instead of as
        // LOG. The numbers are the terminal's columns and rows.
        const LogRun run = LogRun::runOnTerminal(
            {"export", fixture.logPath(), "--to", "-", "--format", QLatin1String(format)}, 80, 24);
        EXPECT_EQ(run.exitCode, 2);
        // The refusal has to come before the first byte, or binary data would already be on the
        // screen.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.left(40).toStdString();
        EXPECT_TRUE(run.err.contains("not written to a terminal")) << run.err.toStdString();
    }
    // The text report is for reading there.
    const CliFixture fixture;
    // Without --format, "-" has no extension to go by and gets the text report.
    const LogRun text = LogRun::runOnTerminal({"export", fixture.logPath(), "--to", "-"}, 80, 24);
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("Wrote the parser")) << text.out.toStdString();
}

// Each report's PDF carries its title, the log report's as the summary's.
TEST(PdfReports, AreTitledAfterTheirReport) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "no pdfinfo";
    const CliFixture fixture;
    for (const auto &[command, title] :
         {std::pair{"export", "Jotrix Report Log"}, std::pair{"summary", "Jotrix Log Summary"}}) {
        SCOPED_TRACE(command);
        // Both commands write to the same file, so the second title is right only if summary
        // replaced the PDF that export left.
        const QString file = fixture.path("report.pdf");
        const LogRun run = fixture.run({QLatin1StringView(command), "LOG", "--to", file});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(pdfInfoField(file, QStringLiteral("Title")), QLatin1StringView(title));
    }
}

} // namespace
