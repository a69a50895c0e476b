/*
 * Speaks to an X server through xcb on a connection of its own, to grab keys, make windows and
 * look at what is on the screen. Requests without a reply are merely queued, so the methods that
 * change something either check their request or end with sync(); their effect is in place when
 * they return. Replies and errors from xcb belong to the caller and are freed here, and a missing
 * reply turns into a neutral result such as an empty rectangle.
 */
#include "XClient.h"

#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>

// xcb_connect gives back an object even when it fails, and the error is asked for separately. The
// root is read only from a good connection and otherwise stays XCB_WINDOW_NONE.
XClient::XClient(const QByteArray &display)
    : m_connection(xcb_connect(display.constData(), nullptr)) {
    if (isConnected())
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

XClient::~XClient() {
    // Also right for a connection that failed. The server then destroys the windows made here and
    // releases the key grabs.
    xcb_disconnect(m_connection);
}

// Gives XCB_NO_SYMBOL, which is 0, when no key produces the keysym. Check for that before
// grabbing, since keycode 0 in a grab means any key.
xcb_keycode_t XClient::keycode(xcb_keysym_t keySym) const {
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keySym);
    const xcb_keycode_t first = codes ? codes[0] : xcb_keycode_t(XCB_NO_SYMBOL);
    std::free(codes);
    xcb_key_symbols_free(symbols);
    return first;
}

bool XClient::grabKey(xcb_keycode_t keycode, uint16_t modifiers) {
    // The checked form waits for the server's verdict; it refuses with an error when another
    // client already holds the same key and modifiers.
    xcb_generic_error_t *error = xcb_request_check(
        m_connection, xcb_grab_key_checked(m_connection, 0, m_root, modifiers, keycode,
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::free(error);
    return !error;
}

void XClient::ungrabKey(xcb_keycode_t keycode, uint16_t modifiers) {
    xcb_ungrab_key(m_connection, keycode, m_root, modifiers);
    // Once this returns the key is free, so another client can grab it at once.
    sync();
}

// The 0 asks the server to create the atom if it does not exist yet.
xcb_atom_t XClient::atom(const char *name) const {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

xcb_window_t XClient::createWindow(const Window &window) {
    const xcb_window_t id = xcb_generate_id(m_connection);
    const uint32_t overrideRedirect = window.overrideRedirect ? 1 : 0;
    // Override-redirect is set at creation, before the window can be mapped, because a window
    // manager looks at it when the window asks to be shown.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, id, m_root, 10, 10, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                      &overrideRedirect);
    if (window.utf8Caption) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_NAME"),
                            atom("UTF8_STRING"), 8, window.caption.size(),
                            window.caption.constData());
    } else {
        // The STRING type means Latin-1; the bytes are sent as they are, so the caller supplies
        // them in that encoding.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, window.caption.size(), window.caption.constData());
    }
    // Mapped last: the server keeps the order of requests, so whoever sees the window appear can
    // already read its caption.
    if (window.mapped)
        xcb_map_window(m_connection, id);
    sync();
    return id;
}

void XClient::sync() {
    // The focus itself is of no interest. The server answers in order, so this reply shows that
    // the earlier requests have been handled.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

QRect XClient::frameOf(xcb_window_t client) const {
    xcb_window_t window = client;
    // Climbs until the parent is the root. The root itself has no parent, so for it the loop ends
    // at once and the result is the whole screen.
    for (;;) {
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
        if (!tree)
            return QRect();
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == m_root || parent == XCB_WINDOW_NONE)
            break;
        window = parent;
    }
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    if (!geometry)
        return QRect();
    const int border = geometry->border_width;
    // X counts the border outside the width: 200 with a border of 2 gives 204. The position
    // already refers to the border's outer corner.
    const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border,
                      geometry->height + 2 * border);
    std::free(geometry);
    return frame;
}

bool XClient::showsMenu() const {
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
    if (!tree)
        return false;
    // A popup is never reparented by the window manager: it is one of the root's children.
    // Its window type is no sure sign (Qt may mark a menu's new popup a normal window).
    const xcb_window_t *children = xcb_query_tree_children(tree);
    bool found = false;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
        // A child can vanish after the list was taken; its attributes are then null and it is
        // passed over.
        const bool shownPopup = attributes && attributes->override_redirect &&
                                attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        if (!shownPopup)
            continue;
        // Only the presence of the property counts, so a single item is asked for; its length is 0
        // when the property is not set.
        xcb_get_property_reply_t *owner = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, children[i], XCB_ATOM_WM_TRANSIENT_FOR,
                             XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        found = owner && xcb_get_property_value_length(owner) > 0;
        free(owner);
    }
    free(tree);
    return found;
}
