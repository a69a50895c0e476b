#include "report/PreviewZoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Letter at 80 units per inch.
const QSize kLetter(680, 880);

std::vector<double> clicks(double from, int count, std::optional<int> (*step)(double)) {
    std::vector<double> zooms;
    double zoom = from;
    for (int i = 0; i < count; ++i) {
        if (const std::optional<int> next = step(zoom))
            zoom = *next;
        zooms.push_back(zoom);
    }
    return zooms;
}

TEST(PreviewZoom, LeftClicksMagnifyBy25UpTo400) {
    EXPECT_EQ(clicks(100, 14, PreviewZoom::magnified),
              (std::vector<double>{125, 150, 175, 200, 225, 250, 275, 300, 325, 350, 375, 400, 400,
                                   400}));
    // Less than a step from the top goes to the top.
    EXPECT_EQ(clicks(390, 2, PreviewZoom::magnified), (std::vector<double>{400, 400}));
}

TEST(PreviewZoom, RightClicksReduceBy25DownTo20) {
    EXPECT_EQ(clicks(100, 6, PreviewZoom::reduced), (std::vector<double>{75, 50, 25, 20, 20, 20}));
    EXPECT_EQ(clicks(21, 1, PreviewZoom::reduced), (std::vector<double>{20}));
}

TEST(PreviewZoom, FitsFollowTheScrollBox) {
    // Width fits leave 1 and 36 pixels of the scroll box; the full page 15 on both axes.
    EXPECT_EQ(PreviewZoom::initialWidth(681, kLetter), 100);
    EXPECT_EQ(PreviewZoom::initialWidth(341, kLetter), 50);
    EXPECT_EQ(PreviewZoom::pageWidth(716, kLetter), 100);
    EXPECT_EQ(PreviewZoom::pageWidth(376, kLetter), 50);
    EXPECT_EQ(PreviewZoom::fullPage(QSize(1375, 895), kLetter), 100); // the height decides
    EXPECT_EQ(PreviewZoom::fullPage(QSize(355, 2000), kLetter), 50);  // the width decides
    // 0.5 rounds to the even neighbour: (35 - 1) * 100 / 680 = 5.
    EXPECT_EQ(PreviewZoom::initialWidth(35, QSize(680, 880)), 5);
    EXPECT_EQ(PreviewZoom::initialWidth(103, QSize(800, 880)), 13); // 12.75
    // A scroll box narrower than its own margins still shows the page.
    EXPECT_EQ(PreviewZoom::pageWidth(10, kLetter), 1);
}

TEST(PreviewZoom, PaintBoxAndPageRectangle) {
    // Unscaled, 10 pixels all round.
    EXPECT_EQ(PreviewZoom::showerSize(kLetter, 100), QSize(700, 900));
    EXPECT_EQ(PreviewZoom::pageRect(kLetter, 100), QRect(10, 10, 680, 880));
    // Half size plus 10; the page runs from (10, 10) to the half size.
    EXPECT_EQ(PreviewZoom::showerSize(kLetter, 50), QSize(350, 450));
    EXPECT_EQ(PreviewZoom::pageRect(kLetter, 50), QRect(QPoint(10, 10), QPoint(339, 439)));
    EXPECT_EQ(PreviewZoom::showerSize(kLetter, 125), QSize(860, 1110));
    // So small that nothing of the page is left to draw.
    EXPECT_TRUE(PreviewZoom::pageRect(kLetter, 1).isEmpty());
}

TEST(PreviewZoom, CentringOnAClick) {
    EXPECT_EQ(PreviewZoom::centred(100, 400), 0); // left of the middle of the view
    EXPECT_EQ(PreviewZoom::centred(199, 400), 0);
    EXPECT_EQ(PreviewZoom::centred(200, 400), 0); // exactly the middle
    EXPECT_EQ(PreviewZoom::centred(900, 400), 700);
    EXPECT_EQ(PreviewZoom::centred(900, 401), 700); // 401 div 2
}

} // namespace
