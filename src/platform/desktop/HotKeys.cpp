/*
 * Hands each public hot-key call to the one HotKeyRegistry of the process, so these functions
 * share its table and keep no state themselves.
 */
#include "platform/desktop/HotKeys.h"

#include "platform/desktop/HotKeyRegistry.h"

namespace Desktop {

bool RegisterHotKey(QObject *target, int id, quint32 modifiers, quint16 virtualKey) {
    return HotKeyRegistry::instance().add(target, id, modifiers, virtualKey);
}

bool UnregisterHotKey(QObject *target, int id) {
    return HotKeyRegistry::instance().remove(target, id);
}

// Leaves the timestamp at its default 0, which names no press, so repeated simulated presses are
// not merged.
bool simulateHotKeyPress(quint32 modifiers, quint16 virtualKey) {
    return HotKeyRegistry::instance().press(modifiers, virtualKey);
}

bool registeredHotKey(QObject *target, int id, quint32 *modifiers, quint16 *virtualKey) {
    return HotKeyRegistry::instance().keyOf(target, id, modifiers, virtualKey);
}

HotKeyReach hotKeyReach() {
    return HotKeyRegistry::instance().reach();
}

QString boundHotKeyTrigger(QObject *target, int id) {
    return HotKeyRegistry::instance().boundTrigger(target, id);
}

} // namespace Desktop
