#include "ReviewFixture.h"

#include "review/gui/LogFindBar.h"
#include "review/LogFileWatch.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

// The review follows its log and its entries: the selected entry stays selected through a
// change of order, of filter, an insert, an edit and a change of the file by someone else.
class ReviewStaysTrueTest : public ReviewTest {
protected:
    ReviewStaysTrueTest() {
        add("anna", "c:\\a\\main", "24/12/2001", "09:00 AM", "one");    // 1
        add("bob", "c:\\a\\invoices", "25/12/2001", "09:00 AM", "two"); // 2
        add("carl", "c:\\a\\main", "26/12/2001", "09:00 AM", "three");  // 3
    }
    static int selected(const TfrmReviewLog &w) { return w.selectedNumber(); }
    // The grid's row holding the selection is on screen.
    static bool selectionInView(const TfrmReviewLog &w) {
        const QRect cell =
            w.logGrid->visualRect(w.logGrid->model()->index(w.logGrid->Row() - 1, 0));
        return w.logGrid->viewport()->rect().intersects(cell);
    }
    // Another writer (the command line, another IDE) changes the log.
    void addElsewhere(const char *user, const char *date, const char *entry) {
        add(user, "c:\\a\\main", date, "09:00 AM", entry);
    }
    static bool waitForShown(const TfrmReviewLog &w, const QList<int> &numbers) {
        return QTest::qWaitFor([&] { return shownNumbers(w) == numbers; }, 5000);
    }
};

TEST_F(ReviewStaysTrueTest, TheSelectedEntryStaysSelectedWhenTheOrderOrFilterChanges) {
    review([](TfrmReviewLog &w) {
        ASSERT_EQ(shownNumbers(w), (QList<int>{3, 2, 1}));
        ASSERT_TRUE(w.selectEntry(3));
        const struct {
            const char *change;
            std::function<void()> apply;
            QList<int> numbers;
        } changes[] = {
            {"ascending", [&] { w.ComboBox2->setCurrentIndex(0); }, {1, 2, 3}},
            {"by user", [&] { w.ComboBox1->setCurrentIndex(okLoggingUser); }, {1, 2, 3}},
            {"the header of Log entry",
             [&] { w.logGridHeaderClick(LogGridModel::colLogEntry); },
             {1, 3, 2}},
            {"filter on carl",
             [&] {
                 w.ComboBox3->setCurrentIndex(fkLoggingUser);
                 w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("carl")));
             },
             {3}},
            {"no filter", [&] { w.ComboBox3->setCurrentIndex(fkNone); }, {1, 3, 2}},
        };
        for (const auto &change : changes) {
            SCOPED_TRACE(change.change);
            change.apply();
            EXPECT_EQ(shownNumbers(w), change.numbers);
            EXPECT_EQ(selected(w), 3);
        }
    });
}

// Insert selects the new entry even where the order puts it far from the selected one, and an
// edit keeps the edited entry selected where its new text sorts it.
TEST_F(ReviewStaysTrueTest, InsertSelectsTheNewEntryAndEditKeepsTheEditedOne) {
    for (int i = 0; i < 60; ++i)
        add("dora", "c:\\a\\main", "01/01/2001", "09:00 AM", "filler"); // 4 to 63
    review([this](TfrmReviewLog &w) {
        w.logGridHeaderClick(LogGridModel::colLogEntry); // A to Z: "aaa" comes first
        w.logGrid->setRow(w.logGrid->RowCount() - 1);    // the last row, scrolled to the end
        onEntryDialog([](TfrmEntryLog &d) {
            d.Memo1->setPlainText(QStringLiteral("aaa new"));
            d.accept();
        });
        w.ToolButton1->click();
        EXPECT_EQ(selected(w), 64);
        EXPECT_EQ(w.logGrid->Row(), 1);
        EXPECT_TRUE(selectionInView(w));

        ASSERT_TRUE(w.selectEntry(2));
        onEntryDialog([](TfrmEntryLog &d) {
            d.Memo1->setPlainText(QStringLiteral("zzz two"));
            d.accept();
        });
        w.ToolButton2->click();
        EXPECT_EQ(selected(w), 2);
        EXPECT_EQ(w.logGrid->Row(), w.logGrid->RowCount() - 1); // now last of A to Z
        EXPECT_TRUE(selectionInView(w));
    });
}

// A change of the file by someone else shows by itself: order, filter, find text and the
// selected entry stay.
TEST_F(ReviewStaysTrueTest, AChangeByAnotherWriterIsShownKeepingOrderFilterFindAndSelection) {
    review([this](TfrmReviewLog &w) {
        w.ComboBox2->setCurrentIndex(0); // ascending
        w.ComboBox3->setCurrentIndex(fkUnit);
        w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("main")));
        ASSERT_EQ(shownNumbers(w), (QList<int>{1, 3}));
        w.findBar->open();
        QTest::keyClicks(w.findBar->findEdit, QStringLiteral("thr"));
        ASSERT_EQ(selected(w), 3);

        addElsewhere("dora", "23/12/2001", "four"); // 4, the oldest
        ASSERT_TRUE(waitForShown(w, {4, 1, 3}));
        EXPECT_EQ(w.ComboBox1->currentIndex(), int(okDateTime));
        EXPECT_EQ(w.ComboBox2->currentIndex(), 0);
        EXPECT_EQ(w.ComboBox4->currentText(), QStringLiteral("main"));
        EXPECT_EQ(w.findBar->text(), QStringLiteral("thr"));
        EXPECT_EQ(selected(w), 3);
        EXPECT_EQ(w.countLabel->text(), QStringLiteral("3 of 4 entries"));
    });
}

// The chosen filter value stays chosen when its last entry goes: the grid then shows none.
TEST_F(ReviewStaysTrueTest, AFilterValueWhoseEntriesWentElsewhereStaysChosen) {
    review([this](TfrmReviewLog &w) {
        w.ComboBox3->setCurrentIndex(fkLoggingUser);
        w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("bob")));
        log().erase(2);
        ASSERT_TRUE(waitForShown(w, {}));
        EXPECT_EQ(w.ComboBox4->currentText(), QStringLiteral("bob"));
        EXPECT_EQ(w.countLabel->text(), QStringLiteral("0 of 2 entries"));
    });
}

// Deleted elsewhere, the selected entry gives its place to its neighbour.
TEST_F(ReviewStaysTrueTest, WhenTheSelectedEntryIsDeletedElsewhereItsNeighbourIsSelected) {
    const struct {
        int selectedBefore;
        int selectedAfter;
    } cases[] = {
        {2, 1}, // newest first 3, 2, 1: the next one down takes its place
        {1, 2}, // the last row: the one above
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selectedBefore);
        QFile::remove(logPath()); // start again with three entries
        add("anna", "c:\\a\\main", "24/12/2001", "09:00 AM", "one");
        add("bob", "c:\\a\\invoices", "25/12/2001", "09:00 AM", "two");
        add("carl", "c:\\a\\main", "26/12/2001", "09:00 AM", "three");
        review([&](TfrmReviewLog &w) {
            ASSERT_TRUE(w.selectEntry(c.selectedBefore));
            log().erase(c.selectedBefore);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownNumbers(w).size() == 2; }, 5000));
            EXPECT_EQ(selected(w), c.selectedAfter);
        });
    }
}

// The find bar's count follows the rows shown through another order, another filter and a
// change of the log by another writer, while the selection stays where it was.
TEST_F(ReviewStaysTrueTest, TheFindBarsCountFollowsTheRowsShown) {
    review([this](TfrmReviewLog &w) {
        QApplication::setActiveWindow(&w);
        w.logGrid->setFocus();
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(w.findBar->findEdit, QStringLiteral("main")); // entries 1 and 3
        ASSERT_EQ(selected(w), 3);
        ASSERT_EQ(w.findBar->matchesLabel->text(), QStringLiteral("1 of 2"));
        const struct {
            const char *change;
            std::function<void()> apply;
            int selectedAfter;
            const char *count;
        } changes[] = {
            {"ascending", [&] { w.ComboBox2->setCurrentIndex(0); }, 3, "2 of 2"},
            {"filter on carl",
             [&] {
                 w.ComboBox3->setCurrentIndex(fkLoggingUser);
                 w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("carl")));
             },
             3, "1 of 1"},
            {"filter on bob",
             [&] { w.ComboBox4->setCurrentIndex(w.ComboBox4->findText(QStringLiteral("bob"))); }, 2,
             "not found"},
            {"no filter", [&] { w.ComboBox3->setCurrentIndex(fkNone); }, 2, "2 matches"},
            {"an entry added elsewhere",
             [&] {
                 addElsewhere("dora", "27/12/2001", "four");
                 ASSERT_TRUE(waitForShown(w, {1, 2, 3, 4}));
             },
             2, "3 matches"},
        };
        for (const auto &change : changes) {
            SCOPED_TRACE(change.change);
            change.apply();
            EXPECT_EQ(selected(w), change.selectedAfter);
            EXPECT_EQ(w.findBar->matchesLabel->text(), QLatin1String(change.count));
        }
        QTest::keyClick(w.findBar->findEdit, Qt::Key_F3);
        EXPECT_EQ(selected(w), 3);
        EXPECT_EQ(w.findBar->matchesLabel->text(), QStringLiteral("2 of 3"));
    });
}

// F5 reads the file at once, before any notice of the change could arrive.
TEST_F(ReviewStaysTrueTest, F5ReloadsAtOnce) {
    review([this](TfrmReviewLog &w) {
        QApplication::setActiveWindow(&w);
        w.logGrid->setFocus();
        addElsewhere("dora", "27/12/2001", "four");
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 2, 1}));
        QTest::keyClick(w.logGrid, Qt::Key_F5);
        EXPECT_EQ(shownNumbers(w), (QList<int>{4, 3, 2, 1}));
    });
}

class LogFileWatchTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        write("one");
        watch.watch(path);
    }
    // Replaced whole, as every writer of logs does.
    void write(const QByteArray &bytes) {
        QFile file(path + QStringLiteral(".new"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(file.fileName(), path));
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("project.log"));
    LogFileWatch watch;
    QSignalSpy changes{&watch, &LogFileWatch::changed};
};

TEST_F(LogFileWatchTest, AReplacedFileIsReportedOnceAndAgainAtTheNextChange) {
    write("two");
    ASSERT_TRUE(changes.wait(5000));
    write("three, longer");
    ASSERT_TRUE(changes.wait(5000));
    QTest::qWait(3 * LogFileWatch::GatherMs);
    EXPECT_EQ(changes.count(), 2);
}

// A checkout of a branch without the log removes it, the way back puts a new one in its place
// by a rename: only the folder sees the new file come, and it is reported too.
TEST_F(LogFileWatchTest, ALogRemovedAndPutBackByARenameIsReported) {
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(changes.wait(5000));
    QTest::qWait(2 * LogFileWatch::GatherMs);
    write("back");
    ASSERT_TRUE(changes.wait(5000));
    write("and changed");
    EXPECT_TRUE(changes.wait(5000));
}

// The window's own write is read at once and marked: its notice reports nothing.
TEST_F(LogFileWatchTest, AChangeAlreadyReadIsNotReported) {
    write("mine");
    watch.markRead();
    QTest::qWait(3 * LogFileWatch::GatherMs);
    EXPECT_EQ(changes.count(), 0);
    // A file of our own beside the log is none of its business.
    QFile other(folder.filePath(QStringLiteral("report.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("x");
    other.close();
    QTest::qWait(3 * LogFileWatch::GatherMs);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(LogFileWatchTest, WhileHeldAChangeWaitsForTheRelease) {
    watch.hold();
    write("theirs");
    QTest::qWait(3 * LogFileWatch::GatherMs);
    EXPECT_EQ(changes.count(), 0);
    watch.release();
    EXPECT_TRUE(changes.wait(5000));
}

// Writes every 20 ms for a second give a few reports, not fifty.
TEST_F(LogFileWatchTest, AStreamOfWritesIsReportedAtMostFourTimesASecond) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 1000; ++i) {
        write(QByteArray::number(i));
        QTest::qWait(20);
    }
    const qint64 took = clock.elapsed();
    QTest::qWait(2 * LogFileWatch::GatherMs);
    EXPECT_GE(changes.count(), 1);
    EXPECT_LE(changes.count(), took / LogFileWatch::GatherMs + 2);
}

} // namespace
