/*
 * Sends one blocking ActivateAction call over the session bus to an IDE that already runs, and
 * turns each way this can fail into a message for the caller. error is written only when false is
 * returned.
 */
#include "RunningIde.h"

#include "DesktopService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QVariantList>
#include <QVariantMap>

namespace RunningIde {

bool activateAction(const QString &actionName, QString *error) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        *error =
            QCoreApplication::translate("RunningIde", "no IDE to ask: this session has no bus (%1)")
                .arg(bus.lastError().message());
        return false;
    }
    // Asked first because a call to a name without an owner may make the bus start a service for
    // it.
    if (!bus.interface()->isServiceRegistered(DesktopService::serviceName())) {
        *error = QCoreApplication::translate(
            "RunningIde", "no Jotrix IDE runs in this session; start jotrix-ide first");
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        DesktopService::serviceName(), DesktopService::objectPath(),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    // The method's signature is s, av, a{sv}: the empty list and map must be sent too for the
    // types to match.
    call << actionName << QVariant::fromValue(QVariantList()) << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
    // No reply within 10000 ms also arrives here as an error message.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // A window the IDE could not open says why in words of its own.
        *error =
            reply.errorName() == QDBusError::errorString(QDBusError::Failed)
                ? reply.errorMessage()
                : QCoreApplication::translate("RunningIde", "the IDE did not take the request: %1")
                      .arg(reply.errorMessage());
        return false;
    }
    return true;
}

} // namespace RunningIde
