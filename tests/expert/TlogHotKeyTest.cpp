/*
 * Checks when a TlogHotKey holds its combination and when it reports a press, using simulated
 * presses and IsRegistered. Combinations are shared by all components in the process, so one left
 * alive would block the next test. A press arrives as a posted event, which is delivered before
 * the result is read.
 */
#include "expert/TlogHotKey.h"
#include "platform/desktop/HotKeys.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Desktop;

namespace {

const TShortCut CtrlQ = TextToShortCut(QStringLiteral("Ctrl+Q"));
const TShortCut ShiftAltF5 = TextToShortCut(QStringLiteral("Shift+Alt+F5"));

// Presses the combination and lets the event loop deliver it; the senders that fired.
QList<QObject *> press(quint32 modifiers, quint16 key, std::initializer_list<TlogHotKey *> keys) {
    // The handlers refer to this local list, so the events have to be delivered before the
    // function returns. Each call replaces the handlers of the keys passed in.
    QList<QObject *> fired;
    for (TlogHotKey *hotKey : keys)
        hotKey->OnHotKey = [&fired](QObject *sender) { fired.append(sender); };
    simulateHotKeyPress(modifiers, key);
    QCoreApplication::sendPostedEvents();
    return fired;
}

TEST(TlogHotKey, FiresWithItselfAsSenderForItsCombinationOnly) {
    TlogHotKey hotKey;
    hotKey.SetHotKey(ShiftAltF5);
    EXPECT_TRUE(hotKey.IsRegistered());
    EXPECT_EQ(press(MOD_SHIFT | MOD_ALT, 0x74, {&hotKey}), QList<QObject *>{&hotKey});
    EXPECT_TRUE(press(MOD_ALT, 0x74, {&hotKey}).isEmpty());
}

TEST(TlogHotKey, NoneOnAFreshComponentRegistersNothing) {
    TlogHotKey hotKey;
    hotKey.SetHotKey(scNone);
    EXPECT_FALSE(hotKey.IsRegistered());
    EXPECT_EQ(hotKey.Key(), scNone);
}

// The key is kept while disabled; enabling takes up the combination without a second SetHotKey.
TEST(TlogHotKey, AKeySetWhileDisabledRegistersWhenEnabled) {
    TlogHotKey hotKey;
    hotKey.SetEnabled(false);
    hotKey.SetHotKey(CtrlQ);
    EXPECT_FALSE(hotKey.IsRegistered());
    EXPECT_TRUE(press(MOD_CONTROL, 'Q', {&hotKey}).isEmpty());

    hotKey.SetEnabled(true);
    EXPECT_TRUE(hotKey.IsRegistered());
    EXPECT_EQ(press(MOD_CONTROL, 'Q', {&hotKey}).size(), 1);
}

TEST(TlogHotKey, ChangingTheKeyReleasesTheOldCombination) {
    TlogHotKey hotKey;
    hotKey.SetHotKey(CtrlQ);
    hotKey.SetHotKey(ShiftAltF5);
    EXPECT_TRUE(press(MOD_CONTROL, 'Q', {&hotKey}).isEmpty());
    // A second component can register only if the first has let go of Ctrl+Q.
    TlogHotKey other;
    other.SetHotKey(CtrlQ);
    EXPECT_TRUE(other.IsRegistered());
}

TEST(TlogHotKey, TheFirstOfTwoOnOneCombinationWinsAndTheOtherStaysSilent) {
    TlogHotKey first;
    TlogHotKey second;
    first.SetHotKey(CtrlQ);
    second.SetHotKey(CtrlQ);
    EXPECT_TRUE(first.IsRegistered());
    EXPECT_FALSE(second.IsRegistered());
    EXPECT_EQ(press(MOD_CONTROL, 'Q', {&first, &second}), QList<QObject *>{&first});
}

TEST(TlogHotKey, DestructionFreesTheCombination) {
    auto *hotKey = new TlogHotKey;
    hotKey->SetHotKey(CtrlQ);
    delete hotKey;
    // False means that nobody holds the combination.
    EXPECT_FALSE(simulateHotKeyPress(MOD_CONTROL, 'Q'));
    TlogHotKey next;
    next.SetHotKey(CtrlQ);
    EXPECT_TRUE(next.IsRegistered());
}

// A refused combination is retried by the next enabling, as nothing tells the user.
TEST(TlogHotKey, ARefusedKeyIsRetriedWhenEnabledAgain) {
    auto holder = std::make_unique<TlogHotKey>();
    holder->SetHotKey(CtrlQ);
    TlogHotKey hotKey;
    hotKey.SetHotKey(CtrlQ);
    EXPECT_FALSE(hotKey.IsRegistered());
    holder.reset();
    // The component was enabled all along, so this changes no state, yet it has to try the
    // registration again.
    hotKey.SetEnabled(true);
    EXPECT_TRUE(hotKey.IsRegistered());
}

} // namespace
