#include "ReviewFixture.h"

#include "EditorControl.h"
#include "EditorWindow.h"
#include "HostMainWindow.h"

#include "settings/SettingsStore.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// An entry knows the line of its unit it was written at, and the review goes back there.
class OpenUnitTest : public ReviewTest {
protected:
    OpenUnitTest() { host.showUnitInFront(QStringLiteral("main.pas")); }

    QString unitFile(const char *name) const {
        return QFileInfo(host.projectFile()).absolutePath() + u'/' + QLatin1String(name);
    }
    EditorWindow *editorOf(const char *name) { return host.window().editorOf(unitFile(name)); }
    // The entry dialog as the hot key opens it, the text typed and OK pressed.
    void logEntry(const QString &text) {
        TfrmEntryLog dialog;
        onEntryDialog([text](TfrmEntryLog &d) {
            d.Memo1->setPlainText(text);
            d.Button1->click();
        });
        ui.showModal(dialog);
    }
};

TEST_F(OpenUnitTest, TheEntryHoldsTheCaretsLineAndOpenUnitGoesBackThere) {
    editorOf("main.pas")->editor()->moveCaret(3, 12);
    logEntry(QStringLiteral("Caret on line 12"));
    EXPECT_EQ(value(1, "LINE"), QStringLiteral("12"));
    EXPECT_EQ(value(1, "UNIT"), unitFile("main").toLower());

    // Meanwhile the user went elsewhere.
    editorOf("main.pas")->editor()->moveCaret(1, 1);
    host.window().bringToFront(editorOf("invoices.pas"));
    savewindowPos = true;
    review([this](TfrmReviewLog &w) {
        ASSERT_EQ(shownNumbers(w), QList<int>{1});
        EXPECT_EQ(w.lineLabel->text(), QStringLiteral("Line 12"));
        EXPECT_EQ(w.Openunit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
        w.resize(700, 400);
        w.Openunit1->trigger();
        EXPECT_EQ(host.window().frontEditor(), editorOf("main.pas"));
        EXPECT_EQ(editorOf("main.pas")->editor()->caretY(), 12);
        // The review steps aside for the editor, keeping its size as any close does.
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(SettingsStore::readInteger(QStringLiteral("frmReviewLogWIDTH"), -1), 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), editorOf("main.pas"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A unit closed in the IDE opens again; one deleted since is said to be gone.
TEST_F(OpenUnitTest, AClosedUnitOpensAgainAndAGoneOneIsSaidToBe) {
    log().append({0,
                  "anna",
                  unitFile("invoices").toLower(),
                  "25/12/2001",
                  "03:45 PM",
                  "closed unit",
                  {},
                  "7"});
    log().append(
        {0, "anna", unitFile("gone").toLower(), "26/12/2001", "03:45 PM", "gone unit", {}, "3"});
    host.window().closeEditor(editorOf("invoices.pas"));
    review([this](TfrmReviewLog &w) {
        ASSERT_TRUE(w.selectEntry(1));
        w.Openunit1->trigger();
        ASSERT_NE(editorOf("invoices.pas"), nullptr);
        EXPECT_EQ(editorOf("invoices.pas")->editor()->caretY(), 7);
        EXPECT_TRUE(ui.messages().isEmpty());
        EXPECT_FALSE(w.isVisible());
    });
    review([this](TfrmReviewLog &w) {
        ASSERT_TRUE(w.selectEntry(2));
        EXPECT_EQ(w.lineLabel->text(), QStringLiteral("Line 3"));
        w.Openunit1->trigger();
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().text.contains(QStringLiteral("entry 2")));
        EXPECT_TRUE(ui.messages().first().text.contains(QStringLiteral("is gone")));
        // Nothing opened: the user stays in the review, on the entry.
        EXPECT_TRUE(w.isVisible());
    });
}

// A unit the review's filter chose is not the one the caret was read in.
TEST_F(OpenUnitTest, AnEntryForAnotherUnitThanTheEditorsHasNoLine) {
    editorOf("main.pas")->editor()->moveCaret(1, 5);
    TfrmEntryLog dialog;
    dialog.unitLabel->setText(QStringLiteral("invoices"));
    onEntryDialog([](TfrmEntryLog &d) { d.Button1->click(); });
    ui.showModal(dialog);
    EXPECT_EQ(value(1, "LINE"), QStringLiteral("(missing)"));
    review([](TfrmReviewLog &w) { EXPECT_EQ(w.lineLabel->text(), QString()); });
}

} // namespace
