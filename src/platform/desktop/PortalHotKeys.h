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
// keeps keys from other programs. One session per run, under the same token at every run, so
// the desktop files the shortcuts under one name and keeps what the user bound them to. The
// session is created with the shortcuts (older KDE takes them only there), the desktop is then
// asked what it holds, and only what it lacks is bound: a start with nothing changed binds
// nothing. The desktop decides the final triggers (and may ask the user): the combinations are
// only proposed, so grab() never refuses, and only what the desktop lists as bound counts as
// global. A portal that goes away and comes back gets a new session.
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
    // The session token, and with it the name KDE files the shortcuts under while the portal
    // gives it no application id.
    static QString sessionToken();

    PortalHotKeys(Describe describe, Pressed pressed);
    ~PortalHotKeys() override;

    bool grab(quint32 modifiers, quint16 virtualKey) override;
    void ungrab(quint32 modifiers, quint16 virtualKey) override;
    HotKeyReach reach() const override { return HotKeyReach::DesktopPortal; }
    QString boundTrigger(quint32 modifiers, quint16 virtualKey) const override;

private slots:
    void sessionCreated(uint response, const QVariantMap &results);
    void shortcutsListed(uint response, const QVariantMap &results);
    void shortcutsBound(uint response, const QVariantMap &results);
    void activated(const QDBusMessage &message);
    void shortcutsChanged(const QDBusMessage &message);
    void sessionClosed(const QVariantMap &details);

private:
    struct Combination {
        quint32 modifiers;
        quint16 virtualKey;
        QString id;
        QString description;
        bool asked = false;     // the desktop holds it, or was given it, in this session
        bool chosenNow = false; // grabbed after the desktop first said what it holds
    };

    void scheduleBind();
    void bindNow();
    void createSession();
    void listShortcuts();
    QDBusMessage request(const QString &method, const char *answerSlot, QString *token);
    void answered();
    QVariant describedShortcuts(const QList<Combination *> &combinations);
    void describe(Combination &held) const;
    bool bindIgnoredChangesInStore();
    QString requestPath(const QString &token) const;
    void forgetSession();
    void readBound(const QDBusArgument &shortcuts, bool wholeSet);

    Describe m_describe;
    Pressed m_pressed;
    QList<Combination> m_held;
    QHash<QString, QString> m_boundTriggers; // by id, as the desktop describes them
    QList<Combination> m_released;           // as the desktop had them before a change
    QString m_session;
    QString m_pendingRequest;
    QByteArray m_pendingSlot;
    QStringList m_binding;    // ids of the bind under way
    bool m_listed = false;    // the desktop said what it holds for this session
    bool m_heardOnce = false; // ... for any session of this run
    bool m_bindScheduled = false;
    int m_requests = 0;
    QDBusServiceWatcher *m_watcher = nullptr;
};

} // namespace Desktop
