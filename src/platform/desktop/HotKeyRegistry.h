#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>

#include "platform/desktop/HotKeys.h"
#include "platform/desktop/PortalHotKeys.h"

#include <memory>

namespace Desktop {

class ApplicationShortcuts;
class HotKeyBackend;

// The process-wide table of hot keys behind the public functions. Each combination has at most
// one holder: X11 would let this process grab the same combination twice without complaint.
// Presses come from the backend (global keys) and from the application's own windows; when
// both report one press, it counts once.
class HotKeyRegistry {
public:
    static HotKeyRegistry &instance();

    bool add(QObject *target, int id, quint32 modifiers, quint16 virtualKey);
    bool remove(QObject *target, int id);
    bool holds(quint32 modifiers, quint16 virtualKey) const;
    bool keyOf(QObject *target, int id, quint32 *modifiers, quint16 *virtualKey) const;
    HotKeyReach reach();
    QString boundTrigger(QObject *target, int id);
    // A timestamp other than 0 names the press: a second report of the same combination with
    // the same timestamp is the same press and is dropped.
    bool press(quint32 modifiers, quint16 virtualKey, quint64 timestamp = 0);

private:
    struct Registration {
        QObject *target;
        int id;
        quint32 modifiers;
        quint16 virtualKey;
    };
    struct LastPress {
        quint32 modifiers = 0;
        quint16 virtualKey = 0;
        quint64 timestamp = 0;
    };

    HotKeyRegistry() = default;
    ~HotKeyRegistry();
    HotKeyBackend *backend();
    PortalHotKeys::Shortcut describe(quint32 modifiers, quint16 virtualKey) const;
    void release(qsizetype index);
    void forgetTarget(QObject *target);
    void forgetAll();

    QList<Registration> m_registrations;
    QHash<QObject *, QMetaObject::Connection> m_watched;
    std::unique_ptr<HotKeyBackend> m_backend;
    std::unique_ptr<ApplicationShortcuts> m_applicationShortcuts;
    bool m_backendChosen = false;
    LastPress m_lastPress;
};

} // namespace Desktop
