/*
 * Opens and closes the IDE's windows by keyboard and checks where they appear, how large they are
 * and what is stored afterwards. A test parameter names the window and the prefix of its settings;
 * the fixture stores a place before the IDE starts and measures frames over an X connection of its
 * own. close() returns only once the window is gone, and stored values are read after that. Two
 * derived fixtures reuse these steps for the window manager's hints and for resizing, while the
 * last fixture starts from a stored size that is too large.
 */
#include "IdeOnDesktop.h"
#include "XClient.h"

#include <QRect>

#include <gtest/gtest.h>

#include <ostream>

namespace {

enum class Window { EntryDialog, ControlPanel, Review };

// The name becomes part of the test's name, so it must be unique within its suite and hold no
// spaces. formName is the prefix of the stored settings: "frmReviewLog" and "LEFT" make
// "frmReviewLogLEFT".
struct PlacedWindow {
    const char *name;
    Window window;
    const char *formName;
};

// googletest finds this by the argument's type and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const PlacedWindow &w, std::ostream *os) {
    *os << w.name;
}

// All three windows share this caption, so a search is clear only while one of them is open. The
// anchors keep out longer captions such as that of the print preview.
const QString caption = QStringLiteral("^Jotrix Expert$");

// The windows of the system on a real window manager, opened and closed as a user does.
class WindowPlaces : public IdeOnDesktop, public testing::WithParamInterface<PlacedWindow> {
protected:
    // The two values must agree with the point that ReopensWhereItWasClosed expects.
    QList<std::pair<QString, int>> settingsBeforeStart() const override {
        const QString form = QLatin1String(GetParam().formName);
        return {{form + QStringLiteral("LEFT"), 200}, {form + QStringLiteral("TOP"), 150}};
    }

    // Returns nothing because the ASSERT macros need a void function; a failure leaves this method
    // only, not the test that called it.
    void open() {
        switch (GetParam().window) {
        case Window::EntryDialog:
            ASSERT_TRUE(session.key(QStringLiteral("ctrl+q")));
            break;
        case Window::ControlPanel:
            openControlPanel();
            break;
        case Window::Review:
            ASSERT_TRUE(session.key(QStringLiteral("ctrl+w")));
            break;
        }
        ASSERT_TRUE(session.waitForWindow(caption));
    }

    // The control panel keeps its place only on OK; the others on every close.
    void close() {
        ASSERT_TRUE(session.key(GetParam().window == Window::ControlPanel
                                    ? QStringLiteral("Return")
                                    : QStringLiteral("Escape")));
        ASSERT_TRUE(waitUntilNoWindow(caption));
    }

    // Measures anew at each call. While no window matches, the id is 0, the server has no tree to
    // report for it, and the result is an empty rectangle, so a poll simply tries again.
    QRect shownFrame() {
        XClient x(session.display().toLocal8Bit());
        return x.frameOf(windowId(caption));
    }
};

TEST_P(WindowPlaces, ReopensWhereItWasClosed) {
    const QPoint stored(200, 150);
    // Repeated because a small error adds up: if the height of a title bar, say 20, were added at
    // each closing, the top would go from 150 to 170 and then 190.
    for (int opening = 1; opening <= 5; ++opening) {
        open();
        QRect frame;
        // The window manager may move the window after it is mapped, so the place is polled. The
        // frame is kept outside the lambda for the failure message to show the last one measured.
        EXPECT_TRUE(DesktopSession::pollUntil(
            [&] {
                frame = shownFrame();
                return frame.topLeft() == stored;
            },
            2000))
            << "opening " << opening << ": frame at " << frame.x() << "," << frame.y();
        close();
        const QString form = QLatin1String(GetParam().formName);
        // The default of -1 differs from both coordinates, so a value that was never stored fails
        // as well.
        EXPECT_EQ(storedInteger(form + QStringLiteral("LEFT"), -1), stored.x()) << opening;
        EXPECT_EQ(storedInteger(form + QStringLiteral("TOP"), -1), stored.y()) << opening;
    }
    exitIde();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowPlaces,
    testing::Values(PlacedWindow{"EntryDialog", Window::EntryDialog, "frmEntryLog"},
                    PlacedWindow{"ControlPanel", Window::ControlPanel, "frmConfigLog"},
                    PlacedWindow{"Review", Window::Review, "frmReviewLog"}),
    [](const auto &info) { return std::string(info.param.name); });

// The fixed-size dialog asks for neither minimise nor maximise (the Motif hints every window
// manager reads) and the window manager offers neither maximise nor resize. Openbox keeps
// minimise for every dialog whatever a program asks, so that action is not checked.
class FixedDialogHints : public WindowPlaces {
protected:
    // Returns xprop's text for the property, name included, of the window that is open now; open()
    // has to come first.
    QByteArray property(const char *name) {
        QByteArray value;
        session.run(
            QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(windowId(caption)), QString::fromLatin1(name)},
            5000, &value);
        return value;
    }
};

TEST_P(FixedDialogHints, AskForNeitherMinimiseNorMaximise) {
    open();
    const QByteArray motif = property("_MOTIF_WM_HINTS");
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, ..."
    const QList<QByteArray> fields = motif.mid(motif.indexOf('=') + 1).split(',');
    // For a property that is not set, xprop prints no equals sign; the whole text then stays one
    // field and the test stops here, before the fields are indexed.
    ASSERT_GE(fields.size(), 3) << motif.toStdString();
    const uint functions = fields[1].trimmed().toUInt(nullptr, 16);
    const uint decorations = fields[2].trimmed().toUInt(nullptr, 16);
    // The first bit stands for all functions and turns the others into exceptions, so it must be
    // clear for them to be read as they stand. Move and close, 0x24, pass; with minimise added,
    // 0x2c keeps 0x8 and fails.
    EXPECT_EQ(functions & (0x1 | 0x8 | 0x10), 0u) << motif.toStdString(); // all, min, max
    // Decorations have bits of their own: here minimise is 0x20 and maximise 0x40. Border, title
    // and menu, 0x1a, leave nothing under this mask.
    EXPECT_EQ(decorations & (0x1 | 0x20 | 0x40), 0u) << motif.toStdString();
    const QByteArray allowed = property("_NET_WM_ALLOWED_ACTIONS");
    // The horizontal and the vertical action both have MAXIMIZE in their names, so one search
    // covers them.
    EXPECT_FALSE(allowed.contains("MAXIMIZE")) << allowed.toStdString();
    EXPECT_FALSE(allowed.contains("RESIZE")) << allowed.toStdString();
    close();
    exitIde();
}

// Tests belong to the suite they are declared for: those of WindowPlaces are not run again here,
// although the fixture derives from it.
INSTANTIATE_TEST_SUITE_P(Dialogs, FixedDialogHints,
                         testing::Values(PlacedWindow{"ControlPanel", Window::ControlPanel,
                                                      "frmConfigLog"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The entry dialog can be made larger for a long note, and opens again at the size it had.
class EntryDialogSize : public FixedDialogHints {};

TEST_P(EntryDialogSize, GrowsAndOpensAgainAtItsSize) {
    open();
    EXPECT_TRUE(property("_NET_WM_ALLOWED_ACTIONS").contains("RESIZE"));
    ASSERT_TRUE(session.run(QStringLiteral("xdotool"),
                            {QStringLiteral("windowsize"), QString::number(windowId(caption)),
                             QStringLiteral("600"), QStringLiteral("450")}));
    // The frame includes the window manager's borders, so it may be wider than the 600 asked for.
    EXPECT_TRUE(DesktopSession::pollUntil([&] { return shownFrame().width() >= 600; }, 3000));
    close();
    // Exact, unlike the frame: what is stored is the size of the window without its borders.
    EXPECT_EQ(storedInteger(QStringLiteral("frmEntryLogWIDTH"), -1), 600);
    EXPECT_EQ(storedInteger(QStringLiteral("frmEntryLogHEIGHT"), -1), 450);
    open();
    const QRect frame = shownFrame();
    EXPECT_GE(frame.width(), 600);
    EXPECT_GE(frame.height(), 450);
    close();
    exitIde();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EntryDialogSize,
                         testing::Values(PlacedWindow{"EntryDialog", Window::EntryDialog,
                                                      "frmEntryLog"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The review as stored on a larger monitor: it opens whole on this screen, Close in reach.
class ReviewStoredLarger : public IdeOnDesktop {
protected:
    // Reaches to 1750 across and 1250 down. The test needs a screen smaller than the stored size
    // both ways, since it expects the frame to fill the screen.
    QList<std::pair<QString, int>> settingsBeforeStart() const override {
        return {{QStringLiteral("frmReviewLogLEFT"), 100},
                {QStringLiteral("frmReviewLogTOP"), 50},
                {QStringLiteral("frmReviewLogWIDTH"), 1650},
                {QStringLiteral("frmReviewLogHEIGHT"), 1200}};
    }
};

TEST_F(ReviewStoredLarger, OpensFittedOntoTheScreen) {
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+w")));
    ASSERT_TRUE(session.waitForWindow(caption));
    XClient x(session.display().toLocal8Bit());
    const QRect screen = x.screen();
    QRect frame;
    // A window that is not found gives a null rectangle, which contains() rejects, so the poll
    // cannot end before there is a window to measure.
    EXPECT_TRUE(DesktopSession::pollUntil(
        [&] {
            frame = x.frameOf(windowId(caption));
            return screen.contains(frame);
        },
        2000))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // As large as the screen lets it be.
    EXPECT_EQ(frame.size(), screen.size());
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    ASSERT_TRUE(waitUntilNoWindow(caption));
    exitIde();
}

} // namespace
