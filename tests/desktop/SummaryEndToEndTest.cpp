#include "IdeOnDesktop.h"

#include <gtest/gtest.h>

namespace {

// A project whose log holds entries of two users.
class SummaryOnDesktop : public IdeOnDesktop {
protected:
    QByteArray logBeforeStart() const override {
        return "[DEFAULTS]\r\nLOGCOUNT=3\r\n"
               "[LOGENTRY1]\r\nUSER=amy\r\nUNIT=c:\\demo\\main\r\nDATE=12/20/26\r\n"
               "TIME=09:00 AM\r\nENTRY=First\r\n"
               "[LOGENTRY2]\r\nUSER=bob\r\nUNIT=c:\\demo\\invoices\r\nDATE=12/21/26\r\n"
               "TIME=10:30 AM\r\nENTRY=Second\r\n"
               "[LOGENTRY3]\r\nUSER=amy\r\nUNIT=c:\\demo\\main\r\nDATE=12/22/26\r\n"
               "TIME=11:00 AM\r\nENTRY=Third\r\n";
    }
};

// The context menu from the keyboard, its Summary item by its letter: the preview opens over
// the review and closes with its Close button's letter.
TEST_F(SummaryOnDesktop, TheContextMenuOpensTheSummaryPreview) {
    const QString review = QStringLiteral("^Jotrix Expert$");
    const QString preview = QStringLiteral("^Jotrix Expert \\(Print Preview\\)$");
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+w")));
    ASSERT_TRUE(session.waitForWindow(review));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("Menu")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("s")));
    ASSERT_TRUE(session.waitForWindow(preview));
    EXPECT_EQ(visibleWindows(review), 1); // the review stays under it

    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("alt+c")));
    EXPECT_TRUE(waitUntilNoWindow(preview));
    EXPECT_EQ(visibleWindows(review), 1);
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    EXPECT_TRUE(waitUntilNoWindow(review));
    exitIde();
}

// Shift+F10 opens the same context menu, as on other desktops' programs.
TEST_F(SummaryOnDesktop, ShiftF10OpensTheContextMenuToo) {
    const QString review = QStringLiteral("^Jotrix Expert$");
    const QString preview = QStringLiteral("^Jotrix Expert \\(Print Preview\\)$");
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+w")));
    ASSERT_TRUE(session.waitForWindow(review));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("shift+F10")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("s")));
    ASSERT_TRUE(session.waitForWindow(preview));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("alt+c")));
    EXPECT_TRUE(waitUntilNoWindow(preview));
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    EXPECT_TRUE(waitUntilNoWindow(review));
    exitIde();
}

} // namespace
