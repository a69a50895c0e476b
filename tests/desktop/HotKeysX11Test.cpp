/*
 * Checks on a real X11 display that a hot key taken with RegisterHotKey reaches its receiver once
 * per press, whatever lock keys are on, and that its grabs are taken and given back together.
 * Presses are made through the session, and the receiver gathers the ids that arrive, in order.
 * XClient connections play the part of other programs: X refuses a key grab that another client
 * holds, so whether their grabs succeed shows which combinations are held.
 */
#include "DesktopSession.h"
#include "XClient.h"

#include "platform/desktop/HotKeys.h"
#include "platform/rtl/VirtualKey.h"
#include "support/HotKeyReceiver.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace Desktop;

namespace {

// Letters follow VK_A in alphabetical order, so Q is VK_A + 16 and W is VK_A + 22.
constexpr quint16 VK_Q = VirtualKey::VK_A + ('Q' - 'A');
constexpr quint16 VK_W = VirtualKey::VK_A + ('W' - 'A');
// X names a Latin letter by its character code, here the lower-case q; a grab needs the keycode,
// which XClient looks up for it.
constexpr xcb_keysym_t XK_q = 0x71;
// The lock variants the grab must cover; NumLock is Mod2 on the virtual display's keyboard.
constexpr uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                     XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK};

using Receiver = HotKeyReceiver;

class HotKeysOnX11 : public testing::Test {
protected:
    DesktopSession session;

    // A fatal failure here makes GoogleTest skip the test body, so no keys are sent without a
    // session or under another Qt platform.
    void SetUp() override {
        ASSERT_TRUE(session.isValid()) << "runs on the test desktop: ctest -L desktop";
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // Ctrl+W is pressed last and held by id 2: once it arrived, every earlier press has too.
    QList<int> pressAndCollect(Receiver &receiver, const QString &keys) {
        // Empty keys leave just the closing Ctrl+W, for tests that made their presses beforehand.
        EXPECT_TRUE(session.key(keys + QStringLiteral(" ctrl+w")));
        // A timeout is not reported here: the ids that did arrive are returned, and the caller's
        // comparison fails for want of the 2 and shows them.
        DesktopSession::pollUntil([&] { return receiver.ids.contains(2); }, 5000);
        return receiver.ids;
    }
};

struct PressCase {
    const char *name;
    const char *locks; // lock keys toggled on before and off after
    const char *keys;
    // Ids in order of arrival, including the 2 of the closing Ctrl+W.
    QList<int> expected;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of PressCase;
// failures then show the case's name.
void PrintTo(const PressCase &c, std::ostream *os) {
    *os << c.name;
}

class HotKeyPresses : public HotKeysOnX11, public testing::WithParamInterface<PressCase> {};

TEST_P(HotKeyPresses, ReachTheHolderOncePerPress) {
    const PressCase &c = GetParam();
    Receiver receiver;
    ASSERT_TRUE(RegisterHotKey(&receiver, 1, MOD_CONTROL, VK_Q));
    ASSERT_TRUE(RegisterHotKey(&receiver, 2, MOD_CONTROL, VK_W));
    const QString locks = QString::fromLatin1(c.locks);
    if (!locks.isEmpty()) {
        ASSERT_TRUE(session.key(locks));
    }

    const QList<int> ids = pressAndCollect(receiver, QString::fromLatin1(c.keys));
    if (!locks.isEmpty()) {
        // Pressing the same keys again turns the locks off. Their state belongs to the X server
        // and would outlast this test, which is why pressAndCollect reports with EXPECT and lets
        // the run get this far.
        EXPECT_TRUE(session.key(locks));
    }
    EXPECT_EQ(ids, c.expected);
}

// The names given by the lambda become part of the test names, so they may hold only letters and
// digits. In "Twice" two presses of id 1 come before the closing one, giving {1, 1, 2}; in
// "OtherModifiers" the closing one is all that arrives.
INSTANTIATE_TEST_SUITE_P(
    X11, HotKeyPresses,
    testing::Values(PressCase{"Plain", "", "ctrl+q", {1, 2}},
                    PressCase{"CapsLock", "Caps_Lock", "ctrl+q", {1, 2}},
                    PressCase{"NumLock", "Num_Lock", "ctrl+q", {1, 2}},
                    PressCase{"BothLocks", "Caps_Lock Num_Lock", "ctrl+q", {1, 2}},
                    PressCase{"Twice", "", "ctrl+q ctrl+q", {1, 1, 2}},
                    // Modifiers match exactly: Ctrl+Shift+Q is another combination.
                    PressCase{"OtherModifiers", "", "ctrl+shift+q", {2}}),
    [](const testing::TestParamInfo<PressCase> &info) { return std::string(info.param.name); });

TEST_F(HotKeysOnX11, HoldingTheKeysIsOnePress) {
    Receiver receiver;
    ASSERT_TRUE(RegisterHotKey(&receiver, 1, MOD_CONTROL, VK_Q));
    ASSERT_TRUE(RegisterHotKey(&receiver, 2, MOD_CONTROL, VK_W));

    // The key goes down and stays down, so the repeats come from the X server as they would for a
    // held key.
    ASSERT_TRUE(session.run(QStringLiteral("xdotool"), {"keydown", "ctrl+q"}));
    // Long enough for the keyboard to repeat the key many times.
    DesktopSession::pump(1500);
    // Released before the closing Ctrl+W, or Q and Ctrl would still count as held during that
    // press and afterwards.
    ASSERT_TRUE(session.run(QStringLiteral("xdotool"), {"keyup", "ctrl+q"}));

    EXPECT_EQ(pressAndCollect(receiver, QString()), (QList<int>{1, 2}));
}

// The grab and the focused window of this program both stand ready to take the press.
TEST_F(HotKeysOnX11, APressIntoAWindowOfThisProgramCountsOnce) {
    Receiver receiver;
    ASSERT_TRUE(RegisterHotKey(&receiver, 1, MOD_CONTROL, VK_Q));
    ASSERT_TRUE(RegisterHotKey(&receiver, 2, MOD_CONTROL, VK_W));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Hot key window"));
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Hot key window$")));
    ASSERT_TRUE(
        session.run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name",
                                                "^Hot key window$", "windowactivate", "--sync"}));
    // Qt reports the window active once it has handled the focus change itself; a press sent
    // earlier might not meet a focused window, and the case would not be tested.
    ASSERT_TRUE(DesktopSession::pollUntil([&] { return window.isActiveWindow(); }, 5000));

    EXPECT_EQ(pressAndCollect(receiver, QStringLiteral("ctrl+q")), (QList<int>{1, 2}));
}

TEST_F(HotKeysOnX11, ASecondRegistrationInThisProcessIsRefused) {
    Receiver first, second;
    ASSERT_TRUE(RegisterHotKey(&first, 1, MOD_CONTROL, VK_Q));
    ASSERT_TRUE(RegisterHotKey(&first, 2, MOD_CONTROL, VK_W));
    EXPECT_FALSE(RegisterHotKey(&second, 1, MOD_CONTROL, VK_Q));
    // The refused receiver owns nothing to unregister, and trying must not disturb the first one's
    // registration with the same id, as the presses below confirm.
    EXPECT_FALSE(UnregisterHotKey(&second, 1));

    EXPECT_EQ(pressAndCollect(first, QStringLiteral("ctrl+q")), (QList<int>{1, 2}));
    EXPECT_TRUE(second.ids.isEmpty());
}

TEST_F(HotKeysOnX11, RefusedWhileAnotherProgramHoldsTheCombination) {
    XClient other(session.display().toLocal8Bit());
    ASSERT_TRUE(other.isConnected());
    const xcb_keycode_t q = other.keycode(XK_q);
    // Just the variant without locks is taken, so a registration can be granted some of its four
    // grabs and still has to fail as a whole.
    ASSERT_TRUE(other.grabKey(q, XCB_MOD_MASK_CONTROL));

    Receiver receiver;
    EXPECT_FALSE(RegisterHotKey(&receiver, 1, MOD_CONTROL, VK_Q));
    // The variants that were granted before the refusal were given back.
    XClient third(session.display().toLocal8Bit());
    for (uint16_t variant : lockVariants) {
        // The plain combination is still held by the other client, so a grab of it would fail
        // whatever the registration did.
        if (variant == 0)
            continue;
        EXPECT_TRUE(third.grabKey(q, XCB_MOD_MASK_CONTROL | variant)) << variant;
        // Given up again so that this client does not cause a refusal of the registration below.
        third.ungrabKey(q, XCB_MOD_MASK_CONTROL | variant);
    }

    other.ungrabKey(q, XCB_MOD_MASK_CONTROL);
    EXPECT_TRUE(RegisterHotKey(&receiver, 1, MOD_CONTROL, VK_Q));
    EXPECT_TRUE(UnregisterHotKey(&receiver, 1));
}

// The two ways a registration ends: by an explicit call, or with the receiver it was made for.
enum class Release { Unregister, DestroyTarget };

void PrintTo(Release release, std::ostream *os) {
    *os << (release == Release::Unregister ? "Unregister" : "DestroyTarget");
}

class HotKeyRelease : public HotKeysOnX11, public testing::WithParamInterface<Release> {};

TEST_P(HotKeyRelease, FreesEveryVariantForOtherPrograms) {
    XClient other(session.display().toLocal8Bit());
    ASSERT_TRUE(other.isConnected());
    const xcb_keycode_t q = other.keycode(XK_q);
    auto receiver = std::make_unique<Receiver>();
    ASSERT_TRUE(RegisterHotKey(receiver.get(), 1, MOD_CONTROL, VK_Q));
    // A refusal for each of the four variants shows that the registration really holds them all;
    // otherwise the successful grabs further down would prove nothing.
    for (uint16_t variant : lockVariants)
        EXPECT_FALSE(other.grabKey(q, XCB_MOD_MASK_CONTROL | variant)) << variant;

    if (GetParam() == Release::Unregister)
        ASSERT_TRUE(UnregisterHotKey(receiver.get(), 1));
    else
        receiver.reset();

    for (uint16_t variant : lockVariants) {
        EXPECT_TRUE(other.grabKey(q, XCB_MOD_MASK_CONTROL | variant)) << variant;
        other.ungrabKey(q, XCB_MOD_MASK_CONTROL | variant);
    }
}

INSTANTIATE_TEST_SUITE_P(X11, HotKeyRelease,
                         testing::Values(Release::Unregister, Release::DestroyTarget),
                         [](const testing::TestParamInfo<Release> &info) {
                             // The text comes from PrintTo above and serves as the test's name, so
                             // it too must stay letters and digits.
                             return testing::PrintToString(info.param);
                         });

} // namespace
