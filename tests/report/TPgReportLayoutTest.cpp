/*
 * Generates small columnar reports and compares the printed pages with expected text. A test sets
 * margins, columns, groups and rows through the fixture, calls Generate(), and then reads the
 * result back with line(), pageLines() and rowOf(), where pages and rows count from 1. The
 * settings have to be in place before Generate(), because column starts, page breaks and totals
 * are worked out during that call. The parameterised suites run one test body over a struct of
 * inputs and expected results; the plain tests check one page or a short run of pages. Without a
 * subtitle the headings stand on row 4 and the first page's body opens with a blank row 5.
 */
#include "ColumnarReportFixture.h"
#include "support/ScopedClock.h"
#include "support/ScopedFormatSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using ColumnarReport = ColumnarReportFixture;

// The widths and the expected starts run in parallel, so both lists need the same length: the test
// walks the widths and uses the same index in the starts. Starts count from 1, as StartColumn()
// does.
struct StartCase {
    const char *name;
    int margin;
    int separation;
    std::vector<int> widths;
    std::vector<int> starts;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name when a
// check fails. Without it a struct that has no stream operator is shown as a dump of its bytes.
void PrintTo(const StartCase &c, std::ostream *os) {
    *os << c.name;
}

class StartColumns : public ColumnarReportFixture, public testing::WithParamInterface<StartCase> {};

TEST_P(StartColumns, FollowTheWidthsAndTheSeparation) {
    const StartCase &c = GetParam();
    m_report.setMargenIzquierdo(c.margin);
    m_report.setSeparacionDeColumnas(c.separation);
    for (int width : c.widths)
        addColumn(QStringLiteral("H"), width, 0);
    // No rows are given, since the headings alone show where the columns landed.
    m_report.Generate();
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
        EXPECT_EQ(m_columns[i]->StartColumn(), c.starts[i]) << "column " << i + 1;
        // indexOf() counts from 0 and the starts count from 1, hence the minus one. The search
        // begins at the expected cell because the earlier columns have the same heading H and
        // would otherwise be found first.
        EXPECT_EQ(line(1, 4).indexOf(QLatin1Char('H'), c.starts[i] - 1), c.starts[i] - 1);
    }
}

// The first column starts at the margin and the next one at start + width + separation. With
// margin 1 and separation 1 the widths 10, 5, 8 give 1, 1 + 10 + 1 = 12 and 12 + 5 + 1 = 18; with
// margin 5 and separation 3 they give 5, 18 and 26.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StartColumns,
    testing::Values(StartCase{"OneBlankBetween", 1, 1, {10, 5, 8}, {1, 12, 18}},
                    StartCase{"WiderMarginAndSeparation", 5, 3, {10, 5, 8}, {5, 18, 26}},
                    StartCase{"NoSeparation", 1, 0, {4, 4}, {1, 5}}),
    [](const testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

// The texts are UTF-8 literals and are decoded with fromUtf8() before the comparison, so the cut
// is counted in characters: the accented letter in the heading takes one cell, not two.
struct CutCase {
    const char *name;
    int width;
    int separation;
    const char *heading;
    const char *cell;
};

void PrintTo(const CutCase &c, std::ostream *os) {
    *os << c.name;
}

class Cutting : public ColumnarReportFixture, public testing::WithParamInterface<CutCase> {};

// A heading may run on into the gap after its column as long as one blank is left, so it is cut to
// width + separation - 1: 5 + 1 - 1 = 5 cells, 5 + 3 - 1 = 7, and with no separation 5 + 0 - 1 =
// 4. A cell is cut to the width alone, so the same row gives "abcde" at all three separations.
TEST_P(Cutting, HeadingsToWidthAndSeparationCellsToWidth) {
    const CutCase &c = GetParam();
    m_report.setSeparacionDeColumnas(c.separation);
    addColumn(QStringLiteral("Descripción del trabajo"), c.width, 0);
    m_rows = {{QStringLiteral("abcdefghijklmnop")}};
    m_report.Generate();
    EXPECT_EQ(line(1, 4), QString::fromUtf8(c.heading));
    EXPECT_EQ(line(1, 6), QString::fromUtf8(c.cell));
}

INSTANTIATE_TEST_SUITE_P(
    Widths, Cutting,
    testing::Values(CutCase{"OneBlank", 5, 1, "Descr", "abcde"},
                    CutCase{"ThreeBlanksLeaveRoomForTwoMore", 5, 3, "Descrip", "abcde"},
                    CutCase{"NoBlankTakesOneLess", 5, 0, "Desc", "abcde"},
                    CutCase{"WideEnoughForAll", 30, 1, "Descripción del trabajo",
                            "abcdefghijklmnop"}),
    [](const testing::TestParamInfo<CutCase> &info) { return std::string(info.param.name); });

TEST_F(ColumnarReport, APageHeaderHasCompanyPageDateTitleSubtitleAndHeadings) {
    // The clock and the date format both have to be held before Generate(), which writes the
    // header's date; the expected 24/12/26 and 17:05 come from these two objects.
    const ScopedClock clock(QDateTime(QDate(2026, 12, 24), QTime(17, 5)));
    const ScopedFormatSettings dayFirst("dd/MM/yy", '/');
    m_printer.setCompanyData(QStringLiteral("Jotrix S.A."));
    m_report.setEscribirFechaHora(true);
    m_report.setTitulo(QStringLiteral("Entradas del registro")); // 21 characters
    m_report.setSubTitulo(QStringLiteral("Diciembre"));
    addColumn(QStringLiteral("Unidad"), 10, 0);
    m_report.Generate();

    EXPECT_EQ(line(1, 1), "Jotrix S.A.");
    // The date and time take 16 characters and end on column 79, one short of the right margin of
    // 80, so 79 - 16 = 63 cells come before them.
    EXPECT_EQ(line(1, 2), QString("Pag. 001").leftJustified(63) + "24/12/26 - 17:05");
    // (80 - 1 - 21) div 2 = 29 and (80 - 1 - 9) div 2 = 35.
    EXPECT_EQ(line(1, 3), QString(28, ' ') + "Entradas del registro");
    EXPECT_EQ(line(1, 4), QString(34, ' ') + "Diciembre");
    // A subtitle on row 4 pushes the headings down to row 6. In the tests without a subtitle they
    // are on row 4.
    EXPECT_EQ(line(1, 6), "Unidad");
}

// The header's date reads as the locale's short date, the form the entries take, and ends at
// the right margin whatever its length.
TEST_F(ColumnarReport, ThePageHeadersDateFollowsTheLocalesShortDate) {
    const ScopedClock clock(QDateTime(QDate(2026, 12, 24), QTime(17, 5)));
    m_report.setEscribirFechaHora(true);
    addColumn(QStringLiteral("Unidad"), 10, 0);
    const struct {
        const char *shortDate;
        char separator;
        const char *header;
    } rows[] = {
        {"MM/dd/yy", '/', "12/24/26 - 17:05"},     // C, en_US as the C library has it
        {"dd/MM/yy", '/', "24/12/26 - 17:05"},     // es_ES: day first, as it always was
        {"MM/dd/yyyy", '/', "12/24/2026 - 17:05"}, // four-digit years stay four digits
        {"dd.MM.yyyy", '.', "24.12.2026 - 17:05"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.shortDate);
        // Declared inside the loop, so one format's settings end before the next row's begin.
        const ScopedFormatSettings settings(row.shortDate, row.separator);
        // The same report is generated four times. Row 2 of page 1 has to show the latest run, so
        // a new generation must replace the earlier pages and not add to them.
        m_report.Generate();
        const QString header = QLatin1StringView(row.header);
        // The padding shrinks as the date grows: 16 characters leave 79 - 16 = 63 cells before
        // them, 18 characters leave 61.
        EXPECT_EQ(line(1, 2), QString("Pag. 001").leftJustified(79 - header.size()) + header);
    }
}

// A titleColumn of 0 asks for centring; another value is the column itself. The expected column
// counts from 1.
struct PlaceCase {
    const char *name;
    int titleLength;
    int titleColumn;
    int left;
    int right;
    int expected;
};

void PrintTo(const PlaceCase &c, std::ostream *os) {
    *os << c.name;
}

class TitlePlace : public ColumnarReportFixture, public testing::WithParamInterface<PlaceCase> {};

TEST_P(TitlePlace, IsCentredOrAtItsColumn) {
    const PlaceCase &c = GetParam();
    m_report.setMargenIzquierdo(c.left);
    m_report.setMargenDerecho(c.right);
    m_report.setColumnaDeTitulo(c.titleColumn);
    m_report.setTitulo(QString(c.titleLength, QLatin1Char('T')));
    addColumn(QStringLiteral("H"), 10, 0);
    m_report.Generate();
    // Adding 1 turns the index into a column, and a title that was not printed gives -1 + 1 = 0,
    // which matches no case.
    EXPECT_EQ(line(1, 3).indexOf(QLatin1Char('T')) + 1, c.expected);
}

// Centring takes (right - left - length) div 2 as the column: (80 - 1 - 20) div 2 = 29. With a
// left margin of 11 it is (80 - 11 - 20) div 2 = 24, and the margin is not added afterwards. A
// title of 100 gives a negative figure, which has to end up as column 1.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitlePlace,
    testing::Values(PlaceCase{"CentredAgainstTheMargins", 20, 0, 1, 80, 29},
                    PlaceCase{"TheLeftMarginIsNotAdded", 20, 0, 11, 80, 24},
                    PlaceCase{"AtItsOwnColumn", 20, 7, 1, 80, 7},
                    // Wider than the margins: at the left edge, not wrapped to the far right.
                    PlaceCase{"TooWideStartsAtColumnOne", 100, 0, 1, 80, 1}),
    [](const testing::TestParamInfo<PlaceCase> &info) { return std::string(info.param.name); });

struct PageNumberCase {
    const char *name;
    int page;
    const char *text;
};

TEST_F(ColumnarReport, PageNumbersHaveAtLeastThreeDigits) {
    // One row a page: the body starts at row 5, past Lineas.
    m_report.setLineas(4);
    addColumn(QStringLiteral("N"), 6, 0);
    for (int n = 1; n <= 1234; ++n)
        m_rows.append({QString::number(n)});
    m_report.Generate();
    // One page more than there are rows: the first page has no room for a row either, so row 1
    // already goes to page 2.
    ASSERT_EQ(m_printer.Paginas(), 1235);
    // Three digits are a minimum and not a fixed width: 1 and 7 are filled with zeros, while 1234
    // keeps its four digits.
    for (const PageNumberCase &c :
         {PageNumberCase{"First", 1, "Pag. 001"}, PageNumberCase{"Seventh", 7, "Pag. 007"},
          PageNumberCase{"FourDigits", 1234, "Pag. 1234"}})
        EXPECT_EQ(line(c.page, 2), c.text) << c.name;
}

// Lineas is the last row the body may use, and a row that would pass it opens a new page. The
// footer is written on row 66 too, so the last data row and the footer share one line, as the
// check on "61" and "Pie" shows.
TEST_F(ColumnarReport, TheRowPastLineasClosesThePageWithItsFooter) {
    m_report.setPieDePagina(QStringLiteral("Pie")); // centred at (80 - 1 - 3) div 2
    addColumn(QStringLiteral("N"), 6, 0);
    // The body runs from row 6 to 66: 61 rows; the 62nd would be row 67.
    for (int n = 1; n <= 62; ++n)
        m_rows.append({QString::number(n)});
    m_report.Generate();

    ASSERT_EQ(m_printer.Paginas(), 2);
    EXPECT_EQ(line(1, 6), "1");
    EXPECT_EQ(line(1, 66), QString("61").leftJustified(37) + "Pie");
    EXPECT_EQ(line(2, 2), "Pag. 002");
    EXPECT_EQ(line(2, 4), "N");
    // On a following page the rows start directly under the headings, on row 5; the blank row 5
    // belongs to the first page.
    EXPECT_EQ(line(2, 5), "62");
    EXPECT_EQ(line(2, 66), QString(37, ' ') + "Pie"); // the last page is closed too
}

TEST_F(ColumnarReport, AColumnWithoutOnGetTextPrintsAnEmptyCell) {
    addColumn(QStringLiteral("Uno"), 5, 0);
    // The third argument picks the field of the row that the column shows, and -1 picks none. The
    // column still takes its place: it starts at 1 + 5 + 1 = 7 and the next one at 13.
    addColumn(QStringLiteral("Vacía"), 5, -1);
    addColumn(QStringLiteral("Dos"), 5, 1);
    m_rows = {{QStringLiteral("a"), QStringLiteral("b")}};
    m_report.Generate();
    EXPECT_EQ(line(1, 6), "a           b");
    // The printed line cannot tell an empty cell from one that was never written, so the runs of
    // the page are searched for an empty one at row 6, column 7.
    const auto &texts = m_printer.Page(1).Texts;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const TEscritura &run) {
        return run.Row == 6 && run.Col == 7 && run.Chars.isEmpty();
    }));
}

// Each group keeps its own total, and closing the inner one must not clear the outer one: the unit
// totals are 1 + 2 = 3 and 4, the project total 3 + 4 = 7. The next project then starts from zero
// and gives 8, and the grand total is 7 + 8 = 15.
TEST_F(ColumnarReport, GroupFootersCloseFromTheLastGroupDown) {
    addColumn(QStringLiteral("Proyecto"), 8, 0);
    addColumn(QStringLiteral("Unidad"), 6, 1);
    addColumn(QStringLiteral("Horas"), 6, 2, true, QStringLiteral("0.0"));
    TPgReportGroup &project = addGroup(QStringLiteral("Proyecto"), 0);
    // The quoted part of the pattern is printed as it is, so a footer line shows which group wrote
    // it.
    project.setFormatoTotal(QStringLiteral("\"P \"0.0"));
    TPgReportGroup &unit = addGroup(QStringLiteral("Unidad"), 1);
    unit.setFormatoTotal(QStringLiteral("\"U \"0.0"));
    m_rows = {{"alfa", "u1", "1"}, {"alfa", "u1", "2"}, {"alfa", "u2", "4"}, {"beta", "u3", "8"}};
    m_report.Generate();

    const QStringList lines = pageLines(1);
    const QStringList body = lines.mid(4); // after the headings on row 4
    const QStringList expected{
        "",
        "Proyecto", // row 6: the headers of every group on the first row
        "",
        "Unidad",
        "",
        "alfa     u1     1",
        "alfa     u1     2",
        "", // the inner group changes: its footer alone
        "U 3.0           3.0",
        "",
        "Unidad",
        "",
        "alfa     u2     4",
        "", // the outer group changes: the inner footer first, then the outer one
        "U 4.0           4.0",
        "",
        "P 7.0           7.0",
        "",
        "Proyecto",
        "",
        "Unidad",
        "",
        "beta     u3     8",
        "", // after the last row every group closes, innermost first
        "U 8.0           8.0",
        "",
        "P 8.0           8.0",
        "",
        "",
        "",
        "TOTAL GENERAL   15.0",
    };
    EXPECT_EQ(body, expected);
}

TEST_F(ColumnarReport, SaltaDeHojaStartsANewPageAfterTheFooterButNotAfterTheLast) {
    addColumn(QStringLiteral("Usuario"), 14, 0);
    addColumn(QStringLiteral("N"), 4, 1, true, QStringLiteral("0"));
    addGroup(QString(), 0, true, true).setFormatoTotal(QStringLiteral("0"));
    m_rows = {{"ana", "1"}, {"ana", "2"}, {"bob", "5"}};
    m_report.Generate();

    // Two users give two pages: ana's footer is followed by a break, and bob's, the last, is not,
    // so the grand total stays on his page.
    ASSERT_EQ(m_printer.Paginas(), 2);
    // rowOf() gives 0 for a text that is not on the page, so comparing with 0 asks whether it was
    // printed.
    EXPECT_NE(rowOf(1, "ana"), 0);
    EXPECT_EQ(rowOf(1, "bob"), 0);
    EXPECT_EQ(line(1, rowOf(1, "3")), "3              3");
    EXPECT_NE(rowOf(2, "bob"), 0);
    // The footer stands four rows above the grand total, with three blank rows between them.
    EXPECT_EQ(line(2, rowOf(2, "TOTAL GENERAL") - 4), "5              5"); // bob's footer
    EXPECT_EQ(line(2, rowOf(2, "TOTAL GENERAL")), "TOTAL GENERAL  8");
}

// Groups as a new one comes: a new page after every group, and no footer.
struct DefaultGroupsCase {
    const char *name;
    QList<QStringList> rows;
    QList<QStringList> pages; // each page from row 5 on
};

void PrintTo(const DefaultGroupsCase &c, std::ostream *os) {
    *os << c.name;
}

class DefaultGroups : public ColumnarReportFixture,
                      public testing::WithParamInterface<DefaultGroupsCase> {};

// A page is started when a group changes, but a second break must not follow when another group
// changes at the same row, since that would leave a page holding headings and nothing else. The
// exact page count catches such a page.
TEST_P(DefaultGroups, StartAPageAtEveryChangeButNeverLeaveOneWithOnlyTheHeader) {
    addColumn(QStringLiteral("P"), 4, 0);
    addColumn(QStringLiteral("U"), 4, 1);
    addDefaultGroup(QStringLiteral("Proyecto"), 0);
    addDefaultGroup(QStringLiteral("Unidad"), 1);
    m_rows = GetParam().rows;
    m_report.Generate();
    ASSERT_EQ(m_printer.Paginas(), GetParam().pages.size());
    for (int page = 1; page <= m_printer.Paginas(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(pageLines(page).mid(4).join('|').toStdString(),
                  GetParam().pages[page - 1].join('|').toStdString());
    }
}

const QStringList bothHeaders(const char *row) {
    return {"", "Proyecto", "", "Unidad", "", row};
}

// In InnerThenBoth the second row changes the unit alone, so page 2 repeats just the "Unidad"
// header. The third row keeps unit "y" but changes the project, and a change in the outer group
// closes the inner one as well, so both headers come again.
INSTANTIATE_TEST_SUITE_P(
    Breaks, DefaultGroups,
    testing::Values(
        // Both groups change at once: the inner group's break serves the outer one too.
        DefaultGroupsCase{
            "BothChange", {{"a", "x"}, {"b", "y"}}, {bothHeaders("a    x"), bothHeaders("b    y")}},
        DefaultGroupsCase{
            "InnerThenBoth",
            {{"a", "x"}, {"a", "y"}, {"b", "y"}},
            {bothHeaders("a    x"), {"", "Unidad", "", "a    y"}, bothHeaders("b    y")}}),
    [](const testing::TestParamInfo<DefaultGroupsCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(ColumnarReport, OnEndGroupQueryClosesAGroupWhoseKeyStaysTheSame) {
    addColumn(QStringLiteral("Tarea"), 14, 0);
    addColumn(QStringLiteral("N"), 4, 1, true, QStringLiteral("0"));
    TPgReportGroup &lot = addGroup(QStringLiteral("Lote"), 2);
    lot.setFormatoTotal(QStringLiteral("0"));
    // Every row keys the same; the third row ends the lot before it.
    lot.SetEndGroupEvent([this](bool &EndGroup) { EndGroup = m_current.value(0) == "c"; });
    // The event is asked when the new row is already the current one but not yet added, so the
    // first lot closes with 1 + 2 = 3 and the row "c" opens a second lot with 4. The grand total
    // still takes all three, 7.
    m_rows = {{"a", "1", "k"}, {"b", "2", "k"}, {"c", "4", "k"}};
    m_report.Generate();
    const QStringList body = pageLines(1).mid(4);
    const QStringList expected{"",
                               "Lote",
                               "",
                               "a              1",
                               "b              2",
                               "",
                               "3              3",
                               "",
                               "Lote",
                               "",
                               "c              4",
                               "",
                               "4              4",
                               "",
                               "",
                               "",
                               "TOTAL GENERAL  7"};
    EXPECT_EQ(body.join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST_F(ColumnarReport, WithoutOnEndQueryThereAreNoRows) {
    // An empty function stands for no handler. The row given below is then never asked for, yet
    // the report still prints its headings and a total of 0.
    m_report.SetEndQueryEvent({});
    addColumn(QStringLiteral("Tarea"), 14, 0);
    addColumn(QStringLiteral("N"), 4, 1, true, QStringLiteral("0"));
    m_rows = {{"zeta", "1"}};
    m_report.Generate();
    ASSERT_EQ(m_printer.Paginas(), 1);
    EXPECT_EQ(rowOf(1, "zeta"), 0);
    EXPECT_EQ(line(1, 8), "TOTAL GENERAL  0"); // right under the headings and two blank rows
}

struct GrandTotalCase {
    const char *name;
    int lastRow; // row of the last data row
    int page;
    int row;
};

void PrintTo(const GrandTotalCase &c, std::ostream *os) {
    *os << c.name;
}

class GrandTotal : public ColumnarReportFixture,
                   public testing::WithParamInterface<GrandTotalCase> {};

// The grand total needs two blank rows and its own row, and each of the three is checked against
// Lineas as it is written, so the break can fall before any of them.
TEST_P(GrandTotal, MovesToANewPageWhenItWouldPassLineas) {
    const GrandTotalCase &c = GetParam();
    m_report.setLineas(20);
    // A column with no field leaves the room in which the label is printed beside the total.
    addColumn(QStringLiteral("Fila"), 14, -1);
    addColumn(QStringLiteral("N"), 6, 0, true, QStringLiteral("0"));
    // The body starts at row 6.
    for (int row = 6; row <= c.lastRow; ++row)
        m_rows.append({QStringLiteral("1")});
    m_report.Generate();
    ASSERT_EQ(m_printer.Paginas(), c.page);
    EXPECT_EQ(rowOf(c.page, "TOTAL GENERAL"), c.row);
    // Every row counts 1 and the rows run from 6 to lastRow, so the total equals the number of
    // rows: 17 - 5 = 12. It also shows that a page break loses none.
    EXPECT_TRUE(line(c.page, c.row).endsWith(QString::number(c.lastRow - 5)));
}

// With Lineas at 20, a last row of 17 gives blanks on 18 and 19 and the total on 20. After 18 the
// blanks take 19 and 20 and the total opens page 2 on row 5. After 19 the second blank already
// passes Lineas, goes to row 5 of page 2, and the total follows on row 6.
INSTANTIATE_TEST_SUITE_P(Rows, GrandTotal,
                         testing::Values(GrandTotalCase{"FitsOnThePage", 17, 1, 20},
                                         // Two blank rows reach Lineas; the third passes it.
                                         GrandTotalCase{"ThirdRowPasses", 18, 2, 5},
                                         GrandTotalCase{"BlankRowsPass", 19, 2, 6}),
                         [](const testing::TestParamInfo<GrandTotalCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(ColumnarReport, ACellThatIsNoNumberCountsAsZeroAndShowsAsItIs) {
    addColumn(QStringLiteral("Fila"), 14, -1);
    addColumn(QStringLiteral("Horas"), 8, 0, true, QStringLiteral(",0.00"));
    // Blanks around a number are ignored, while "n/a" and the empty cell add nothing: 1200 + 34.5
    // = 1234.5. One bad cell therefore does not stop the report or spoil the total.
    m_rows = {{"1200"}, {"n/a"}, {"  34.5 "}, {""}};
    m_report.Generate();
    EXPECT_EQ(line(1, 7), QString(15, ' ') + "n/a");
    EXPECT_EQ(line(1, rowOf(1, "TOTAL GENERAL")), "TOTAL GENERAL  1,234.50");
}

TEST_F(ColumnarReport, AGroupTotalUsesItsPattern) {
    addColumn(QStringLiteral("Grupo"), 13, 1);
    addColumn(QStringLiteral("Importe"), 12, 0, true, QStringLiteral("#,##0.00 '€'"));
    addGroup(QString(), 1);
    m_rows = {{"1000.5", "a"}, {"234", "a"}};
    m_report.Generate();
    // The group's total in its own pattern, ",0.00" unless set; the column's in the column's.
    EXPECT_EQ(line(1, rowOf(1, "1,234.50")), "1,234.50      1,234.50 €");
    EXPECT_EQ(line(1, rowOf(1, "TOTAL")), "TOTAL GENERAL 1,234.50 €");
}

// Where a total's label goes beside the totals of the summed columns.
struct TotalLabelCase {
    const char *name;
    // Runs before the rows are set and lays out the columns and groups of the case.
    std::function<void(ColumnarReportTable &)> arrange;
    QStringList body; // page 1 from row 5 on
};

void PrintTo(const TotalLabelCase &c, std::ostream *os) {
    *os << c.name;
}

class TotalLabels : public ColumnarReportFixture,
                    public testing::WithParamInterface<TotalLabelCase> {};

TEST_P(TotalLabels, NeverRunIntoTheFirstSummedColumn) {
    GetParam().arrange(*this);
    m_rows = {{"a", "15"}};
    m_report.Generate();
    EXPECT_EQ(pageLines(1).mid(4).join('|').toStdString(), GetParam().body.join('|').toStdString());
}

// The label may use the cells from the margin up to one blank before the first summed column. If
// that column starts at 10, 10 - 1 - 1 = 8 cells are left and "TOTAL GENERAL" becomes "TOTAL GE";
// if it starts at 3, one cell is left and "T" remains.
INSTANTIATE_TEST_SUITE_P(
    Places, TotalLabels,
    testing::Values(
        // The summed column starts at 10: eight cells and a blank are left for the label.
        TotalLabelCase{"GrandTotalCutWithABlankBefore",
                       [](ColumnarReportTable &t) {
                           t.addColumn(QStringLiteral("Tarea"), 8, 0);
                           t.addColumn(QStringLiteral("N"), 4, 1, true, QStringLiteral("0"));
                       },
                       {"", "a        15", "", "", "TOTAL GE 15"}},
        TotalLabelCase{"OneCellIsStillRoom",
                       [](ColumnarReportTable &t) {
                           t.addColumn(QStringLiteral("T"), 1, 0);
                           t.addColumn(QStringLiteral("N"), 4, 1, true, QStringLiteral("0"));
                       },
                       {"", "a 15", "", "", "T 15"}},
        TotalLabelCase{"NoRoomPutsTheLabelAboveTheTotals",
                       [](ColumnarReportTable &t) {
                           // The summed column comes first, at column 1, so nothing is left for a
                           // label and it takes a line of its own.
                           t.addColumn(QStringLiteral("N"), 4, 1, true, QStringLiteral("0"));
                           t.addColumn(QStringLiteral("Tarea"), 8, 0);
                       },
                       {"", "15   a", "", "", "TOTAL GENERAL", "15"}},
        TotalLabelCase{"AGroupTotalThatFitsStaysBesideTheTotals",
                       [](ColumnarReportTable &t) {
                           t.addColumn(QStringLiteral("Tarea"), 8, 0);
                           t.addColumn(QStringLiteral("N"), 4, 1, true, QStringLiteral("0"));
                           t.addGroup(QString(), 0);
                       },
                       {"", "", "", "a        15", "", "15.00    15", "", "", "", "TOTAL GE 15"}},
        // A group's label is its figure: rather than cut it, it goes above the totals.
        TotalLabelCase{"AGroupTotalTooLongIsNotCut",
                       [](ColumnarReportTable &t) {
                           // The summed column starts at 1 + 3 + 1 = 5, which leaves three cells.
                           // "15.00" needs five, and a shortened figure would read as another
                           // number, whereas the grand total's words may be cut to "TOT".
                           t.addColumn(QStringLiteral("Tarea"), 3, 0);
                           t.addColumn(QStringLiteral("N"), 6, 1, true, QStringLiteral("0"));
                           t.addGroup(QString(), 0);
                       },
                       {"", "", "", "a   15", "", "15.00", "    15", "", "", "", "TOT 15"}}),
    [](const testing::TestParamInfo<TotalLabelCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(ColumnarReport, ALabelOnItsOwnLineStaysOnThePageOfItsTotals) {
    // The data row is on 6 and the blanks on 7 and 8, so the label would fit on 9 but its total
    // would fall on 10. The two lines are placed as one block, and both move to page 2.
    m_report.setLineas(9); // the grand total's label would take the last row
    addColumn(QStringLiteral("N"), 4, 1, true, QStringLiteral("0"));
    m_rows = {{"a", "15"}};
    m_report.Generate();
    ASSERT_EQ(m_printer.Paginas(), 2);
    EXPECT_EQ(rowOf(1, "TOTAL"), 0);
    EXPECT_EQ(line(2, 5), "TOTAL GENERAL");
    EXPECT_EQ(line(2, 6), "15");
}

} // namespace
