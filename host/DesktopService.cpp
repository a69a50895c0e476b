/*
 * Puts the running IDE on the session bus and turns calls from other programs into actions on the
 * main window. publish() has to succeed before callers can reach the object by its well-known
 * name, and the destructor takes back what it registered. Activate and Open work directly on the
 * window, while ActivateAction hands the name to the shared hot key actions and sends its reply
 * later, from their answered signal.
 */
#include "DesktopService.h"

#include "HostMainWindow.h"

#include "platform/desktop/HotKeyActions.h"
#include "platform/gui/UserInterface.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QTimer>
#include <QUrl>

QString DesktopService::serviceName() {
    return QStringLiteral("org.example.JotrixIde");
}

// The service name with a leading slash and its dots as slashes. Both are separate literals, so a
// change to one must be made by hand in the other.
QString DesktopService::objectPath() {
    return QStringLiteral("/org/example/JotrixIde");
}

DesktopService::DesktopService(HostMainWindow &window)
    : m_window(window) {}

// An instance that did not get the name must leave the bus alone, hence the test of m_published.
DesktopService::~DesktopService() {
    if (!m_published)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(objectPath());
    bus.unregisterService(serviceName());
}

bool DesktopService::publish(QString *error) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        *error = QCoreApplication::translate("DesktopService", "no session bus: %1")
                     .arg(bus.lastError().message());
        return false;
    }
    // The object goes up before the name is requested, so whoever sees the name appear finds the
    // object already there. Every slot is exported: a slot added to the class becomes callable
    // from the bus.
    if (!bus.registerObject(objectPath(), this, QDBusConnection::ExportAllSlots)) {
        *error = QCoreApplication::translate("DesktopService", "cannot offer %1 on the session bus")
                     .arg(objectPath());
        return false;
    }
    // The first IDE of the session keeps the name; a second one runs without it.
    const auto reply =
        bus.interface()->registerService(serviceName(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        // Undoes the registration above, so a failed publish() leaves nothing behind and
        // m_published stays false.
        bus.unregisterObject(objectPath());
        *error = QCoreApplication::translate("DesktopService",
                                             "%1 is taken on the session bus: another IDE runs")
                     .arg(serviceName());
        return false;
    }
    m_published = true;
    return true;
}

void DesktopService::Activate(const QVariantMap &) {
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

void DesktopService::Open(const QStringList &uris, const QVariantMap &) {
    for (const QString &uri : uris) {
        const QUrl url(uri);
        QString error;
        // For a URI that is not a local file, such as a bare "notes.txt" without a scheme,
        // openFile() is not called and error stays empty, which selects the message built here. A
        // failure does not stop the loop.
        if (!url.isLocalFile() || !m_window.openFile(url.toLocalFile(), &error))
            UserInterface::current().messageBox(
                &m_window, QMessageBox::Critical, QStringLiteral("Error"),
                error.isEmpty() ? QCoreApplication::translate("DesktopService",
                                                              "Cannot open %1: not a local file")
                                      .arg(uri)
                                : error);
    }
}

void DesktopService::ActivateAction(const QString &actionName, const QVariantList &,
                                    const QVariantMap &) {
    Desktop::HotKeyActions &actions = Desktop::HotKeyActions::instance();
    // The caller learns whether the window opened once the press is handled, after this call
    // returns; the first answer for the action is its answer. A caller waits 10 s at most.
    setDelayedReply(true);
    // Owns the wait: deleting it drops both the timer and the connection. The connection is made
    // before trigger(), so an answer given during that call is caught too.
    auto *waiting = new QObject(this);
    QTimer::singleShot(10000, waiting, &QObject::deleteLater);
    connect(
        &actions, &Desktop::HotKeyActions::answered, waiting,
        [request = message(), actionName, waiting](const QString &name, const QString &refusal) {
            if (name != actionName)
                return;
            QDBusConnection::sessionBus().send(
                refusal.isEmpty() ? request.createReply()
                                  : request.createErrorReply(QDBusError::Failed, refusal));
            // deleteLater() acts only once control is back in the event loop; disconnecting now
            // keeps a further answer from sending a second reply.
            QObject::disconnect(&Desktop::HotKeyActions::instance(), nullptr, waiting, nullptr);
            waiting->deleteLater();
        });
    if (!actions.trigger(actionName)) {
        delete waiting;
        // Delayed reply is already set, so Qt sends nothing by itself and the error must be sent
        // here.
        QDBusConnection::sessionBus().send(message().createErrorReply(
            QDBusError::InvalidArgs,
            QCoreApplication::translate("DesktopService", "The IDE has no action \"%1\"")
                .arg(actionName)));
    }
}
