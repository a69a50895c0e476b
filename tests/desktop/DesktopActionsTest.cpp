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

// A request that opens nothing fails with the reason, which the IDE also tells its user: with
// another window of the add-in open, and with no project open.
TEST_F(IdeOnDesktop, ARequestThatOpensNothingSaysWhyAndExitsWith1) {
    ASSERT_TRUE(requestFromTheDesktop(QStringLiteral("--review")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    QByteArray errors;
    EXPECT_FALSE(requestFromTheDesktop(QStringLiteral("--new-entry"), &errors));
    EXPECT_EQ(errors, "jotrix-ide: Another window of Jotrix is open; close it first.\n");
    EXPECT_EQ(visibleWindows(QStringLiteral("^Jotrix Expert$")), 1);
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    ASSERT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));

    activateMainWindow();
    ASSERT_NO_FATAL_FAILURE(openMenu(QStringLiteral("alt+f")));
    ASSERT_TRUE(session.key(QStringLiteral("a"))); // Close All
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Delphi 5$")));
    EXPECT_FALSE(requestFromTheDesktop(QStringLiteral("--review"), &errors));
    EXPECT_TRUE(errors.startsWith("jotrix-ide: There is no current project.")) << errors.data();
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));

    // The key pressed in the IDE says the same in a box.
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    EXPECT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));
}

} // namespace
