#include "IdeOnDesktop.h"

#include <gtest/gtest.h>

namespace {

// What a key bound in the desktop's own keyboard settings runs: the add-in's windows open as
// from its hot keys, whichever program has the focus.
TEST_F(IdeOnDesktop, TheDesktopsActionsOpenTheEntryDialogAndTheReview) {
    ASSERT_TRUE(requestFromTheDesktop(QStringLiteral("--new-entry")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.type(QStringLiteral("Asked from the desktop")));
    ASSERT_TRUE(session.key(QStringLiteral("Tab Return")));
    EXPECT_TRUE(waitForFileHolding(folder.filePath(QStringLiteral("project1.log")),
                                   {"ENTRY=Asked from the desktop\r\n"}));
    ASSERT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));

    // The review writes its size as it closes; the entry dialog has none to write.
    ASSERT_EQ(storedInteger(QStringLiteral("frmReviewLogWIDTH"), -1), -1);
    ASSERT_TRUE(requestFromTheDesktop(QStringLiteral("--review")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    ASSERT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return storedInteger(QStringLiteral("frmReviewLogWIDTH"), -1) > 0; }, 5000));
    exitIde();
}

} // namespace
