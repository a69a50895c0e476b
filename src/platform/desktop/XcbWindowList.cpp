/*
 * Lists the top-level windows of an X display with caption, owning process and visibility. A
 * Display, built for one call, first looks up the atoms and the X-Resource extension.
 * windowsTopmostFirst() then takes the window manager's stacking list, or the root's children when
 * that is empty, and describe() sends the questions about those windows in one batch before
 * caption(), owner() and visible() read the answers. Requests carries the cookies from the sending
 * step to the reading step.
 */
#include "platform/desktop/XcbWindowList.h"

#include <xcb/res.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Desktop {
namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Replies from xcb are allocated with malloc, so they are released with free. A null reply is fine
// here: unique_ptr does not call its deleter for it.
template <typename Reply> ReplyPtr<Reply> owned(Reply *reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// Longer captions than this are cut; the window list's users keep far fewer characters.
constexpr uint32_t captionLongs = 16384;
// The state numbers of the WM_STATE property; a withdrawn window has 0.
constexpr uint32_t wmStateNormal = 1;
constexpr uint32_t wmStateIconic = 3;

// Indexes both atomNames and m_atoms, so the order here must match the names below.
enum Atom { ClientListStacking, NetWmName, Utf8String, NetWmPid, WmState };
constexpr std::array<const char *, 5> atomNames{"_NET_CLIENT_LIST_STACKING", "_NET_WM_NAME",
                                                "UTF8_STRING", "_NET_WM_PID", "WM_STATE"};

class Display {
public:
    explicit Display(xcb_connection_t *connection)
        : m_connection(connection)
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {
        std::array<xcb_intern_atom_cookie_t, atomNames.size()> cookies;
        // Sending the five requests before reading a reply costs one round trip instead of five.
        // The 0 lets the server create an atom that does not exist yet.
        for (size_t i = 0; i < atomNames.size(); ++i)
            cookies[i] = xcb_intern_atom(connection, 0, strlen(atomNames[i]), atomNames[i]);
        for (size_t i = 0; i < atomNames.size(); ++i) {
            auto reply = owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
            m_atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        // This answer is cached by the connection and stays its property, so unlike the replies it
        // is not wrapped in owned().
        const xcb_query_extension_reply_t *res = xcb_get_extension_data(connection, &xcb_res_id);
        m_hasResources = res && res->present;
    }

    QList<xcb_window_t> windowsTopmostFirst() const {
        QList<xcb_window_t> windows = managedWindows();
        if (windows.isEmpty())
            windows = mappedRootChildren();
        // Both sources list windows bottom to top: A, B, C with C in front becomes C, B, A.
        std::reverse(windows.begin(), windows.end());
        return windows;
    }

    QList<TopLevelWindow> describe(const QList<xcb_window_t> &windows) const;

private:
    // The cookies of one window's pending questions. clientIds is filled only when the server has
    // the X-Resource extension.
    struct Requests {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t netName, name, netPid, wmState;
        xcb_res_query_client_ids_cookie_t clientIds;
    };

    xcb_get_property_cookie_t property(xcb_window_t window, xcb_atom_t atom, xcb_atom_t type,
                                       uint32_t longs) const {
        // The length counts units of four bytes: captionLongs, 16384, allows a caption of 65536
        // bytes.
        return xcb_get_property(m_connection, 0, window, atom, type, 0, longs);
    }

    // The window manager's clients, bottom to top; empty without a window manager.
    QList<xcb_window_t> managedWindows() const {
        QList<xcb_window_t> windows;
        // The limit, UINT32_MAX / 4 units, comes to just under 4 GiB, so the list arrives whole in
        // one reply.
        auto reply = owned(xcb_get_property_reply(
            m_connection,
            property(m_root, m_atoms[ClientListStacking], XCB_ATOM_WINDOW, UINT32_MAX / 4),
            nullptr));
        // A property that is not set still gives a reply, with type None, so a null check alone
        // would not tell that there is no list.
        if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32) {
            const auto *ids =
                static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
            // The value length is in bytes and a window id takes four: 20 bytes are 5 windows.
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            // Copies the ids, because they lie inside the reply, which is freed on return.
            windows = QList<xcb_window_t>(ids, ids + count);
        }
        return windows;
    }

    // Without a window manager the root's children are the top-level windows, bottom to top.
    // Each program also owns unmapped helper windows, and menus bypass the stacking order.
    QList<xcb_window_t> mappedRootChildren() const {
        QList<xcb_window_t> windows;
        auto tree = owned(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (!tree)
            return windows;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        QList<xcb_get_window_attributes_cookie_t> cookies;
        // The questions go out together, and the loop below reads the answers in the same order,
        // so cookies[i] belongs to children[i].
        for (int i = 0; i < count; ++i)
            cookies.append(xcb_get_window_attributes(m_connection, children[i]));
        for (int i = 0; i < count; ++i) {
            auto attributes =
                owned(xcb_get_window_attributes_reply(m_connection, cookies[i], nullptr));
            // A child destroyed since the tree was read has no attributes and is left out.
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                !attributes->override_redirect)
                windows.append(children[i]);
        }
        return windows;
    }

    QString caption(const Requests &requests) const {
        auto netName = owned(xcb_get_property_reply(m_connection, requests.netName, nullptr));
        // The request asked for UTF8_STRING. If the property is absent or has another type, the
        // reply names that type and carries no text, and the older WM_NAME is used instead.
        if (netName && netName->type == m_atoms[Utf8String])
            return QString::fromUtf8(
                static_cast<const char *>(xcb_get_property_value(netName.get())),
                xcb_get_property_value_length(netName.get()));
        auto name = owned(xcb_get_property_reply(m_connection, requests.name, nullptr));
        // Text has format 8, one byte per element, so the value length below is also the length in
        // bytes.
        if (!name || name->type == XCB_ATOM_NONE || name->format != 8)
            return QString();
        const auto *text = static_cast<const char *>(xcb_get_property_value(name.get()));
        const int length = xcb_get_property_value_length(name.get());
        if (name->type == m_atoms[Utf8String])
            return QString::fromUtf8(text, length);
        // STRING is Latin-1; so is the plain part of COMPOUND_TEXT, which is all older
        // programs put there.
        return QString::fromLatin1(text, length);
    }

    // The server knows which local process opened the connection that made the window; the
    // window's own _NET_WM_PID is only what its program claims, so it serves as a fallback.
    quint32 owner(const Requests &requests) const {
        if (m_hasResources) {
            auto ids =
                owned(xcb_res_query_client_ids_reply(m_connection, requests.clientIds, nullptr));
            if (ids) {
                for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem;
                     xcb_res_client_id_value_next(&it)) {
                    // The mask tells which kind of id an entry holds, and the length counts 32-bit
                    // values: a process id is exactly one. A client on another machine has no such
                    // entry, which leads to the property below.
                    if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                        xcb_res_client_id_value_value_length(it.data) == 1)
                        return *xcb_res_client_id_value_value(it.data);
                }
            }
        }
        auto pid = owned(xcb_get_property_reply(m_connection, requests.netPid, nullptr));
        // The four bytes are checked before reading, since a property can exist and be empty.
        if (pid && pid->type == XCB_ATOM_CARDINAL && pid->format == 32 &&
            xcb_get_property_value_length(pid.get()) >= 4)
            return *static_cast<const uint32_t *>(xcb_get_property_value(pid.get()));
        // Neither source named a process.
        return 0;
    }

    // As the original platform counts windows: a minimised (iconic) window is visible, a
    // withdrawn one is not. The window manager keeps WM_STATE on the windows it manages;
    // without one, a window shows exactly while it is mapped.
    bool visible(const Requests &requests) const {
        auto attributes =
            owned(xcb_get_window_attributes_reply(m_connection, requests.attributes, nullptr));
        auto wmState = owned(xcb_get_property_reply(m_connection, requests.wmState, nullptr));
        // When WM_STATE is present it decides alone: state 3 is visible although the window is
        // usually unmapped, and state 0 is not. The map state counts only when the property is
        // missing.
        if (wmState && wmState->format == 32 && xcb_get_property_value_length(wmState.get()) >= 4) {
            const uint32_t state =
                *static_cast<const uint32_t *>(xcb_get_property_value(wmState.get()));
            return state == wmStateNormal || state == wmStateIconic;
        }
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::array<xcb_atom_t, atomNames.size()> m_atoms{};
    bool m_hasResources = false;
};

QList<TopLevelWindow> Display::describe(const QList<xcb_window_t> &windows) const {
    // All questions go out before the first answer is read: one round trip for the whole list.
    QList<Requests> requests;
    requests.reserve(windows.size());
    for (xcb_window_t window : windows) {
        // Zeroed, so clientIds has a defined value without the extension; owner() checks
        // m_hasResources before it uses that cookie.
        Requests r{};
        r.attributes = xcb_get_window_attributes(m_connection, window);
        r.netName = property(window, m_atoms[NetWmName], m_atoms[Utf8String], captionLongs);
        r.name = property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, captionLongs);
        r.netPid = property(window, m_atoms[NetWmPid], XCB_ATOM_CARDINAL, 1);
        // WM_STATE holds the state and an icon window; visible() reads only the first.
        r.wmState = property(window, m_atoms[WmState], m_atoms[WmState], 2);
        if (m_hasResources) {
            // The server finds the client from any resource id it owns, so the window's id is
            // enough to ask for its process.
            xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
            r.clientIds = xcb_res_query_client_ids(m_connection, 1, &spec);
        }
        requests.append(r);
    }
    QList<TopLevelWindow> result;
    result.reserve(windows.size());
    // Follows the order of windows, so the topmost stays first. A window that closed in the
    // meantime is still listed: its failed replies give an empty caption, owner 0 and not visible.
    for (const Requests &r : std::as_const(requests))
        result.append({caption(r), owner(r), visible(r)});
    return result;
}

} // namespace

QList<TopLevelWindow> xcbTopLevelWindows(xcb_connection_t *connection) {
    const Display display(connection);
    return display.describe(display.windowsTopmostFirst());
}

} // namespace Desktop
