#include "ReviewFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The review takes back its own deletes and edits, several steps deep, and makes them again,
// through the same locked write as every change, never over what another writer did meanwhile.

namespace {

class ReviewUndoTest : public ReviewTest {
protected:
    ReviewUndoTest() {
        add("anna", "c:\\a\\main", "24/12/2001", "09:00 AM", "first");
        // As the entry dialog writes it, with the keys of its own.
        log().append({0, "bob", "c:\\a\\main", "25/12/2001", "10:00 AM", "second",
                      "2001-12-25T10:00:00+01:00", "12"});
        add("carl", "c:\\a\\unit1", "26/12/2001", "11:00 AM", "third");
    }
    // Keys go to the window as the user's, which holds the focus.
    static void press(TfrmReviewLog &w, int key, Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(&w);
        w.logGrid->setFocus();
        QTest::keyClick(w.logGrid, Qt::Key(key), modifiers);
    }
    void deleteEntry(TfrmReviewLog &w, int number) {
        ASSERT_TRUE(w.selectEntry(number));
        ui.answerNextMessage(QMessageBox::Yes);
        w.ToolButton3->click();
    }
    void editEntry(TfrmReviewLog &w, int number, const QString &text) {
        ASSERT_TRUE(w.selectEntry(number));
        onEntryDialog([text](TfrmEntryLog &d) {
            d.setMemoText(text);
            d.Button1->click();
        });
        w.ToolButton2->click();
    }
};

TEST_F(ReviewUndoTest, CtrlZBringsADeletedEntryBackUnderItsNumberWithAllItsKeys) {
    review([this](TfrmReviewLog &w) {
        EXPECT_FALSE(w.Undo1->isEnabled());
        deleteEntry(w, 2);
        ASSERT_EQ(shownNumbers(w), (QList<int>{3, 1}));
        EXPECT_EQ(w.Undo1->text(), QStringLiteral("Undo delete of entry 2"));
        EXPECT_TRUE(w.PopupMenu1->actions().contains(w.Undo1));
        press(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 2, 1}));
        EXPECT_EQ(w.selectedNumber(), 2);
        EXPECT_EQ(value(2, "USER"), QStringLiteral("bob"));
        EXPECT_EQ(value(2, "ENTRY"), QStringLiteral("second"));
        EXPECT_EQ(value(2, "MOMENT"), QStringLiteral("2001-12-25T10:00:00+01:00"));
        EXPECT_EQ(value(2, "LINE"), QStringLiteral("12"));
        EXPECT_EQ(logCount(), 3);
        // Made again, and taken back once more.
        EXPECT_EQ(w.Redo1->text(), QStringLiteral("Redo delete of entry 2"));
        press(w, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 1}));
        press(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 2, 1}));
    });
    EXPECT_EQ(ui.messages().size(), 1); // the delete's question only
}

TEST_F(ReviewUndoTest, StepsAreTakenBackLastFirstAndMadeAgainInOrder) {
    review([this](TfrmReviewLog &w) {
        editEntry(w, 1, QStringLiteral("first, edited"));
        deleteEntry(w, 3);
        editEntry(w, 2, QStringLiteral("second, edited"));
        ASSERT_EQ(value(1, "ENTRY"), QStringLiteral("first, edited"));
        EXPECT_EQ(w.Undo1->text(), QStringLiteral("Undo edit of entry 2"));
        w.Undo1->trigger();
        EXPECT_EQ(value(2, "ENTRY"), QStringLiteral("second"));
        EXPECT_EQ(value(2, "LINE"), QStringLiteral("12")); // an edit keeps the other keys
        EXPECT_EQ(w.Undo1->text(), QStringLiteral("Undo delete of entry 3"));
        w.Undo1->trigger();
        EXPECT_EQ(value(3, "ENTRY"), QStringLiteral("third"));
        EXPECT_EQ(w.Undo1->text(), QStringLiteral("Undo edit of entry 1"));
        w.Undo1->trigger();
        EXPECT_EQ(value(1, "ENTRY"), QStringLiteral("first"));
        EXPECT_FALSE(w.Undo1->isEnabled());
        // Ctrl+Shift+Z makes them again, first the first.
        press(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(value(1, "ENTRY"), QStringLiteral("first, edited"));
        EXPECT_EQ(w.Redo1->text(), QStringLiteral("Redo delete of entry 3"));
        // A new change ends what could be made again.
        editEntry(w, 2, QStringLiteral("other"));
        EXPECT_FALSE(w.Redo1->isEnabled());
    });
}

// Another writer put an entry under the deleted one's number (a log checked out from another
// branch), or changed the edited entry: undo writes nothing and says why.
TEST_F(ReviewUndoTest, UndoRefusesWhenAnotherWriterTookTheNumberOrChangedTheEntry) {
    review([this](TfrmReviewLog &w) {
        deleteEntry(w, 2);
        log().rewrite({2, "zoe", "other", "01/01/2002", "10:00 AM", "written meanwhile"});
        editEntry(w, 1, QStringLiteral("mine"));
        log().rewriteText(1, QStringLiteral("theirs"));

        w.Undo1->trigger(); // the edit of entry 1
        EXPECT_EQ(value(1, "ENTRY"), QStringLiteral("theirs"));
        ASSERT_EQ(ui.messages().size(), 2);
        EXPECT_TRUE(ui.messages().last().text.startsWith(
            QStringLiteral("Undo edit of entry 1 is not possible: the log entry was changed")));

        w.Undo1->trigger(); // the delete of entry 2
        EXPECT_EQ(value(2, "ENTRY"), QStringLiteral("written meanwhile"));
        ASSERT_EQ(ui.messages().size(), 3);
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Warning);
        EXPECT_TRUE(ui.messages().last().text.contains(
            QStringLiteral("another log entry was written under number 2 meanwhile")));
        EXPECT_FALSE(w.Undo1->isEnabled());
    });
}

} // namespace
