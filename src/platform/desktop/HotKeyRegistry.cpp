#include "platform/desktop/HotKeyRegistry.h"

#include "platform/desktop/ApplicationShortcuts.h"
#include "platform/desktop/HotKeyActions.h"
#include "platform/desktop/PortalHotKeys.h"

#include "platform/desktop/HotKeys.h"
#include "platform/desktop/XcbHotKeyGrabber.h"
#include "platform/rtl/VirtualKey.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

namespace Desktop {

HotKeyRegistry &HotKeyRegistry::instance() {
    static HotKeyRegistry registry;
    return registry;
}

HotKeyRegistry::~HotKeyRegistry() = default;

HotKeyBackend *HotKeyRegistry::backend() {
    if (m_backendChosen)
        return m_backend.get();
    m_backendChosen = true;
    QCoreApplication *app = QCoreApplication::instance();
    auto *guiApp = qobject_cast<QGuiApplication *>(app);
    auto *x11 = guiApp ? guiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    const auto pressed = [this](quint32 modifiers, quint16 virtualKey, quint64 timestamp) {
        press(modifiers, virtualKey, timestamp);
    };
    if (x11 && x11->connection()) {
        m_backend = std::make_unique<XcbHotKeyGrabber>(x11->connection(), pressed);
    } else if (guiApp && QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")) &&
               PortalHotKeys::isOffered()) {
        m_backend = std::make_unique<PortalHotKeys>(
            [this](quint32 modifiers, quint16 virtualKey) {
                return describe(modifiers, virtualKey);
            },
            pressed);
    }
    if (guiApp) {
        m_applicationShortcuts = std::make_unique<ApplicationShortcuts>(
            [this](quint32 modifiers, quint16 virtualKey) { return holds(modifiers, virtualKey); },
            pressed);
    }
    // The display connection closes with the application, and every grab with it.
    QObject::connect(app, &QObject::destroyed, app, [this] { forgetAll(); });
    return m_backend.get();
}

bool HotKeyRegistry::add(QObject *target, int id, quint32 modifiers, quint16 virtualKey) {
    QCoreApplication *app = QCoreApplication::instance();
    if (!target || !app)
        return false;
    Q_ASSERT(QThread::currentThread() == app->thread());
    if (modifiers & ~(MOD_ALT | MOD_CONTROL | MOD_SHIFT))
        return false;
    if (VirtualKey::toKeySym(virtualKey) == 0)
        return false;
    for (const Registration &held : std::as_const(m_registrations)) {
        if ((held.target == target && held.id == id) ||
            (held.modifiers == modifiers && held.virtualKey == virtualKey))
            return false;
    }
    if (HotKeyBackend *global = backend(); global && !global->grab(modifiers, virtualKey))
        return false;
    m_registrations.append({target, id, modifiers, virtualKey});
    HotKeyActions::instance().notifyChanged();
    if (!m_watched.contains(target)) {
        m_watched.insert(target, QObject::connect(target, &QObject::destroyed,
                                                  [this, target] { forgetTarget(target); }));
    }
    return true;
}

bool HotKeyRegistry::remove(QObject *target, int id) {
    for (qsizetype i = 0; i < m_registrations.size(); ++i) {
        const Registration &held = m_registrations.at(i);
        if (held.target != target || held.id != id)
            continue;
        release(i);
        const bool othersLeft =
            std::any_of(m_registrations.cbegin(), m_registrations.cend(),
                        [target](const Registration &other) { return other.target == target; });
        // The connection must stay while the target holds other keys, or they would outlive it.
        if (!othersLeft)
            QObject::disconnect(m_watched.take(target));
        return true;
    }
    return false;
}

bool HotKeyRegistry::keyOf(QObject *target, int id, quint32 *modifiers, quint16 *virtualKey) const {
    for (const Registration &held : m_registrations) {
        if (held.target == target && held.id == id) {
            *modifiers = held.modifiers;
            *virtualKey = held.virtualKey;
            return true;
        }
    }
    return false;
}

HotKeyReach HotKeyRegistry::reach() {
    HotKeyBackend *global = backend();
    return global ? global->reach() : HotKeyReach::Application;
}

QString HotKeyRegistry::boundTrigger(QObject *target, int id) {
    quint32 modifiers = 0;
    quint16 virtualKey = 0;
    HotKeyBackend *global = backend();
    return global && keyOf(target, id, &modifiers, &virtualKey)
               ? global->boundTrigger(modifiers, virtualKey)
               : QString();
}

// What the desktop shows of a held combination: the action of its holder, when it has one.
PortalHotKeys::Shortcut HotKeyRegistry::describe(quint32 modifiers, quint16 virtualKey) const {
    for (const Registration &held : m_registrations) {
        if (held.modifiers != modifiers || held.virtualKey != virtualKey)
            continue;
        for (const HotKeyActions::Action &action : HotKeyActions::instance().actions()) {
            if (action.target == held.target && action.id == held.id)
                return {action.name, action.description};
        }
    }
    const QString id = QStringLiteral("hotkey-%1-%2").arg(modifiers).arg(virtualKey);
    return {id, PortalHotKeys::triggerOf(modifiers, virtualKey)};
}

bool HotKeyRegistry::holds(quint32 modifiers, quint16 virtualKey) const {
    return std::any_of(m_registrations.cbegin(), m_registrations.cend(),
                       [&](const Registration &held) {
                           return held.modifiers == modifiers && held.virtualKey == virtualKey;
                       });
}

bool HotKeyRegistry::press(quint32 modifiers, quint16 virtualKey, quint64 timestamp) {
    for (const Registration &held : std::as_const(m_registrations)) {
        if (held.modifiers != modifiers || held.virtualKey != virtualKey)
            continue;
        const bool seenAlready = timestamp != 0 && m_lastPress.timestamp == timestamp &&
                                 m_lastPress.modifiers == modifiers &&
                                 m_lastPress.virtualKey == virtualKey;
        if (!seenAlready)
            QCoreApplication::postEvent(held.target, new HotKeyEvent(held.id));
        m_lastPress = {modifiers, virtualKey, timestamp};
        return true;
    }
    return false;
}

void HotKeyRegistry::release(qsizetype index) {
    const Registration held = m_registrations.takeAt(index);
    if (m_backend)
        m_backend->ungrab(held.modifiers, held.virtualKey);
    HotKeyActions::instance().notifyChanged();
}

void HotKeyRegistry::forgetTarget(QObject *target) {
    // Runs backwards because release() removes the entry at i and shifts those after it.
    for (qsizetype i = m_registrations.size() - 1; i >= 0; --i) {
        if (m_registrations.at(i).target == target)
            release(i);
    }
    m_watched.remove(target);
}

void HotKeyRegistry::forgetAll() {
    for (const QMetaObject::Connection &connection : std::as_const(m_watched))
        QObject::disconnect(connection);
    m_watched.clear();
    m_registrations.clear();
    m_applicationShortcuts.reset();
    m_backend.reset();
    m_backendChosen = false;
}

} // namespace Desktop
