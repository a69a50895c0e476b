/*
 * Checks the texts PreviewTexts makes for the preview's status bar: the paper name from a width
 * and height in inches, mostly through a table of sizes, then the page count and the zoom.
 */
#include "report/PreviewTexts.h"

#include <gtest/gtest.h>

namespace {

struct PaperRow {
    double width;
    double height;
    const char *text;
};

void PrintTo(const PaperRow &c, std::ostream *os) {
    *os << c.width << " x " << c.height << " reads \"" << c.text << '"';
}

class PaperSizeText : public testing::TestWithParam<PaperRow> {};

TEST_P(PaperSizeText, NamesThePaper) {
    // Compared as UTF-8 strings, because the expected texts hold fraction signs.
    EXPECT_EQ(PreviewTexts::paperSizeText(GetParam().width, GetParam().height).toStdString(),
              GetParam().text);
}

// A4 is matched with some slack, the other names exactly: a height of 11.67 still reads as A4,
// while 11.70 does not. In custom sizes the zero before the point is dropped, so 0.5 reads .50.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PaperSizeText,
    testing::Values(PaperRow{8.5, 14, "Legal (8½ x 14in)"}, PaperRow{8.5, 11, "Letter (8½ x 11in)"},
                    PaperRow{11, 8.5, "Letter (8½ x 11in)"}, // landscape: the sides swap
                    PaperRow{7.25, 10.5, "Executive (7¼ x 10½in)"},
                    PaperRow{8.27, 11.69, "A4 (210 x 297mm)"},
                    // 210 x 297 mm in 1/600 inch units: 4961 x 7016.
                    PaperRow{4961 / 600.0, 7016 / 600.0, "A4 (210 x 297mm)"},
                    PaperRow{8.27, 11.67, "A4 (210 x 297mm)"},
                    PaperRow{8.27, 11.70, "Custom (8.27in x 11.70in)"},
                    PaperRow{8, 12, "Custom (8.00in x 12.00in)"},
                    // Near Letter is not Letter: the named sizes compare exactly.
                    PaperRow{8.5, 11.0001, "Custom (8.50in x 11.00in)"},
                    PaperRow{0.5, 0.75, "Custom (.50in x .75in)"},
                    PaperRow{7.5, 10, "Custom (7.50in x 10.00in)"}));

TEST(PreviewTexts, PageTextWritesZeroAsNothing) {
    EXPECT_EQ(PreviewTexts::pageText(1, 3), QStringLiteral("Page 1 of 3"));
    EXPECT_EQ(PreviewTexts::pageText(256, 300), QStringLiteral("Page 256 of 300"));
    // With no total the text keeps its trailing blank.
    EXPECT_EQ(PreviewTexts::pageText(1, 0), QStringLiteral("Page 1 of "));
}

TEST(PreviewTexts, ZoomTextRoundsToAWholePercent) {
    EXPECT_EQ(PreviewTexts::zoomText(100), QStringLiteral("Magnified 100%"));
    // 62.5 lies halfway and goes to 62, the even neighbour, not up to 63.
    EXPECT_EQ(PreviewTexts::zoomText(62.5), QStringLiteral("Magnified 62%"));
    EXPECT_EQ(PreviewTexts::zoomText(87.6), QStringLiteral("Magnified 88%"));
}

} // namespace
