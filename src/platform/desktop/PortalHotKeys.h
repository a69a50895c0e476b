#pragma once

#include "platform/desktop/HotKeyBackend.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariantMap>

#include <functional>

class QDBusServiceWatcher;

namespace Desktop {

// Global keys through the desktop portal's GlobalShortcuts, where the compositor (Wayland)
// keeps keys from other programs. One session per run; every change of the held combinations
// binds the whole set again. The desktop decides the final triggers (and may ask the user):
// the combinations are only proposed, so grab() never refuses, and what the desktop bound is
// read back. A portal that goes away and comes back is bound afresh.
class PortalHotKeys : public QObject, public HotKeyBackend {
    Q_OBJECT

public:
    struct Shortcut {
        QString id; // stable across runs: the desktop remembers its choice by it
        QString description;
    };
    using Describe = std::function<Shortcut(quint32 modifiers, quint16 virtualKey)>;
    using Pressed = std::function<void(quint32 modifiers, quint16 virtualKey, quint64 timestamp)>;

    // Whether the session bus has a portal that offers global shortcuts.
    static bool isOffered();
    // The combination in the XDG shortcuts format: "CTRL+q", "SHIFT+CTRL+F5"; empty for a key
    // it has no name for.
    static QString triggerOf(quint32 modifiers, quint16 virtualKey);

    PortalHotKeys(Describe describe, Pressed pressed);
    ~PortalHotKeys() override;

    bool grab(quint32 modifiers, quint16 virtualKey) override;
    void ungrab(quint32 modifiers, quint16 virtualKey) override;
    HotKeyReach reach() const override { return HotKeyReach::DesktopPortal; }
    QString boundTrigger(quint32 modifiers, quint16 virtualKey) const override;

private slots:
    void sessionCreated(uint response, const QVariantMap &results);
    void shortcutsBound(uint response, const QVariantMap &results);
    void activated(const QDBusMessage &message);
    void shortcutsChanged(const QDBusMessage &message);
    void sessionClosed(const QVariantMap &details);

private:
    struct Combination {
        quint32 modifiers;
        quint16 virtualKey;
        QString id;
    };

    void scheduleBind();
    void bindNow();
    void createSession();
    QString requestPath(const QString &token) const;
    QString nextToken();
    void forgetSession();
    void readBound(const QDBusArgument &shortcuts);

    Describe m_describe;
    Pressed m_pressed;
    QList<Combination> m_held;
    QHash<QString, QString> m_boundTriggers; // by id, as the desktop describes them
    QString m_session;
    QString m_pendingRequest;
    bool m_creating = false;
    bool m_bindScheduled = false;
    int m_tokens = 0;
    QDBusServiceWatcher *m_watcher = nullptr;
};

} // namespace Desktop
