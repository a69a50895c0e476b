/*
 * Opens the real preview window over a printer whose pages the tests write themselves, then works
 * its buttons, keys, clicks and fields while a scripted user stands in for the modal loop. Control
 * runs from the filled pages through the printer's preview call into a queued step, which hands
 * the open window to the test's check and closes it afterwards. Printer settings such as mode,
 * zoom and copies are made before the preview opens. The shown page is compared pixel by pixel
 * with the same page drawn from the printer's model. The last fixture also rebuilds the report on
 * other paper while the window is open.
 */
#include "ReportPrinterFixture.h"
#include "support/PdfText.h"
#include "support/ScriptedUserInterface.h"

#include "platform/desktop/PrinterDevice.h"
#include "platform/rtl/Exception.h"
#include "report/gui/PreviewShower.h"
#include "report/gui/PreviewUpDown.h"
#include "report/gui/TPrintPreview.h"
#include "report/PreviewZoom.h"
#include "report/TPgCustomReport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pictures play back true at 96 dots per inch; the window draws its page at that resolution.
QImage render(const QPicture &picture, QSize size) {
    // 3780 dots per metre are 3780 × 0.0254, about 96 dots per inch. The page is then stretched to
    // the size asked for: a 680 by 880 page drawn into 340 by 440 is scaled by 0.5. Both factors
    // divide by the picture's bounds, so the picture must not be empty.
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QSize page = picture.boundingRect().size();
    painter.scale(double(size.width()) / page.width(), double(size.height()) / page.height());
    painter.drawPicture(0, 0, picture);
    return image;
}

// Counts the pixels darker than mid grey. QRect's bottom() and right() are the last row and column
// inside the area, hence the <= in both loops. The area must lie within the image.
int inkPixels(const QImage &image, const QRect &area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
        }
    }
    return ink;
}

// The user is a member declared before the printer, so it is still there when the printer is
// destroyed.
class PreviewWindow : public ReportPrinterFixture {
protected:
    void SetUp() override {
        ReportPrinterFixture::SetUp();
        // The printer takes its paper facts when it is made: after the fixture chose Letter.
        m_printer = std::make_unique<TPgPrinter>();
        // Installed by hand, so these tests do not depend on the library doing it when loaded;
        // PreviewOpening tests that way.
        TPrintPreview::InstallOpener();
    }

    // Each page carries its own number at a place of its own, so every page looks different.
    void fill(int pages) {
        // Commence() already gives the first page, so NewPage() comes only from the second on.
        m_printer->Commence();
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                m_printer->NewPage();
            m_printer->setLine(1, 1, QStringLiteral("XXXXXXXXXX"), {fntBold});
            // Column first, then row: page 2 writes at column 3, row 5, and page 300 at column 1,
            // row 3. The remainders keep both within quint8 and below the bold line on row 1.
            // Places come round again after 100 pages, where the number in the text still tells
            // the pages apart.
            m_printer->setLineStd(quint8(1 + page % 100), quint8(3 + page % 50),
                                  QStringLiteral("Hoja %1").arg(page));
        }
    }

    // Opens the preview through the printer, as a report does, and runs `check` on it while
    // it is shown; the check may close it, else the Close button does.
    void preview(const std::function<void(TPrintPreview &)> &check) {
        // Counted from here, because a test may open several previews with the same user.
        const int shown = m_ui.modalCount();
        // The step must be queued before PreviewReal(), which does not return until the window is
        // closed. It holds the check by reference, which works because it runs during that call.
        m_ui.onNextModal([&](QDialog &dialog) {
            auto *window = dynamic_cast<TPrintPreview *>(&dialog);
            ASSERT_NE(window, nullptr);
            // Lets the pending show, layout and paint events run, so the check finds final sizes
            // and scroll bars.
            QApplication::processEvents();
            check(*window);
            // An ASSERT that fails in the check leaves only the check, so control still comes here
            // and the window is closed; otherwise PreviewReal() would go on waiting.
            if (window->isVisible())
                button<QPushButton>(*window, "BtnCancelar")->click();
        });
        m_printer->PreviewReal();
        EXPECT_EQ(m_ui.modalCount(), shown + 1);
        EXPECT_TRUE(m_ui.allStepsUsed());
    }

    // Finds a child by class and object name together; with the wrong class the result is null
    // even if the name is right. The failed name is reported before the caller gets the pointer.
    template <typename T> static T *button(TPrintPreview &window, const char *name) {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QToolButton *tool(TPrintPreview &window, const char *name) {
        return button<QToolButton>(window, name);
    }
    // Panel 0 names the printer or port, 1 the paper, 2 the zoom and 3 the page.
    static QString panel(TPrintPreview &window, int index) {
        return window.findChild<QLabel *>(QStringLiteral("StatusBar1Panel%1").arg(index))->text();
    }
    static PreviewShower &shower(TPrintPreview &window) {
        return *window.findChild<PreviewShower *>(QStringLiteral("Shower"));
    }
    static QScrollArea &scroller(TPrintPreview &window) {
        return *window.findChild<QScrollArea *>(QStringLiteral("Scroller"));
    }

    // What the window shows of its page, against the page drawn straight from the page model.
    void expectShows(TPrintPreview &window, int page) {
        // Only the page's own rectangle is grabbed, without the border around it. The model's page
        // is drawn at that same size, so the comparison holds at whatever zoom the window has.
        const QRect area = shower(window).pageRect();
        // QImage's equality also compares the pixel format, so the grab is brought to the one
        // render() uses.
        const QImage shown =
            shower(window).grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QPicture direct;
        m_printer->HacerHoja(page, direct, false);
        EXPECT_TRUE(shown == render(direct, area.size())) << "page " << page;
        EXPECT_EQ(window.CurrentPage(), page);
        // The page count is read from the printer now, so the text is also right after a rebuild
        // has changed it.
        EXPECT_EQ(panel(window, 3),
                  QStringLiteral("Page %1 of %2").arg(page).arg(m_printer->Paginas()));
    }

    // Sends a press without a release, so what the tests see happens on the press. The point is in
    // the paint box's coordinates, which grow with the zoom, and may lie outside the part scrolled
    // into view.
    static void click(TPrintPreview &window, Qt::MouseButton which, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, shower(window).mapToGlobal(at), which,
                          which, Qt::NoModifier);
        QApplication::sendEvent(&shower(window), &press);
    }

    // Goes straight to the target, whatever has the focus. QApplication passes a key the target
    // ignores on to its parents, as it does for a typed one.
    static void key(QWidget *target, int code, const QString &text = {}) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }

    ScriptedUserInterface m_ui;
    // Held by pointer so that it can be made after the paper is chosen, and made again when a test
    // chooses other paper.
    std::unique_ptr<TPgPrinter> m_printer;
};

TEST_F(PreviewWindow, OnePageReportOffersNoPageMoves) {
    fill(1);
    preview([&](TPrintPreview &window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Jotrix Expert (Print Preview)"));
        // With a single page, printing the current page is off along with the four moves; printing
        // everything stays on.
        for (const char *name :
             {"BtnPagPri", "BtnPagAnt", "BtnPagSig", "BtnPagUlt", "BtnImpActual"})
            EXPECT_FALSE(tool(window, name)->isEnabled()) << name;
        EXPECT_TRUE(tool(window, "BtnImpTodo")->isEnabled());
        EXPECT_EQ(panel(window, 3), QStringLiteral("Page 1 of 1"));
    });
}

TEST_F(PreviewWindow, NextAndPreviousWalkThePages) {
    fill(3);
    preview([&](TPrintPreview &window) {
        expectShows(window, 1);
        EXPECT_FALSE(tool(window, "BtnPagPri")->isEnabled());
        EXPECT_FALSE(tool(window, "BtnPagAnt")->isEnabled());
        EXPECT_TRUE(tool(window, "BtnPagSig")->isEnabled());
        EXPECT_TRUE(tool(window, "BtnImpActual")->isEnabled());

        tool(window, "BtnPagSig")->click();
        expectShows(window, 2);
        EXPECT_TRUE(tool(window, "BtnPagAnt")->isEnabled());
        tool(window, "BtnPagSig")->click();
        expectShows(window, 3);
        EXPECT_FALSE(tool(window, "BtnPagSig")->isEnabled());
        EXPECT_FALSE(tool(window, "BtnPagUlt")->isEnabled());
        EXPECT_TRUE(tool(window, "BtnPagPri")->isEnabled());

        // The jumps go from 3 to 1 and from 1 to 3, past page 2, so a button that moved by one
        // page would fail here.
        tool(window, "BtnPagPri")->click();
        expectShows(window, 1);
        tool(window, "BtnPagUlt")->click();
        expectShows(window, 3);
        tool(window, "BtnPagAnt")->click();
        expectShows(window, 2);
    });
}

TEST_F(PreviewWindow, ShownPageCarriesItsText) {
    fill(2);
    preview([&](TPrintPreview &window) {
        // At 100% one page unit is one pixel, so the rectangles below can be worked out from the
        // paper.
        tool(window, "btnReal")->click();
        const QImage shown = shower(window).grab().toImage();
        // Letter, quarter-inch margins, 80 units per inch: cells 4.27 wide and 13.1 high from
        // (20, 20); the preview starts column c one cell in. The paint box adds 10.
        const QRect firstRow(10 + 24, 10 + 20, 67 - 24, 13);
        // Ten bold letters of 4.27 each take about 43 pixels, from 24 to 67. Looking for real ink
        // matters because expectShows() would also pass if the window and the model both drew a
        // blank page.
        EXPECT_GT(inkPixels(shown, firstRow), 40);
        // Page 1 has text on rows 1 and 4 only, so row 40, starting at 10 + 20 + 39 × 13 = 537,
        // must be blank.
        const QRect rowForty(10 + 20, 10 + 20 + 39 * 13, 600, 13);
        EXPECT_EQ(inkPixels(shown, rowForty), 0);
    });
}

TEST_F(PreviewWindow, PageKeysMoveAndEscapeCloses) {
    fill(4);
    preview([&](TPrintPreview &window) {
        QWidget *copies = window.findChild<QLineEdit *>(QStringLiteral("Copias"));
        // A scroll area would by itself use Page Down to scroll, so the key is sent to it to show
        // that the page changes instead.
        key(&scroller(window), Qt::Key_PageDown);
        expectShows(window, 2);
        key(&window, Qt::Key_End);
        expectShows(window, 4);
        key(&window, Qt::Key_PageDown); // already on the last page
        expectShows(window, 4);
        // From the copies field the page keys reach the window too.
        key(copies, Qt::Key_PageUp);
        expectShows(window, 3);
        key(&scroller(window), Qt::Key_Home);
        expectShows(window, 1);

        tool(window, "btnReal")->click();
        // Each key steps by 25: 100 to 125, then down twice to 75.
        key(&window, Qt::Key_Plus, QStringLiteral("+"));
        EXPECT_EQ(window.Zoom(), 125);
        key(&scroller(window), Qt::Key_Minus, QStringLiteral("-"));
        key(&scroller(window), Qt::Key_Minus, QStringLiteral("-"));
        EXPECT_EQ(window.Zoom(), 75);

        // The check closes the window itself here, so preview() finds it hidden and leaves the
        // Close button alone.
        key(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
}

TEST_F(PreviewWindow, ThreeHundredPagesAllReachable) {
    fill(300);
    preview([&](TPrintPreview &window) {
        tool(window, "btnReal")->click();
        tool(window, "BtnPagUlt")->click();
        expectShows(window, 300);
        // 44 steps lead from 300 to 256. The next ones go to 255 and back up to 257, across the
        // point where a page number kept in eight bits would wrap.
        for (int i = 0; i < 44; ++i)
            tool(window, "BtnPagAnt")->click();
        expectShows(window, 256);
        tool(window, "BtnPagAnt")->click();
        expectShows(window, 255);
        tool(window, "BtnPagSig")->click();
        tool(window, "BtnPagSig")->click();
        expectShows(window, 257);
    });
}

TEST_F(PreviewWindow, InitialZoomFollowsThePrinter) {
    fill(1);
    // Letter at 80 units per inch: 8.5 × 80 by 11 × 80.
    const QSize letter(680, 880);
    for (TInitialZoom initial : {zReal, zWidth, zHeight}) {
        m_printer->setZoom(initial);
        preview([&](TPrintPreview &window) {
            const QScrollArea &box = scroller(window);
            // The width zoom is worked out from the viewport as it is with no scroll bars, and is
            // given the vertical bar's width separately, so the result does not depend on which
            // bars show at the moment. The full page is measured against the present viewport.
            const double expected =
                initial == zReal ? 100
                : initial == zWidth
                    ? PreviewZoom::pageWidth(box.maximumViewportSize(),
                                             box.verticalScrollBar()->sizeHint().width(), letter)
                    : PreviewZoom::fullPage(box.viewport()->size(), letter);
            EXPECT_EQ(window.Zoom(), expected) << int(initial);
            // Showing or hiding scroll bars can wait for posted layout events, so these are
            // delivered before the bar is looked at.
            QCoreApplication::sendPostedEvents();
            if (initial == zWidth) {
                EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
            }
            EXPECT_EQ(panel(window, 2), QStringLiteral("Magnified %1%").arg(expected));
        });
    }
}

TEST_F(PreviewWindow, ZoomButtonsScaleThePaintBox) {
    fill(1);
    preview([&](TPrintPreview &window) {
        const PreviewShower &box = shower(window);
        tool(window, "btnReal")->click();
        EXPECT_EQ(window.Zoom(), 100);
        // The 680 by 880 page with a border of 10 on each side.
        EXPECT_EQ(box.size(), QSize(700, 900));
        EXPECT_EQ(box.pageRect(), QRect(10, 10, 680, 880));

        window.SetZoom(50);
        // The border shrinks with the page: half of 700 by 900, not 340 by 440 plus 20.
        EXPECT_EQ(box.size(), QSize(350, 450));
        EXPECT_EQ(panel(window, 2), QStringLiteral("Magnified 50%"));

        tool(window, "BtnCompleta")->click();
        const QSize room = scroller(window).viewport()->size();
        EXPECT_LE(box.width(), room.width());
        EXPECT_LE(box.height(), room.height());
        EXPECT_EQ(window.Zoom(), PreviewZoom::fullPage(room, QSize(680, 880)));

        // At 300% the box is 2100 wide and needs the horizontal bar. Fitting the width has to
        // start from there, with bars taking room from the viewport, and still end without that
        // bar.
        window.SetZoom(300);
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(scroller(window).horizontalScrollBar()->isVisible());
        tool(window, "BtnAncho")->click();
        QCoreApplication::sendPostedEvents();
        const QScrollArea &area = scroller(window);
        EXPECT_EQ(window.Zoom(),
                  PreviewZoom::pageWidth(area.maximumViewportSize(),
                                         area.verticalScrollBar()->sizeHint().width(), {680, 880}));
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        EXPECT_GE(box.width(), area.viewport()->width() - 10); // it fills the width
        expectShows(window, 1);
    });
}

TEST_F(PreviewWindow, ClicksMagnifyReduceAndCentre) {
    fill(1);
    preview([&](TPrintPreview &window) {
        tool(window, "btnReal")->click();
        // A left click adds 25, up to 400: 390 gives 400 and not 415, and a further click changes
        // nothing.
        click(window, Qt::LeftButton, {50, 50});
        EXPECT_EQ(window.Zoom(), 125);
        window.SetZoom(390);
        click(window, Qt::LeftButton, {50, 50});
        EXPECT_EQ(window.Zoom(), 400);
        click(window, Qt::LeftButton, {50, 50});
        EXPECT_EQ(window.Zoom(), 400);

        // The middle button leaves the zoom and brings the clicked point to the middle.
        QScrollArea &box = scroller(window);
        box.horizontalScrollBar()->setValue(0);
        box.verticalScrollBar()->setValue(0);
        // At 400% the box is 2800 by 3600, so this point has page on all sides and the view can
        // centre on it. Half the scroll area's own size is taken off, not half the viewport's.
        click(window, Qt::MiddleButton, {1200, 1500});
        EXPECT_EQ(window.Zoom(), 400);
        EXPECT_EQ(box.horizontalScrollBar()->value(), 1200 - box.width() / 2);
        EXPECT_EQ(box.verticalScrollBar()->value(), 1500 - box.height() / 2);
        // Near the top left corner the view goes back to the start.
        click(window, Qt::MiddleButton, {30, 30});
        // 30 less half the width is negative, and a scroll bar stops at its minimum of 0.
        EXPECT_EQ(box.horizontalScrollBar()->value(), 0);
        EXPECT_EQ(box.verticalScrollBar()->value(), 0);

        window.SetZoom(100);
        // A right click takes off 25, down to 20: from 25 it gives 20 and not 0, then stays.
        for (double expected : {75, 50, 25, 20, 20}) {
            click(window, Qt::RightButton, {50, 50});
            EXPECT_EQ(window.Zoom(), expected);
        }
    });
}

TEST_F(PreviewWindow, CopiesFieldTakesOneOrTwoDigits) {
    fill(1);
    m_printer->setCopies(3);
    preview([&](TPrintPreview &window) {
        auto *copies = window.findChild<QLineEdit *>(QStringLiteral("Copias"));
        EXPECT_EQ(copies->text(), QStringLiteral("3"));
        // Puts the cursor behind the 3, so the typed 2 makes 32 and not 23.
        copies->setCursorPosition(1);
        key(copies, Qt::Key_2, QStringLiteral("2"));
        EXPECT_EQ(copies->text(), QStringLiteral("32"));
        EXPECT_EQ(m_printer->Copies(), 32);
        key(copies, Qt::Key_5, QStringLiteral("5")); // a third digit
        key(copies, Qt::Key_A, QStringLiteral("a"));
        EXPECT_EQ(copies->text(), QStringLiteral("32"));

        copies->selectAll();
        // A full field still takes a digit when the digit replaces the selection, so the length
        // that counts is the one after typing.
        key(copies, Qt::Key_7, QStringLiteral("7")); // typed over the selection
        EXPECT_EQ(copies->text(), QStringLiteral("7"));
        key(copies, Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(copies->text(), QString());
        // An empty field counts as one copy, and a 0 typed into it turns into 1, so the printer is
        // not left with zero copies.
        EXPECT_EQ(m_printer->Copies(), 1);
        key(copies, Qt::Key_0, QStringLiteral("0"));
        EXPECT_EQ(copies->text(), QStringLiteral("1"));
        EXPECT_EQ(m_printer->Copies(), 1);

        auto *upDown = window.findChild<PreviewUpDown *>(QStringLiteral("UpDown1"));
        upDown->stepDown(); // no lower than 1
        EXPECT_EQ(copies->text(), QStringLiteral("1"));
        key(copies, Qt::Key_Up);
        EXPECT_EQ(m_printer->Copies(), 2);
        copies->setText(QStringLiteral("99"));
        upDown->stepUp(); // no wrapping past 99
        EXPECT_EQ(copies->text(), QStringLiteral("99"));
    });
}

// Ctrl+V goes past the key filter: what is pasted must still be one or two digits.
TEST_F(PreviewWindow, CopiesFieldRefusesPastedTextThatIsNotOneOrTwoDigits) {
    fill(1);
    preview([&](TPrintPreview &window) {
        auto *copies = window.findChild<QLineEdit *>(QStringLiteral("Copias"));
        // Selecting first makes the paste replace the 1, so each text is judged alone. "500" is
        // too long; "4a", "-1" and "1 " have a fitting length but hold something other than
        // digits.
        for (const char *refused : {"500", "x", "4a", "-1", "1 "}) {
            copies->selectAll();
            QApplication::clipboard()->setText(QLatin1StringView(refused));
            copies->paste();
            EXPECT_EQ(copies->text(), QStringLiteral("1")) << refused;
        }
        EXPECT_EQ(m_printer->Copies(), 1);
        copies->selectAll();
        // A paste that fits is taken and reaches the printer, so the refusals above do not come
        // from pasting being off.
        QApplication::clipboard()->setText(QStringLiteral("12"));
        copies->paste();
        EXPECT_EQ(copies->text(), QStringLiteral("12"));
        EXPECT_EQ(m_printer->Copies(), 12);
    });
}

TEST_F(PreviewWindow, StatusBarNamesPrinterPaperZoomAndPage) {
    m_printer->setMode(pmWindows);
    fill(2);
    preview([&](TPrintPreview &window) {
        EXPECT_EQ(panel(window, 0), QStringLiteral("Print to File (PDF)"));
        EXPECT_EQ(panel(window, 1), QStringLiteral("Letter (8½ x 11in)"));
        tool(window, "btnReal")->click();
        EXPECT_EQ(panel(window, 2), QStringLiteral("Magnified 100%"));
        EXPECT_EQ(panel(window, 3), QStringLiteral("Page 1 of 2"));
    });
}

TEST_F(PreviewWindow, PrintsCurrentPageAndAllPagesThroughThePrinter) {
    if (!pdfToolsPresent())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF";
    m_printer->setMode(pmWindows);
    fill(3);
    preview([&](TPrintPreview &window) {
        tool(window, "BtnPagSig")->click();
        tool(window, "BtnImpActual")->click();
        // One page holding the second page's text: the button prints the page on view, not the
        // first.
        QStringList pages = pdfPageTexts(pdfPath());
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Hoja 2")));

        tool(window, "BtnImpTodo")->click();
        pages = pdfPageTexts(pdfPath());
        // Three pages and not four: the second print replaces the file of the first.
        ASSERT_EQ(pages.size(), 3);
        EXPECT_TRUE(pages[2].contains(QStringLiteral("Hoja 3")));
    });
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// In text mode both print buttons write to the printer's port, which the status bar names.
TEST_F(PreviewWindow, PrintsToThePortInTextMode) {
    const QString port = folder() + "/printer.prn";
    m_printer->setMode(pmFast);
    m_printer->SetFastPuerto(port);
    fill(3);
    // Opens the file anew at each call, so it gives what the port holds after the latest print.
    const auto sent = [&] {
        QFile file(port);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    preview([&](TPrintPreview &window) {
        EXPECT_EQ(panel(window, 0), port);
        tool(window, "BtnPagSig")->click();
        tool(window, "BtnImpActual")->click();
        // The same bytes as kEpsonPlain and kEpsonBold of FastPrinterFixture.h. They are given in
        // hex because each ends in a zero byte, where a plain string literal would be cut off.
        const QByteArray plain = QByteArray::fromHex("1b461b35121b2d00");
        const QByteArray bold = QByteArray::fromHex("1b461b351b45121b2d00");
        // Page 2 as fill() wrote it: the bold line on row 1, rows 2 to 4 empty, then row 5 with
        // two blanks before column 3.
        EXPECT_EQ(sent(), QByteArray::fromHex("1b40") + plain + bold + "XXXXXXXXXX" + plain +
                              " \r\n\r\n\r\n\r\n  Hoja 2 \r\n\f");

        tool(window, "BtnImpTodo")->click();
        // One form feed per page. The page printed before would make it four if the port file were
        // added to instead of written anew.
        EXPECT_EQ(sent().count('\f'), 3);
        EXPECT_TRUE(sent().contains("Hoja 3"));
    });
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// The text-mode printer's failure reaches the window, which tells its user, once per button.
TEST_F(PreviewWindow, ShowsTheTextModePrintersFailure) {
    // The folder "none" is not there, so the port file cannot be created.
    const QString port = folder() + "/none/printer.prn";
    m_printer->setMode(pmFast);
    m_printer->SetFastPuerto(port);
    fill(2);
    preview([&](TPrintPreview &window) {
        tool(window, "BtnImpActual")->click();
        tool(window, "BtnImpTodo")->click();
    });
    // One message per button, which also shows that the window still works after the first
    // failure.
    ASSERT_EQ(m_ui.messages().size(), 2);
    for (const ScriptedUserInterface::Message &message : m_ui.messages()) {
        EXPECT_EQ(message.icon, QMessageBox::Critical);
        EXPECT_TRUE(message.text.startsWith("Ha ocurrido un error desconocido en la impresora."))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(port)) << message.text.toStdString();
    }
}

// Nothing installs the window by hand here: loading the library is enough.
class PreviewOpening : public ReportPrinterFixture {};

TEST_F(PreviewOpening, CustomReportShowsItsPagesInThePreview) {
    ScriptedUserInterface ui;
    TPgPrinter printer;
    TPgCustomReport report;
    report.setPrinter(&printer);
    report.setPreview(pYes);
    // The generator writes to the same printer the report was given; Execute() runs it and then
    // shows the pages.
    report.setOnGenerate([&] {
        printer.Commence();
        printer.setLineStd(1, 1, QStringLiteral("uno"));
        printer.NewPage();
        printer.setLineStd(1, 1, QStringLiteral("dos"));
    });
    QString pageText;
    ui.onNextModal([&](QDialog &dialog) {
        auto *window = dynamic_cast<TPrintPreview *>(&dialog);
        ASSERT_NE(window, nullptr);
        pageText = window->findChild<QLabel *>(QStringLiteral("StatusBar1Panel3"))->text();
        // Ends the modal loop so that Execute() can return. The panel's text is copied before
        // that, since the window is not there to ask afterwards.
        dialog.reject();
    });
    report.Execute();
    EXPECT_EQ(ui.modalCount(), 1);
    EXPECT_EQ(pageText, QStringLiteral("Page 1 of 2"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// 200 lines on as many pages as the paper's rows need.
class PreviewPaperChange : public PreviewWindow {
protected:
    void SetUp() override {
        PreviewWindow::SetUp();
        usePaper(QPageSize::Letter, QPageLayout::Landscape, 0.25);
        // The base made its printer on the earlier paper, and a printer takes its paper facts when
        // made, so another is needed after usePaper(). The generator set on it is what a change of
        // paper runs again; the first pages are made by hand.
        m_printer = std::make_unique<TPgPrinter>();
        m_printer->setGenerator([this] { generate(); });
        generate();
    }
    void generate() {
        // Thrown before Commence(), so the pages from the last good run are not touched.
        if (m_failGenerating)
            throw Exception(QStringLiteral("sin datos"));
        m_printer->Commence();
        for (int line = 0; line < 200; ++line) {
            // The rows per page are asked of the printer on each run, so the same 200 lines fill 5
            // pages at 49 rows (4 × 49 = 196, and 4 left) and 3 pages at 82 (164, and 36 left).
            const int row = line % m_printer->LinesPerPage();
            if (line > 0 && row == 0)
                m_printer->NewPage();
            m_printer->setLineStd(1, quint8(row + 1), QStringLiteral("linea %1").arg(line));
        }
    }
    // Only queues the answer; it is used when the window's properties button opens the printer
    // setup, so it must be called before that click.
    void chooseLegal() {
        m_ui.answerNextPrinterSetup([](QPrinter &printer) {
            return printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Legal),
                                                     QPageLayout::Portrait, QMarginsF(),
                                                     QPageLayout::Inch));
        });
    }
    // Read at each run of generate(). Tests set it after SetUp(), so the first pages are always
    // made.
    bool m_failGenerating = false;
};

TEST_F(PreviewPaperChange, TallerPaperRebuildsTheReport) {
    ASSERT_EQ(m_printer->LinesPerPage(), 49);
    ASSERT_EQ(m_printer->Paginas(), 5);
    chooseLegal();
    preview([&](TPrintPreview &window) {
        EXPECT_EQ(panel(window, 1), QStringLiteral("Letter (8½ x 11in)"));
        // Goes to page 5 first. The rebuilt report has only 3 pages, so the window must come back
        // to the last one there is, as checked below.
        tool(window, "BtnPagUlt")->click();
        tool(window, "BtnPropiedades")->click();
        EXPECT_EQ(m_printer->LinesPerPage(), 82);
        EXPECT_EQ(m_printer->Paginas(), 3);
        EXPECT_EQ(panel(window, 1), QStringLiteral("Legal (8½ x 14in)"));
        tool(window, "btnReal")->click();
        expectShows(window, 3);
        // The page grew: Legal at 80 units per inch.
        EXPECT_EQ(window.PagePicture().boundingRect().size(), QSize(680, 1120));
        // The move buttons follow the new count: page 3 is now the last.
        EXPECT_FALSE(tool(window, "BtnPagSig")->isEnabled());
        EXPECT_TRUE(tool(window, "BtnPagAnt")->isEnabled());
    });
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

TEST_F(PreviewPaperChange, FailedRebuildIsToldAndTheWindowGoesOn) {
    chooseLegal();
    m_failGenerating = true;
    preview([&](TPrintPreview &window) {
        tool(window, "BtnPropiedades")->click();
        // Must be an ASSERT, as the next lines read the first message.
        ASSERT_EQ(m_ui.messages().size(), 1);
        EXPECT_EQ(m_ui.messages()[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(m_ui.messages()[0].text.contains(QStringLiteral("sin datos")));
        // The old pages stay and are drawn on the new paper.
        tool(window, "btnReal")->click();
        expectShows(window, 1);
        // Still the 5 pages made at 49 rows, although the printer now has the Legal paper.
        EXPECT_EQ(m_printer->Paginas(), 5);
    });
}

} // namespace
