/*
 * Checks the list of top-level windows against a real X display: order, captions, visibility and
 * thread ids. The first fixture's tests show Qt windows on the shared desktop and poll until the
 * list reports them, since the window manager maps and stacks windows in its own time. The second
 * fixture starts a server of its own without a window manager and fills it with raw windows made
 * through XClient, so the expected order follows from the order of creation alone.
 */
#include "DesktopSession.h"
#include "XClient.h"

#include "platform/desktop/WindowList.h"
#include "platform/desktop/XcbWindowList.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Desktop;

namespace {

// The position counts from the front, 0 being the topmost window; -1 when no window bears the
// caption. Of two windows with the same caption the one nearer the front is found.
qsizetype indexOf(const QList<TopLevelWindow> &windows, const QString &caption) {
    auto it = std::find_if(windows.cbegin(), windows.cend(),
                           [&](const TopLevelWindow &w) { return w.caption == caption; });
    return it == windows.cend() ? -1 : it - windows.cbegin();
}

// Takes a fresh list at each call, so it can be polled. The test for an empty list comes first
// because first() needs an element.
bool isTopmost(const QString &caption) {
    const QList<TopLevelWindow> windows = topLevelWindows();
    return !windows.isEmpty() && windows.first().caption == caption && windows.first().visible;
}

class WindowListOnX11 : public testing::Test {
protected:
    DesktopSession session;

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test asks for an X11
        // connection on another platform plugin.
        ASSERT_TRUE(session.isValid()) << "runs on the test desktop: ctest -L desktop";
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
};

// Keeps the order of the list but drops all other captions, so that other programs' windows on the
// shared display do not disturb a comparison.
QStringList captionsAmong(const QList<TopLevelWindow> &windows, const QStringList &among) {
    QStringList result;
    for (const TopLevelWindow &window : windows) {
        if (among.contains(window.caption) && window.visible)
            result.append(window.caption);
    }
    return result;
}

// The application's own list, which Wayland and offscreen use, orders this program's windows
// as the window manager stacks them.
TEST_F(WindowListOnX11, TheApplicationsOwnListOrdersItsWindowsAsTheDisplayDoes) {
    const QStringList all{"Own order one", "Own order two", "Own order three"};
    QWidget windows[3];
    for (int i = 0; i < 3; ++i) {
        windows[i].setWindowTitle(all[i]);
        windows[i].resize(200, 100);
        windows[i].show();
        // Each window has to be in front before the next is shown; otherwise the starting order
        // would depend on timing.
        ASSERT_TRUE(DesktopSession::pollUntil([&] { return isTopmost(all[i]); }));
    }
    // Each pass raises a window that is not in front. Shown in turn, the windows lie three, two,
    // one; raising one gives one, three, two; then three, one, two; then two, three, one.
    for (const QString &front : {all[0], all[2], all[1]}) {
        ASSERT_TRUE(session.run(
            QStringLiteral("xdotool"),
            {"search", "--onlyvisible", "--name", "^" + front + "$", "windowactivate", "--sync"}));
        // The wait covers both lists, as the display and the application need not learn of the new
        // order at the same moment.
        ASSERT_TRUE(DesktopSession::pollUntil(
            [&] { return isTopmost(front) && applicationWindows().first().caption == front; }));
        EXPECT_EQ(captionsAmong(applicationWindows(), all), captionsAmong(topLevelWindows(), all))
            << front.toStdString();
    }
}

// Shown but never mapped: no window manager, task bar or switcher hears of it, yet the list
// holds it, behind the display's windows.
TEST_F(WindowListOnX11, AWindowShownOffTheScreenIsListedBehindTheDisplays) {
    QWidget offScreen;
    offScreen.setAttribute(Qt::WA_DontShowOnScreen);
    offScreen.setWindowTitle(QStringLiteral("Off the screen on X11"));
    offScreen.show();
    // A window on the display is needed as well: with the other one alone in the list, being last
    // would prove nothing about the order.
    QWidget shown;
    shown.setWindowTitle(QStringLiteral("On the screen on X11"));
    shown.show();
    ASSERT_TRUE(DesktopSession::pollUntil([&] { return isTopmost(shown.windowTitle()); }));

    const QList<TopLevelWindow> windows = topLevelWindows();
    ASSERT_FALSE(windows.isEmpty());
    EXPECT_EQ(windows.last().caption, offScreen.windowTitle());
    EXPECT_TRUE(windows.last().visible);
    EXPECT_EQ(windows.last().threadId, currentThreadId());
    // Asks the display directly: the window is missing there, so its entry in the full list comes
    // from the application's side.
    const QList<TopLevelWindow> onTheDisplay = xcbTopLevelWindows(
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
    EXPECT_EQ(indexOf(onTheDisplay, offScreen.windowTitle()), -1);
}

TEST_F(WindowListOnX11, ListsOurWindowsTopmostFirstWithCaptionAndProcess) {
    const QString firstCaption = QStringLiteral("Jotrix window list one");
    // The check mark lies outside Latin-1, so this caption comes back whole only when it is read
    // as UTF-8.
    const QString secondCaption = QStringLiteral("Jotrix Grüße ✓ two");
    QWidget first, second;
    first.setWindowTitle(firstCaption);
    second.setWindowTitle(secondCaption);

    first.show();
    ASSERT_TRUE(DesktopSession::pollUntil([&] { return isTopmost(firstCaption); }));
    second.show();
    ASSERT_TRUE(DesktopSession::pollUntil([&] { return isTopmost(secondCaption); }));

    const QList<TopLevelWindow> windows = topLevelWindows();
    const qsizetype front = indexOf(windows, secondCaption);
    const qsizetype behind = indexOf(windows, firstCaption);
    // Fatal, because both positions index the list below and -1 would reach outside it.
    ASSERT_EQ(front, 0);
    ASSERT_GT(behind, front);
    for (qsizetype i : {front, behind}) {
        EXPECT_EQ(windows[i].threadId, currentThreadId()) << i;
        EXPECT_TRUE(windows[i].visible) << i;
    }
}

// A minimised window is still visible, as the original platform counts it; a hidden
// (withdrawn) one is not.
TEST_F(WindowListOnX11, AMinimisedWindowIsVisibleAndAHiddenOneIsNot) {
    const QString caption = QStringLiteral("Jotrix window list minimised");
    QWidget window;
    window.setWindowTitle(caption);
    window.show();
    ASSERT_TRUE(DesktopSession::pollUntil([&] { return isTopmost(caption); }));
    // Has three answers: an empty optional for a window not in the list, otherwise whether it is
    // listed as visible. A missing window is thus told apart from a hidden one.
    const auto listedVisible = [&]() -> std::optional<bool> {
        const QList<TopLevelWindow> windows = topLevelWindows();
        const qsizetype at = indexOf(windows, caption);
        return at < 0 ? std::nullopt : std::optional<bool>(windows[at].visible);
    };

    window.showMinimized();
    const QString id = QString::number(window.winId());
    // Waits for the window manager to mark the window iconic. Asked earlier, the list could still
    // show the normal window and the check would pass without testing anything.
    ASSERT_TRUE(DesktopSession::pollUntil([&] {
        QByteArray state;
        session.run(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), id, QStringLiteral("WM_STATE")}, 5000, &state);
        return state.contains("Iconic");
    }));
    EXPECT_EQ(listedVisible(), std::optional<bool>(true));

    window.hide();
    // An empty optional also differs from true, so the hidden window may either leave the list or
    // stay in it as not visible.
    EXPECT_TRUE(DesktopSession::pollUntil([&] { return listedVisible() != true; }));
}

// A display of its own without a window manager: the root's children are the windows.
class BareDisplay : public testing::Test {
protected:
    QProcess server;
    QByteArray display;

    void SetUp() override {
        server.setStandardErrorFile(QProcess::nullDevice());
        // With -displayfd the server picks a free display number itself and writes it to its
        // standard output once it is ready; no fixed number can clash with another server.
        server.start(QStringLiteral("Xvfb"),
                     {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        ASSERT_TRUE(server.waitForStarted());
        ASSERT_TRUE(DesktopSession::pollUntil([&] { return server.canReadLine(); }));
        // A line "99" becomes the display name ":99".
        display = ':' + server.readLine().trimmed();
    }
    void TearDown() override {
        server.terminate();
        // Waiting lets the server end by itself; a QProcess destroyed while its program runs kills
        // it.
        server.waitForFinished();
    }
};

// Of four windows two are expected: "unmapped" is not shown, and "menu" is left out because it is
// override-redirect, though it is mapped. A new window is stacked above its siblings, so the one
// created last comes first.
TEST_F(BareDisplay, ListsMappedWindowsTopmostFirst) {
    XClient client(display);
    ASSERT_TRUE(client.isConnected());
    client.createWindow({"bottom ✓", true, true, false});
    client.createWindow({"unmapped", true, false, false});
    client.createWindow({"menu", true, true, true});
    // The byte 0xe9 is é in Latin-1 but no valid UTF-8 at the end of a text, so the caption is
    // right only when WM_NAME is decoded as Latin-1.
    client.createWindow({"caf\xe9", false, true, false}); // Latin-1 WM_NAME only

    const QList<TopLevelWindow> windows = xcbTopLevelWindows(client.connection());

    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0].caption, QStringLiteral("café"));
    EXPECT_EQ(windows[1].caption, QStringLiteral("bottom ✓"));
    for (const TopLevelWindow &window : windows) {
        EXPECT_EQ(window.threadId, currentThreadId());
        EXPECT_TRUE(window.visible);
    }
}

} // namespace
