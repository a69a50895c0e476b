#include "ReportPrinterFixture.h"

#include "platform/desktop/PrinterDevice.h"
#include "report/TPgPrinter.h"

#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <optional>

namespace {

QImage play(const QPicture &picture) {
    QImage image(picture.boundingRect().size(), QImage::Format_RGB32);
    image.fill(Qt::red); // anything the page leaves unpainted shows
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    return image;
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The smallest rectangle holding every dark pixel, if any.
std::optional<QRect> inkBounds(const QImage &image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds.isNull() ? std::nullopt : std::optional(bounds);
}

bool allWhite(const QImage &image, const QRect &area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

class PageDrawing : public ReportPrinterFixture {};

// Letter with a quarter-inch margin, in 1/600 in: the sheet, the offsets, the printable area.
TEST_F(PageDrawing, PrinterFactsComeFromThePaperAndMargins) {
    const PrinterFacts facts = PrinterDevice::currentFacts();
    EXPECT_EQ(facts.logPixelsX, 600);
    EXPECT_EQ(facts.physicalWidth, 5100);
    EXPECT_EQ(facts.physicalHeight, 6600);
    EXPECT_EQ(facts.physicalOffsetX, 150);
    EXPECT_EQ(facts.physicalOffsetY, 150);
    EXPECT_EQ(facts.printingWidth, 4800);
    EXPECT_EQ(facts.printingHeight, 6300);
    EXPECT_TRUE(facts.printsToFile);
    EXPECT_EQ(facts.portName, "FILE:");
}

struct PaperCase {
    const char *name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    int linesPerPage;
    double widthInches;
};

void PrintTo(const PaperCase &c, std::ostream *os) {
    *os << c.name;
}

class PaperRows : public ReportPrinterFixture, public testing::WithParamInterface<PaperCase> {};

TEST_P(PaperRows, SixLinesPerInchLessTwo) {
    usePaper(GetParam().size, GetParam().orientation, 0.25);
    const TPgPrinter printer;
    EXPECT_EQ(printer.LinesPerPage(), GetParam().linesPerPage);
    EXPECT_NEAR(printer.PageWidthInches(), GetParam().widthInches, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PaperRows,
    testing::Values(PaperCase{"Letter", QPageSize::Letter, QPageLayout::Portrait, 64, 8.5},
                    // 11.69 in: trunc(70.1) - 2
                    PaperCase{"A4", QPageSize::A4, QPageLayout::Portrait, 68, 8.27},
                    PaperCase{"LetterLandscape", QPageSize::Letter, QPageLayout::Landscape, 49, 11},
                    PaperCase{"Legal", QPageSize::Legal, QPageLayout::Portrait, 82, 8.5}),
    [](const testing::TestParamInfo<PaperCase> &info) { return std::string(info.param.name); });

// Rows are bytes: a sheet taller than 42.8 in gets 255 rows rather than a count that wrapped.
TEST_F(PageDrawing, TallPaperStopsAt255Rows) {
    ASSERT_TRUE(PrinterDevice::current().setPageLayout(
        QPageLayout(QPageSize(QSizeF(8.5, 50), QPageSize::Inch), QPageLayout::Portrait, QMarginsF(),
                    QPageLayout::Inch)));
    EXPECT_EQ(TPgPrinter().LinesPerPage(), 255);
}

// Printer layout on Letter: 4800 x 6300 units, so the picture is 1200 x 1575; 150 columns are
// 8 pixels wide and 64 rows 24.6 high.
struct RunCase {
    const char *name;
    TFuente pageFont;
    TFuente runFont;
    int col;
    int cellLeft;
    int cellRight;
};

void PrintTo(const RunCase &c, std::ostream *os) {
    *os << c.name;
}

class RunPlacement : public ReportPrinterFixture, public testing::WithParamInterface<RunCase> {};

TEST_P(RunPlacement, TenCharactersCoverTheirCells) {
    TPgPrinter printer;
    printer.setFastFont(GetParam().pageFont);
    printer.Commence();
    printer.setLine(quint8(GetParam().col), 3, "MMMMMMMMMM", GetParam().runFont);

    QPicture picture;
    printer.HacerHoja(1, picture, true);
    ASSERT_EQ(picture.boundingRect(), QRect(0, 0, 1200, 1575));
    const QImage image = play(picture);
    const auto ink = inkBounds(image);
    ASSERT_TRUE(ink);
    // Row 3 runs from round(2 x 24.61) to round(3 x 24.61).
    EXPECT_GE(ink->top(), 49);
    EXPECT_LE(ink->bottom(), 74);
    // The glyphs are stretched over exactly their cells: the ink ends within the side
    // bearings of the first and last cell.
    EXPECT_GE(ink->left(), GetParam().cellLeft);
    EXPECT_LE(ink->left(), GetParam().cellLeft + 3);
    EXPECT_LE(ink->right(), GetParam().cellRight);
    EXPECT_GE(ink->right(), GetParam().cellRight - 4);
}

INSTANTIATE_TEST_SUITE_P(Grids, RunPlacement,
                         testing::Values(RunCase{"Plain", {}, {}, 1, 0, 80},
                                         // 140 columns of 8.57 pixels
                                         RunCase{"CompressedPage", {Comprimido}, {}, 1, 0, 86},
                                         // W x 10 / 140 wide on a 150-column page
                                         RunCase{"CompressedRun", {}, {Comprimido}, 11, 80, 166},
                                         RunCase{"BoldKeepsItsCells", {}, {fntBold}, 11, 80, 160}),
                         [](const testing::TestParamInfo<RunCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(PageDrawing, RowsPastTheLastLineAreLeftOut) {
    TPgPrinter printer;
    const int last = printer.LinesPerPage();
    for (const auto &[row, drawn] : {std::pair(last, true), std::pair(last + 1, false)}) {
        printer.Commence();
        printer.setLineStd(1, quint8(row), "MMMM");
        QPicture picture;
        printer.HacerHoja(1, picture, true);
        EXPECT_EQ(inkBounds(play(picture)).has_value(), drawn) << "row " << row;
    }
}

TEST_F(PageDrawing, BoxesAndLinesAreNotDrawn) {
    TPgPrinter printer;
    printer.Commence();
    printer.Cuadro(2, 4, 20, 9, Doble);
    printer.LineaHorizontal(1, 100, 20, Simple);
    for (bool forPrinter : {true, false}) {
        QPicture picture;
        printer.HacerHoja(1, picture, forPrinter);
        const QImage image = play(picture);
        EXPECT_FALSE(inkBounds(image)) << forPrinter;
        if (forPrinter) {
            EXPECT_TRUE(allWhite(image, image.rect()));
        }
    }
}

TEST_F(PageDrawing, MissingPagesDrawAsEmptySheets) {
    TPgPrinter printer;
    QPicture picture;
    printer.HacerHoja(1, picture, true);
    EXPECT_TRUE(allWhite(play(picture), picture.boundingRect()));
    printer.Commence();
    printer.setLineStd(1, 1, "MMMM");
    for (int page : {0, 2, -5}) {
        printer.HacerHoja(page, picture, false);
        EXPECT_FALSE(inkBounds(play(picture))) << page;
    }
}

// Preview layout of Letter at 80 units per inch: 680 x 880, margins 20, so cells of
// (680 - 40) / 150 by (880 - 40) / 64 inside a frame from 18 to 662 (or on the area itself
// when the margins are 2 units or less).
TEST_F(PageDrawing, PreviewShowsTheSheetWithItsFrame) {
    TPgPrinter printer;
    printer.Commence();
    printer.setLineStd(1, 1, "MMMM");
    QPicture picture;
    printer.HacerHoja(1, picture, false);
    ASSERT_EQ(picture.boundingRect(), QRect(0, 0, 680, 880));
    const QImage image = play(picture);

    const QRgb silver = qRgb(192, 192, 192);
    int silverOnFrame = 0;
    for (int y = 18; y <= 862; ++y)
        silverOnFrame += image.pixel(18, y) == silver;
    EXPECT_GT(silverOnFrame, 100);
    EXPECT_TRUE(allWhite(image, QRect(19, 19, 4, 800))); // inside the frame, left of column 1
    EXPECT_TRUE(allWhite(image, QRect(0, 0, 17, 880)));  // the margin outside it

    const auto ink = inkBounds(image);
    ASSERT_TRUE(ink);
    // Column 1 starts one cell in: round(1 x 4.27 + 20); row 1 starts on the frame's top edge.
    EXPECT_GE(ink->left(), 24);
    EXPECT_LE(ink->left(), 26);
    EXPECT_GE(ink->top(), 20);
    EXPECT_LE(ink->bottom(), 33);
}

TEST_F(PageDrawing, PreviewFrameLiesOnNarrowMargins) {
    usePaper(QPageSize::Letter, QPageLayout::Portrait, 0.025); // 2 units at 80 per inch
    TPgPrinter printer;
    printer.Commence();
    QPicture picture;
    printer.HacerHoja(1, picture, false);
    const QImage image = play(picture);
    int onArea = 0;
    int outside = 0;
    for (int y = 2; y < 878; ++y) {
        onArea += image.pixel(2, y) == qRgb(192, 192, 192);
        outside += image.pixel(0, y) != qRgb(255, 255, 255);
    }
    EXPECT_GT(onArea, 100);
    EXPECT_EQ(outside, 0);
}

} // namespace
