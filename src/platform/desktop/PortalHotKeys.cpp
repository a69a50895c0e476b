#include "platform/desktop/PortalHotKeys.h"

#include "platform/desktop/HotKeyActions.h"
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

QDBusMessage portalCall(const QString &method) {
    return QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
}

} // namespace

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
        bus.call(registration, QDBus::Block, 3000);
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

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
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                SLOT(activated(QDBusMessage)));
    bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("ShortcutsChanged"),
                this, SLOT(shortcutsChanged(QDBusMessage)));
    // A portal that restarts has forgotten the session: the keys are bound again on a new one.
    m_watcher =
        new QDBusServiceWatcher(portalService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                forgetSession();
                if (!newOwner.isEmpty())
                    scheduleBind();
            });
}

PortalHotKeys::~PortalHotKeys() {
    if (m_session.isEmpty())
        return;
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(portalService, m_session,
                                                                      sessionInterface,
                                                                      QStringLiteral("Close")),
                                       QDBus::NoBlock);
}

bool PortalHotKeys::grab(quint32 modifiers, quint16 virtualKey) {
    m_held.append({modifiers, virtualKey, QString()});
    scheduleBind();
    return true;
}

void PortalHotKeys::ungrab(quint32 modifiers, quint16 virtualKey) {
    m_held.removeIf([&](const Combination &held) {
        return held.modifiers == modifiers && held.virtualKey == virtualKey;
    });
    scheduleBind();
}

QString PortalHotKeys::boundTrigger(quint32 modifiers, quint16 virtualKey) const {
    for (const Combination &held : m_held) {
        if (held.modifiers == modifiers && held.virtualKey == virtualKey)
            return m_boundTriggers.value(held.id);
    }
    return {};
}

// Changes come in pairs (the control panel sets both keys): one bind covers them all.
void PortalHotKeys::scheduleBind() {
    if (m_bindScheduled)
        return;
    m_bindScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_bindScheduled = false;
        bindNow();
    });
}

void PortalHotKeys::bindNow() {
    if (m_session.isEmpty()) {
        createSession(); // binds once the session exists
        return;
    }
    if (!m_pendingRequest.isEmpty()) {
        scheduleBind(); // after the answer to the bind under way
        return;
    }
    QList<PortalShortcut> shortcuts;
    for (Combination &held : m_held) {
        const Shortcut shortcut = m_describe(held.modifiers, held.virtualKey);
        held.id = shortcut.id;
        shortcuts.append(
            {shortcut.id,
             {{QStringLiteral("description"), shortcut.description},
              {QStringLiteral("preferred_trigger"), triggerOf(held.modifiers, held.virtualKey)}}});
    }
    const QString token = nextToken();
    m_pendingRequest = requestPath(token);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(portalService, m_pendingRequest, requestInterface, QStringLiteral("Response"), this,
                SLOT(shortcutsBound(uint, QVariantMap)));
    QDBusMessage call = portalCall(QStringLiteral("BindShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(shortcuts)
         << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    bus.call(call, QDBus::NoBlock);
}

void PortalHotKeys::createSession() {
    if (m_creating)
        return;
    m_creating = true;
    const QString token = nextToken();
    m_pendingRequest = requestPath(token);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(portalService, m_pendingRequest, requestInterface, QStringLiteral("Response"), this,
                SLOT(sessionCreated(uint, QVariantMap)));
    QDBusMessage call = portalCall(QStringLiteral("CreateSession"));
    call << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), nextToken()}};
    bus.call(call, QDBus::NoBlock);
}

// The portal answers on a request object whose path it makes from the caller's bus name and
// the token, so the answer can be awaited before the call goes out.
QString PortalHotKeys::requestPath(const QString &token) const {
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

QString PortalHotKeys::nextToken() {
    return QStringLiteral("jotrix%1").arg(++m_tokens);
}

void PortalHotKeys::sessionCreated(uint response, const QVariantMap &results) {
    QDBusConnection::sessionBus().disconnect(portalService, m_pendingRequest, requestInterface,
                                             QStringLiteral("Response"), this,
                                             SLOT(sessionCreated(uint, QVariantMap)));
    m_pendingRequest.clear();
    m_creating = false;
    if (response != 0)
        return; // refused: the keys stay in the application's windows
    m_session = results.value(QStringLiteral("session_handle")).toString();
    if (m_session.isEmpty())
        return;
    QDBusConnection::sessionBus().connect(portalService, m_session, sessionInterface,
                                          QStringLiteral("Closed"), this,
                                          SLOT(sessionClosed(QVariantMap)));
    bindNow();
}

void PortalHotKeys::shortcutsBound(uint response, const QVariantMap &results) {
    QDBusConnection::sessionBus().disconnect(portalService, m_pendingRequest, requestInterface,
                                             QStringLiteral("Response"), this,
                                             SLOT(shortcutsBound(uint, QVariantMap)));
    m_pendingRequest.clear();
    if (response == 0)
        readBound(results.value(QStringLiteral("shortcuts")).value<QDBusArgument>());
}

void PortalHotKeys::readBound(const QDBusArgument &shortcuts) {
    QList<PortalShortcut> bound;
    shortcuts >> bound;
    m_boundTriggers.clear();
    for (const PortalShortcut &shortcut : std::as_const(bound))
        m_boundTriggers.insert(
            shortcut.id,
            shortcut.properties.value(QStringLiteral("trigger_description")).toString());
    HotKeyActions::instance().notifyChanged();
}

// Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
void PortalHotKeys::activated(const QDBusMessage &message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).value<QDBusObjectPath>().path() != m_session)
        return;
    const QString id = arguments.at(1).toString();
    for (const Combination &held : std::as_const(m_held)) {
        if (held.id == id) {
            m_pressed(held.modifiers, held.virtualKey, 0);
            return;
        }
    }
}

// ShortcutsChanged(o session_handle, a(sa{sv}) shortcuts)
void PortalHotKeys::shortcutsChanged(const QDBusMessage &message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() >= 2 && arguments.at(0).value<QDBusObjectPath>().path() == m_session)
        readBound(arguments.at(1).value<QDBusArgument>());
}

void PortalHotKeys::sessionClosed(const QVariantMap &) {
    forgetSession();
}

void PortalHotKeys::forgetSession() {
    if (!m_session.isEmpty())
        QDBusConnection::sessionBus().disconnect(portalService, m_session, sessionInterface,
                                                 QStringLiteral("Closed"), this,
                                                 SLOT(sessionClosed(QVariantMap)));
    m_session.clear();
    m_pendingRequest.clear();
    m_creating = false;
    m_boundTriggers.clear();
    HotKeyActions::instance().notifyChanged();
}

} // namespace Desktop
