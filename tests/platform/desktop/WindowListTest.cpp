/*
 * Checks the list of top-level windows that topLevelWindows() returns, using real Qt widgets that
 * each test creates and shows itself. The tests cover which windows are listed, their order, their
 * visible flag and their thread id, and then a caller's source standing in for the desktop. The
 * widgets, the active window and the installed source are state of the whole process, so lookups
 * go by caption and the source is cleared within its test.
 */
#include "platform/desktop/WindowList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Desktop;

namespace {

// Gives the first window with that caption, or null when there is none. The pointer leads into the
// caller's list and is valid only as long as that list is.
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
    // Front is shown before Back, so the order of showing alone would put Back first; the
    // activation is what brings Front to the head.
    front.show();
    back.show();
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
        EXPECT_EQ(window->visible, QByteArray(caption) != "Hidden window") << caption;
    }
}

// The visible ones among the captions, in the list's order, as "One, Two".
std::string visibleAmong(const QList<TopLevelWindow> &windows, const QStringList &among) {
    QStringList result;
    // Windows with other captions are skipped, so further widgets of the process cannot disturb
    // the expected text.
    for (const TopLevelWindow &window : windows) {
        if (window.visible && among.contains(window.caption))
            result.append(window.caption);
    }
    return result.join(QStringLiteral(", ")).toStdString();
}

// Where the desktop's stacking order cannot be read, the order the user brought the windows
// forward stands in for it: the active one first, then the latest shown or activated.
TEST(WindowList, OffscreenOrdersTheWindowsAsLastBroughtForward) {
    QWidget one, two, three;
    const QStringList all{"One", "Two", "Three"};
    one.setWindowTitle(all[0]);
    two.setWindowTitle(all[1]);
    three.setWindowTitle(all[2]);
    struct Step {
        QWidget *shown, *activated;
        const char *expected;
    };
    // The rows build on each other and cannot be reordered. After three shows the order is Three,
    // Two, One; activating One moves it to the head and leaves the others as they were: One,
    // Three, Two.
    const Step steps[] = {
        {&one, nullptr, "One"},
        {&two, nullptr, "Two, One"},
        {&three, nullptr, "Three, Two, One"},
        {nullptr, &one, "One, Three, Two"},
        {nullptr, &two, "Two, One, Three"},
    };
    for (const Step &step : steps) {
        if (step.shown)
            step.shown->show();
        if (step.activated)
            QApplication::setActiveWindow(step.activated);
        EXPECT_EQ(visibleAmong(topLevelWindows(), all), step.expected);
    }
}

// A window kept off the screen while shown is listed as visible, as the original platform's
// zero-size application window is.
TEST(WindowList, AWindowShownOffTheScreenCountsAsVisible) {
    QWidget offScreen;
    offScreen.setAttribute(Qt::WA_DontShowOnScreen);
    offScreen.setWindowTitle(QStringLiteral("Off the screen"));
    offScreen.show();
    // The lists are kept while the window found in them is read.
    const QList<TopLevelWindow> shown = topLevelWindows();
    const TopLevelWindow *window = find(shown, QStringLiteral("Off the screen"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->visible);
    offScreen.hide();
    const QList<TopLevelWindow> hidden = topLevelWindows();
    window = find(hidden, QStringLiteral("Off the screen"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->visible);
}

TEST(WindowList, ASourceReplacesTheDesktopUntilCleared) {
    QWidget own;
    own.setWindowTitle(QStringLiteral("Own window"));
    own.show();
    const QList<TopLevelWindow> staged{{QStringLiteral("Delphi 5"), 40, true},
                                       {QStringLiteral("Unit1.pas"), 41, false}};

    setTopLevelWindowSource([&] { return staged; });
    const QList<TopLevelWindow> replaced = topLevelWindows();
    // Cleared before the assertions: a failing ASSERT leaves the test at once, and the source
    // holds a reference to the local staged list.
    setTopLevelWindowSource({});

    ASSERT_EQ(replaced.size(), 2);
    EXPECT_EQ(replaced[1].caption, QStringLiteral("Unit1.pas"));
    EXPECT_EQ(replaced[1].threadId, 41u);
    EXPECT_FALSE(replaced[1].visible);
    // The temporary list ends with this statement, so the pointer is only compared with null.
    EXPECT_NE(find(topLevelWindows(), QStringLiteral("Own window")), nullptr);
}

} // namespace
