/*
 * Drives the open review window with key and mouse events and with its own controls, then reads
 * the result from its boxes, grid, labels and menus. Entries written with add() before review()
 * are numbered from 1 in the order of the calls, and the callback works on the window review()
 * opened. Answers to questions and dialogs are queued through ui or onEntryDialog() before the
 * action that opens them, since that action comes back after the dialog has closed. The grid opens
 * newest first with the titles in row 0, so the newest entry is in row 1.
 */
#include "ReviewFixture.h"

#include "platform/gui/ElidedLabel.h"
#include "review/gui/LogFindBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QtTest/QTest>

namespace {

// The habits of Qt and KDE programs in the review: ordering by the column headings, editing
// from the keyboard, finding an entry, counts and full texts.
class ReviewHabitsTest : public ReviewTest {
protected:
    // The window active with the grid focused, as after opening it on a desktop, so that keys
    // reach its shortcuts.
    static void focusGrid(TfrmReviewLog &w) {
        // The window has to be active first: in an inactive one setFocus() just notes the grid as
        // the window's next focus widget, and QApplication::focusWidget() would not return it.
        QApplication::setActiveWindow(&w);
        w.logGrid->setFocus();
    }
};

// Sends a press and a release to the header's viewport at the middle of the section. The middle
// keeps clear of the section's borders, where a press would start resizing the column instead of
// counting as a click.
void clickHeading(StringGrid *grid, int section) {
    QHeaderView *header = grid->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    const QPointF global = header->viewport()->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(header->viewport(), &press);
    // The buttons argument is the state after the event, so the release names the left button as
    // its cause and no button as still held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(header->viewport(), &release);
}

// Keeps the marked column and its direction together, so that one comparison checks both.
struct Indicator {
    int section;
    Qt::SortOrder order;
    bool operator==(const Indicator &) const = default;
};

Indicator indicator(const TfrmReviewLog &w) {
    const QHeaderView *header = w.logGrid->horizontalHeader();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(header->isSortIndicatorShown());
    return {header->sortIndicatorSection(), header->sortIndicatorOrder()};
}

// Covers three rules: a heading of another order sets that order's own first direction, a heading
// of the present order turns the direction round, and Date and Time share one order while the mark
// goes to the heading clicked.
TEST_F(ReviewHabitsTest, HeadingClicksOrderByTheColumnAndASecondClickReverses) {
    add("adam", "c:\\a\\u2", "24/12/2001", "09:00 AM", "b");
    add("Zoe", "c:\\a\\u1", "26/12/2001", "09:00 AM", "c");
    add("bob", "c:\\a\\u3", "25/12/2001", "09:00 AM", "a");
    // The clicks all go to one window, so each row starts from the state the row before it left
    // and the rows can't be reordered. For example, Logging user ascending gives Zoe (2), adam
    // (1), bob (3), upper case first, and the second click on it gives 3, 1, 2.
    const struct {
        int section;
        const char *order;
        const char *direction;
        QList<int> numbers;
        Indicator mark;
    } clicks[] = {
        {LogGridModel::colLoggedBy,
         "Logging user",
         "ascending",
         {2, 1, 3},
         {0, Qt::AscendingOrder}},
        {LogGridModel::colLoggedBy,
         "Logging user",
         "descending",
         {3, 1, 2},
         {0, Qt::DescendingOrder}},
        {LogGridModel::colUnit, "Unit", "ascending", {2, 1, 3}, {1, Qt::AscendingOrder}},
        // Time orders by date and time, newest first as the window opens; Date then reverses
        {LogGridModel::colTime, "Date and time", "descending", {2, 3, 1}, {3, Qt::DescendingOrder}},
        {LogGridModel::colDate, "Date and time", "ascending", {1, 3, 2}, {2, Qt::AscendingOrder}},
        {LogGridModel::colLogEntry, "Log entry", "ascending", {3, 1, 2}, {4, Qt::AscendingOrder}},
    };
    // Declared outside the callback because the directory is removed with this object, and the
    // report is read after review() has returned.
    const QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("report.txt"));
    // Queued before the window opens; the export at the end of the callback takes this path as the
    // user's choice.
    ui.answerNextSave(report);
    review([&](TfrmReviewLog &w) {
        for (const auto &click : clicks) {
            SCOPED_TRACE(testing::Message() << "heading " << click.section << " then "
                                            << click.order << " " << click.direction);
            clickHeading(w.logGrid, click.section);
            EXPECT_EQ(w.ComboBox1->currentText(), QLatin1String(click.order));
            EXPECT_EQ(w.ComboBox2->currentText(), QLatin1String(click.direction));
            EXPECT_EQ(shownNumbers(w), click.numbers);
            EXPECT_EQ(indicator(w), click.mark);
        }
        // Exports after the last click, so the report must name the order of the last row in the
        // table, Log entry ascending.
        w.ToolButton6->click();
    });
    // The export's heading names the order the headings chose.
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without QIODevice::Text, so the carriage returns reach the comparison and
    // the line ends are checked too.
    EXPECT_TRUE(file.readAll().contains("\r\nOrder          Log entry ascending\r\n"));
}

// Choosing an order in the list keeps the direction, unlike a heading click: Unit comes up
// descending here, while its heading brings it up ascending.
TEST_F(ReviewHabitsTest, TheSortIndicatorAlsoFollowsTheLists) {
    add("bob", "u", "24/12/2001", "09:00 AM", "x");
    review([](TfrmReviewLog &w) {
        // Date and Time both stand for the opening order; the mark starts on Date and goes to Time
        // when that heading is clicked.
        EXPECT_EQ(indicator(w), (Indicator{LogGridModel::colDate, Qt::DescendingOrder}));
        w.ComboBox1->setCurrentIndex(3); // Unit
        EXPECT_EQ(indicator(w), (Indicator{LogGridModel::colUnit, Qt::DescendingOrder}));
        w.ComboBox2->setCurrentIndex(0);
        EXPECT_EQ(indicator(w), (Indicator{LogGridModel::colUnit, Qt::AscendingOrder}));
        w.ComboBox1->setCurrentIndex(1); // Log entry
        EXPECT_EQ(indicator(w), (Indicator{LogGridModel::colLogEntry, Qt::AscendingOrder}));
    });
}

TEST_F(ReviewHabitsTest, EnterAndF2EditTheSelectedEntry) {
    add("bob", "u", "24/12/2001", "09:00 AM", "first");
    add("bob", "u", "25/12/2001", "09:00 AM", "second");
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},
    };
    review([&](TfrmReviewLog &w) {
        focusGrid(w);
        // Row 1 is the newest entry, 2, so row 2 holds entry 1. A row other than the first shows
        // that the keys follow the selection.
        w.logGrid->setRow(2); // entry 1
        for (const auto &key : keys) {
            SCOPED_TRACE(key.name);
            // The checks in the callback run only if the dialog opens. Without this flag a key
            // that does nothing would pass unnoticed.
            bool edited = false;
            // Set again in every round, before the key is sent, since each key is expected to open
            // a dialog of its own. Rejecting it leaves the entry as it was for the next key.
            onEntryDialog([&](TfrmEntryLog &d) {
                edited = true;
                EXPECT_EQ(d.memoText(), QStringLiteral("first"));
                EXPECT_EQ(logentrypos, 1);
                d.reject();
            });
            QTest::keyClick(w.logGrid, key.key, key.modifiers);
            EXPECT_TRUE(edited);
        }
        EXPECT_TRUE(w.isVisible()); // Enter did not close the window
    });
}

TEST_F(ReviewHabitsTest, AltOAndAltIMoveToTheOrderAndFilterBoxes) {
    review([](TfrmReviewLog &w) {
        const struct {
            Qt::Key key;
            QComboBox *box;
        } keys[] = {{Qt::Key_O, w.ComboBox1}, {Qt::Key_I, w.ComboBox3}};
        for (const auto &key : keys) {
            SCOPED_TRACE(key.box->objectName().toStdString());
            // Needed in each round, because the shortcut before it moved the focus into a box.
            focusGrid(w);
            QTest::keyClick(w.logGrid, key.key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), key.box);
        }
    });
}

TEST_F(ReviewHabitsTest, EveryToolBarActionIsInTheContextMenuWithItsImage) {
    review([](TfrmReviewLog &w) {
        const QList<std::pair<QToolButton *, QAction *>> pairs = {
            {w.ToolButton1, w.Addnewlogentry1},
            {w.ToolButton2, w.Editselectedlogentry1},
            {w.ToolButton3, w.Deleteselectedlogentry1},
            {w.ToolButton8, w.Printpreviewdisplayedlogentries1},
            {w.ToolButton5, w.Printdisplayedlogentries1},
            {w.ToolButton6, w.Exportdisplayedlogentries1},
        };
        for (const auto &[button, action] : pairs) {
            SCOPED_TRACE(button->toolTip().toStdString());
            EXPECT_TRUE(w.PopupMenu1->actions().contains(action));
            // Checked before the images are compared: two missing icons would both give null
            // images, which are equal.
            ASSERT_FALSE(action->icon().isNull());
            // QIcon has no comparison of its own, so both icons are drawn at 16 by 16 and compared
            // pixel by pixel.
            EXPECT_EQ(action->icon().pixmap(16, 16).toImage(),
                      button->icon().pixmap(16, 16).toImage());
        }
    });
}

// Shift+F10 opens the context menu, as the Menu key does, under the selected row.
TEST_F(ReviewHabitsTest, ShiftF10OpensTheContextMenu) {
    add("anna", "c:\\a\\main", "24/12/2001", "09:00 AM", "One");
    review([](TfrmReviewLog &w) {
        focusGrid(w);
        // The menu has to open without blocking, as the checks run while it is still open.
        QTest::keyClick(w.logGrid, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(w.PopupMenu1->isVisible());
        // visualRect() gives viewport coordinates, so the corner is mapped through the viewport
        // and not through the grid, whose origin lies above the headings.
        const QRect row = w.logGrid->visualRect(w.logGrid->currentIndex());
        EXPECT_EQ(w.PopupMenu1->pos(), w.logGrid->viewport()->mapToGlobal(row.bottomLeft()));
        // An open popup keeps taking keys and mouse clicks, so it is closed before the window
        // goes.
        w.PopupMenu1->close();
    });
}

// Writes its four entries in the constructor, so that they are in the log before a test opens the
// window. Only entries 1 and 3 hold "invoice", and in different columns.
class ReviewFindTest : public ReviewHabitsTest {
protected:
    ReviewFindTest() {
        add("anna", "c:\\a\\invoices", "24/12/2001", "09:00 AM", "Fixed the total"); // 1
        // The stored text has a backslash and an r where the line breaks, which the grid shows as
        // a blank.
        add("bob", "c:\\a\\main", "25/12/2001", "09:00 AM", "Tax\\rapplied once");   // 2
        add("bob", "c:\\a\\reports", "26/12/2001", "09:00 AM", "Invoice layout");    // 3
        add("carl", "c:\\a\\main", "27/12/2001", "09:00 AM", "Nothing to see");      // 4
    }
    // The entry number of the selected row.
    static int selected(const TfrmReviewLog &w) {
        // The number stands in a hidden column whose text can still be read. Row() counts the
        // title row, as Cells() does, so the two fit without an offset.
        return w.logGrid->Cells(LogGridModel::colNumber, w.logGrid->Row()).toInt();
    }
};

// Newest first: 4, 3, 2, 1. "invoice" is in entry 3's text and entry 1's unit.
TEST_F(ReviewFindTest, CtrlFFindsAsTypedAndF3GoesOnAndBack) {
    review([](TfrmReviewLog &w) {
        focusGrid(w);
        EXPECT_FALSE(w.findBar->isVisible());
        // Sent to the window and not to the grid, so the shortcut is the window's own.
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(w.findBar->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w.findBar->findEdit);

        // The search starts at entry 4 in row 1 and ignores case, so "INV" stops at "Invoice
        // layout" in entry 3.
        QTest::keyClicks(w.findBar->findEdit, QStringLiteral("INV"));
        EXPECT_EQ(selected(w), 3);
        QTest::keyClicks(w.findBar->findEdit, QStringLiteral("oice"));
        EXPECT_EQ(selected(w), 3); // the row found still holds the longer text
        QTest::keyClick(w.findBar->findEdit, Qt::Key_F3);
        EXPECT_EQ(selected(w), 1);
        QTest::keyClick(w.findBar->findEdit, Qt::Key_F3); // round past the end
        EXPECT_EQ(selected(w), 3);
        // Going back from entry 3, the first match, passes the top and comes round to entry 1, the
        // last one.
        QTest::keyClick(w.findBar->findEdit, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(selected(w), 1);
        QTest::keyClick(w.findBar->findEdit, Qt::Key_Return); // Enter goes on too
        EXPECT_EQ(selected(w), 3);
        // The first number is the place of the selected match in the displayed order: entry 3
        // stands above entry 1, so it is 1 of 2.
        EXPECT_EQ(w.findBar->matchesLabel->text(), QStringLiteral("1 of 2"));

        QTest::keyClicks(w.findBar->findEdit, QStringLiteral("x"));
        EXPECT_EQ(w.findBar->matchesLabel->text(), QStringLiteral("not found"));
        // A function and not a value, because the colour has to be read anew after each key.
        const auto base = [&w] { return w.findBar->findEdit->palette().color(QPalette::Base); };
        const QColor plain = w.findBar->style()->standardPalette().color(QPalette::Base);
        EXPECT_NE(base(), plain); // the field is marked
        // Asks for a reddish field without fixing the shade, so the colour can be adjusted without
        // touching the test.
        EXPECT_GT(base().red(), base().blue());
        EXPECT_EQ(selected(w), 3); // the selection stays
        QTest::keyClick(w.findBar->findEdit, Qt::Key_Backspace);
        EXPECT_EQ(base(), plain);
        EXPECT_EQ(w.findBar->matchesLabel->text(), QStringLiteral("1 of 2"));

        // Escape closes the bar, not the window, and the grid has the keys again.
        QTest::keyClick(w.findBar->findEdit, Qt::Key_Escape);
        EXPECT_FALSE(w.findBar->isVisible());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w.logGrid);
    });
}

TEST_F(ReviewFindTest, FindingLooksAtTheShownRowsAndLeavesTheFilter) {
    review([](TfrmReviewLog &w) {
        focusGrid(w);
        w.ComboBox3->setCurrentIndex(1); // Logging user
        w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("bob")));
        ASSERT_EQ(shownNumbers(w), (QList<int>{3, 2}));
        // Starts on a row without the word, so the search has to go past the last shown row and
        // round to entry 3 in row 1.
        w.logGrid->setRow(2); // entry 2
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(w.findBar->findEdit, QStringLiteral("invoice"));
        EXPECT_EQ(selected(w), 3); // entry 1 has it too, but is not shown
        QTest::keyClick(w.findBar->findEdit, Qt::Key_F3);
        EXPECT_EQ(selected(w), 3);
        // Typed keys are added to what the field holds, so it is emptied before the next search.
        w.findBar->findEdit->clear();
        QTest::keyClicks(w.findBar->findEdit, QStringLiteral("applied once"));
        EXPECT_EQ(selected(w), 2); // the line break reads as a blank, as the grid shows it
        EXPECT_EQ(w.ComboBox3->currentText(), QStringLiteral("Logging user"));
        EXPECT_EQ(w.ComboBox4->currentText(), QStringLiteral("bob"));
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 2}));
    });
}

TEST_F(ReviewHabitsTest, TheStatusBarCountsTheShownEntriesAndTheLogsEntries) {
    add("bob", "u", "24/12/2001", "09:00 AM", "first");
    add("ann", "u", "25/12/2001", "09:00 AM", "second");
    add("bob", "u", "26/12/2001", "09:00 AM", "third");
    // The first number counts the rows the filter lets through, the second the entries that exist.
    // A delete lowers the second, although the count stored in the log stays as it is.
    review([this](TfrmReviewLog &w) {
        EXPECT_EQ(w.countLabel->text(), QStringLiteral("3 of 3 entries"));
        w.ComboBox3->setCurrentIndex(1); // Logging user
        w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("bob")));
        EXPECT_EQ(w.countLabel->text(), QStringLiteral("2 of 3 entries"));

        onEntryDialog([](TfrmEntryLog &d) { // anna's entry, not shown under bob
            d.Memo1->setPlainText(QStringLiteral("fourth"));
            d.Button1->click();
        });
        w.ToolButton1->click();
        EXPECT_EQ(w.countLabel->text(), QStringLiteral("2 of 4 entries"));

        // Under the filter the selected row is one of bob's, so the delete takes one from both
        // numbers: 2 of 4 becomes 1 of 3.
        ui.answerNextMessage(QMessageBox::Yes);
        w.ToolButton3->click();
        EXPECT_EQ(w.countLabel->text(), QStringLiteral("1 of 3 entries"));
        // the project line stays beside the count
        EXPECT_TRUE(w.projectPanel->text().startsWith(QStringLiteral(" Project filename : ")));
    });
}

// A long project line keeps its start and the project's name on the status bar.
TEST_F(ReviewHabitsTest, TheStatusBarCutsALongProjectPathInTheMiddle) {
    review([](TfrmReviewLog &w) {
        const QString whole = w.projectPanel->text();
        ASSERT_TRUE(whole.endsWith(QStringLiteral("project1.dpr"))) << whole.toStdString();
        // Half the width of the whole text forces a cut in whatever font is in use. text() still
        // returns the whole line; shownText() returns what fits.
        w.projectPanel->resize(w.projectPanel->fontMetrics().horizontalAdvance(whole) / 2,
                               w.projectPanel->height());
        const QString shown = w.projectPanel->shownText();
        EXPECT_TRUE(shown.startsWith(QStringLiteral(" Project"))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("project1.dpr"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    });
}

TEST_F(ReviewHabitsTest, OneEntryIsCountedInTheSingular) {
    add("bob", "u", "24/12/2001", "09:00 AM", "only");
    review(
        [](TfrmReviewLog &w) { EXPECT_EQ(w.countLabel->text(), QStringLiteral("1 of 1 entry")); });
}

// The plain text of a tooltip as shown (it is laid out as rich text to keep its line breaks).
QString plain(const QString &toolTip) {
    // Reads the hint back through the same kind of layout. Markup that was not escaped would turn
    // into formatting and be missing from the plain text.
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

TEST_F(ReviewHabitsTest, ACutLogEntryShowsItsWholeTextInATooltip) {
    // Has to be longer than ToolTipLength, or the cut of the hint would not show.
    const QString words = QStringLiteral("word ").repeated(600); // 3000 characters
    add("bob", "u", "24/12/2001", "09:00 AM", "short");
    add("bob", "u", "25/12/2001", "09:00 AM",
        "First line of a long entry\\r<b>not bold</b> and a second line that goes on and on");
    log().append({0, QStringLiteral("bob"), QStringLiteral("u"), QStringLiteral("26/12/2001"),
                  QStringLiteral("09:00 AM"), words});
    review([&](TfrmReviewLog &w) {
        // Takes grid rows, which count the titles as row 0; the model starts with the first entry,
        // hence row - 1.
        const auto hint = [&](int row) {
            return w.logGrid->cellHint(
                w.logGrid->model()->index(row - 1, LogGridModel::colLogEntry));
        };
        EXPECT_EQ(hint(1).size(), LogGridModel::ToolTipLength);
        EXPECT_EQ(hint(1), words.left(LogGridModel::ToolTipLength));
        EXPECT_EQ(hint(2),
                  QStringLiteral("First line of a long entry\n<b>not bold</b> and a second "
                                 "line that goes on and on"));
        EXPECT_TRUE(hint(3).isEmpty()); // the whole text shows
        EXPECT_TRUE(
            w.logGrid->cellHint(w.logGrid->model()->index(2, LogGridModel::colLoggedBy)).isEmpty());

        // Hovering shows it as it is: the markup as text, the line break kept.
        const QRect cell =
            w.logGrid->visualRect(w.logGrid->model()->index(1, LogGridModel::colLogEntry));
        // Sent straight to the viewport, so the test need not wait for the hover delay. Model row
        // 1 is grid row 2, the entry with the markup.
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        w.logGrid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(w.logGrid->viewport(), &help);
        // Read before hideText(), since QToolTip::text() is empty once no tooltip is visible.
        EXPECT_EQ(plain(QToolTip::text()), hint(2));
        QToolTip::hideText();
    });
}

TEST_F(ReviewHabitsTest, TheDeleteQuestionNamesTheEntry) {
    add("bob", "c:\\a\\u", "24/12/2001", "09:00 AM",
        "Fixed the invoice total\\rso that tax is applied once and only once per line");
    review([this](TfrmReviewLog &w) {
        ui.answerNextMessage(QMessageBox::No);
        w.ToolButton3->click();
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages()[0].text,
                  QStringLiteral("Are you sure you want to delete the selected log entry?"));
        // The line break becomes a blank and the text is cut: 60 characters, up to "once and
        // only", stand before the ellipsis, and "once per line" is left off.
        EXPECT_EQ(ui.messages()[0].informativeText.toStdString(),
                  "bob, 24/12/2001, 09:00 AM: Fixed the invoice total so that tax "
                  "is applied once and only\u2026");
    });
}

} // namespace
