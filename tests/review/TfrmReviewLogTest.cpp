/*
 * Exercises the review window from opening to closing: what it shows, how order and filter choose
 * the rows, what adding, editing and deleting write to the log, and which sizes it stores. A test
 * fills the log with add(), opens the window through review() and, inside the callback, compares
 * the grid with the log as value() and logCount() read it. Dialog handlers and message answers are
 * set before the click that needs them. Settings read at opening, such as savewindowPos, have to
 * be set before review().
 */
#include "HostFixture.h"
#include "PlayReview.h"
#include "ReviewFixture.h"

#include "expert/ExpertState.h"
#include "platform/desktop/WindowList.h"
#include "platform/gui/StringGrid.h"
#include "platform/rtl/IniFile.h"
#include "review/gui/TfrmReviewLog.h"
#include "review/LogGridModel.h"
#include "settings/gui/WindowPositions.h"
#include "settings/SettingsStore.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedFormatSettings.h"
#include "support/ScriptedUserInterface.h"
#include "worklog/gui/TfrmEntryLog.h"
#include "worklog/WorkLogFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Six tool buttons come first, then the six menu actions. The last three differ in order between
// the halves: print, export, preview for the buttons, but preview, print, export for the actions.
// A list that tells those apart has to follow the order here.
QList<bool> actionStates(const TfrmReviewLog &w) {
    return {w.ToolButton1->isEnabled(),
            w.ToolButton2->isEnabled(),
            w.ToolButton3->isEnabled(),
            w.ToolButton5->isEnabled(),
            w.ToolButton6->isEnabled(),
            w.ToolButton8->isEnabled(),
            w.Addnewlogentry1->isEnabled(),
            w.Editselectedlogentry1->isEnabled(),
            w.Deleteselectedlogentry1->isEnabled(),
            w.Printpreviewdisplayedlogentries1->isEnabled(),
            w.Printdisplayedlogentries1->isEnabled(),
            w.Exportdisplayedlogentries1->isEnabled()};
}

// True at positions 0 and 6, the add button and the add action.
const QList<bool> onlyAdd = {true, false, false, false, false, false,
                             true, false, false, false, false, false};
// The 12 is the number of states actionStates() returns. Lists of different length compare as
// unequal, so a new button or action changes this list and onlyAdd as well.
const QList<bool> all = QList<bool>(12, true);

// Adds up columns 0 to 4; column 5 holds the entry number and is hidden.
int visibleColumnsWidth(const TfrmReviewLog &w) {
    int sum = 0;
    for (int col = 0; col < 5; ++col)
        sum += w.logGrid->ColWidths(col);
    return sum;
}

// Sends the four events Qt delivers for a double click, in which the second press arrives as
// MouseButtonDblClick. The row counts the titles as row 0, while rowViewportPosition() starts at
// the first entry, hence row - 1.
void doubleClickRow(StringGrid *grid, int row) {
    const QPoint at(10, grid->rowViewportPosition(row - 1) + 4);
    const QPointF global = grid->viewport()->mapToGlobal(QPointF(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The state after the event: nothing is held once the button is released.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, {});
        QApplication::sendEvent(grid->viewport(), &event);
    }
}

TEST_F(ReviewTest, AnEmptyLogShowsTheTitlesAndOneEmptyRowAndOnlyAddApplies) {
    review([this](TfrmReviewLog &w) {
        // Opening the review is enough to have a log file, even before there is an entry.
        EXPECT_TRUE(QFileInfo::exists(logPath()));
        EXPECT_EQ(logCount(), 0);
        const QStringList titles{"Logged By", "Unit", "Date", "Time", "Log Entry"};
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(w.logGrid->Cells(col, 0), titles[col]);
        EXPECT_EQ(w.logGrid->ColCount(), 6);
        // The title row and one blank row. The blank row stands for no entry, so it has no number
        // and nothing can be edited, deleted or printed from it.
        EXPECT_EQ(w.logGrid->RowCount(), 2);
        for (int col = 0; col < 6; ++col)
            EXPECT_TRUE(w.logGrid->Cells(col, 1).isEmpty());
        EXPECT_EQ(actionStates(w), onlyAdd);
    });
}

TEST_F(ReviewTest, OpensNewestFirstWithTheProjectOnTheStatusBar) {
    add("anna", "c:\\work\\demo\\unit1", "24/12/2001", "09:00 AM", "older");
    add("bob", "project1.dpr", "25/12/2001", "03:45 PM", "one\\rtwo\\rthree");
    add("anna", "", "25/12/2001", "09:00 AM", "middle");
    review([this](TfrmReviewLog &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Jotrix Expert"));
        // Entries 2 and 3 share a date, so the time decides: 03:45 PM stands above 09:00 AM, and
        // the entry of the day before comes last.
        EXPECT_EQ(shownNumbers(w), (QList<int>{2, 3, 1}));
        EXPECT_EQ(w.logGrid->Cells(0, 1), QStringLiteral("bob"));
        EXPECT_EQ(w.logGrid->Cells(1, 1), QStringLiteral("project1.dpr"));
        EXPECT_EQ(w.logGrid->Cells(2, 1), QStringLiteral("25/12/2001"));
        EXPECT_EQ(w.logGrid->Cells(3, 1), QStringLiteral("03:45 PM"));
        EXPECT_EQ(w.logGrid->Cells(4, 1), QStringLiteral("one two three"));
        EXPECT_EQ(w.logGrid->Cells(1, 2), QString());
        // The unit column shows the name without its folder, while the log keeps the whole path.
        // An entry without a unit shows an empty cell, as in the row above.
        EXPECT_EQ(w.logGrid->Cells(1, 3), QStringLiteral("unit1"));
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Date and time"));
        EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("descending"));
        // An index of -1 means that no filter kind is chosen, which is also why no values are
        // offered.
        EXPECT_EQ(w.ComboBox3->currentIndex(), -1);
        EXPECT_EQ(w.ComboBox4->count(), 0);
        EXPECT_EQ(w.projectPanel->text(),
                  QStringLiteral(" Project filename : ") + host.projectFile().toLower());
        EXPECT_TRUE(w.unreadableLabel->text().isEmpty());
        EXPECT_EQ(actionStates(w), all);
        EXPECT_EQ(w.ToolBar1->height(), 32);
        // Asks for the window's own focus widget, which is known even when the window is not the
        // active one.
        EXPECT_EQ(w.focusWidget(), w.logGrid);
        // The newest entry is selected from the start, so edit and delete have something to act on
        // at once.
        EXPECT_EQ(w.logGrid->Row(), 1);
    });
}

TEST_F(ReviewTest, ToolButtonsAndMenuItemsCarryTheirTextsAndShortcuts) {
    review([](TfrmReviewLog &w) {
        const QList<std::pair<QToolButton *, const char *>> buttons = {
            {w.ToolButton1, "Add new log entry"},
            {w.ToolButton2, "Edit selected log entry"},
            {w.ToolButton3, "Delete selected log entry"},
            {w.ToolButton8, "Print preview displayed log entries"},
            {w.ToolButton5, "Print displayed log entries"},
            {w.ToolButton6, "Export displayed log entries"},
            {w.SpeedButton1, "Filter current unit"},
        };
        for (const auto &[button, hint] : buttons) {
            SCOPED_TRACE(hint);
            EXPECT_EQ(button->toolTip(), QLatin1String(hint));
            EXPECT_FALSE(button->icon().pixmap(16, 16).isNull());
        }
        // An empty sequence checks that the item has no shortcut. Edit is one of these, though
        // Enter and F2 in the grid open the same dialog.
        const QList<std::tuple<QAction *, const char *, QKeySequence>> items = {
            {w.Addnewlogentry1, "&Add new log entry", QKeySequence(Qt::Key_Insert)},
            {w.Editselectedlogentry1, "&Edit selected log entry", {}},
            {w.Deleteselectedlogentry1, "&Delete selected log entry", QKeySequence(Qt::Key_Delete)},
            {w.Printpreviewdisplayedlogentries1, "Print pre&view displayed log entries", {}},
            {w.Printdisplayedlogentries1, "&Print displayed log entries",
             QKeySequence(Qt::CTRL | Qt::Key_P)},
            {w.Exportdisplayedlogentries1, "E&xport displayed log entries", {}},
        };
        for (const auto &[action, text, shortcut] : items) {
            SCOPED_TRACE(text);
            EXPECT_EQ(action->text(), QLatin1String(text));
            EXPECT_EQ(action->shortcut(), shortcut);
            EXPECT_TRUE(w.actions().contains(action)); // works while the menu is closed
        }
        EXPECT_EQ(w.Button1->text(), QStringLiteral("Close"));
    });
}

TEST_F(ReviewTest, ChangingTheOrderOrDirectionSortsAgain) {
    add("adam", "u", "25/12/2001", "09:00 AM", "b");
    add("Zoe", "u", "24/12/2001", "09:00 AM", "a");
    add("bob", "u", "26/12/2001", "09:00 AM", "c");
    review([](TfrmReviewLog &w) {
        // Changing the order leaves the direction alone: descending by user gives bob (3), adam
        // (1), Zoe (2).
        w.ComboBox1->setCurrentIndex(2); // Logging user, still descending
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 1, 2}));
        w.ComboBox2->setCurrentIndex(0); // ascending: upper case first
        EXPECT_EQ(shownNumbers(w), (QList<int>{2, 1, 3}));
        w.ComboBox1->setCurrentIndex(1); // Log entry
        EXPECT_EQ(shownNumbers(w), (QList<int>{2, 1, 3}));
        w.ComboBox1->setCurrentIndex(0);
        EXPECT_EQ(shownNumbers(w), (QList<int>{2, 1, 3}));
    });
}

// Choosing a kind fills the list of values but filters nothing yet; the rows change once a value
// is chosen as well.
TEST_F(ReviewTest, FilteringByUserOffersEachUserOnceAndShowsTheirRows) {
    add("bob", "u", "24/12/2001", "09:00 AM", "1");
    add("ann", "u", "25/12/2001", "09:00 AM", "2");
    add("bob", "u", "26/12/2001", "09:00 AM", "3");
    review([](TfrmReviewLog &w) {
        w.ComboBox3->setCurrentIndex(1); // Logging user
        // present order is newest first: bob (3), ann (2)
        EXPECT_EQ(w.ComboBox4->count(), 2);
        EXPECT_EQ(w.ComboBox4->itemText(0), QStringLiteral("bob"));
        EXPECT_EQ(w.ComboBox4->itemText(1), QStringLiteral("ann"));
        EXPECT_EQ(w.ComboBox4->currentIndex(), -1);
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 2, 1})); // no value chosen yet

        w.ComboBox4->setCurrentIndex(0);
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 1}));
        w.ComboBox2->setCurrentIndex(0); // the filter stays through a re-sort
        EXPECT_EQ(shownNumbers(w), (QList<int>{1, 3}));

        // None is an entry of the list that clears it: the box goes back to no choice, the values
        // are emptied and every row returns, in the ascending order set above.
        w.ComboBox3->setCurrentIndex(0); // None
        EXPECT_EQ(w.ComboBox3->currentIndex(), -1);
        EXPECT_EQ(w.ComboBox4->count(), 0);
        EXPECT_EQ(shownNumbers(w), (QList<int>{1, 2, 3}));
    });
}

// The grid shows what the report and the export name: a kind without a value filters nothing.
TEST_F(ReviewTest, AnotherFilterKindShowsEveryRowUntilAValueIsChosen) {
    add("bob", "c:\\a\\main", "24/12/2001", "09:00 AM", "1");
    add("ann", "c:\\a\\invoices", "25/12/2001", "09:00 AM", "2");
    review([](TfrmReviewLog &w) {
        // The filter kinds serve as indexes into this box, so its items have to stay in the order
        // of the enumeration.
        w.ComboBox3->setCurrentIndex(fkLoggingUser);
        w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("bob")));
        ASSERT_EQ(shownNumbers(w), QList<int>{1});

        w.ComboBox3->setCurrentIndex(fkUnit);
        EXPECT_EQ(w.ComboBox4->currentIndex(), -1);
        // The kind is already Unit here, but without a value the filter does not count as active,
        // so the grid and a report agree on showing everything.
        EXPECT_FALSE(w.currentFilter().isActive());
        EXPECT_EQ(shownNumbers(w), (QList<int>{2, 1}));
    });
}

// A user who logged since the list was built is offered once the kind is chosen again.
TEST_F(ReviewTest, ChoosingTheSameFilterKindAgainRebuildsItsValues) {
    add("bob", "u", "24/12/2001", "09:00 AM", "1");
    review([this](TfrmReviewLog &w) {
        w.ComboBox3->setCurrentIndex(fkLoggingUser);
        w.ComboBox4->setCurrentIndex(0);
        // Written to the log while the window is open, so the window learns of it with the reload.
        add("cy", "u", "25/12/2001", "09:00 AM", "2");
        w.reloadLog();
        // Reloading renews the rows and leaves the offered values as they were when the kind was
        // chosen: bob alone.
        ASSERT_EQ(w.ComboBox4->count(), 1);

        // What the list does when the user picks the item already shown.
        emit w.ComboBox3->activated(fkLoggingUser);
        // The signal is sent by hand because setCurrentIndex() with the index already set emits
        // nothing. Choosing the kind again also drops the value, so the rows are unfiltered
        // afterwards.
        EXPECT_EQ(w.ComboBox4->count(), 2);
        EXPECT_EQ(w.ComboBox4->itemText(0), QStringLiteral("cy"));
        EXPECT_EQ(w.ComboBox4->currentIndex(), -1);
        EXPECT_EQ(shownNumbers(w), (QList<int>{2, 1}));
    });
}

// One click sets both the kind and the value. The unit being edited is main, and entries 1 and 3
// match by name although their folders differ.
TEST_F(ReviewTest, FilterCurrentUnitShowsTheEntriesOfTheUnitBeingEdited) {
    add("bob", "c:\\a\\main", "24/12/2001", "09:00 AM", "1");
    add("bob", "c:\\b\\invoices", "25/12/2001", "09:00 AM", "2");
    add("bob", "c:\\c\\main", "26/12/2001", "09:00 AM", "3");
    review([](TfrmReviewLog &w) {
        w.SpeedButton1->click();
        EXPECT_EQ(w.ComboBox3->currentText(), QStringLiteral("Unit"));
        EXPECT_EQ(w.ComboBox4->currentText(), QStringLiteral("main"));
        EXPECT_EQ(w.ComboBox4->count(), 2); // main, invoices
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 1}));
    });
}

TEST_F(ReviewTest, WithoutAUnitWindowTheProjectFileIsTheCurrentUnit) {
    // The unit being edited is found from the desktop's windows. With an empty list there is none,
    // and the project file takes its place.
    Desktop::setTopLevelWindowSource([] { return QList<Desktop::TopLevelWindow>{}; });
    add("bob", "c:\\a\\main", "24/12/2001", "09:00 AM", "1");
    add("bob", "project1.dpr", "25/12/2001", "09:00 AM", "2");
    review([](TfrmReviewLog &w) {
        w.SpeedButton1->click();
        EXPECT_EQ(w.ComboBox4->currentText(), QStringLiteral("project1.dpr"));
        EXPECT_EQ(shownNumbers(w), QList<int>{2});
    });
}

TEST_F(ReviewTest, TheSettingOpensTheWindowOnTheCurrentUnit) {
    // Written before review(), because the window applies it while opening.
    SettingsStore::writeBool(QStringLiteral("defaultcurrentUnit"), true);
    add("bob", "c:\\b\\invoices", "25/12/2001", "09:00 AM", "2");
    review([](TfrmReviewLog &w) {
        // main is offered and chosen although no entry has it, since the current unit is put first
        // among the values whether or not it was logged.
        EXPECT_EQ(w.ComboBox4->currentText(), QStringLiteral("main"));
        // nothing logged for it: one empty row, nothing to act on
        EXPECT_EQ(w.logGrid->RowCount(), 2);
        EXPECT_EQ(shownNumbers(w), QList<int>{});
        EXPECT_EQ(actionStates(w), onlyAdd);
    });
}

TEST_F(ReviewTest, AddingWhileFilteredOnAUnitLogsThatUnit) {
    add("bob", "c:\\a\\unit1", "24/12/2001", "09:00 AM", "1");
    add("bob", "c:\\a\\unit2", "24/12/2001", "10:00 AM", "2");
    review([this](TfrmReviewLog &w) {
        // Index 2 is Unit.
        w.ComboBox3->setCurrentIndex(2);
        w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("unit1")));
        ASSERT_EQ(shownNumbers(w), QList<int>{1});
        onEntryDialog([](TfrmEntryLog &d) {
            // The global points to the dialog while it is open and is null again after the click
            // below returns.
            EXPECT_EQ(frmEntryLog, &d);
            // The unit comes from the filter as a bare name, and that is what the log stores. It
            // matches the filter again, so the new entry shows up at once.
            EXPECT_EQ(d.unitLabel->text(), QStringLiteral("unit1"));
            d.Memo1->setPlainText(QStringLiteral("new work"));
            d.Button1->click();
        });
        w.ToolButton1->click();
        EXPECT_EQ(frmEntryLog, nullptr);
        EXPECT_EQ(value(3, "UNIT"), QStringLiteral("unit1"));
        EXPECT_EQ(value(3, "USER"), QStringLiteral("anna"));
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 1})); // newest first, still filtered
    });
}

TEST_F(ReviewTest, AddingCancelledWritesNothing) {
    add("bob", "u", "24/12/2001", "09:00 AM", "1");
    review([this](TfrmReviewLog &w) {
        onEntryDialog([this](TfrmEntryLog &d) {
            // With no filter chosen the new entry is for the unit being edited, given with its
            // folder; under a unit filter it is the filter's value.
            EXPECT_EQ(d.unitLabel->text(), QFileInfo(logPath()).path().toLower() + "/main");
            d.Memo1->setPlainText(QStringLiteral("never written"));
            d.reject();
        });
        w.Addnewlogentry1->trigger();
        EXPECT_EQ(logCount(), 1);
        EXPECT_EQ(shownNumbers(w), QList<int>{1});
    });
}

// Follows one text through its three forms: the log stores a line break as a backslash and an r,
// the dialog works with CR LF, and the grid shows a blank. So "one", line break, "changed" ends as
// "one changed" in a single cell.
TEST_F(ReviewTest, EditingChangesOnlyTheTextAndKeepsTheRow) {
    add("bob", "c:\\a\\unit1", "24/12/2001", "09:00 AM", "first");
    add("carl", "c:\\a\\unit2", "25/12/2001", "09:00 AM", "one\\rtwo\\rthree");
    add("dora", "c:\\a\\unit3", "26/12/2001", "09:00 AM", "last");
    review([this](TfrmReviewLog &w) {
        w.logGrid->setRow(2); // entry 2
        onEntryDialog([](TfrmEntryLog &d) {
            EXPECT_EQ(d.memoText(), QStringLiteral("one\r\ntwo\r\nthree"));
            EXPECT_EQ(d.userLabel->text(), QStringLiteral("carl"));
            EXPECT_EQ(d.unitLabel->text(), QStringLiteral("c:\\a\\unit2"));
            EXPECT_EQ(d.datestampLabel->text(), QStringLiteral("25/12/2001"));
            EXPECT_EQ(d.timestampLabel->text(), QStringLiteral("09:00 AM"));
            EXPECT_EQ(d.Label2->text(),
                      QStringLiteral("Provide adjustments to the existing log details below."));
            // The number of the entry being edited, not its row; here the two happen to be equal.
            EXPECT_EQ(logentrypos, 2);
            d.setMemoText(QStringLiteral("one\r\nchanged"));
            d.Button1->click();
        });
        w.ToolButton2->click();
        EXPECT_EQ(value(2, "ENTRY"), QStringLiteral("one\\rchanged"));
        EXPECT_EQ(value(2, "USER"), QStringLiteral("carl"));
        EXPECT_EQ(value(2, "UNIT"), QStringLiteral("c:\\a\\unit2"));
        EXPECT_EQ(value(2, "DATE"), QStringLiteral("25/12/2001"));
        EXPECT_EQ(value(2, "TIME"), QStringLiteral("09:00 AM"));
        EXPECT_EQ(logCount(), 3);
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 2, 1}));
        // The grid is filled again after the save, and the selection has to stay on the edited
        // row.
        EXPECT_EQ(w.logGrid->Row(), 2);
        EXPECT_EQ(w.logGrid->Cells(4, 2), QStringLiteral("one changed"));
    });
}

// Reading into the dialog and writing back must cancel out: each stored break becomes CR LF and
// then the stored form again, with nothing doubled or lost.
TEST_F(ReviewTest, SavingAnUnchangedEditStoresTheSameValue) {
    add("carl", "u", "25/12/2001", "09:00 AM", "one\\rtwo\\rthree");
    review([this](TfrmReviewLog &w) {
        onEntryDialog([](TfrmEntryLog &d) { d.Button1->click(); });
        w.Editselectedlogentry1->trigger();
        EXPECT_EQ(value(1, "ENTRY"), QStringLiteral("one\\rtwo\\rthree"));
    });
}

TEST_F(ReviewTest, DoubleClickingARowEditsThatRowsEntry) {
    add("bob", "u", "24/12/2001", "09:00 AM", "first");
    add("bob", "u", "25/12/2001", "09:00 AM", "second");
    add("bob", "u", "26/12/2001", "09:00 AM", "third");
    review([this](TfrmReviewLog &w) {
        onEntryDialog([](TfrmEntryLog &d) {
            EXPECT_EQ(d.memoText(), QStringLiteral("first"));
            d.reject();
        });
        // Row 3 holds the oldest entry while row 1 is still selected, so the double click has to
        // select its row before the dialog opens.
        doubleClickRow(w.logGrid, 3);
        // The review window counts as one modal window and the entry dialog as the second.
        EXPECT_EQ(ui.modalCount(), 2);
    });
}

// An entry without text stays on the grid, so it can be given one again or deleted.
TEST_F(ReviewTest, EditingDownToNothingKeepsTheEntryOnTheGrid) {
    add("bob", "u", "24/12/2001", "09:00 AM", "only");
    review([this](TfrmReviewLog &w) {
        onEntryDialog([](TfrmEntryLog &d) {
            d.Memo1->clear();
            d.Button1->click();
        });
        w.ToolButton2->click();
        // The text is emptied while the entry keeps its number, and this tells its row from the
        // blank one of an empty log: every action still applies.
        EXPECT_EQ(value(1, "ENTRY"), QString());
        EXPECT_EQ(shownNumbers(w), QList<int>{1});
        EXPECT_EQ(w.logGrid->Cells(0, 1), QStringLiteral("bob"));
        EXPECT_EQ(w.logGrid->Cells(4, 1), QString());
        EXPECT_EQ(actionStates(w), all);
    });
}

TEST_F(ReviewTest, DeletingAsksFirstAndKeepsTheCount) {
    add("bob", "u", "24/12/2001", "09:00 AM", "first");
    add("bob", "u", "25/12/2001", "09:00 AM", "second");
    review([this](TfrmReviewLog &w) {
        w.logGrid->setRow(2); // entry 1
        // Each delete asks once, so an answer is queued ahead of each one.
        ui.answerNextMessage(QMessageBox::No);
        w.ToolButton3->click();
        // Ends the callback if no question was asked; the lines after it index the first message.
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Question);
        EXPECT_EQ(ui.messages()[0].caption, QStringLiteral("Jotrix Expert"));
        EXPECT_EQ(ui.messages()[0].text,
                  QStringLiteral("Are you sure you want to delete the selected log entry?"));
        EXPECT_EQ(shownNumbers(w), (QList<int>{2, 1}));
        EXPECT_EQ(value(1, "ENTRY"), QStringLiteral("first"));

        ui.answerNextMessage(QMessageBox::Yes);
        w.Deleteselectedlogentry1->trigger();
        EXPECT_EQ(shownNumbers(w), QList<int>{2});
        // Opens the log file anew, so this checks what was written and not what the window
        // remembers.
        EXPECT_FALSE(TIniFile(logPath()).SectionExists(QStringLiteral("LOGENTRY1")));
        // The count is the last number given out and not the number of entries. Deleting leaves it
        // alone, so a number is not used again: after both entries are gone the next one becomes
        // 3.
        EXPECT_EQ(logCount(), 2);

        ui.answerNextMessage(QMessageBox::Yes);
        w.ToolButton3->click();
        EXPECT_EQ(shownNumbers(w), QList<int>{});
        EXPECT_EQ(actionStates(w), onlyAdd);

        // Set after both deletes; adding has to work from the blank row too, where no entry is
        // selected.
        onEntryDialog([](TfrmEntryLog &d) {
            d.Memo1->setPlainText(QStringLiteral("after"));
            d.Button1->click();
        });
        w.ToolButton1->click();
        EXPECT_EQ(shownNumbers(w), QList<int>{3});
    });
}

// One unreadable part is enough: entry 1 has a day that does not exist, entry 3 a good date with a
// time that can't be read. Both are counted, and their cells show the stored text unchanged.
TEST_F(ReviewTest, UnreadableDatesShowTheirTextComeLastNewestFirstAndAreCounted) {
    add("bob", "u", "31/02/2001", "09:00 AM", "no such day");
    add("bob", "u", "25/12/2001", "09:00 AM", "fine");
    add("bob", "u", "25/12/2001", "teatime", "no time");
    review([](TfrmReviewLog &w) {
        EXPECT_EQ(shownNumbers(w), (QList<int>{2, 3, 1}));
        EXPECT_EQ(w.logGrid->Cells(2, 3), QStringLiteral("31/02/2001"));
        EXPECT_EQ(w.logGrid->Cells(3, 2), QStringLiteral("teatime"));
        EXPECT_EQ(w.unreadableLabel->text(),
                  QStringLiteral("2 entries have an unreadable date or time"));
        w.ComboBox2->setCurrentIndex(0);
        // Ascending is the exact reverse of 2, 3, 1, so the unreadable entries now come first.
        EXPECT_EQ(shownNumbers(w), (QList<int>{1, 3, 2}));
    });
}

TEST_F(ReviewTest, WithoutSavedPositionsTheWindowOpensCentredAndStoresNothing) {
    review([](TfrmReviewLog &w) {
        EXPECT_EQ(w.size(), QSize(640, 350));
        EXPECT_EQ(w.pos(), SettingsStore::centredPosition(w.frameGeometry().size()));
        // If the layout needed more than 640 pixels, the window could not open at the width
        // checked above.
        EXPECT_LE(w.minimumSizeHint().width(), 640);
        EXPECT_EQ((QList<int>{w.logGrid->ColWidths(0), w.logGrid->ColWidths(1),
                              w.logGrid->ColWidths(2), w.logGrid->ColWidths(3)}),
                  (QList<int>{100, 80, 74, 64}));
        // Gives the closing window a place that differs from the opening one, so that a stored
        // value would be noticed below.
        w.move(10, 20);
    });
    // The -1 is the default for a missing key, so getting it back means that nothing was written.
    EXPECT_EQ(SettingsStore::readInteger(QStringLiteral("frmReviewLogLEFT"), -1), -1);
    EXPECT_EQ(SettingsStore::readInteger(QStringLiteral("frmReviewLogCOL0"), -1), -1);
}

TEST_F(ReviewTest, SavedPositionsComeBackAtTheNextOpening) {
    // Set before the first opening: the first window stores its place when it closes, and the
    // second one reads it.
    savewindowPos = true;
    review([](TfrmReviewLog &w) {
        // Nothing is stored yet, so the first opening falls back to the default size in the middle
        // of the screen.
        EXPECT_EQ(w.size(), QSize(640, 350));
        EXPECT_EQ(w.pos(), SettingsStore::centredPosition(w.frameGeometry().size()));
        w.move(30, 40);
        w.resize(700, 400);
        w.logGrid->setColWidths(0, 150);
    });
    review([](TfrmReviewLog &w) {
        EXPECT_EQ(w.pos(), QPoint(30, 40));
        EXPECT_EQ(w.size(), QSize(700, 400));
        EXPECT_EQ(w.logGrid->ColWidths(0), 150);
        // A column that was not dragged comes back at its default width.
        EXPECT_EQ(w.logGrid->ColWidths(1), 80);
    });
    EXPECT_EQ(SettingsStore::readInteger(QStringLiteral("frmReviewLogWIDTH"), -1), 700);
}

// A place and size stored on a larger desktop: the window comes back whole on this screen.
TEST_F(ReviewTest, AStoredPlaceBeyondTheScreenIsFittedOntoIt) {
    savewindowPos = true;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window starts at the last pixel of the screen and is larger than it both ways, so
    // neither moving nor shrinking it alone would bring it in.
    SettingsStore::writePosition(QStringLiteral("frmReviewLog"), screen.bottomRight());
    SettingsStore::writeInteger(QStringLiteral("frmReviewLogWIDTH"), screen.width() + 370);
    SettingsStore::writeInteger(QStringLiteral("frmReviewLogHEIGHT"), screen.height() + 176);
    review([&](TfrmReviewLog &w) {
        EXPECT_TRUE(screen.contains(w.frameGeometry()))
            << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
            << w.frameGeometry().width() << "x" << w.frameGeometry().height();
        // Shrunk just as far as needed. The frame is measured, not the client area, so the title
        // bar has to fit as well.
        EXPECT_EQ(w.frameGeometry().size(), screen.size());
    });
}

TEST_F(ReviewTest, TheLogEntryColumnFillsTheRestAndTheNumberNeverShows) {
    add("bob", "u", "24/12/2001", "09:00 AM", "x");
    review([](TfrmReviewLog &w) {
        EXPECT_TRUE(w.logGrid->isColumnHidden(LogGridModel::colNumber));
        // Column 4 takes what the other four leave. With the default widths these need 100 + 80 +
        // 74 + 64 = 318 pixels.
        EXPECT_EQ(visibleColumnsWidth(w), w.logGrid->viewport()->width());
        w.resize(900, 500);
        EXPECT_EQ(visibleColumnsWidth(w), w.logGrid->viewport()->width());

        // a dragged border of columns 0 to 3, or of column 4 itself, is fitted on release
        w.logGrid->setColWidths(0, 160);
        // Called directly in place of a mouse release. Setting a width from code moves the border,
        // and the release is what fits the columns again.
        w.logGridMouseUp();
        EXPECT_EQ(visibleColumnsWidth(w), w.logGrid->viewport()->width());
        w.logGrid->setColWidths(4, 40);
        w.logGridMouseUp();
        EXPECT_EQ(visibleColumnsWidth(w), w.logGrid->viewport()->width());
        // The difference goes to column 4 alone: its 40 is overwritten, while the width given to
        // column 0 stays.
        EXPECT_EQ(w.logGrid->ColWidths(0), 160);
    });
}

} // namespace
