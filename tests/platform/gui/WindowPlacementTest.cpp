/*
 * Checks how a window frame is moved and shrunk to lie inside a screen area. The table cases run
 * the pure calculation, WindowPlacement::fitted(), on a made-up area and need no window. The last
 * test applies place() to real widgets and compares them with the primary screen.
 */
#include "platform/gui/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// An empty minimum is the default QSize, which is invalid and so sets no lower limit.
struct FitCase {
    const char *name;
    QRect frame;
    QSize minimum;
    QRect expected;
};

// An area of 1280 x 1000 starting below a 24-pixel panel.
const QRect area(0, 24, 1280, 1000);

// A frame past an edge is moved until it touches that edge: 640 wide in 1280 gives x = 640, and
// 350 high in an area ending at 1024 gives y = 674. A side longer than the area is cut to it and
// starts at its origin.
const FitCase fitCases[] = {
    {"InsideStaysAsItIs", QRect(100, 100, 640, 350), {}, QRect(100, 100, 640, 350)},
    {"PastTheRightAndBottomMovesBack", QRect(1000, 900, 640, 350), {}, QRect(640, 674, 640, 350)},
    {"AboveThePanelMovesDown", QRect(-50, 0, 640, 350), {}, QRect(0, 24, 640, 350)},
    {"OnAMonitorNoLongerThereComesBack", QRect(3000, -900, 640, 350), {}, QRect(640, 24, 640, 350)},
    {"LargerThanTheAreaShrinksOntoIt", QRect(200, 100, 1650, 1200), {}, QRect(0, 24, 1280, 1000)},
    {"TallerOnlyShrinksOnlyInHeight", QRect(300, 0, 400, 1500), {}, QRect(300, 24, 400, 1000)},
    // A window that cannot shrink keeps its title bar on the screen.
    {"AFixedSizeLargerThanTheAreaKeepsItsCornerInIt", QRect(500, 500, 1400, 300), QSize(1400, 300),
     QRect(0, 500, 1400, 300)},
};

void PrintTo(const FitCase &c, std::ostream *os) {
    *os << c.name;
}

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, LiesInsideTheArea) {
    const FitCase &c = GetParam();
    const QRect result = WindowPlacement::fitted(c.frame, area, c.minimum);
    EXPECT_EQ(result, c.expected) << result.x() << "," << result.y() << " " << result.width() << "x"
                                  << result.height();
}

INSTANTIATE_TEST_SUITE_P(Frames, FitTest, testing::ValuesIn(fitCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WindowPlacementTest, PlacesTheFrameCornerAndFitsTheSizeOntoTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    WindowPlacement::place(window, QPoint(40, 30), QSize(300, 200));
    window.show();
    EXPECT_EQ(window.pos(), QPoint(40, 30));
    EXPECT_EQ(window.size(), QSize(300, 200));

    QWidget large;
    // Both the corner and the size are out of range here, so the frame has to be moved and shrunk
    // to fill the available area exactly.
    WindowPlacement::place(large, screen.bottomRight(), screen.size() + QSize(400, 300));
    large.show();
    EXPECT_EQ(large.frameGeometry(), screen);
}

} // namespace
