#include "ReviewFixture.h"

#include "support/ScopedClock.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The review's "Dates" filter: a from and a to day typed in place of the value list.
class ReviewDateRangeTest : public ReviewTest {
protected:
    ReviewDateRangeTest() {
        add("anna", "c:\\a\\main", "24/12/2026", "09:00 AM", "one");   // 1
        add("bob", "c:\\a\\main", "25/12/2026", "09:00 AM", "two");    // 2
        add("carl", "c:\\a\\main", "01/01/2027", "09:00 AM", "three"); // 3
        add("dora", "c:\\a\\main", "someday", "09:00 AM", "four");     // 4: no date
    }
    const ScopedClock clock{QDateTime(QDate(2027, 1, 3), QTime(12, 0))};
};

TEST_F(ReviewDateRangeTest, FromAndToKeepTheEntriesOfTheirDays) {
    review([](TfrmReviewLog &w) {
        ASSERT_EQ(shownNumbers(w), (QList<int>{3, 2, 1, 4}));
        w.ComboBox3->setCurrentIndex(fkDates);
        EXPECT_FALSE(w.ComboBox4->isVisibleTo(&w));
        EXPECT_TRUE(w.DateEdit1->isVisibleTo(&w));
        EXPECT_EQ(shownNumbers(w), (QList<int>{3, 2, 1, 4})); // no end yet: everything
        const struct {
            const char *from;
            const char *to;
            QList<int> numbers;
        } cases[] = {
            {"2026-12-25", "", {3, 2}},
            {"", "2026-12-25", {2, 1}},
            {"2026-12-25", "2026-12-25", {2}},
            {"1w", "", {3}}, // a week back from the 3rd of January
            {"", "yesterday", {3, 2, 1}},
            {"25/12/2026", "", {3, 2}}, // as the list shows it
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.from) + " to " + c.to);
            w.DateEdit1->setText(QLatin1String(c.from));
            w.DateEdit2->setText(QLatin1String(c.to));
            EXPECT_EQ(shownNumbers(w), c.numbers);
        }
        // Another kind gives the value list back and shows every entry.
        w.ComboBox3->setCurrentIndex(fkLoggingUser);
        EXPECT_TRUE(w.ComboBox4->isVisibleTo(&w));
        EXPECT_FALSE(w.DateEdit1->isVisibleTo(&w));
        EXPECT_EQ(shownNumbers(w).size(), 4);
    });
}

TEST_F(ReviewDateRangeTest, TheBoxesShowTheFormTheyTake) {
    review([](TfrmReviewLog &w) {
        EXPECT_EQ(w.DateEdit1->placeholderText(), QStringLiteral("from DD/MM/YYYY"));
        EXPECT_EQ(w.DateEdit2->placeholderText(), QStringLiteral("to DD/MM/YYYY"));
        EXPECT_TRUE(w.DateEdit1->toolTip().contains(QStringLiteral("DD/MM/YYYY")));
    });
}

TEST_F(ReviewDateRangeTest, AnEndThatIsNoDateIsMarkedAndCountsAsNone) {
    review([](TfrmReviewLog &w) {
        w.ComboBox3->setCurrentIndex(fkDates);
        const QColor plain = w.DateEdit1->palette().color(QPalette::Base);
        w.DateEdit1->setText(QStringLiteral("2026-12-32"));
        EXPECT_EQ(shownNumbers(w).size(), 4);
        EXPECT_NE(w.DateEdit1->palette().color(QPalette::Base), plain);
        w.DateEdit1->setText(QStringLiteral("2026-12-31"));
        EXPECT_EQ(w.DateEdit1->palette().color(QPalette::Base), plain);
        EXPECT_EQ(shownNumbers(w), (QList<int>{3}));
    });
}

// However narrow the window is made, each field shows a whole date: typed to its end, the
// text has not had to scroll.
TEST_F(ReviewDateRangeTest, EachFieldShowsAWholeDate) {
    review([](TfrmReviewLog &w) {
        w.ComboBox3->setCurrentIndex(fkDates);
        for (const int width : {w.width(), 1}) {
            w.resize(width, w.height());
            QApplication::processEvents(); // lays the panel out
            for (QLineEdit *edit : {w.DateEdit1, w.DateEdit2}) {
                SCOPED_TRACE(edit->objectName().toStdString() + " in a window of " +
                             std::to_string(w.width()));
                const auto caretAt = [edit](int position) {
                    edit->setCursorPosition(position);
                    edit->grab(); // the line scrolls to its caret as it is drawn
                    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
                };
                edit->setText(QStringLiteral("2027-12-31"));
                const int start = caretAt(0);
                EXPECT_GE(caretAt(10) - start,
                          edit->fontMetrics().horizontalAdvance(edit->text()) - 1);
            }
        }
    });
}

// The export's heading names the range where it names the other filters.
TEST_F(ReviewDateRangeTest, TheExportsHeadingNamesTheRange) {
    const QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("report.txt"));
    ui.answerNextSave(report);
    review([](TfrmReviewLog &w) {
        w.ComboBox3->setCurrentIndex(fkDates);
        w.DateEdit1->setText(QStringLiteral("2026-12-25"));
        w.DateEdit2->setText(QStringLiteral("2026-12-31"));
        EXPECT_EQ(w.filterText(), QStringLiteral("Dates = 2026-12-25 to 2026-12-31"));
        w.ToolButton6->click();
    });
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\r\nFilter         Dates = 2026-12-25 to 2026-12-31\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("two"));
    EXPECT_FALSE(text.contains("three"));
}

} // namespace
