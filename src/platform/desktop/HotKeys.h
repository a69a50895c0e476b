#pragma once

#include "platform/desktop/HotKeyEvent.h"

#include <QObject>
#include <QtGlobal>

// System-wide hot keys: a key combination that reaches this process whichever window has the
// focus. On X11 the combination is grabbed on the root window; elsewhere (offscreen, Wayland) the
// table is kept in-process. On every platform the combination also works in the application's
// own windows, ahead of their widgets and menu shortcuts, and one press fires once.
namespace Desktop {

constexpr quint32 MOD_ALT = 1, MOD_CONTROL = 2, MOD_SHIFT = 4;

// Registers the combination of modifiers and virtual-key code for target under id; a press posts
// a HotKeyEvent with that id to target. False when the key has no X11 keysym or keycode, when the
// modifiers hold other bits, when (target, id) already holds a registration, or when the
// combination is already held by another program or another registration of this process.
// Registrations of a target end when it is destroyed.
bool RegisterHotKey(QObject *target, int id, quint32 modifiers, quint16 virtualKey);
// Releases the registration of (target, id); false when there is none.
bool UnregisterHotKey(QObject *target, int id);
// Acts as if the user pressed the combination: its holder receives the event as for a real
// press. Returns whether some registration holds the combination.
bool simulateHotKeyPress(quint32 modifiers, quint16 virtualKey);
// The combination that (target, id) holds; false when it holds none.
bool registeredHotKey(QObject *target, int id, quint32 *modifiers, quint16 *virtualKey);

// How far the held combinations reach: the whole desktop (an X11 grab), the whole desktop with
// the triggers the desktop chose (its shortcuts portal), or only the application's own windows
// (where the desktop gives no global keys: offscreen, Wayland without the portal).
enum class HotKeyReach { Desktop, DesktopPortal, Application };
HotKeyReach hotKeyReach();
// The trigger the desktop bound for the combination of (target, id), in the desktop's words
// ("Ctrl+Alt+W"); empty where the combination itself is the trigger or the desktop has not
// told yet.
QString boundHotKeyTrigger(QObject *target, int id);

} // namespace Desktop
