#pragma once

#include <QByteArray>
#include <QRect>

#include <xcb/xcb.h>

// A connection of its own to an X display: to the server another program, which grabs keys
// and makes windows the way any program would.
class XClient {
public:
    struct Window {
        QByteArray caption;
        bool utf8Caption = true; // _NET_WM_NAME; otherwise a Latin-1 WM_NAME only
        bool mapped = true;
        bool overrideRedirect = false;
    };

    explicit XClient(const QByteArray &display);
    ~XClient();
    XClient(const XClient &) = delete;
    XClient &operator=(const XClient &) = delete;

    bool isConnected() const { return m_connection && !xcb_connection_has_error(m_connection); }
    xcb_connection_t *connection() const { return m_connection; }

    // The first keycode of a keysym on the server's keyboard map.
    xcb_keycode_t keycode(xcb_keysym_t keySym) const;
    // True when the server granted the passive grab on the root window.
    bool grabKey(xcb_keycode_t keycode, uint16_t modifiers);
    void ungrabKey(xcb_keycode_t keycode, uint16_t modifiers);

    xcb_window_t createWindow(const Window &window);
    // Where a client window's frame lies: the root's child that holds it (the window manager's
    // frame, or the window itself without one), in root coordinates, border included.
    QRect frameOf(xcb_window_t client) const;
    // True while a menu is shown: a mapped popup that belongs to a window.
    bool showsMenu() const;
    // The whole screen, in root coordinates.
    QRect screen() const { return frameOf(m_root); }
    // Waits until the server has handled every request sent so far.
    void sync();

private:
    xcb_atom_t atom(const char *name) const;

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};
