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
    // Page width fills the room exactly: 10 pixels of margin, 20 when unscaled.
    EXPECT_EQ(PreviewZoom::pageWidth(QSize(690, 2000), 16, kLetter), 100 - 1);
    EXPECT_EQ(PreviewZoom::pageWidth(QSize(700, 2000), 16, kLetter), 101);
    EXPECT_EQ(PreviewZoom::pageWidth(QSize(350, 2000), 16, kLetter), 50);
    // A page taller than the room leaves space for the vertical scroll bar.
    EXPECT_EQ(PreviewZoom::pageWidth(QSize(366, 300), 16, kLetter), 50);
    // The full page leaves 15 pixels on both axes.
    EXPECT_EQ(PreviewZoom::fullPage(QSize(1375, 895), kLetter), 100); // the height decides
    EXPECT_EQ(PreviewZoom::fullPage(QSize(355, 2000), kLetter), 50);  // the width decides
    // A scroll box narrower than its own margins still shows the page.
    EXPECT_EQ(PreviewZoom::pageWidth(QSize(10, 10), 16, kLetter), 1);
}

// Whatever the room, the page-width paint box fits beside the scroll bar it needs, and one
// step more would not fit: the page fills the width and no horizontal scroll bar shows.
TEST(PreviewZoom, PageWidthIsTheWidestFitWithoutAHorizontalScrollBar) {
    for (const QSize picture : {kLetter, QSize(800, 880), QSize(1169, 827)}) {
        for (const int height : {300, 5000}) {
            for (int width = 100; width <= 2000; width += 7) {
                SCOPED_TRACE(testing::Message() << picture.width() << "x" << picture.height()
                                                << " in " << width << "x" << height);
                const auto fits = [&](int zoom) {
                    const QSize box = PreviewZoom::showerSize(picture, zoom);
                    return box.width() <= (box.height() > height ? width - 16 : width);
                };
                const int zoom = PreviewZoom::pageWidth(QSize(width, height), 16, picture);
                EXPECT_TRUE(fits(zoom));
                EXPECT_FALSE(fits(zoom + 1));
            }
        }
    }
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
