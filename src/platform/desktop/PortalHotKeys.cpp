/*
 * Keeps the held combinations bound through the desktop's GlobalShortcuts portal and passes its
 * activations on to m_pressed. grab() just records a combination and schedules bindNow(), which
 * takes one step per call: create a session, list what the desktop already holds, then bind what
 * was not asked for yet. Requests go out without blocking, and their answers arrive in slots that
 * lead on to the next step. m_pendingRequest keeps two requests from overlapping, and m_session
 * and m_listed tell which step is due. When the session is lost, forgetSession() sets all of this
 * back to the first step.
 */
#include "platform/desktop/PortalHotKeys.h"

#include "platform/desktop/HotKeyActions.h"
#include "platform/desktop/KdeShortcutStore.h"
#include "platform/rtl/VirtualKey.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTimer>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// One entry of the portal's a(sa{sv}) shortcut lists.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// The order and nesting written here make up the D-Bus signature (sa{sv}); the reading operator
// below must follow the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace Desktop {
namespace {

// The key part of a trigger, by keysym name; empty for a key that has none here. Function keys
// count from 1: VK_F5 gives 5 - 1 + 1, "F5".
QString keyName(quint16 virtualKey) {
    using namespace VirtualKey;
    if ((virtualKey >= VK_A && virtualKey <= VK_A + 25) ||
        (virtualKey >= VK_0 && virtualKey <= VK_0 + 9))
        return QString(QChar(virtualKey)).toLower(); // keysym names: "q", "7"
    if (virtualKey >= VK_F1 && virtualKey <= VK_F24)
        return QStringLiteral("F%1").arg(virtualKey - VK_F1 + 1);
    switch (virtualKey) {
    case VK_BACK:
        return QStringLiteral("BackSpace");
    case VK_TAB:
        return QStringLiteral("Tab");
    case VK_RETURN:
        return QStringLiteral("Return");
    case VK_ESCAPE:
        return QStringLiteral("Escape");
    case VK_SPACE:
        return QStringLiteral("space");
    case VK_PRIOR:
        return QStringLiteral("Prior");
    case VK_NEXT:
        return QStringLiteral("Next");
    case VK_END:
        return QStringLiteral("End");
    case VK_HOME:
        return QStringLiteral("Home");
    case VK_LEFT:
        return QStringLiteral("Left");
    case VK_UP:
        return QStringLiteral("Up");
    case VK_RIGHT:
        return QStringLiteral("Right");
    case VK_DOWN:
        return QStringLiteral("Down");
    case VK_INSERT:
        return QStringLiteral("Insert");
    case VK_DELETE:
        return QStringLiteral("Delete");
    default:
        return {};
    }
}

} // namespace

// Asks in blocking calls whether the portal is there and has the shortcuts interface. The
// registration and the property request wait up to 3 seconds each.
bool PortalHotKeys::isOffered() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(portalService))
        return false;
    // Newer portals (1.19 on) key an unsandboxed program's shortcuts by the name of its desktop
    // entry, which it gives first of all; older ones have no registry, and the call just fails.
    if (const QString appId = QGuiApplication::desktopFileName(); !appId.isEmpty()) {
        QDBusMessage registration = QDBusMessage::createMethodCall(
            portalService, portalPath, QStringLiteral("org.freedesktop.host.portal.Registry"),
            QStringLiteral("Register"));
        registration << appId << QVariantMap();
        // The reply is dropped on purpose, since a failure here does not tell whether shortcuts
        // are offered.
        bus.call(registration, QDBus::Block, 3000);
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 3000);
    // Any version will do: that the property can be read shows that the interface exists.
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Names the session in createSession() and is also the component looked up in KDE's store, so a
// changed token would no longer find shortcuts stored under the old one.
QString PortalHotKeys::sessionToken() {
    return QStringLiteral("Jotrix");
}

// Modifiers come in the fixed order shift, control, alt: modifiers 3 with the W key give
// "CTRL+ALT+w". A key without a name gives an empty trigger, not bare modifiers.
QString PortalHotKeys::triggerOf(quint32 modifiers, quint16 virtualKey) {
    const QString key = keyName(virtualKey);
    if (key.isEmpty())
        return {};
    QString trigger;
    if (modifiers & MOD_SHIFT)
        trigger += QStringLiteral("SHIFT+");
    if (modifiers & MOD_CONTROL)
        trigger += QStringLiteral("CTRL+");
    if (modifiers & MOD_ALT)
        trigger += QStringLiteral("ALT+");
    return trigger + key;
}

PortalHotKeys::PortalHotKeys(Describe describe, Pressed pressed)
    : m_describe(std::move(describe))
    , m_pressed(std::move(pressed)) {
    // Both types must be known to QtDBus before the first shortcut list is sent or read.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                SLOT(activated(QDBusMessage)));
    bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("ShortcutsChanged"),
                this, SLOT(shortcutsChanged(QDBusMessage)));
    // A portal that restarts has forgotten the session: the keys get a new one.
    m_watcher =
        new QDBusServiceWatcher(portalService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                // Forgetting comes first: it drops a request the old portal will not answer, which
                // would otherwise hold up bindNow(). An empty new owner means that the service has
                // gone, so there is nobody to bind with yet.
                forgetSession();
                if (!newOwner.isEmpty())
                    scheduleBind();
            });
}

// Closes the session without waiting for an answer.
PortalHotKeys::~PortalHotKeys() {
    if (m_session.isEmpty())
        return;
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(portalService, m_session,
                                                                      sessionInterface,
                                                                      QStringLiteral("Close")),
                                       QDBus::NoBlock);
}

// Succeeds at once in every case; whether the desktop accepts the key shows later, in
// boundTrigger().
bool PortalHotKeys::grab(quint32 modifiers, quint16 virtualKey) {
    // Chosen after the desktop said what it holds: the user's choice now, for the desktop too;
    // unless it was released and is taken again as it was (the control panel sets both keys
    // anew).
    Combination added{modifiers, virtualKey, QString(), QString(), false, m_heardOnce};
    const auto again =
        std::find_if(m_released.cbegin(), m_released.cend(), [&](const Combination &released) {
            return released.modifiers == modifiers && released.virtualKey == virtualKey;
        });
    if (again != m_released.cend()) {
        // The old entry returns with its id and its asked flag. Releasing Ctrl+Alt+W and taking it
        // again thus sends no new bind, provided its action is still the same.
        added = *again;
        // A combination must not stay in both lists: bindIgnoredChangesInStore() takes a released
        // entry with the same id for the one that was replaced.
        m_released.erase(again);
    }
    m_held.append(added);
    scheduleBind();
    return true;
}

void PortalHotKeys::ungrab(quint32 modifiers, quint16 virtualKey) {
    // The portal has no way to release a shortcut: a press of it is no longer acted on.
    m_held.removeIf([&](const Combination &held) {
        if (held.modifiers != modifiers || held.virtualKey != virtualKey)
            return false;
        // The first release under an id is kept. If an action goes from key A to B to C before a
        // bind is answered, A stays on record, the one the desktop's store may still hold. An
        // entry with no id was never described to the portal and leaves nothing to replace.
        const bool known = std::any_of(m_released.cbegin(), m_released.cend(),
                                       [&](const Combination &r) { return r.id == held.id; });
        if (!held.id.isEmpty() && !known)
            m_released.append(held);
        return true;
    });
    HotKeyActions::instance().notifyChanged();
}

// Triggers are stored by shortcut id, so the combination is first looked up among the held ones.
// Empty when it is not held, not described yet, or has no trigger reported.
QString PortalHotKeys::boundTrigger(quint32 modifiers, quint16 virtualKey) const {
    for (const Combination &held : m_held) {
        if (held.modifiers == modifiers && held.virtualKey == virtualKey)
            return held.id.isEmpty() ? QString() : m_boundTriggers.value(held.id);
    }
    return {};
}

// Changes come in pairs (the control panel sets both keys): one bind covers them all.
void PortalHotKeys::scheduleBind() {
    if (m_bindScheduled)
        return;
    m_bindScheduled = true;
    // The zero timer runs once control is back in the event loop, after the caller has made all
    // its changes. Having this as context, it does not fire after destruction.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the bind, so that a change made during it can schedule another.
        m_bindScheduled = false;
        bindNow();
    });
}

// One request at a time: each answer goes on from here.
void PortalHotKeys::bindNow() {
    // With nothing held, no session is created at all.
    if (!m_pendingRequest.isEmpty() || m_held.isEmpty())
        return;
    if (m_session.isEmpty()) {
        createSession();
        return;
    }
    if (!m_listed) {
        listShortcuts();
        return;
    }
    // These point into m_held, so that list must not change before the call is built.
    QList<Combination *> wanted;
    for (Combination &held : m_held) {
        const QString before = held.id;
        // Described afresh each time, because the action behind a combination can change while it
        // is held.
        describe(held);
        if (!before.isEmpty() && before != held.id) { // taken over from the other action
            held.asked = false;
            // Keeps shortcutsListed() from taking the trigger already bound under the new id for
            // this combination.
            held.chosenNow = true;
        }
        if (!held.asked)
            wanted.append(&held);
    }
    if (wanted.isEmpty())
        return;
    QString token;
    QDBusMessage call =
        request(QStringLiteral("BindShortcuts"), SLOT(shortcutsBound(uint, QVariantMap)), &token);
    const QVariant shortcuts = describedShortcuts(wanted);
    // Remembers which ids this request covers; shortcutsBound() judges its answer against them.
    m_binding.clear();
    for (Combination *held : std::as_const(wanted)) {
        // Set on sending, not on success, so a key the user refused is not asked for again at the
        // next bind. A new listing or a lost session sets the flag anew.
        held->asked = true;
        held->chosenNow = false;
        m_binding.append(held->id);
    }
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << shortcuts << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token}};
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

// KDE Plasma before 6.1 takes the shortcuts only from here and ignores a bind; the others
// pass over the option.
void PortalHotKeys::createSession() {
    // Takes every held combination, whether asked for or not, since a new session starts from
    // nothing.
    QList<Combination *> all;
    for (Combination &held : m_held)
        all.append(&held);
    QString token;
    QDBusMessage call =
        request(QStringLiteral("CreateSession"), SLOT(sessionCreated(uint, QVariantMap)), &token);
    // The handle token has to be the one request() built the awaited path from, or the answer
    // would go unheard.
    call << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), sessionToken()},
                        {QStringLiteral("shortcuts"), describedShortcuts(all)}};
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

// Runs before the first bind of a session, so that shortcuts the desktop already holds are not
// asked for again.
void PortalHotKeys::listShortcuts() {
    QString token;
    QDBusMessage call =
        request(QStringLiteral("ListShortcuts"), SLOT(shortcutsListed(uint, QVariantMap)), &token);
    call << QVariant::fromValue(QDBusObjectPath(m_session))
         << QVariantMap{{QStringLiteral("handle_token"), token}};
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

// The portal answers on a request object whose path it makes from the caller's bus name and
// the token, so the answer is awaited before the call goes out.
QDBusMessage PortalHotKeys::request(const QString &method, const char *answerSlot, QString *token) {
    *token = QStringLiteral("jotrix%1").arg(++m_requests);
    // The counter gives each request a token and path of its own, so a late answer to an earlier
    // one is not mistaken for this one. From here until answered(), bindNow() sends nothing.
    m_pendingRequest = requestPath(*token);
    m_pendingSlot = answerSlot;
    QDBusConnection::sessionBus().connect(portalService, m_pendingRequest, requestInterface,
                                          QStringLiteral("Response"), this, answerSlot);
    return QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
}

// Also fills in the id and description of each combination it is given, which is why it takes
// pointers.
QVariant PortalHotKeys::describedShortcuts(const QList<Combination *> &combinations) {
    QList<PortalShortcut> shortcuts;
    for (Combination *held : combinations) {
        describe(*held);
        shortcuts.append({held->id,
                          {{QStringLiteral("description"), held->description},
                           {QStringLiteral("preferred_trigger"),
                            triggerOf(held->modifiers, held->virtualKey)}}});
    }
    return QVariant::fromValue(shortcuts);
}

// The id belongs to the action, not to the key: an old and a new combination of one action share
// it, and that is how a replacement is recognized.
void PortalHotKeys::describe(Combination &held) const {
    const Shortcut shortcut = m_describe(held.modifiers, held.virtualKey);
    held.id = shortcut.id;
    held.description = shortcut.description;
}

QString PortalHotKeys::requestPath(const QString &token) const {
    // The bus name ":1.42" loses its colon and has its dot replaced, giving "1_42" as the path
    // element.
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// Ends the wait for the answer that just came.
void PortalHotKeys::answered() {
    // The arguments must match those of the connect in request(), so path and slot are cleared
    // only afterwards.
    QDBusConnection::sessionBus().disconnect(portalService, m_pendingRequest, requestInterface,
                                             QStringLiteral("Response"), this,
                                             m_pendingSlot.constData());
    m_pendingRequest.clear();
    m_pendingSlot.clear();
}

void PortalHotKeys::sessionCreated(uint response, const QVariantMap &results) {
    answered();
    if (response != 0)
        return; // refused: the keys stay in the application's windows
    m_session = results.value(QStringLiteral("session_handle")).toString();
    // Without a handle m_session stays empty, and the next scheduled bind tries to create a
    // session again.
    if (m_session.isEmpty())
        return;
    QDBusConnection::sessionBus().connect(portalService, m_session, sessionInterface,
                                          QStringLiteral("Closed"), this,
                                          SLOT(sessionClosed(QVariantMap)));
    bindNow();
}

void PortalHotKeys::shortcutsListed(uint response, const QVariantMap &results) {
    answered();
    if (response != 0)
        return;
    m_listed = true;
    // Unlike m_listed, this survives a lost session: combinations grabbed from now on count as the
    // user's fresh choice.
    m_heardOnce = true;
    // The answer is the full set, so triggers it does not mention are dropped.
    readBound(results.value(QStringLiteral("shortcuts")).value<QDBusArgument>(), true);
    for (Combination &held : m_held)
        held.asked = !held.chosenNow && m_boundTriggers.contains(held.id);
    bindNow();
}

void PortalHotKeys::shortcutsBound(uint response, const QVariantMap &results) {
    answered();
    // What the answer leaves out is not bound, whatever was bound before.
    for (const QString &id : std::as_const(m_binding))
        m_boundTriggers.remove(id);
    if (response == 0)
        readBound(results.value(QStringLiteral("shortcuts")).value<QDBusArgument>(), false);
    else
        HotKeyActions::instance().notifyChanged(); // the user said no: those stay in the IDE
    // Has to run before the released entries are removed below, because it finds the replaced
    // combinations among them.
    const bool storeChanged = response == 0 && bindIgnoredChangesInStore();
    m_released.removeIf(
        [this](const Combination &released) { return m_binding.contains(released.id); });
    // Lists again to learn the triggers after the store was changed. The entries of this change
    // are gone from m_released, so the next answer does not set the store a second time for it.
    if (storeChanged) {
        m_listed = false; // what the desktop holds now
        bindNow();
    }
}

// KDE before 6.1 answers a bind with what it held before and keeps it: where its store still
// holds the combination a change replaced, the new one is set there. Whatever else it holds
// (the user's own choice) stays.
bool PortalHotKeys::bindIgnoredChangesInStore() {
    bool any = false;
    for (const Combination &held : std::as_const(m_held)) {
        const auto replaced =
            std::find_if(m_released.cbegin(), m_released.cend(),
                         [&](const Combination &released) { return released.id == held.id; });
        // Leaves alone what this bind did not cover and what replaced no earlier combination.
        if (!m_binding.contains(held.id) || replaced == m_released.cend())
            continue;
        // Compared as a whole list. If Ctrl+Alt+W was replaced, a store holding just 0x0C000057 is
        // updated; one holding another key, or a second key beside it, is left as it is.
        const QList<int> before{
            KdeShortcutStore::keyCodeOf(replaced->modifiers, replaced->virtualKey)};
        // The store may file the shortcut under the session token or under the program's desktop
        // entry; the first one that holds the old key is set.
        for (const QString &component : {sessionToken(), QGuiApplication::desktopFileName()}) {
            if (KdeShortcutStore::keysOf(component, held.id) == before) {
                any |= KdeShortcutStore::bind(component, held.id, held.description, held.modifiers,
                                              held.virtualKey);
                break;
            }
        }
    }
    return any;
}

// With wholeSet the list replaces all known triggers; without it, the entries are merged into
// them.
void PortalHotKeys::readBound(const QDBusArgument &shortcuts, bool wholeSet) {
    QList<PortalShortcut> bound;
    shortcuts >> bound;
    if (wholeSet)
        m_boundTriggers.clear();
    for (const PortalShortcut &shortcut : std::as_const(bound)) {
        const QString trigger =
            shortcut.properties.value(QStringLiteral("trigger_description")).toString();
        // A shortcut listed without a trigger is not recorded, so shortcutsListed() treats it as
        // unbound and has it asked for again.
        if (!trigger.isEmpty())
            m_boundTriggers.insert(shortcut.id, trigger);
    }
    HotKeyActions::instance().notifyChanged();
}

// Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
void PortalHotKeys::activated(const QDBusMessage &message) {
    const QVariantList arguments = message.arguments();
    // The signal is subscribed to for the whole portal, so the session handle decides whether it
    // is meant for this object. The count is tested before the arguments are read.
    if (m_session.isEmpty() || arguments.size() < 2 ||
        arguments.at(0).value<QDBusObjectPath>().path() != m_session)
        return;
    const QString id = arguments.at(1).toString();
    // Released combinations are not searched, which is what makes ungrab() take effect while the
    // portal still reports their presses.
    for (const Combination &held : std::as_const(m_held)) {
        if (held.id == id) {
            // Passes 0 instead of the timestamp in the signal.
            m_pressed(held.modifiers, held.virtualKey, 0);
            return;
        }
    }
}

// ShortcutsChanged(o session_handle, a(sa{sv}) shortcuts)
void PortalHotKeys::shortcutsChanged(const QDBusMessage &message) {
    const QVariantList arguments = message.arguments();
    if (!m_session.isEmpty() && arguments.size() >= 2 &&
        arguments.at(0).value<QDBusObjectPath>().path() == m_session)
        readBound(arguments.at(1).value<QDBusArgument>(), true);
}

void PortalHotKeys::sessionClosed(const QVariantMap &) {
    forgetSession();
}

// Returns to the state before createSession() but keeps the held combinations, so the next bind
// can ask for them all in a new session.
void PortalHotKeys::forgetSession() {
    if (!m_session.isEmpty())
        QDBusConnection::sessionBus().disconnect(portalService, m_session, sessionInterface,
                                                 QStringLiteral("Closed"), this,
                                                 SLOT(sessionClosed(QVariantMap)));
    // An answer still awaited belongs to the old session; left pending, it would block every later
    // bind.
    if (!m_pendingRequest.isEmpty())
        answered();
    m_session.clear();
    m_listed = false;
    // Released entries are reset too, because grab() can bring one back together with its flag.
    for (QList<Combination> *combinations : {&m_held, &m_released}) {
        for (Combination &combination : *combinations)
            combination.asked = false;
    }
    m_boundTriggers.clear();
    HotKeyActions::instance().notifyChanged();
}

} // namespace Desktop
