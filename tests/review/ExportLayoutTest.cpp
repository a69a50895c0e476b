/*
 * Checks the text and CSV layouts and the choice of an export format by comparing results with
 * strings spelled out by hand. The report tests pass a small ExportDetails through heading, rows
 * and footer in that order and compare the whole text, so a shift of one blank anywhere fails.
 * Tables of named cases feed the smaller functions, which cut entries into pieces, quote CSV
 * fields and map file names to formats.
 */
#include "review/ExportLayout.h"
#include "review/ExportFormat.h"

#include <gtest/gtest.h>

namespace {

QString blanks(int count) {
    return QString(count, u' ');
}

// "abcde abcde ..." cut to length characters.
QString fiveLetterWords(int length) {
    // The text grows by six characters at a time, so a length that is a multiple of 6 ends in a
    // blank: 60 gives ten words and their last blank, 10 gives "abcde abcd". The expected pieces
    // rely on this, since a piece cut at 60 or 120 starts with a fresh word.
    QString text;
    while (text.size() < length)
        text += QStringLiteral("abcde ");
    return text.left(length);
}

// Makes a count in characters and a count in code units differ by one, which the Surrogates case
// needs.
const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

struct PiecesCase {
    const char *name;
    QString entry;
    QStringList pieces;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// PiecesCase; without it a failure would show the struct as raw bytes.
void PrintTo(const PiecesCase &c, std::ostream *os) {
    *os << c.name;
}

class ExportEntryPieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(ExportEntryPieces, CutsAsTheReportWritesThem) {
    EXPECT_EQ(ExportLayout::entryPieces(GetParam().entry), GetParam().pieces);
}

// The full width is 62 characters. In Surrogates the first piece has 63 UTF-16 units but 62
// characters, and is still one piece. An empty entry gives one empty piece, not an empty list. The
// lambda makes each name part of a test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportEntryPieces,
    testing::Values(
        PiecesCase{"Empty", {}, {QString()}}, PiecesCase{"Short", "Fixed it", {"Fixed it"}},
        // Each full piece ends at its last blank (positions 60 and 120), the blank kept.
        PiecesCase{"FiveLetterWords",
                   fiveLetterWords(130),
                   {fiveLetterWords(60), fiveLetterWords(60), fiveLetterWords(10)}},
        // A piece of the full width with no blank is cut there.
        PiecesCase{"LongWord", QString(70, u'x'), {QString(62, u'x'), QString(8, u'x')}},
        PiecesCase{"LongWordExactly", QString(62, u'x'), {QString(62, u'x')}},
        // Even a rest of exactly the full width moves back to its last blank.
        PiecesCase{"ExactlyFullWithBlank",
                   QString(30, u'a') + u' ' + QString(31, u'b'),
                   {QString(30, u'a') + u' ', QString(31, u'b')}},
        // The 62nd character is the blank: the piece keeps it as its end.
        PiecesCase{"BlankLast",
                   QString(61, u'a') + QStringLiteral(" bcd"),
                   {QString(61, u'a') + u' ', "bcd"}},
        // The blank just after a full piece opens the next one.
        PiecesCase{"BlankAfterFull",
                   QString(62, u'a') + QStringLiteral(" bcd"),
                   {QString(62, u'a'), " bcd"}},
        // CR LF ends a piece: both become blanks, one each side of the cut.
        PiecesCase{"CrLf", "first\r\nsecond", {"first ", " second"}},
        PiecesCase{"LoneCr", "first\rsecond", {"first ", "second"}},
        PiecesCase{"LoneLf", "first\nsecond", {"first ", "second"}},
        // A character beyond the BMP counts once and is never split.
        PiecesCase{"Surrogates",
                   QString(61, u'a') + smiley + QStringLiteral("bc"),
                   {QString(61, u'a') + smiley, "bc"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Each row brings one case of the text layout: a plain one, a name wider than its column, an entry
// that takes three lines, and an empty entry. reportRows() spells out the same rows in the same
// order, so the two must change together.
ExportDetails sampleDetails() {
    ExportDetails details;
    details.projectFileName = QStringLiteral("/home/ana/demo/project1.dpr");
    details.projectName = QStringLiteral("project1.dpr");
    details.reportStamp = QStringLiteral("25/12/2001, 03:45 PM");
    details.order = QStringLiteral("Date and time descending");
    details.rows = {
        {"jdoe", "unit1", "25/12/2001", "03:45 PM", "Fixed it"},
        // 25 characters: the rest of the line moves three to the right.
        {"abcdefghijklmnopqrstuvwxy", "main", "24/12/2001", "11:00 AM", "Started"},
        {"ana", "unit2", "23/12/2001", "09:05 AM", fiveLetterWords(130)},
        {"bo", QString::fromUtf8("caf\xC3\xA9"), "22/12/2001", "10:00 PM", {}},
    };
    return details;
}

// The layout functions append to out, so the order of the calls is the order of the report.
QString report(const ExportDetails &details) {
    QString out;
    ExportLayout::appendTextHeading(out, details);
    for (const ExportRow &row : details.rows)
        ExportLayout::appendTextRow(out, row);
    ExportLayout::appendTextFooter(out);
    return out;
}

const QString macron = QString(QChar(0x00AF));

// Columns start at 0, 22, 38, 51 and 62. "jdoe" fills 4 of 22 characters and gets 18 blanks; the
// four letters of the unit in the last row get 12 of 16, counted in characters and not in UTF-8
// bytes. Later pieces of an entry are set under the first by 62 blanks, and an empty entry still
// ends its line.
QString reportRows() {
    return "jdoe" + blanks(18) + "unit1" + blanks(11) + "25/12/2001" + blanks(3) + "03:45 PM" +
           blanks(3) + "Fixed it\r\n" + "abcdefghijklmnopqrstuvwxy" + "main" + blanks(12) +
           "24/12/2001" + blanks(3) + "11:00 AM" + blanks(3) + "Started\r\n" + "ana" + blanks(19) +
           "unit2" + blanks(11) + "23/12/2001" + blanks(3) + "09:05 AM" + blanks(3) +
           fiveLetterWords(60) + "\r\n" + blanks(62) + fiveLetterWords(60) + "\r\n" + blanks(62) +
           fiveLetterWords(10) + "\r\n" + "bo" + blanks(20) + QString::fromUtf8("caf\xC3\xA9") +
           blanks(12) + "22/12/2001" + blanks(3) + "10:00 PM" + blanks(3) + "\r\n";
}

// Each title is filled up to its column's width: 9 + 13 = 22, 4 + 12 = 16, 4 + 9 = 13 and 4 + 7 =
// 11, together the 62 characters before the entry. The rows must add up to the same widths.
QString columnTitles() {
    return "Logged by" + blanks(13) + "Unit" + blanks(12) + "Date" + blanks(9) + "Time" +
           blanks(7) + "Log Entry\r\n" + macron.repeated(122) + "\r\n";
}

TEST(ExportTextReport, WithoutFilterTheEmptyLineFollowsTheOrder) {
    // An unset filter leaves its line out altogether instead of printing a label without a value.
    const QString expected = "Jotrix Report Log\r\n" + macron.repeated(27) + "\r\n" + "\r\n" +
                             "Project        /home/ana/demo/project1.dpr\r\n" +
                             "Report Date    25/12/2001, 03:45 PM\r\n" +
                             "Order          Date and time descending\r\n" + "\r\n" +
                             columnTitles() + reportRows() + QString(122, u'_') + "\r\n";
    EXPECT_EQ(report(sampleDetails()), expected);
}

TEST(ExportTextReport, NamesTheFilterInForce) {
    ExportDetails details = sampleDetails();
    details.filter = QStringLiteral("Unit = unit1");
    details.rows.resize(1);
    const QString expected = "Jotrix Report Log\r\n" + macron.repeated(27) + "\r\n" + "\r\n" +
                             "Project        /home/ana/demo/project1.dpr\r\n" +
                             "Report Date    25/12/2001, 03:45 PM\r\n" +
                             "Order          Date and time descending\r\n" +
                             "Filter         Unit = unit1\r\n" + "\r\n" + columnTitles() + "jdoe" +
                             blanks(18) + "unit1" + blanks(11) + "25/12/2001" + blanks(3) +
                             "03:45 PM" + blanks(3) + "Fixed it\r\n" + QString(122, u'_') + "\r\n";
    EXPECT_EQ(report(details), expected);
}

TEST(ExportTextReport, EntryStartsAtCharacter63) {
    QString out;
    ExportLayout::appendTextRow(out, ExportRow{"a", "b", "c", "d", "entry"});
    EXPECT_EQ(out.indexOf(QStringLiteral("entry")), 62);
    out.clear();
    ExportLayout::appendTextHeading(out, sampleDetails());
    const QStringList lines = out.split(QStringLiteral("\r\n"));
    // The heading ends with the titles, the rule and a last CR LF. Splitting leaves an empty
    // string after that, so the titles are third from the end.
    EXPECT_EQ(lines.at(lines.size() - 3).indexOf(QStringLiteral("Log Entry")), 62);
}

struct CsvCase {
    const char *name;
    QString value;
    QString field;
};

void PrintTo(const CsvCase &c, std::ostream *os) {
    *os << c.name;
}

class ExportCsvField : public testing::TestWithParam<CsvCase> {};

TEST_P(ExportCsvField, QuotesAndGuards) {
    QString out;
    ExportLayout::appendCsvField(out, GetParam().value);
    EXPECT_EQ(out, GetParam().field);
}

// The guard is applied before the quoting: "=1,2" becomes '=1,2 and is then quoted for its comma,
// so the apostrophe stands inside the quotes. A guard alone calls for no quotes, as "+1 test"
// shows, and only the first character of a value matters. A single quote mark becomes four, two
// that enclose and two for the doubled one.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportCsvField,
    testing::Values(CsvCase{"Plain", "unit1", "unit1"}, CsvCase{"Empty", "", ""},
                    CsvCase{"Blanks", " two words ", " two words "},
                    CsvCase{"Comma", "one, two", "\"one, two\""},
                    CsvCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                    CsvCase{"OnlyQuote", "\"", "\"\"\"\""},
                    CsvCase{"CrLf", "one\r\ntwo", "\"one\r\ntwo\""},
                    CsvCase{"Lf", "one\ntwo", "\"one\ntwo\""},
                    CsvCase{"NonAscii", QString::fromUtf8("Caf\xC3\xA9 5 \xE2\x82\xAC"),
                            QString::fromUtf8("Caf\xC3\xA9 5 \xE2\x82\xAC")},
                    // What a spreadsheet would run as a formula is kept as text.
                    CsvCase{"Equals", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
                    CsvCase{"Plus", "+1 test", "'+1 test"}, CsvCase{"Minus", "-fixed", "'-fixed"},
                    CsvCase{"At", "@SUM(A1)", "'@SUM(A1)"}, CsvCase{"Tab", "\tx", "'\tx"},
                    CsvCase{"EqualsInside", "a=b", "a=b"},
                    CsvCase{"GuardedAndQuoted", "=1,2", "\"'=1,2\""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ExportCsvFile, SixFieldsPerRowWithTheProjectSecond) {
    QString out;
    ExportLayout::appendCsvHeading(out);
    ExportLayout::appendCsvRow(out,
                               ExportRow{"jdoe", "unit1", "25/12/2001", "03:45 PM", "Fixed a, b"},
                               QStringLiteral("project1.dpr"));
    // Empty fields keep their commas, so this line too has six fields with the project in second
    // place.
    ExportLayout::appendCsvRow(out, ExportRow{"", "", "", "", ""}, QStringLiteral("project1.dpr"));
    EXPECT_EQ(out, "Logged by,Project,Unit,Date,Time,Log Entry\r\n"
                   "jdoe,project1.dpr,unit1,25/12/2001,03:45 PM,\"Fixed a, b\"\r\n"
                   ",project1.dpr,,,,\r\n");
}

struct FormatCase {
    const char *name;
    QString fileName;
    ExportFormat format;
};

void PrintTo(const FormatCase &c, std::ostream *os) {
    *os << c.name;
}

class ExportFormatOf : public testing::TestWithParam<FormatCase> {};

TEST_P(ExportFormatOf, LastThreeCharactersInAnyCase) {
    EXPECT_EQ(exportFormatOf(GetParam().fileName), GetParam().format);
}

// Text is the answer whenever no ending matches, also for a name shorter than three characters.
// The workbook ending is the exception to the three-character rule: it needs its dot, so "logxlsx"
// is judged by "lsx", which matches nothing.
INSTANTIATE_TEST_SUITE_P(Table, ExportFormatOf,
                         testing::Values(FormatCase{"Txt", "/tmp/log.txt", efText},
                                         FormatCase{"Xls", "/tmp/log.xls", efSpreadsheet},
                                         FormatCase{"XlsUpper", "/tmp/LOG.XLS", efSpreadsheet},
                                         FormatCase{"CsvMixed", "/tmp/log.Csv", efCsv},
                                         FormatCase{"Text", "/tmp/log.text", efText},
                                         FormatCase{"Log", "/tmp/log.log", efText},
                                         FormatCase{"ProjectName", "/tmp/project1.dpr", efText},
                                         // Only the last three characters count, dot or not.
                                         FormatCase{"NoDot", "/tmp/reportxls", efSpreadsheet},
                                         FormatCase{"Xlsx", "/tmp/log.xlsx", efWorkbook},
                                         FormatCase{"XlsxMixed", "/tmp/log.XlSx", efWorkbook},
                                         FormatCase{"XlsxWithoutDot", "/tmp/logxlsx", efText},
                                         FormatCase{"Short", "cs", efText}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
