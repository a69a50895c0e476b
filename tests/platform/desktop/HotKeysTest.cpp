/*
 * Checks who gets a key combination that is held for the whole process. RegisterHotKey ties a
 * target and an id to modifiers and a key, and simulateHotKeyPress plays a press and tells whether
 * anyone holds that combination. The press is only posted to the target, so the tests call
 * deliveredTo to have it handled and then compare the ids received. The registrations are shared
 * by all tests, which can reuse the same keys because a receiver gives them up when it is
 * destroyed at the end of its test.
 */
#include "platform/desktop/HotKeys.h"
#include "platform/rtl/VirtualKey.h"
#include "support/HotKeyReceiver.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace Desktop;
using VirtualKey::VK_A;

namespace {

// Virtual key codes of letters follow the alphabet, so Q lies 16 after VK_A and W lies 22 after
// it.
constexpr quint16 VK_Q = VK_A + ('Q' - 'A');
constexpr quint16 VK_W = VK_A + ('W' - 'A');

using Receiver = HotKeyReceiver;

// Handles only the events waiting for this receiver and leaves those of others queued. The list is
// not cleared, so it holds all ids since the receiver was made.
QList<int> deliveredTo(Receiver &receiver) {
    QCoreApplication::sendPostedEvents(&receiver);
    return receiver.ids;
}

TEST(HotKeys, APressReachesTheHolderWithItsId) {
    Receiver receiver;
    ASSERT_TRUE(RegisterHotKey(&receiver, 7, MOD_CONTROL, VK_Q));
    EXPECT_TRUE(receiver.ids.isEmpty());

    EXPECT_TRUE(simulateHotKeyPress(MOD_CONTROL, VK_Q));
    // Posted, not sent: it waits for the event loop.
    EXPECT_TRUE(receiver.ids.isEmpty());
    EXPECT_EQ(deliveredTo(receiver), QList<int>{7});
}

TEST(HotKeys, TheModifiersArePartOfTheCombination) {
    Receiver plain, shifted;
    ASSERT_TRUE(RegisterHotKey(&plain, 1, MOD_CONTROL, VK_Q));
    ASSERT_TRUE(RegisterHotKey(&shifted, 2, MOD_CONTROL | MOD_SHIFT, VK_Q));

    // The press goes to the exact match alone: holding Control+Q does not bring the first receiver
    // a press of Control+Shift+Q. With Alt nobody holds Q, so the next press finds no one.
    EXPECT_TRUE(simulateHotKeyPress(MOD_CONTROL | MOD_SHIFT, VK_Q));
    EXPECT_FALSE(simulateHotKeyPress(MOD_ALT, VK_Q));
    EXPECT_EQ(deliveredTo(plain), QList<int>{});
    EXPECT_EQ(deliveredTo(shifted), QList<int>{2});
}

TEST(HotKeys, RefusesWhatCannotBeHeld) {
    Receiver holder, other;
    ASSERT_TRUE(RegisterHotKey(&holder, 0, MOD_CONTROL, VK_Q));

    struct Case {
        const char *what;
        QObject *target;
        int id;
        quint32 modifiers;
        quint16 virtualKey;
    };
    // Each row breaks one rule and is otherwise acceptable, so its refusal has a single cause. The
    // third row, for instance, asks for W, which is free, and can fail only because the holder
    // already uses id 0. Ids count per target, so the same 0 is no obstacle for the other
    // receiver.
    const Case cases[] = {
        {"combination held by another registration", &other, 0, MOD_CONTROL, VK_Q},
        {"combination held by the same target under another id", &holder, 1, MOD_CONTROL, VK_Q},
        {"target and id already hold a combination", &holder, 0, MOD_CONTROL, VK_W},
        {"no key", &other, 0, MOD_CONTROL, 0},
        {"key without a keysym", &other, 0, MOD_CONTROL, 0xFF},
        {"modifier the system does not know", &other, 0, MOD_CONTROL | 8, VK_W},
        {"no target", nullptr, 0, MOD_CONTROL, VK_W},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(RegisterHotKey(c.target, c.id, c.modifiers, c.virtualKey)) << c.what;

    // The holder keeps its key through all the refusals.
    EXPECT_TRUE(simulateHotKeyPress(MOD_CONTROL, VK_Q));
    EXPECT_EQ(deliveredTo(holder), QList<int>{0});
    EXPECT_EQ(deliveredTo(other), QList<int>{});
}

TEST(HotKeys, UnregisteringFreesTheCombination) {
    Receiver first, second;
    ASSERT_TRUE(RegisterHotKey(&first, 3, MOD_ALT, VK_W));
    // Target and id must both match: a wrong id and a wrong target are refused and leave the
    // registration in place. The fourth call fails because the third has already removed it.
    EXPECT_FALSE(UnregisterHotKey(&first, 4));
    EXPECT_FALSE(UnregisterHotKey(&second, 3));
    EXPECT_TRUE(UnregisterHotKey(&first, 3));
    EXPECT_FALSE(UnregisterHotKey(&first, 3));

    EXPECT_FALSE(simulateHotKeyPress(MOD_ALT, VK_W));
    ASSERT_TRUE(RegisterHotKey(&second, 5, MOD_ALT, VK_W));
    EXPECT_TRUE(simulateHotKeyPress(MOD_ALT, VK_W));
    EXPECT_EQ(deliveredTo(first), QList<int>{});
    EXPECT_EQ(deliveredTo(second), QList<int>{5});
}

TEST(HotKeys, ADestroyedTargetGivesUpItsCombinations) {
    auto doomed = std::make_unique<Receiver>();
    ASSERT_TRUE(RegisterHotKey(doomed.get(), 1, MOD_CONTROL, VK_Q));
    ASSERT_TRUE(RegisterHotKey(doomed.get(), 2, MOD_CONTROL, VK_W));
    // A press whose event is still queued when the target goes must not reach it afterwards.
    EXPECT_TRUE(simulateHotKeyPress(MOD_CONTROL, VK_Q));
    // No combination is unregistered by hand; destroying the target has to free both and drop the
    // queued event.
    doomed.reset();

    EXPECT_FALSE(simulateHotKeyPress(MOD_CONTROL, VK_Q));
    Receiver heir;
    EXPECT_TRUE(RegisterHotKey(&heir, 1, MOD_CONTROL, VK_Q));
    EXPECT_TRUE(RegisterHotKey(&heir, 2, MOD_CONTROL, VK_W));
    // Called without a receiver, this handles all posted events, so a press left over from the
    // destroyed target would show up in the new holder's list.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(heir.ids, QList<int>{});
}

} // namespace
