// A desktop's global-shortcuts backend for the portal frontend, for the tests: it binds every
// shortcut it is asked for under a trigger of its own choosing ("LOGO+" before the proposed
// one), except those named on its command line ("--refuse ID"), and keeps them across
// sessions, as a desktop remembers them. It prints "session" for each new session, "list" for
// each question of what it holds, and each bind request as "bind id=trigger id=trigger" (ids
// in order). Its method Press(id) tells the portal that the user pressed that shortcut,
// Rebind(id, trigger) that the user bound it to another trigger in the desktop's settings,
// CloseSession() that the desktop ended the session.
#include "support/PortalShortcut.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>

#include <cstdio>

namespace {

void say(const QString &line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The object at each session's handle: the frontend closes sessions through it.
class Session : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.Session")

public:
    using QObject::QObject;

public slots:
    void Close() {
        say(QStringLiteral("closed"));
        deleteLater();
    }

signals:
    void Closed();
};

class Backend : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.GlobalShortcuts")

public:
    QString session;
    QList<Shortcut> bound;
    QStringList refused;

public slots:
    uint CreateSession(const QDBusObjectPath &, const QDBusObjectPath &sessionHandle,
                       const QString &, const QVariantMap &, QVariantMap &results) {
        session = sessionHandle.path();
        QDBusConnection::sessionBus().registerObject(session, new Session(this),
                                                     QDBusConnection::ExportAllSlots |
                                                         QDBusConnection::ExportAllSignals);
        results.insert(QStringLiteral("session_handle"), session);
        say(QStringLiteral("session"));
        return 0;
    }

    uint BindShortcuts(const QDBusObjectPath &, const QDBusObjectPath &,
                       const QList<Shortcut> &shortcuts, const QString &, const QVariantMap &,
                       QVariantMap &results) {
        QStringList line;
        for (const Shortcut &shortcut : shortcuts) {
            const QString proposed =
                shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
            line.append(shortcut.id + u'=' + proposed);
            bound.removeIf([&](const Shortcut &held) { return held.id == shortcut.id; });
            if (refused.contains(shortcut.id))
                continue;
            bound.append({shortcut.id,
                          {{QStringLiteral("description"),
                            shortcut.properties.value(QStringLiteral("description"))},
                           {QStringLiteral("trigger_description"), "LOGO+" + proposed}}});
        }
        line.sort();
        say(QStringLiteral("bind ") + line.join(u' '));
        results.insert(QStringLiteral("shortcuts"), QVariant::fromValue(bound));
        return 0;
    }

    // Not the portal's: the test calls it to play the user pressing a bound shortcut.
    void Press(const QString &id) {
        QDBusMessage activated = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.impl.portal.GlobalShortcuts"),
            QStringLiteral("Activated"));
        activated << QVariant::fromValue(QDBusObjectPath(session)) << id
                  << qulonglong(QDateTime::currentMSecsSinceEpoch()) << QVariantMap();
        QDBusConnection::sessionBus().send(activated);
        say(QStringLiteral("pressed ") + id);
    }

    // Not the portal's either: plays the user choosing another trigger for a shortcut in the
    // desktop's keyboard settings, which the desktop tells with the whole changed set.
    void Rebind(const QString &id, const QString &trigger) {
        for (Shortcut &shortcut : bound) {
            if (shortcut.id == id)
                shortcut.properties.insert(QStringLiteral("trigger_description"), trigger);
        }
        QDBusMessage changed = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.impl.portal.GlobalShortcuts"),
            QStringLiteral("ShortcutsChanged"));
        changed << QVariant::fromValue(QDBusObjectPath(session)) << QVariant::fromValue(bound);
        QDBusConnection::sessionBus().send(changed);
        say(QStringLiteral("rebound ") + id + u'=' + trigger);
    }

    // Not the portal's either: plays the desktop ending the session.
    void CloseSession() {
        QDBusConnection::sessionBus().send(QDBusMessage::createSignal(
            session, QStringLiteral("org.freedesktop.impl.portal.Session"),
            QStringLiteral("Closed")));
        say(QStringLiteral("ended"));
    }

    uint ListShortcuts(const QDBusObjectPath &, const QDBusObjectPath &, QVariantMap &results) {
        results.insert(QStringLiteral("shortcuts"), QVariant::fromValue(bound));
        say(QStringLiteral("list"));
        return 0;
    }
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    Backend backend;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--refuse"))
            backend.refused.append(arguments.at(i + 1));
    }
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &backend,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.example.JotrixTestPortal"))) {
        say(QStringLiteral("failed: ") + bus.lastError().message());
        return 1;
    }
    QDBusServiceWatcher frontend(QStringLiteral("org.freedesktop.portal.Desktop"), bus,
                                 QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(&frontend, &QDBusServiceWatcher::serviceRegistered,
                     [] { say(QStringLiteral("frontend")); });
    say(QStringLiteral("ready"));

    return app.exec();
}

#include "ShortcutsPortalBackend.moc"
