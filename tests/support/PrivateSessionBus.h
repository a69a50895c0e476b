#pragma once

#include <QProcess>
#include <QString>

// A session bus of the test's own (dbus-daemon), for the programs the test starts; it ends
// with the object. Invalid when no bus could be started here (dbus-daemon is missing).
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    bool isValid() const { return !m_address.isEmpty(); }
    // For DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};
