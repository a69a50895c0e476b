/*
 * Drives a printer through Commence, text writes, lines, boxes, NewPage and Finalizar, then
 * compares what the resulting pages hold. Nothing is printed: a page is read back through its
 * Texts, Verticals, Horizontals and LastRow. Writes go to the current page, so a report must be
 * started before they count, and Finalizar takes the pages away again. Two tables of cases feed
 * the parameterized tests for text order and strokes; plain tests cover page counting, initial
 * settings and the bits of a font.
 */
#include "report/TPgPrinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Holds the position and text of one run and leaves its font out, so the order cases compare only
// where and what was written. The defaulted comparison is what lets EXPECT_EQ compare whole
// vectors of places.
struct Place {
    int col;
    int row;
    QString chars;
    bool operator==(const Place &) const = default;
};

// Copies the runs in the order the page stores them. Sorting here would hide the very order under
// test.
std::vector<Place> placesOf(const TPage &page) {
    std::vector<Place> places;
    for (const TEscritura &run : page.Texts)
        places.push_back({run.Col, run.Row, run.Chars});
    return places;
}

// GoogleTest finds this overload by argument lookup, so it must stay in the same namespace as
// Place. The text goes through toStdString because a std::ostream does not take a QString.
void PrintTo(const Place &place, std::ostream *out) {
    *out << "(" << place.col << ", " << place.row << ", \"" << place.chars.toStdString() << "\")";
}

// A sequence of writes on a fresh report and the runs of its one page, in stored order.
struct OrderCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique within the suite.
    const char *name;
    std::vector<Place> writes;
    std::vector<Place> stored;
};

void PrintTo(const OrderCase &c, std::ostream *os) {
    *os << c.name;
}

class TextOrder : public testing::TestWithParam<OrderCase> {};

// Writes the case's runs one after another on a single page and expects them sorted by row, then
// column, with ties in the order of writing. In LaterRowFirst the run at row 1 comes first in
// spite of its column 50, and then columns 2 and 10 of row 3.
TEST_P(TextOrder, KeepsRowThenColumnAndInsertionOrderAtOnePlace) {
    TPgPrinter printer;
    printer.Commence();
    // The casts narrow to 0..255. A case with a larger number would wrap before reaching the
    // printer; 255 in OffGrid is the largest that gets through unchanged.
    for (const Place &write : GetParam().writes)
        printer.setLineStd(quint8(write.col), quint8(write.row), write.chars);
    EXPECT_EQ(placesOf(printer.Page(1)), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TextOrder,
    testing::Values(
        OrderCase{"Ascending",
                  {{2, 1, "a"}, {5, 1, "b"}, {1, 2, "c"}},
                  {{2, 1, "a"}, {5, 1, "b"}, {1, 2, "c"}}},
        OrderCase{"LaterRowFirst",
                  {{10, 3, "a"}, {2, 3, "b"}, {50, 1, "c"}},
                  {{50, 1, "c"}, {2, 3, "b"}, {10, 3, "a"}}},
        // Equal places stay in the order written, even between other runs.
        OrderCase{"SamePlace",
                  {{4, 2, "first"}, {9, 2, "x"}, {4, 2, "second"}, {1, 2, "y"}},
                  {{1, 2, "y"}, {4, 2, "first"}, {4, 2, "second"}, {9, 2, "x"}}},
        // Overlapping runs are kept whole; nothing is merged or clipped.
        OrderCase{"Overlap", {{1, 1, "abcdef"}, {3, 1, "XY"}}, {{1, 1, "abcdef"}, {3, 1, "XY"}}},
        // Column and row 0 lie outside the grid but are stored all the same.
        OrderCase{"OffGrid", {{0, 0, "z"}, {255, 255, "w"}}, {{0, 0, "z"}, {255, 255, "w"}}}),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

// The font is fixed when the text is written: the first run stays bold although the fast font
// changes before the second. setLine brings its own font, and Comprimido, still the fast font at
// that point, is not added to it.
TEST(TPgPrinterModel, SetLineStdTakesTheFastFontOfTheMoment) {
    TPgPrinter printer;
    printer.Commence();
    printer.setFastFont({fntBold});
    printer.setLineStd(1, 1, "bold");
    printer.setFastFont({Comprimido});
    printer.setLineStd(1, 2, "narrow");
    printer.setLine(1, 3, "styled", {fntItalics, fntUnderline});

    const auto &texts = printer.Page(1).Texts;
    // Has to stop the test on a wrong count, since the lines below index up to 2.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].Font, TFuente({fntBold}));
    EXPECT_EQ(texts[1].Font, TFuente({Comprimido}));
    // Italics is 2 and underline is 4, together 6 or 0b0110; the bit 8 of Comprimido is absent.
    EXPECT_EQ(texts[2].Font.toByte(), 0b0110);
}

// In a vertical stroke the numbers are column, first row and last row; in a horizontal one they
// are first column, last column and row. The line kind comes last in both.
struct StrokeCase {
    const char *name;
    // Run by the test after Commence, so that the strokes have a page to land on.
    std::function<void(TPgPrinter &)> draw;
    std::vector<TStroke> verticals;
    std::vector<TStroke> horizontals;
    int lastRow;
};

void PrintTo(const StrokeCase &c, std::ostream *os) {
    *os << c.name;
}

class Strokes : public testing::TestWithParam<StrokeCase> {};

// Compares whole vectors, so a missing, doubled or reordered stroke fails as well as a wrong one.
TEST_P(Strokes, AreStoredInCallOrderAndRaiseLastRow) {
    TPgPrinter printer;
    printer.Commence();
    GetParam().draw(printer);
    const TPage &page = printer.Page(1);
    EXPECT_EQ(page.Verticals, GetParam().verticals);
    EXPECT_EQ(page.Horizontals, GetParam().horizontals);
    EXPECT_EQ(page.LastRow, GetParam().lastRow);
}

// A box becomes four strokes: left before right, top before bottom. Cuadro(2, 4, 20, 9) gives
// verticals at columns 2 and 20 from row 4 to 9, horizontals at rows 4 and 9 from column 2 to 20,
// and LastRow 9.
INSTANTIATE_TEST_SUITE_P(
    Lines, Strokes,
    testing::Values(StrokeCase{"Box",
                               [](TPgPrinter &p) { p.Cuadro(2, 4, 20, 9, Doble); },
                               {{2, 4, 9, Doble}, {20, 4, 9, Doble}},
                               {{2, 20, 4, Doble}, {2, 20, 9, Doble}},
                               9},
                    // A line alone raises LastRow though no text reaches it.
                    StrokeCase{"Vertical",
                               [](TPgPrinter &p) { p.LineaVertical(5, 3, 12, Simple); },
                               {{5, 3, 12, Simple}},
                               {},
                               12},
                    StrokeCase{"Horizontal",
                               [](TPgPrinter &p) { p.LineaHorizontal(1, 80, 7, Simple); },
                               {},
                               {{1, 80, 7, Simple}},
                               7},
                    // LastRow only grows: a later, higher line or text leaves it.
                    StrokeCase{"Mixed",
                               [](TPgPrinter &p) {
                                   // Raises LastRow to 30 at once; the line at row 2 and the box
                                   // down to row 5 must then leave it there.
                                   p.setLineStd(1, 30, "x");
                                   p.LineaHorizontal(1, 9, 2, Doble);
                                   p.Cuadro(1, 1, 5, 5, Simple);
                               },
                               {{1, 1, 5, Simple}, {5, 1, 5, Simple}},
                               {{1, 9, 2, Doble}, {1, 5, 1, Simple}, {1, 5, 5, Simple}},
                               30}),
    [](const testing::TestParamInfo<StrokeCase> &info) { return std::string(info.param.name); });

// Page takes numbers from 1 while CurrentPage counts from 0: with three pages the current one is
// 2, yet its text is read with Page(3).
TEST(TPgPrinterModel, PagesAndTheCurrentPage) {
    TPgPrinter printer;
    EXPECT_EQ(printer.Paginas(), 0);
    printer.Commence();
    EXPECT_EQ(printer.Paginas(), 1);
    printer.setLineStd(1, 1, "one");
    printer.NewPage();
    // The second call in a row leaves page 2 without text, and it still counts as a page.
    printer.NewPage();
    printer.setLineStd(1, 1, "three");
    EXPECT_EQ(printer.Paginas(), 3);
    EXPECT_EQ(printer.CurrentPage(), 2);
    EXPECT_EQ(printer.Page(1).Texts.front().Chars, "one");
    EXPECT_TRUE(printer.Page(2).Texts.empty());
    EXPECT_EQ(printer.Page(3).Texts.front().Chars, "three");

    printer.Commence(); // a new report starts over on one empty page
    EXPECT_EQ(printer.Paginas(), 1);
    EXPECT_TRUE(printer.Page(1).Texts.empty());
}

// Before Commence and after Finalizar there is no page to write on. Text, lines and boxes are then
// dropped, and none of them may open a page by itself.
TEST(TPgPrinterModel, WritesWithoutPagesChangeNothing) {
    TPgPrinter printer;
    printer.setLineStd(1, 1, "before");
    printer.Cuadro(1, 1, 2, 2, Simple);
    EXPECT_EQ(printer.Paginas(), 0);

    printer.Commence();
    printer.setLineStd(1, 1, "kept");
    // Ends the report and discards its page, together with the text just written on it.
    printer.Finalizar();
    EXPECT_EQ(printer.Paginas(), 0);
    printer.setLineStd(1, 1, "after");
    printer.LineaVertical(1, 1, 3, Simple);
    printer.LineaHorizontal(1, 3, 1, Simple);
    EXPECT_EQ(printer.Paginas(), 0);
}

// Past 255 pages the count and the page index keep counting: each write lands on its own page.
TEST(TPgPrinterModel, ThreeHundredPagesKeepTheirOwnText) {
    TPgPrinter printer;
    printer.Commence();
    for (int page = 1; page <= 300; ++page) {
        // Commence has already opened page 1, so NewPage runs 299 times for 300 pages, which is
        // also the final CurrentPage.
        if (page > 1)
            printer.NewPage();
        printer.setLineStd(1, 1, QString::number(page));
    }
    ASSERT_EQ(printer.Paginas(), 300);
    EXPECT_EQ(printer.CurrentPage(), 299);
    // The numbers lie on both sides of the 8-bit limit. An index cut to 8 bits would take 256 for
    // 0 and mix the texts of different pages, which the size check and the text check would show.
    for (int page : {1, 255, 256, 257, 300}) {
        ASSERT_EQ(printer.Page(page).Texts.size(), 1u) << page;
        EXPECT_EQ(printer.Page(page).Texts.front().Chars, QString::number(page));
    }
}

// Reads the settings without calling Commence, so they must come from construction alone. The
// generator and the Excel sender are expected to be unset and therefore test as false.
TEST(TPgPrinterModel, StartsWithTheDocumentedSettings) {
    TPgPrinter printer;
    EXPECT_EQ(printer.FastPrinter(), Epson_FX);
    EXPECT_EQ(printer.FastPort(), "LPT1");
    EXPECT_EQ(printer.Mode(), pmFast);
    EXPECT_EQ(printer.Columnas(), 80);
    EXPECT_TRUE(printer.FastFont().isEmpty());
    EXPECT_EQ(printer.Zoom(), zWidth);
    EXPECT_FALSE(printer.Preview());
    EXPECT_TRUE(printer.Title().isEmpty());
    EXPECT_EQ(printer.Copies(), 1);
    EXPECT_FALSE(printer.Generator());
    EXPECT_FALSE(printer.ExcelSender());
}

TEST(TFuente, OneBitPerAttribute) {
    EXPECT_EQ(TFuente({fntBold}).toByte(), 1);
    EXPECT_EQ(TFuente({fntItalics}).toByte(), 2);
    EXPECT_EQ(TFuente({fntUnderline}).toByte(), 4);
    EXPECT_EQ(TFuente({Comprimido}).toByte(), 8);
    // Worked from left to right: 1 for bold, 9 with Comprimido added, 8 once bold is taken out.
    const TFuente font = TFuente{fntBold} + Comprimido - fntBold;
    EXPECT_TRUE(font.contains(Comprimido));
    EXPECT_FALSE(font.contains(fntBold));
}

} // namespace
