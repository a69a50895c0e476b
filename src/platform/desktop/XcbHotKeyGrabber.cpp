#include "platform/desktop/XcbHotKeyGrabber.h"

#include "platform/desktop/HotKeys.h"
#include "platform/rtl/VirtualKey.h"

#include <QCoreApplication>

#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace Desktop {
namespace {

constexpr xcb_keysym_t XK_Num_Lock = 0xFF7F;
// Lock and NumLock are left out, so an event that arrives with NumLock on still compares equal to
// the modifiers the hot key was registered with.
constexpr quint16 grabbedModifierMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

quint16 xModifiersOf(quint32 modifiers) {
    quint16 mask = 0;
    if (modifiers & MOD_SHIFT)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & MOD_CONTROL)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & MOD_ALT)
        mask |= XCB_MOD_MASK_1;
    return mask;
}

QList<xcb_keycode_t> keycodesFor(xcb_key_symbols_t *symbols, xcb_keysym_t keySym) {
    QList<xcb_keycode_t> result;
    // One keysym can sit on several keys. The returned array ends with XCB_NO_SYMBOL and belongs
    // to the caller; it is null when no key has the symbol.
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keySym);
    if (!codes)
        return result;
    for (const xcb_keycode_t *code = codes; *code != XCB_NO_SYMBOL; ++code)
        result.append(*code);
    std::free(codes);
    return result;
}

// The modifier bit NumLock sits on varies between keyboard maps (Mod2 on most).
quint16 numLockMaskOf(xcb_connection_t *connection, xcb_key_symbols_t *symbols) {
    const QList<xcb_keycode_t> numLock = keycodesFor(symbols, XK_Num_Lock);
    xcb_get_modifier_mapping_reply_t *reply =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (!reply)
        return 0;
    quint16 mask = 0;
    const xcb_keycode_t *map = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    // The map is a flat table of eight rows, Shift to Mod5, each perModifier keycodes long and
    // padded with zeros. With four per row, NumLock at index 17 is in row 4, so the mask is 1 << 4
    // = 0x10, which is Mod2.
    for (int modifier = 0; modifier < 8 && !mask; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = map[modifier * perModifier + i];
            if (code != XCB_NO_SYMBOL && numLock.contains(code)) {
                mask = quint16(1u << modifier);
                break;
            }
        }
    }
    std::free(reply);
    return mask;
}

} // namespace

XcbHotKeyGrabber::XcbHotKeyGrabber(xcb_connection_t *connection, PressHandler pressed)
    : m_connection(connection)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    , m_keySymbols(xcb_key_symbols_alloc(connection))
    , m_pressed(std::move(pressed)) {
    // Reads m_keySymbols, so it has to come after the symbols are allocated.
    m_numLockMask = numLockMaskOf(m_connection, m_keySymbols);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

XcbHotKeyGrabber::~XcbHotKeyGrabber() {
    xcb_key_symbols_free(m_keySymbols);
}

QList<xcb_keycode_t> XcbHotKeyGrabber::keycodesOf(quint16 virtualKey) const {
    const quint32 keySym = VirtualKey::toKeySym(virtualKey);
    return keySym ? keycodesFor(m_keySymbols, keySym) : QList<xcb_keycode_t>();
}

QList<quint16> XcbHotKeyGrabber::lockVariants() const {
    // With NumLock on 0x10 and Lock on 0x02 the variants are 0, 0x02, 0x10 and 0x12. Without a
    // NumLock modifier the first two are enough.
    QList<quint16> variants{0, XCB_MOD_MASK_LOCK};
    if (m_numLockMask && m_numLockMask != XCB_MOD_MASK_LOCK)
        variants += {m_numLockMask, quint16(m_numLockMask | XCB_MOD_MASK_LOCK)};
    return variants;
}

bool XcbHotKeyGrabber::grab(quint32 modifiers, quint16 virtualKey) {
    const QList<xcb_keycode_t> keycodes = keycodesOf(virtualKey);
    if (keycodes.isEmpty())
        return false;
    const quint16 xModifiers = xModifiersOf(modifiers);
    const QList<quint16> variants = lockVariants();

    // Keeps the keycode and variant beside the cookie, so that a refusal can be answered by
    // undoing exactly the grabs that succeeded. Two keycodes with four variants make eight
    // requests, sent before the first check waits for the server.
    struct Request {
        xcb_keycode_t keycode;
        quint16 variant;
        xcb_void_cookie_t cookie;
    };
    QList<Request> requests;
    for (xcb_keycode_t keycode : keycodes) {
        for (quint16 variant : variants) {
            // The 0 is owner_events: the key is reported on the root window even when a window of
            // this program has the focus, which nativeEventFilter() relies on.
            requests.append(
                {keycode, variant,
                 xcb_grab_key_checked(m_connection, 0, m_root, xModifiers | variant, keycode,
                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
        }
    }
    // Every reply is collected, so each accepted variant is known and can be given back.
    bool refused = false;
    QList<Request> accepted;
    for (const Request &request : std::as_const(requests)) {
        // Null means the server accepted the grab; an error has to be freed here.
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, request.cookie)) {
            refused = true;
            std::free(error);
        } else {
            accepted.append(request);
        }
    }
    if (refused) {
        for (const Request &request : std::as_const(accepted))
            ungrabVariants(request.keycode, xModifiers, {request.variant});
        // The ungrab requests have no reply to wait for, so without a flush they could stay in the
        // output buffer and keep the keys taken.
        xcb_flush(m_connection);
        return false;
    }
    m_grabs.append({modifiers, virtualKey, xModifiers, keycodes});
    return true;
}

void XcbHotKeyGrabber::ungrab(quint32 modifiers, quint16 virtualKey) {
    for (qsizetype i = 0; i < m_grabs.size(); ++i) {
        // A copy, because the list entry is removed before its keycodes are used.
        const Grab grab = m_grabs.at(i);
        if (grab.modifiers != modifiers || grab.virtualKey != virtualKey)
            continue;
        // Removed first, so that isGrabbed() below looks only at the other combinations: a key
        // they share keeps its state.
        m_grabs.removeAt(i);
        for (xcb_keycode_t keycode : grab.keycodes) {
            ungrabVariants(keycode, grab.xModifiers, lockVariants());
            // A key let go while ungrabbed leaves no release behind: forget it was down.
            if (!isGrabbed(keycode))
                m_keys.remove(keycode);
        }
        xcb_flush(m_connection);
        return;
    }
}

void XcbHotKeyGrabber::ungrabVariants(xcb_keycode_t keycode, quint16 xModifiers,
                                      const QList<quint16> &variants) {
    for (quint16 variant : variants)
        xcb_ungrab_key(m_connection, keycode, m_root, xModifiers | variant);
}

bool XcbHotKeyGrabber::isGrabbed(xcb_keycode_t keycode) const {
    for (const Grab &grab : m_grabs) {
        if (grab.keycodes.contains(keycode))
            return true;
    }
    return false;
}

bool XcbHotKeyGrabber::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Only our grabs deliver key events to the root window; keys typed into windows are not ours.
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (key->event != m_root || !isGrabbed(key->detail))
        return false;

    KeyState &state = m_keys[key->detail];
    if (type == XCB_KEY_RELEASE) {
        state.down = false;
        state.releaseTime = key->time;
        return true;
    }
    // Holding the keys repeats them, as presses alone or as release and press with one
    // timestamp: either way one hold is one hot key.
    const bool repeat = state.down || (state.releaseTime != 0 && key->time == state.releaseTime);
    state.down = true;
    if (repeat)
        return true;
    const quint16 xModifiers = key->state & grabbedModifierMask;
    for (const Grab &grab : std::as_const(m_grabs)) {
        if (grab.xModifiers == xModifiers && grab.keycodes.contains(key->detail)) {
            m_pressed(grab.modifiers, grab.virtualKey, key->time);
            break;
        }
    }
    return true;
}

} // namespace Desktop
