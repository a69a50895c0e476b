#include "ReviewFixture.h"

#include "review/gui/LogFindBar.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The review's "Text" filter: a text typed in place of the value list, which the shown entries
// hold, ignoring case.
class ReviewTextFilterTest : public ReviewTest {
protected:
    ReviewTextFilterTest() {
        add("anna", "c:\\a\\main", "24/12/2026", "09:00 AM", "Fixed the Parser");     // 1
        add("bob", "c:\\a\\main", "25/12/2026", "09:00 AM", "parsing\\rof dates");    // 2
        add("carl", "c:\\a\\unit1", "26/12/2026", "09:00 AM", "wrote the tests");     // 3
        add("dora", "c:\\a\\unit1", "27/12/2026", "09:00 AM", "PARSER tests, again"); // 4
    }
};

TEST_F(ReviewTextFilterTest, TheTypedTextKeepsTheEntriesHoldingIt) {
    review([](TfrmReviewLog &w) {
        ASSERT_EQ(shownNumbers(w), (QList<int>{4, 3, 2, 1}));
        w.ComboBox3->setCurrentIndex(fkText);
        EXPECT_FALSE(w.ComboBox4->isVisibleTo(&w));
        EXPECT_TRUE(w.TextEdit1->isVisibleTo(&w));
        EXPECT_EQ(shownNumbers(w), (QList<int>{4, 3, 2, 1})); // nothing typed: everything
        const struct {
            const char *text;
            QList<int> numbers;
        } cases[] = {
            {"parser", {4, 1}},  // any case
            {"pars", {4, 2, 1}}, //
            {"parsing of", {2}}, // a line break reads as the blank the grid shows
            {"tests", {4, 3}},   //
            {"nowhere", {}},     //
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.text);
            w.TextEdit1->setText(QLatin1String(c.text));
            EXPECT_EQ(shownNumbers(w), c.numbers);
        }
        // Beside the order: ascending keeps the same entries.
        w.TextEdit1->setText(QStringLiteral("parser"));
        w.ComboBox2->setCurrentIndex(0);
        EXPECT_EQ(shownNumbers(w), (QList<int>{1, 4}));
        // The find bar still only moves among the rows shown.
        EXPECT_NE(w.findBar, nullptr);
        // Another kind gives the value list back and shows every entry.
        w.ComboBox3->setCurrentIndex(fkLoggingUser);
        EXPECT_TRUE(w.ComboBox4->isVisibleTo(&w));
        EXPECT_FALSE(w.TextEdit1->isVisibleTo(&w));
        EXPECT_EQ(shownNumbers(w).size(), 4);
    });
}

// The export's heading names the text as it names the other filters.
TEST_F(ReviewTextFilterTest, TheExportsHeadingNamesTheText) {
    const QTemporaryDir out;
    const QString report = out.filePath(QStringLiteral("report.txt"));
    ui.answerNextSave(report);
    review([](TfrmReviewLog &w) {
        w.ComboBox3->setCurrentIndex(fkText);
        w.TextEdit1->setText(QStringLiteral("Parser"));
        EXPECT_EQ(w.filterText(), QStringLiteral("Text = Parser"));
        w.ToolButton6->click();
    });
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\r\nFilter         Text = Parser\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("PARSER tests"));
    EXPECT_FALSE(text.contains("wrote the tests"));
}

} // namespace
