#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>

#include <memory>

namespace Desktop {

class XcbHotKeyGrabber;

// The process-wide table of hot keys behind the public functions. Each combination has at most
// one holder: X11 would let this process grab the same combination twice without complaint.
class HotKeyRegistry {
public:
    static HotKeyRegistry &instance();

    bool add(QObject *target, int id, quint32 modifiers, quint16 virtualKey);
    bool remove(QObject *target, int id);
    bool press(quint32 modifiers, quint16 virtualKey);

private:
    struct Registration {
        QObject *target;
        int id;
        quint32 modifiers;
        quint16 virtualKey;
    };

    HotKeyRegistry() = default;
    ~HotKeyRegistry();
    XcbHotKeyGrabber *grabber();
    void release(qsizetype index);
    void forgetTarget(QObject *target);
    void forgetAll();

    QList<Registration> m_registrations;
    QHash<QObject *, QMetaObject::Connection> m_watched;
    std::unique_ptr<XcbHotKeyGrabber> m_grabber;
    bool m_backendChosen = false;
};

} // namespace Desktop
