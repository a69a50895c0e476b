#include "review/report/LogReportLayout.h"
#include "report/TPgPrinter.h"
#include "review/ReviewText.h"
#include "support/TEscrituraPrint.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

const TFuente plain;
const TFuente bold{fntBold};

const LogReportHeading heading{
    QStringLiteral("/home/demo/project1.dpr"), QStringLiteral("Date and time descending"),
    QStringLiteral("Logging user = bob"), QStringLiteral("25/12/2026, 05:37 PM")};

struct Row {
    QString user, unit, date, time, entry;
};

Row row(const QString &entry) {
    return {QStringLiteral("bob"), QStringLiteral("main"), QStringLiteral("24/12/2026"),
            QStringLiteral("09:15 AM"), entry};
}

// A report of the rows on a page model of `lines` rows per page.
class Report {
public:
    explicit Report(int lines, const std::vector<Row> &rows = {},
                    const LogReportHeading &head = heading) {
        printer.setLinesPerPage(lines);
        LogReportLayout layout(printer, head);
        for (const Row &r : rows)
            layout.addRow(r.user, r.unit, r.date, r.time, r.entry);
        lastPage = layout.pageNumber();
        nextRow = layout.row();
    }

    // A page as printed: rows 1 to LinesPerPage, 150 columns, the runs written over blanks.
    QStringList lines(int page) const {
        QStringList out(printer.LinesPerPage(), QString(150, QLatin1Char(' ')));
        for (const TEscritura &run : printer.Page(page).Texts) {
            if (run.Row >= 1 && run.Row <= out.size())
                out[run.Row - 1].replace(run.Col - 1, run.Chars.size(), run.Chars);
        }
        for (QString &line : out)
            line = line.left(150);
        return out;
    }
    // The cells of a page from (col, row) on, length of them.
    QString cells(int page, int row, int col, int length) const {
        return lines(page).at(row - 1).mid(col - 1, length);
    }
    // What a page shows in a row from a column on, blanks around it dropped.
    QString text(int page, int row, int col = 1) const {
        return lines(page).at(row - 1).mid(col - 1).trimmed();
    }
    // The entry pieces a page shows, top to bottom.
    QStringList entryColumn(int page) const {
        QStringList pieces;
        for (const TEscritura &run : printer.Page(page).Texts) {
            if (run.Col == LogReportLayout::EntryColumn)
                pieces.append(run.Chars);
        }
        return pieces;
    }

    TPgPrinter printer;
    int lastPage = 0;
    int nextRow = 0;
};

std::vector<Row> oneLineRows(int count) {
    std::vector<Row> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(row(QStringLiteral("entry %1").arg(i)));
    return rows;
}

TEST(LogReportLayout, FirstPageCarriesTitleProjectOrderFilterHeadingAndFoot) {
    const Report report(64, {row(QStringLiteral("Fixed the page break"))});
    const QString macrons = makestr(QChar(0x00AF), 147);
    const QString underscores = makestr(QLatin1Char('_'), 147);
    // "Date and time descending" is 24 characters: "Order" at 113, the text at 123 to 146.
    const std::vector<TEscritura> expected{
        {2, 2, TFuente{fntBold, fntUnderline}, QStringLiteral("Jotrix Report Log")},
        {2, 4, bold, QStringLiteral("Project")},
        {12, 4, plain, QStringLiteral("/home/demo/project1.dpr")},
        {113, 4, bold, QStringLiteral("Order")},
        {123, 4, plain, QStringLiteral("Date and time descending")},
        {113, 5, bold, QStringLiteral("Filter")},
        {123, 5, plain, QStringLiteral("Logging user = bob")},
        {2, 7, bold,
         QStringLiteral(
             "Logged by                 Unit                Date                    Log Entry")},
        {2, 8, plain, macrons},
        {2, 9, plain, QStringLiteral("bob")},
        {28, 9, plain, QStringLiteral("main")},
        {48, 9, plain, QStringLiteral("24/12/2026, 09:15 AM")},
        {72, 9, plain, QStringLiteral("Fixed the page break")},
        {2, 62, plain, underscores},
        {2, 63, bold, QStringLiteral("Report produced 25/12/2026, 05:37 PM")},
        {143, 63, bold, QStringLiteral("Page 1")},
    };
    EXPECT_EQ(report.printer.Page(1).Texts, expected);
    EXPECT_EQ(report.printer.Paginas(), 1);
}

TEST(LogReportLayout, TheColumnHeadingWordsStandAboveTheirColumns) {
    const Report report(64, {row(QStringLiteral("x"))});
    const QString heading = report.lines(1).at(6);
    EXPECT_EQ(heading.indexOf(QStringLiteral("Logged by")) + 1, LogReportLayout::LeftColumn);
    EXPECT_EQ(heading.indexOf(QStringLiteral("Unit")) + 1, LogReportLayout::UnitColumn);
    EXPECT_EQ(heading.indexOf(QStringLiteral("Date")) + 1, LogReportLayout::WhenColumn);
    EXPECT_EQ(heading.indexOf(QStringLiteral("Log Entry")) + 1, LogReportLayout::EntryColumn);
    // The order text and the page number end at their columns.
    EXPECT_EQ(report.lines(1).at(3).trimmed().right(24),
              QStringLiteral("Date and time descending"));
    EXPECT_EQ(report.lines(1).at(3).lastIndexOf(QLatin1Char('g')) + 1, 146);
    EXPECT_EQ(report.lines(1).at(62).lastIndexOf(QLatin1Char('1')) + 1, 148);
}

TEST(LogReportLayout, WithoutAFilterRowFiveStaysEmpty) {
    LogReportHeading unfiltered = heading;
    unfiltered.filter.clear();
    const Report report(64, {row(QStringLiteral("x"))}, unfiltered);
    EXPECT_EQ(report.text(1, 5), QString());
    EXPECT_EQ(report.text(1, 4, 113), QStringLiteral("Order     Date and time descending"));
}

struct PiecesCase {
    const char *name;
    QString entry;
    QStringList pieces;
};

void PrintTo(const PiecesCase &c, std::ostream *os) {
    *os << c.name;
}

QString words(int length) {
    QString text;
    while (text.size() < length)
        text += QStringLiteral("abcde ");
    return text.left(length);
}

class ReportEntryPieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(ReportEntryPieces, BreakAsPrinted) {
    EXPECT_EQ(LogReportLayout::entryPieces(GetParam().entry), GetParam().pieces);
}

const QString x75(75, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(
    LogReportLayout, ReportEntryPieces,
    testing::Values(
        PiecesCase{"Empty", QString(), {QString()}},
        PiecesCase{"Short", QStringLiteral("Fixed it"), {QStringLiteral("Fixed it")}},
        // A full piece without a blank stays whole.
        PiecesCase{"ExactlyOnePiece", x75, {x75}},
        // Words of five letters: each full piece ends with the last blank within it.
        PiecesCase{"TwoHundredOfWords", words(200), {words(72), words(72), words(56)}},
        PiecesCase{"HundredWithoutBlanks",
                   QString(100, QLatin1Char('y')),
                   {QString(75, QLatin1Char('y')), QString(25, QLatin1Char('y'))}},
        // The blank at 75 is the piece's last character, so it stays there.
        PiecesCase{"BlankAtTheEndOfAFullPiece",
                   QString(74, QLatin1Char('x')) + QStringLiteral(" yyy"),
                   {QString(74, QLatin1Char('x')) + QLatin1Char(' '), QStringLiteral("yyy")}},
        // A blank only just after the piece does not count.
        PiecesCase{
            "BlankJustAfterAFullPiece", x75 + QStringLiteral(" z"), {x75, QStringLiteral(" z")}},
        // A full piece whose only blank is its first character keeps just that blank.
        PiecesCase{
            "OnlyBlankFirst",
            QLatin1Char(' ') + QString(80, QLatin1Char('w')),
            {QStringLiteral(" "), QString(75, QLatin1Char('w')), QString(5, QLatin1Char('w'))}},
        // A carriage return ends the piece; it and the next character print as blanks.
        PiecesCase{"CarriageReturn",
                   QStringLiteral("abc\r\ndef"),
                   {QStringLiteral("abc "), QStringLiteral(" def")}},
        PiecesCase{"CarriageReturnLast", QStringLiteral("abc\r"), {QStringLiteral("abc ")}}),
    [](const testing::TestParamInfo<PiecesCase> &info) { return info.param.name; });

TEST(LogReportLayout, AnEntryTakesOneBodyRowPerPiece) {
    const Report report(64, {row(words(200)), row(QString()), row(QStringLiteral("last"))});
    EXPECT_EQ(report.entryColumn(1),
              (QStringList{words(72), words(72), words(56), QString(), QStringLiteral("last")}));
    // Who, unit and when stand on the row of the entry's first piece only.
    EXPECT_EQ(report.cells(1, 9, 2, 3), QStringLiteral("bob"));
    EXPECT_EQ(report.cells(1, 9, 28, 4), QStringLiteral("main"));
    EXPECT_EQ(report.cells(1, 9, 48, 24), QStringLiteral("24/12/2026, 09:15 AM    "));
    EXPECT_EQ(report.text(1, 10), words(72).trimmed());
    EXPECT_EQ(report.text(1, 11), words(56));
    // The empty entry still takes its row.
    EXPECT_EQ(report.cells(1, 12, 2, 3), QStringLiteral("bob"));
    EXPECT_EQ(report.text(1, 12, 72), QString());
    EXPECT_EQ(report.text(1, 13, 72), QStringLiteral("last"));
    EXPECT_EQ(report.nextRow, 14);
}

// Body rows: 9 to L - 4 on the first page, 4 to L - 4 on the others. A body that fills row
// L - 4 opens one more page, which carries only the heading and the foot.
struct BreakCase {
    int lines;
    int rows;
    int pages;
    int nextRow;
};

void PrintTo(const BreakCase &c, std::ostream *os) {
    *os << c.lines << " lines a page, " << c.rows << " rows: " << c.pages << " pages, next row "
        << c.nextRow;
}

class ReportPageBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(ReportPageBreaks, FollowTheRowsPerPage) {
    const BreakCase c = GetParam();
    const Report report(c.lines, oneLineRows(c.rows));
    EXPECT_EQ(report.printer.Paginas(), c.pages);
    EXPECT_EQ(report.lastPage, c.pages);
    EXPECT_EQ(report.nextRow, c.nextRow);
    int shown = 0;
    for (int page = 1; page <= c.pages; ++page)
        shown += int(report.entryColumn(page).size());
    EXPECT_EQ(shown, c.rows);
}

INSTANTIATE_TEST_SUITE_P(LogReportLayout, ReportPageBreaks,
                         testing::Values(BreakCase{64, 1, 1, 10},   // Letter
                                         BreakCase{64, 51, 1, 60},  // one row left on page 1
                                         BreakCase{64, 52, 2, 4},   // row 60 filled
                                         BreakCase{64, 108, 2, 60}, // 52 + 56
                                         BreakCase{64, 109, 3, 4},  // 52 + 57
                                         BreakCase{68, 56, 2, 4},   // A4: 9 to 64
                                         BreakCase{49, 37, 2, 4},   // Letter landscape
                                         BreakCase{49, 38, 2, 5}));

TEST(LogReportLayout, EveryPageCarriesTheColumnHeadingAndItsFoot) {
    const Report report(64, oneLineRows(120));
    ASSERT_EQ(report.printer.Paginas(), 3);
    for (int page = 1; page <= 3; ++page) {
        const int top = page == 1 ? 7 : 2;
        SCOPED_TRACE(page);
        EXPECT_TRUE(report.text(page, top).startsWith(QStringLiteral("Logged by")));
        EXPECT_EQ(report.text(page, top + 1), makestr(QChar(0x00AF), 147));
        EXPECT_EQ(report.text(page, 62), makestr(QLatin1Char('_'), 147));
        EXPECT_EQ(report.text(page, 63).section(QStringLiteral("  "), 0, 0),
                  QStringLiteral("Report produced 25/12/2026, 05:37 PM"));
        EXPECT_EQ(report.text(page, 63, 143), QStringLiteral("Page %1").arg(page));
    }
    // Later pages have no title, project or order.
    EXPECT_EQ(report.text(2, 1), QString());
    EXPECT_EQ(report.cells(2, 4, 2, 3), QStringLiteral("bob"));
    EXPECT_EQ(report.entryColumn(2).first(), QStringLiteral("entry 53"));
    EXPECT_EQ(report.entryColumn(3).first(), QStringLiteral("entry 110"));
}

TEST(LogReportLayout, AnEntryRunsOnOntoTheNextPage) {
    std::vector<Row> rows = oneLineRows(51);
    rows.push_back(row(words(200)));
    const Report report(64, rows);
    EXPECT_EQ(report.entryColumn(1).constLast(), words(72));
    EXPECT_EQ(report.entryColumn(2), (QStringList{words(72), words(56)}));
    // The continuation has no user, unit or date of its own.
    EXPECT_EQ(report.text(2, 4), words(72).trimmed());
}

TEST(LogReportLayout, MoreThan255PagesEachWithItsOwnNumber) {
    // 52 rows on the first page and 57 on each further one.
    const Report report(64, oneLineRows(52 + 57 * 299 + 1));
    ASSERT_EQ(report.printer.Paginas(), 301);
    EXPECT_EQ(report.printer.CurrentPage(), 300);
    for (int page : {255, 256, 257, 301}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(report.text(page, 63, 141), QStringLiteral("Page %1").arg(page));
        EXPECT_TRUE(report.text(page, 2).startsWith(QStringLiteral("Logged by")));
    }
    EXPECT_EQ(report.entryColumn(256).first(), QStringLiteral("entry %1").arg(52 + 57 * 254 + 1));
    EXPECT_EQ(report.entryColumn(301), QStringList{QStringLiteral("entry 17096")});
}

TEST(LogReportLayout, AShortSheetStillPlacesEveryPieceOnItsPages) {
    // 10 rows: the first page has room for one piece at row 9, the others for rows 4 to 6.
    const Report report(10, {row(words(200)), row(QStringLiteral("b"))});
    ASSERT_EQ(report.printer.Paginas(), 3);
    QStringList pieces;
    for (int page = 1; page <= report.printer.Paginas(); ++page) {
        for (const TEscritura &run : report.printer.Page(page).Texts)
            EXPECT_LE(run.Row, 9);
        pieces += report.entryColumn(page);
    }
    EXPECT_EQ(pieces, (QStringList{words(72), words(72), words(56), QStringLiteral("b")}));
    EXPECT_EQ(report.entryColumn(2).size(), 3);
}

TEST(LogReportLayout, NothingLandsOutsideTheGridOnASheetWithNoRows) {
    const Report report(0, {row(QStringLiteral("a"))});
    for (int page = 1; page <= report.printer.Paginas(); ++page) {
        for (const TEscritura &run : report.printer.Page(page).Texts)
            EXPECT_GE(run.Row, 1);
    }
    EXPECT_EQ(report.printer.Paginas(), 2);
}

} // namespace
