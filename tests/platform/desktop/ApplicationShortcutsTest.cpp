#include "platform/desktop/HotKeyRegistry.h"
#include "platform/desktop/HotKeys.h"
#include "platform/rtl/VirtualKey.h"
#include "support/HotKeyReceiver.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Desktop;
using VirtualKey::VK_A;

namespace {

constexpr quint16 VK_Q = VK_A + ('Q' - 'A');

// A window of the application with a text editor in focus and a menu command on Ctrl+W.
class InsideTheApplication : public testing::Test {
protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&window);
        editor = new QPlainTextEdit;
        layout->addWidget(editor);
        command = new QAction(&window);
        command->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
        window.addAction(command);
        QObject::connect(command, &QAction::triggered, [this] { ++commandRuns; });
        window.show();
        QApplication::setActiveWindow(&window);
        editor->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        UnregisterHotKey(&receiver, 1);
        UnregisterHotKey(&receiver, 2);
    }

    void typeAb() { QTest::keyClicks(editor, QStringLiteral("ab")); }
    QList<int> delivered() {
        QCoreApplication::sendPostedEvents(&receiver);
        return receiver.ids;
    }

    QWidget window;
    QPlainTextEdit *editor = nullptr;
    QAction *command = nullptr;
    int commandRuns = 0;
    HotKeyReceiver receiver;
};

struct KeyCase {
    const char *name;
    quint32 modifiers; // of the hot key
    quint16 virtualKey;
    Qt::Key key; // typed into the editor
    Qt::KeyboardModifiers typed;
    QList<int> expected;
    const char *editorText; // after the key; the hot key leaves the editor alone
    int commandRuns;
};

void PrintTo(const KeyCase &c, std::ostream *os) {
    *os << c.name;
}

class KeysInsideTheApplication : public InsideTheApplication,
                                 public testing::WithParamInterface<KeyCase> {};

TEST_P(KeysInsideTheApplication, ReachTheHotKeyBeforeTheWindow) {
    const KeyCase &c = GetParam();
    typeAb();
    ASSERT_TRUE(RegisterHotKey(&receiver, 1, c.modifiers, c.virtualKey));

    QTest::keyClick(editor, c.key, c.typed);

    EXPECT_EQ(delivered(), c.expected);
    // Select-all would have made the typed letter replace the whole text.
    QTest::keyClick(editor, Qt::Key_X);
    EXPECT_EQ(editor->toPlainText(), QString::fromLatin1(c.editorText));
    EXPECT_EQ(commandRuns, c.commandRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Offscreen, KeysInsideTheApplication,
    testing::Values(
        KeyCase{"CtrlQ", MOD_CONTROL, VK_Q, Qt::Key_Q, Qt::ControlModifier, {1}, "abx", 0},
        // The editor's own select-all and the window's menu command give way to the hot key.
        KeyCase{
            "KeyTheEditorUses", MOD_CONTROL, VK_A, Qt::Key_A, Qt::ControlModifier, {1}, "abx", 0},
        KeyCase{"KeyOfAMenuCommand",
                MOD_CONTROL,
                VK_A + ('W' - 'A'),
                Qt::Key_W,
                Qt::ControlModifier,
                {1},
                "abx",
                0},
        KeyCase{"FunctionKeyWithShift",
                MOD_SHIFT,
                VirtualKey::VK_F1 + 4,
                Qt::Key_F5,
                Qt::ShiftModifier,
                {1},
                "abx",
                0},
        KeyCase{"ShiftIns",
                MOD_SHIFT,
                VirtualKey::VK_INSERT,
                Qt::Key_Insert,
                Qt::ShiftModifier,
                {1},
                "abx",
                0},
        // Modifiers match exactly; other keys go to the window as before.
        KeyCase{"OtherModifiers",
                MOD_CONTROL,
                VK_Q,
                Qt::Key_Q,
                Qt::ControlModifier | Qt::ShiftModifier,
                {},
                "abx",
                0},
        KeyCase{
            "OtherKeyOfTheEditor", MOD_CONTROL, VK_Q, Qt::Key_A, Qt::ControlModifier, {}, "x", 0},
        KeyCase{
            "OtherMenuCommand", MOD_CONTROL, VK_Q, Qt::Key_W, Qt::ControlModifier, {}, "abx", 1}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST_F(InsideTheApplication, AReleasedCombinationIsTheWindowsAgain) {
    ASSERT_TRUE(RegisterHotKey(&receiver, 1, MOD_CONTROL, VK_A));
    ASSERT_TRUE(UnregisterHotKey(&receiver, 1));
    typeAb();

    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_X);
    EXPECT_EQ(delivered(), QList<int>{});
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("x"));
}

TEST_F(InsideTheApplication, HoldingTheKeysIsOnePress) {
    ASSERT_TRUE(RegisterHotKey(&receiver, 1, MOD_CONTROL, VK_Q));
    for (bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, QString(), repeat);
        QApplication::sendEvent(editor, &press);
    }
    EXPECT_EQ(delivered(), QList<int>{1});
}

// The global grab and the window may both report one press; its timestamp (the X server's
// time on X11) tells the same press from the next.
TEST_F(InsideTheApplication, APressReportedByTheGrabAndTheWindowCountsOnce) {
    ASSERT_TRUE(RegisterHotKey(&receiver, 1, MOD_CONTROL, VK_Q));
    ASSERT_TRUE(RegisterHotKey(&receiver, 2, MOD_CONTROL, VK_A));
    const auto typeIntoWindow = [this](Qt::Key key, quint64 timestamp) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        press.setTimestamp(timestamp);
        QApplication::sendEvent(editor, &press);
    };

    HotKeyRegistry::instance().press(MOD_CONTROL, VK_Q, 1000);
    typeIntoWindow(Qt::Key_Q, 1000);
    typeIntoWindow(Qt::Key_Q, 1400); // the next press
    HotKeyRegistry::instance().press(MOD_CONTROL, VK_Q, 1400);
    // Another combination at the same moment is a press of its own.
    typeIntoWindow(Qt::Key_A, 1400);

    EXPECT_EQ(delivered(), (QList<int>{1, 1, 2}));
}

} // namespace
