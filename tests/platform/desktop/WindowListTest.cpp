/*
 * Checks topLevelWindows() against real widgets and then against a list supplied through
 * setTopLevelWindowSource(). Both tests look windows up by caption with find(), so the captions
 * within a test have to differ. A source stays in force until an empty one is set, so the second
 * test has to remove its own.
 */
#include "platform/desktop/WindowList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Desktop;

namespace {

// The pointer leads into the list passed in, so it may be followed only while that list lives. A
// call on a temporary list is good for a null check and nothing more.
const TopLevelWindow *find(const QList<TopLevelWindow> &windows, const QString &caption) {
    auto it = std::find_if(windows.cbegin(), windows.cend(),
                           [&](const TopLevelWindow &w) { return w.caption == caption; });
    return it == windows.cend() ? nullptr : &*it;
}

TEST(WindowList, OffscreenListsTheApplicationsWindowsActiveFirst) {
    QWidget back, front, hidden;
    back.setWindowTitle(QStringLiteral("Back window"));
    front.setWindowTitle(QStringLiteral("Front window"));
    hidden.setWindowTitle(QStringLiteral("Hidden window"));
    front.show();
    back.show();
    // back was shown last, so showing order alone would not account for front coming first.
    QApplication::setActiveWindow(&front);

    const QList<TopLevelWindow> windows = topLevelWindows();
    ASSERT_FALSE(windows.isEmpty());
    EXPECT_EQ(windows.first().caption, QStringLiteral("Front window"));
    const quint32 pid = quint32(QCoreApplication::applicationPid());
    EXPECT_EQ(currentThreadId(), pid);
    for (const char *caption : {"Front window", "Back window", "Hidden window"}) {
        const TopLevelWindow *window = find(windows, QString::fromLatin1(caption));
        ASSERT_NE(window, nullptr) << caption;
        EXPECT_EQ(window->threadId, pid) << caption;
        // QByteArray compares the characters; two plain char pointers would compare addresses.
        EXPECT_EQ(window->visible, QByteArray(caption) != "Hidden window") << caption;
    }
}

TEST(WindowList, ASourceReplacesTheDesktopUntilCleared) {
    QWidget own;
    own.setWindowTitle(QStringLiteral("Own window"));
    own.show();
    const QList<TopLevelWindow> staged{{QStringLiteral("Delphi 5"), 40, true},
                                       {QStringLiteral("Unit1.pas"), 41, false}};

    // The lambda holds staged by reference, so it must be removed before staged goes out of scope.
    // That happens ahead of the ASSERT, which would leave the test early.
    setTopLevelWindowSource([&] { return staged; });
    const QList<TopLevelWindow> replaced = topLevelWindows();
    setTopLevelWindowSource({});

    ASSERT_EQ(replaced.size(), 2);
    EXPECT_EQ(replaced[1].caption, QStringLiteral("Unit1.pas"));
    EXPECT_EQ(replaced[1].threadId, 41u);
    EXPECT_FALSE(replaced[1].visible);
    EXPECT_NE(find(topLevelWindows(), QStringLiteral("Own window")), nullptr);
}

} // namespace
