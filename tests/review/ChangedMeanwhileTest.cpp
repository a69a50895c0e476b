#include "ReviewFixture.h"

#include "review/ShownEntry.h"

#include <QFile>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>

// A question or an entry dialog of the review stays open while the log may change under it:
// git replaces the file, jotrix-log edits an entry. What the user answers then acts only on
// the entry the dialog showed, and never drops a text without a word.

namespace {

class ChangedMeanwhileTest : public ReviewTest {
protected:
    // As git checkout writes a file: a new one renamed over the old.
    void replaceLog(const QByteArray &bytes) const {
        QSaveFile file(logPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.commit());
    }
    // Entry 1 of another branch: another user and another day under the same number.
    void checkOutAnotherBranch() const {
        replaceLog("[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nUSER=zoe\r\nUNIT=other\r\n"
                   "DATE=01/01/2002\r\nTIME=10:00 AM\r\nENTRY=never shown\r\n");
    }
    QByteArray logBytes() const {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ChangedMeanwhileTest, ADeleteOfAnEntryReplacedMeanwhileErasesNothingAndSaysSo) {
    add("bob", "u", "24/12/2001", "09:00 AM", "first");
    review([this](TfrmReviewLog &w) {
        ui.answerNextMessage(QMessageBox::Yes, [this] { checkOutAnotherBranch(); });
        w.ToolButton3->click();
        EXPECT_EQ(value(1, "ENTRY"), QStringLiteral("never shown"));
        ASSERT_EQ(ui.messages().size(), 2);
        EXPECT_EQ(ui.messages()[1].icon, QMessageBox::Warning);
        EXPECT_TRUE(ui.messages()[1].text.contains(QStringLiteral("Nothing was deleted")));
        // The review shows the log as it now is.
        EXPECT_EQ(w.logGrid->Cells(LogGridModel::colLoggedBy, 1), QStringLiteral("zoe"));
    });
}

TEST_F(ChangedMeanwhileTest, AnEditOfAnEntryReplacedMeanwhileWritesNothingAndSaysSo) {
    add("bob", "u", "24/12/2001", "09:00 AM", "first");
    review([this](TfrmReviewLog &w) {
        QByteArray replaced;
        onEntryDialog([&](TfrmEntryLog &d) {
            checkOutAnotherBranch();
            replaced = logBytes();
            d.setMemoText(QStringLiteral("mine"));
            d.Button1->click();
        });
        w.ToolButton2->click();
        EXPECT_EQ(logBytes(), replaced);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("Your text was not saved")));
        // The text typed is shown with the message, so it can still be copied.
        EXPECT_EQ(ui.messages()[0].informativeText, QStringLiteral("mine"));
        EXPECT_EQ(w.logGrid->Cells(LogGridModel::colLoggedBy, 1), QStringLiteral("zoe"));
    });
}

// jotrix-log edit 1 while the review's dialog for entry 1 is open: the user chooses which text
// stays, seeing the other.
TEST_F(ChangedMeanwhileTest, AnEditOverTextChangedMeanwhileAsksWhichTextStays) {
    add("bob", "u", "24/12/2001", "09:00 AM", "first");
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        log().rewriteText(1, QStringLiteral("first"));
        review([&](TfrmReviewLog &w) {
            onEntryDialog([&](TfrmEntryLog &d) {
                log().rewriteText(1, QStringLiteral("theirs"));
                d.setMemoText(QStringLiteral("mine"));
                ui.answerNextMessage(answer);
                d.Button1->click();
            });
            w.ToolButton2->click();
            ASSERT_FALSE(ui.messages().isEmpty());
            EXPECT_EQ(ui.messages().last().icon, QMessageBox::Question);
            EXPECT_EQ(ui.messages().last().informativeText, QStringLiteral("theirs"));
            const QString kept =
                answer == QMessageBox::Yes ? QStringLiteral("mine") : QStringLiteral("theirs");
            EXPECT_EQ(value(1, "ENTRY"), kept);
            EXPECT_EQ(value(1, "USER"), QStringLiteral("bob"));
            EXPECT_EQ(w.logGrid->Cells(LogGridModel::colLogEntry, 1), kept);
        });
    }
}

// The piece the review's changes go through, on its own.
TEST_F(ChangedMeanwhileTest, AShownEntryTellsHowTheLogHoldsItNow) {
    add("bob", "u", "24/12/2001", "09:00 AM", "first");
    const ShownEntry shown(WorkLogEntry{1, QStringLiteral("bob"), QStringLiteral("u"),
                                        QStringLiteral("24/12/2001"), QStringLiteral("09:00 AM"),
                                        QStringLiteral("first")});
    EXPECT_EQ(shown.compare(log().entry(1)), ShownEntry::Now::AsShown);
    log().rewriteText(1, QStringLiteral("second"));
    EXPECT_EQ(shown.compare(log().entry(1)), ShownEntry::Now::TextChanged);
    EXPECT_EQ(shown.erase(log()), ShownEntry::Now::TextChanged);
    EXPECT_EQ(value(1, "ENTRY"), QStringLiteral("second"));
    checkOutAnotherBranch();
    std::optional<WorkLogEntry> now;
    WorkLogEntry mine = shown.entry();
    mine.entry = QStringLiteral("mine");
    EXPECT_EQ(shown.rewrite(log(), mine, &now), ShownEntry::Now::Replaced);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->user, QStringLiteral("zoe"));
    EXPECT_EQ(value(1, "ENTRY"), QStringLiteral("never shown"));
    log().erase(1);
    EXPECT_EQ(shown.compare(log().entry(1)), ShownEntry::Now::Replaced);
}

} // namespace
