/*
 * Writes log entries to .xlsx files and has openpyxl and, in one test, LibreOffice read them, so
 * that the workbook is judged by what other programs find in it. The fixture's written() makes the
 * round trip: rows go through ExportWriter to a file in a temporary folder, and the tests compare
 * the sheet read back with rows built by cells(). Escaping, cutting and replacing are also tested
 * directly on ExportWorkbook::cellText, without an outside reader. The limit on rows is tested
 * with an older file that must survive the refusal.
 */
#include "review/ExportWorkbook.h"
#include "review/ExportWriter.h"
#include "support/SpreadsheetReaders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace SpreadsheetReaders;

// The seventh column holds the moment as a real date cell, while Date and Time before it hold the
// texts as shown.
const QStringList heading = {"Logged by", "Project",   "Unit",         "Date",
                             "Time",      "Log Entry", "Date and time"};
constexpr qsizetype full = ExportWorkbook::maxCellLength;
const qint32 christmas = qint32(QDate(2001, 12, 25).toJulianDay());
// Milliseconds since midnight: 945 minutes make 56700000, and 30000 more give 56730000. No text
// column shows the seconds, so they can come back only through the moment.
constexpr qint32 quarterToFour = (15 * 60 + 45) * 60000 + 30000; // 15:45:30

ExportDetails details(QList<ExportRow> rows) {
    ExportDetails d;
    d.projectName = QStringLiteral("project1.dpr");
    d.rows = std::move(rows);
    return d;
}

// The date and time texts stay the same whatever day and msecs are passed, so a test can vary the
// moment alone and expect unchanged text columns.
ExportRow entryRow(const QString &entry, qint32 day = christmas, qint32 msecs = quarterToFour) {
    return {"jdoe", "unit1", "25/12/2001", "03:45 PM", entry, day, msecs};
}

// Texts of today's users, each one an entry.
struct TextCase {
    const char *name;
    QString text;
};
const TextCase texts[] = {
    {"LatinAccents", QString::fromUtf8("Café crème, naïve façade")},
    {"Greek", QString::fromUtf8("Καλημέρα κόσμε")},
    {"Cyrillic", QString::fromUtf8("Съешь же ещё этих мягких булок")},
    {"Cjk", QString::fromUtf8("日本語のテキスト、中文，한국어")},
    {"EmojiWithSkinTone", QString::fromUtf8("Done 👍🏽 🙂🙂 👩‍💻")},
    {"CombiningMarks", QString::fromUtf8("e\u0301 a\u0308 n\u0303")},
    {"HebrewAndArabic", QString::fromUtf8("שלום עולם مرحبا بالعالم")},
    // Readers decode such a sequence; written as it is, it would read back as "A".
    {"EscapeLookalike", "_x0041_ stays as typed, _x00e9_ too"},
    {"MarkupQuotesAndBlanks", "  <b>&amp;</b> \"quoted\", a\ttab  "},
    {"FullCell", QString(full, u'x')},
};

QList<ExportRow> textRows() {
    QList<ExportRow> rows;
    for (const TextCase &c : texts)
        rows << entryRow(c.text);
    return rows;
}

// The moment is passed in because the two readers give it in different forms: with a "T" between
// date and time from openpyxl, with a blank from LibreOffice.
QStringList cells(const ExportRow &row, const QString &moment) {
    return {row.loggedBy, "project1.dpr", row.unit, row.date, row.time, row.entry, moment};
}

class ExportWorkbookTest : public testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QLatin1StringView(name)); }
    // Writes the rows and reads them back with openpyxl.
    OpenpyxlSheet written(const QList<ExportRow> &rows, qsizetype expectedCuts = 0) {
        // GoogleTest's ASSERT macros need a function that returns void, so this helper uses EXPECT
        // and hands back the sheet even after a failure. Callers therefore assert the number of
        // rows before they index into it.
        const ExportDetails d = details(rows);
        ExportWriter writer(d);
        EXPECT_TRUE(writer.writeFile(path("log.xlsx"), efWorkbook))
            << writer.errorString().toStdString();
        EXPECT_EQ(writer.changedEntries(), expectedCuts);
        const OpenpyxlSheet sheet = readWithOpenpyxl(m_python, path("log.xlsx"));
        EXPECT_EQ(sheet.run.exitCode, 0) << sheet.run.err.toStdString();
        return sheet;
    }
    // A skip in SetUp keeps the test body from running, also in the fixture derived from this one.
    void SetUp() override {
        m_python = pythonWithOpenpyxl();
        if (m_python.isEmpty())
            GTEST_SKIP() << "python3 with openpyxl is not installed";
    }

    QTemporaryDir m_dir;
    QString m_python;
};

TEST_F(ExportWorkbookTest, EveryCharacterOfEveryScriptReadsBackAsTyped) {
    const OpenpyxlSheet sheet = written(textRows());
    Rows expected = {heading};
    for (const ExportRow &row : textRows())
        expected << cells(row, "2001-12-25T15:45:30");
    ASSERT_EQ(sheet.rows.size(), expected.size());
    for (qsizetype r = 0; r < expected.size(); ++r)
        EXPECT_EQ(sheet.rows[r], expected[r]) << "row " << r;
    // The heading stays in sight and filters the whole sheet.
    EXPECT_EQ(sheet.frozenAt, "A2");
    // Ten texts and the heading make 11 rows, so the range is A1:G11, G being the seventh column.
    EXPECT_EQ(sheet.filterRange, QStringLiteral("A1:G%1").arg(expected.size()));
}

TEST_F(ExportWorkbookTest, LibreOfficeShowsTheSameCellsAndTheMomentAsADate) {
    if (libreOffice().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const ExportDetails d = details(textRows());
    ASSERT_TRUE(ExportWriter(d).writeFile(path("log.xlsx"), efWorkbook));
    const LibreOfficeSheet sheet = readWithLibreOffice(path("log.xlsx"));
    ASSERT_EQ(sheet.run.exitCode, 0) << sheet.run.err.toStdString();
    Rows expected = {heading};
    for (const ExportRow &row : textRows())
        expected << cells(row, "2001-12-25 15:45:30");
    EXPECT_EQ(sheet.rows, expected);
}

// A cell holds 32767 UTF-16 code units: a longer text is cut there, never inside a character,
// and its entry is counted once however many of its cells were cut.
TEST_F(ExportWorkbookTest, LongerTextsAreCutAtACellsLengthAndTheirEntriesCounted) {
    const QString emoji = QString::fromUtf8("🙂");
    ExportRow bothCut = entryRow(QString(full + 5, u'e'));
    bothCut.loggedBy = QString(full + 1, u'u');
    // In the third row the emoji would take units 32767 and 32768. The limit falls between its
    // halves, so the whole emoji goes and 32766 characters remain. The last row has two cut cells
    // but adds one to the count, which makes 3 changed entries out of 4.
    const QList<ExportRow> rows = {
        entryRow(QString(full, u'k')),                      // kept
        entryRow(QString(full + 1, u'c')),                  // cut by one
        entryRow(QString(full - 1, u's') + emoji + "tail"), // the emoji would be halved
        bothCut,
    };
    const OpenpyxlSheet sheet = written(rows, 3);
    ASSERT_EQ(sheet.rows.size(), 5);
    EXPECT_EQ(sheet.rows[1][5], QString(full, u'k'));
    EXPECT_EQ(sheet.rows[2][5], QString(full, u'c'));
    EXPECT_EQ(sheet.rows[3][5], QString(full - 1, u's'));
    EXPECT_EQ(sheet.rows[4][0], QString(full, u'u'));
    EXPECT_EQ(sheet.rows[4][5], QString(full, u'e'));
    // What the user is told.
    const ExportDetails d = details(rows);
    ExportWriter writer(d);
    ASSERT_TRUE(writer.writeFile(path("again.xlsx"), efWorkbook));
    EXPECT_EQ(writer.changedEntriesText(),
              "3 entries had a text longer than the 32767 characters a cell holds, cut there.");
}

// The held text is the stored form, escapes included, not what a reader decodes from it. Both
// flags report a loss; escaping sets neither, since the reader gets the typed text back.
struct CellTextCase {
    const char *name;
    QString text;
    QString held;
    bool cut;
    bool replaced;
};

void PrintTo(const CellTextCase &c, std::ostream *os) {
    *os << c.name;
}

const QChar replacement = QChar::ReplacementCharacter;
const QString smile = QString::fromUtf8("🙂");
// An escape is "_x", four hex digits and "_", so "_X00e9_", "_x00g9_" and "_x12_" stay as typed.
// In CutWhereEscapesFillTheCell the 28000 units typed would fit, but each 7 are stored as 13: 2520
// of them take 32760 units, and the 7 left hold just "_x005F_", the escaped underscore of the next
// one. In the last case only 3 units are left, too few for those 7, so nothing of the escape is
// written.
const CellTextCase cellTexts[] = {
    {"Plain", "Fixed it", "Fixed it", false, false},
    {"PairKept", "a" + smile, "a" + smile, false, false},
    {"EscapeLookalikeEscaped", "_x00e9_ and _X00e9_", "_x005F_x00e9_ and _X00e9_", false, false},
    {"NotAnEscape", "_x00g9_ _x12_ _x", "_x00g9_ _x12_ _x", false, false},
    {"Nul", QString("a") + QChar(0) + "b", QString("a") + replacement + "b", false, true},
    {"NonCharacters", QString(QChar(0xFFFE)) + QChar(0xFFFF), QString(2, replacement), false, true},
    {"LoneHighSurrogate", QString("a") + QChar(0xD83D) + "b", QString("a") + replacement + "b",
     false, true},
    {"LoneLowSurrogate", QString(QChar(0xDE42)) + "b", QString(replacement) + "b", false, true},
    {"CutBetweenCharacters", QString(full + 3, u'x'), QString(full, u'x'), true, false},
    {"CutBeforeAPair", QString(full - 1, u'x') + smile, QString(full - 1, u'x'), true, false},
    {"CutAfterAPair", QString(full - 2, u'x') + smile + "y", QString(full - 2, u'x') + smile, true,
     false},
    // Typed escapes grow by six characters each as stored: the cut is made where the stored
    // text reaches the cell's limit, and an escape stays whole.
    {"CutWhereEscapesFillTheCell", QString(QStringLiteral("_x0041_")).repeated(4000),
     QString(QStringLiteral("_x005F_x0041_")).repeated(full / 13) + QStringLiteral("_x005F_"), true,
     false},
    {"CutBeforeAnEscapeThatDoesNotFit", QString(full - 3, u'x') + QStringLiteral("_x0041_"),
     QString(full - 3, u'x'), true, false},
};

class ExportWorkbookCellText : public testing::TestWithParam<CellTextCase> {};

TEST_P(ExportWorkbookCellText, HoldsWhatACellCanAndSaysWhatItChanged) {
    const CellTextCase &c = GetParam();
    ExportWorkbook::CellChanges changes;
    EXPECT_EQ(QString::fromUtf8(ExportWorkbook::cellText(c.text, &changes)), c.held);
    EXPECT_EQ(changes.cut, c.cut);
    EXPECT_EQ(changes.replaced, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportWorkbookCellText, testing::ValuesIn(cellTexts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExportWorkbookTest, ReplacedCharactersAreCountedAndNamed) {
    // The U+FFFF of the second row stands past the 32767th unit, so the message counts that row
    // among the cuts alone. The first row is the one with a replaced character, and the two
    // together make 2 changed entries.
    const QList<ExportRow> rows = {
        entryRow(QString("nul") + QChar(0) + "here"),
        entryRow(QString(full + 1, u'c') + QChar(0xFFFF)), // cut and replaced: one entry
        entryRow("kept"),
    };
    const OpenpyxlSheet sheet = written(rows, 2);
    ASSERT_EQ(sheet.rows.size(), 4);
    EXPECT_EQ(sheet.rows[1][5], QString("nul") + replacement + "here");
    const ExportDetails d = details(rows);
    ExportWriter writer(d);
    ASSERT_TRUE(writer.writeFile(path("again.xlsx"), efWorkbook));
    EXPECT_EQ(writer.changedEntriesText(),
              "1 entry had a text longer than the 32767 characters a cell holds, cut there. "
              "1 entry held characters no workbook can store (U+0000, U+FFFE, U+FFFF or half of "
              "a surrogate pair), each replaced by U+FFFD.");
}

struct MomentCase {
    const char *name;
    qint32 day;
    qint32 msecs;
    const char *read; // as openpyxl gives it; empty for no date cell
};

void PrintTo(const MomentCase &c, std::ostream *os) {
    *os << c.name;
}

// TLogObject::unreadable in either the day or the time is enough to leave the date cell out. The
// leap day's 86399000 ms are one second short of a full day, so rounding up would show as 1 March.
const MomentCase moments[] = {
    {"Afternoon", christmas, quarterToFour, "2001-12-25T15:45:30"},
    {"Midnight", qint32(QDate(2027, 1, 3).toJulianDay()), 0, "2027-01-03T00:00:00"},
    {"LastSecondOfALeapDay", qint32(QDate(2024, 2, 29).toJulianDay()), 86399000,
     "2024-02-29T23:59:59"},
    {"DateUnreadable", TLogObject::unreadable, quarterToFour, ""},
    {"TimeUnreadable", christmas, TLogObject::unreadable, ""},
    {"BeforeTheSpreadsheetsDays", qint32(QDate(1899, 12, 31).toJulianDay()), 0, ""},
};

// ExportWorkbookTest already derives from testing::Test, so only the parameter interface is added
// here; TestWithParam would bring in a second Test base and make its members ambiguous.
class ExportWorkbookMoments : public ExportWorkbookTest,
                              public testing::WithParamInterface<MomentCase> {};

// The moment is a number with a date format, which spreadsheets sort and filter as dates; an
// entry whose moment is not known has no date cell, and its texts are written all the same.
TEST_P(ExportWorkbookMoments, TheMomentIsADateTimeCell) {
    const MomentCase &c = GetParam();
    const OpenpyxlSheet sheet = written({entryRow("text", c.day, c.msecs)});
    ASSERT_EQ(sheet.rows.size(), 2);
    // The texts are those of a default entryRow, whatever the moment; an empty read stands for an
    // empty seventh cell.
    EXPECT_EQ(sheet.rows[1], cells(entryRow("text"), QLatin1StringView(c.read)));
    if (*c.read) {
        EXPECT_EQ(sheet.numberFormats.value(1), "yyyy-mm-dd hh:mm:ss");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportWorkbookMoments, testing::ValuesIn(moments),
                         [](const auto &info) { return std::string(info.param.name); });

// A sheet has 1048576 rows and the heading takes one.
TEST(ExportWorkbookRows, MoreEntriesThanASheetHoldsAreRefusedBeforeWriting) {
    // This is a plain TEST without the fixture, so it runs without openpyxl too.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.xlsx"));
    {
        // The block closes the old file, and so flushes it, before the writer is given the same
        // path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old export");
    }
    // 1048575 entries and the heading fill a sheet, so this is one entry too many. The copies of
    // the row share their strings, which keeps so long a list affordable.
    const ExportDetails tooMany = details(QList<ExportRow>(1048576, entryRow("x")));
    ExportWriter refused(tooMany);
    EXPECT_FALSE(refused.writeFile(path, efWorkbook));
    const QString error = refused.errorString();
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("Cannot write the workbook \"%1\": ").arg(QDir::toNativeSeparators(path))))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("at most 1048575 log entries and 1048576 are "
                                              "displayed")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral(".csv"))) << error.toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old export");
}

} // namespace
