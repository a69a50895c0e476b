#pragma once

#include "platform/desktop/HotKeyBackend.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>

#include <xcb/xcb.h>

#include <functional>

struct _XCBKeySymbols;

namespace Desktop {

// Grabs hot-key combinations on the root window of an X display and reports their presses.
// Each combination is grabbed with and without Lock and NumLock, since X matches modifiers
// exactly; a refusal of any variant (another client holds it) undoes the others. The grabbed
// keys' events are taken out of the application's event stream.
class XcbHotKeyGrabber : public QAbstractNativeEventFilter, public HotKeyBackend {
public:
    // The timestamp is the X server's time of the press.
    using PressHandler =
        std::function<void(quint32 modifiers, quint16 virtualKey, quint64 timestamp)>;

    // The connection stays the caller's; nothing is sent on it after the connection closes,
    // which drops every grab by itself.
    XcbHotKeyGrabber(xcb_connection_t *connection, PressHandler pressed);
    ~XcbHotKeyGrabber() override;
    XcbHotKeyGrabber(const XcbHotKeyGrabber &) = delete;
    XcbHotKeyGrabber &operator=(const XcbHotKeyGrabber &) = delete;

    // False when the key has no keycode on this keyboard or any variant was refused.
    bool grab(quint32 modifiers, quint16 virtualKey) override;
    void ungrab(quint32 modifiers, quint16 virtualKey) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Grab {
        quint32 modifiers;
        quint16 virtualKey;
        quint16 xModifiers;
        QList<xcb_keycode_t> keycodes;
    };
    // What was last seen of a grabbed key, to tell a new press from the keyboard's repeat.
    struct KeyState {
        bool down = false;
        xcb_timestamp_t releaseTime = 0;
    };

    QList<xcb_keycode_t> keycodesOf(quint16 virtualKey) const;
    QList<quint16> lockVariants() const;
    void ungrabVariants(xcb_keycode_t keycode, quint16 xModifiers, const QList<quint16> &variants);
    bool isGrabbed(xcb_keycode_t keycode) const;

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    _XCBKeySymbols *m_keySymbols;
    quint16 m_numLockMask = 0;
    PressHandler m_pressed;
    QList<Grab> m_grabs;
    QHash<xcb_keycode_t, KeyState> m_keys;
};

} // namespace Desktop
