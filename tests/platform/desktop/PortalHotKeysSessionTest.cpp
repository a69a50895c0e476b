#include "platform/desktop/PortalHotKeys.h"
#include "platform/rtl/VirtualKey.h"

#include "support/PortalShortcut.h"
#include "support/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QThread>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A process speaks to the first session bus it connects to for as long as it runs, so every test
// here shares one private bus, ended after the last test of the process.
class SharedSessionBus : public testing::Environment {
public:
    static PrivateSessionBus &bus() {
        if (!s_bus) {
            s_bus = std::make_unique<PrivateSessionBus>();
            qputenv("DBUS_SESSION_BUS_ADDRESS", s_bus->address().toUtf8());
        }
        return *s_bus;
    }
    void TearDown() override { s_bus.reset(); }

private:
    static inline std::unique_ptr<PrivateSessionBus> s_bus;
};

[[maybe_unused]] const testing::Environment *const sharedSessionBus =
    testing::AddGlobalTestEnvironment(new SharedSessionBus);

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// The portal frontend as a client sees it, on a bus of the test's own: it answers each request
// at once, holds what it was told to hold, records the calls, and can emit Activated for any
// session.
class Frontend : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")

public:
    explicit Frontend(QDBusConnection bus)
        : m_bus(bus) {}

    QStringList calls;
    QString session;
    QList<Shortcut> held; // what the desktop holds from an earlier run

    void activate(const QString &sessionPath, const QString &id) {
        QDBusMessage signal =
            QDBusMessage::createSignal(portalPath, shortcutsInterface, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(sessionPath)) << id << qulonglong(1)
               << QVariantMap();
        m_bus.send(signal);
    }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &message) {
        session = path(QStringLiteral("session"), message,
                       options.value(QStringLiteral("session_handle_token")).toString());
        calls.append(QStringLiteral("CreateSession token=") +
                     options.value(QStringLiteral("session_handle_token")).toString() +
                     QStringLiteral(" shortcuts=") +
                     ids(options.value(QStringLiteral("shortcuts"))));
        return answer(options, message, {{QStringLiteral("session_handle"), session}});
    }
    QDBusObjectPath ListShortcuts(const QDBusObjectPath &, const QVariantMap &options,
                                  const QDBusMessage &message) {
        calls.append(QStringLiteral("ListShortcuts"));
        return answer(options, message, {{QStringLiteral("shortcuts"), QVariant::fromValue(held)}});
    }
    QDBusObjectPath BindShortcuts(const QDBusObjectPath &, const QList<Shortcut> &shortcuts,
                                  const QString &, const QVariantMap &options,
                                  const QDBusMessage &message) {
        QStringList bound;
        for (const Shortcut &shortcut : shortcuts)
            bound.append(shortcut.id);
        calls.append(QStringLiteral("BindShortcuts ") + bound.join(u','));
        return answer(options, message,
                      {{QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts)}});
    }

private:
    static QString path(const QString &kind, const QDBusMessage &message, const QString &token) {
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        return QStringLiteral("%1/%2/%3/%4").arg(portalPath, kind, sender, token);
    }
    static QString ids(const QVariant &shortcuts) {
        QList<Shortcut> list;
        shortcuts.value<QDBusArgument>() >> list;
        QStringList ids;
        for (const Shortcut &shortcut : std::as_const(list))
            ids.append(shortcut.id);
        return ids.join(u',');
    }
    QDBusObjectPath answer(const QVariantMap &options, const QDBusMessage &message,
                           const QVariantMap &results) {
        const QString request = path(QStringLiteral("request"), message,
                                     options.value(QStringLiteral("handle_token")).toString());
        QDBusMessage response = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << 0u << results;
        m_bus.send(response);
        return QDBusObjectPath(request);
    }

    QDBusConnection m_bus;
};

Shortcut described(const char *id, const char *trigger) {
    return {QLatin1String(id),
            {{QStringLiteral("description"), QLatin1String(id)},
             {QStringLiteral("trigger_description"), QLatin1String(trigger)}}};
}

// The client of the portal against that frontend, holding Ctrl+Q and Ctrl+W under the ids
// "new-entry" and "review".
class PortalHotKeysSession : public testing::Test {
protected:
    void SetUp() override {
        PrivateSessionBus &bus = SharedSessionBus::bus();
        ASSERT_TRUE(bus.isValid()) << "no dbus-daemon here";
        qDBusRegisterMetaType<Shortcut>();
        qDBusRegisterMetaType<QList<Shortcut>>();
        connection = QDBusConnection::connectToBus(bus.address(), "frontend");
        frontend = std::make_unique<Frontend>(connection);
        ASSERT_TRUE(
            connection.registerObject(portalPath, frontend.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    // The next test's frontend takes the portal's name on the same bus.
    void TearDown() override {
        hotKeys.reset();
        connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        connection.unregisterObject(portalPath);
        frontend.reset();
        connection = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus("frontend");
    }

    void start() {
        hotKeys = std::make_unique<Desktop::PortalHotKeys>(
            [](quint32, quint16 virtualKey) {
                return virtualKey == 'Q' ? Desktop::PortalHotKeys::Shortcut{"new-entry", "New"}
                                         : Desktop::PortalHotKeys::Shortcut{"review", "Review"};
            },
            [this](quint32, quint16 virtualKey, quint64) { pressed.append(virtualKey); });
        hotKeys->grab(Desktop::MOD_CONTROL, 'Q');
        hotKeys->grab(Desktop::MOD_CONTROL, 'W');
    }
    static bool spinUntil(const std::function<bool()> &done) {
        const QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    void settle() {
        const QDeadlineTimer deadline(300);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QDBusConnection connection{QString()};
    std::unique_ptr<Frontend> frontend;
    std::unique_ptr<Desktop::PortalHotKeys> hotKeys;
    QList<quint16> pressed;
};

// The session is created with the shortcuts under the same token at every start; the desktop is
// asked what it holds, and what it lacks is bound.
TEST_F(PortalHotKeysSession, CreatesTheSessionWithTheShortcutsThenBindsWhatTheDesktopLacks) {
    frontend->held = {described("review", "Super+W")};
    start();
    ASSERT_TRUE(spinUntil([&] { return frontend->calls.size() >= 3; }))
        << frontend->calls.join(" | ").toStdString();
    settle();
    EXPECT_EQ(frontend->calls.join(" | ").toStdString(),
              "CreateSession token=Jotrix shortcuts=new-entry,review | ListShortcuts | "
              "BindShortcuts new-entry");
    EXPECT_EQ(hotKeys->boundTrigger(Desktop::MOD_CONTROL, 'W').toStdString(), "Super+W");
}

// A start where the desktop holds every shortcut asks it to bind nothing.
TEST_F(PortalHotKeysSession, BindsNothingTheDesktopHoldsAlready) {
    frontend->held = {described("new-entry", "Ctrl+Q"), described("review", "Ctrl+W")};
    start();
    ASSERT_TRUE(spinUntil([&] { return frontend->calls.size() >= 2; }));
    settle();
    EXPECT_EQ(frontend->calls.join(" | ").toStdString(),
              "CreateSession token=Jotrix shortcuts=new-entry,review | ListShortcuts");
}

// The portal's signal reaches every client of the bus that listens: a press in another
// program's session is that program's.
TEST_F(PortalHotKeysSession, APressInAnotherSessionIsNotOurs) {
    start();
    ASSERT_TRUE(spinUntil([&] { return frontend->calls.size() >= 3; }));
    QString other = frontend->session;
    other.replace(QStringLiteral("/Jotrix"), QStringLiteral("/Other"));
    frontend->activate(other, QStringLiteral("new-entry"));
    frontend->activate(frontend->session, QStringLiteral("review"));
    ASSERT_TRUE(spinUntil([&] { return !pressed.isEmpty(); }));
    settle();
    EXPECT_EQ(pressed, QList<quint16>{'W'});
}

// A frontend that only says whether it offers global shortcuts and, where it is new enough
// (1.19 on), takes the program's id; it lives in a thread of its own, as the client's questions
// block until they are answered.
class HostRegistry : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.host.portal.Registry")

public:
    HostRegistry(QObject *frontend, QStringList *calls, QMutex *lock)
        : QDBusAbstractAdaptor(frontend)
        , m_calls(calls)
        , m_lock(lock) {}

public slots:
    void Register(const QString &appId, const QVariantMap &) {
        QMutexLocker locked(m_lock);
        m_calls->append(QStringLiteral("Register ") + appId);
    }

private:
    QStringList *m_calls;
    QMutex *m_lock;
};

class ShortcutsVersion : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)

public:
    ShortcutsVersion(QObject *frontend, QStringList *calls, QMutex *lock)
        : QDBusAbstractAdaptor(frontend)
        , m_calls(calls)
        , m_lock(lock) {}
    uint version() const {
        QMutexLocker locked(m_lock);
        m_calls->append(QStringLiteral("version"));
        return 1;
    }

private:
    QStringList *m_calls;
    QMutex *m_lock;
};

// What a frontend with or without the registry is asked, in order, when the client looks
// whether it offers global shortcuts; whether the client found them offered.
QString askedOnOffer(bool hasRegistry, bool *offered) {
    PrivateSessionBus &bus = SharedSessionBus::bus();
    if (!bus.isValid())
        return QStringLiteral("no dbus-daemon here");
    QStringList calls;
    QMutex lock;
    QThread thread;
    auto *frontend = new QObject;
    new ShortcutsVersion(frontend, &calls, &lock);
    if (hasRegistry)
        new HostRegistry(frontend, &calls, &lock);
    frontend->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, frontend, &QObject::deleteLater);
    thread.start();
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), "offer");
    connection.registerObject(portalPath, frontend);
    connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.JotrixIde"));
    *offered = Desktop::PortalHotKeys::isOffered();
    connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    connection.unregisterObject(portalPath);
    connection = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus("offer");
    thread.quit();
    thread.wait();
    return calls.join(QStringLiteral(" | "));
}

// The program gives its id first where the portal takes one (1.19 on)...
TEST(PortalHotKeysOffer, GivesTheProgramsIdFirstWhereThePortalTakesIt) {
    bool offered = false;
    EXPECT_EQ(askedOnOffer(true, &offered).toStdString(),
              "Register org.example.JotrixIde | version");
    EXPECT_TRUE(offered);
}

// ... and goes on without where it does not (1.16 has no registry).
TEST(PortalHotKeysOffer, GoesOnWithoutTheRegistryWhereThePortalHasNone) {
    bool offered = false;
    EXPECT_EQ(askedOnOffer(false, &offered).toStdString(), "version");
    EXPECT_TRUE(offered);
}

} // namespace

#include "PortalHotKeysSessionTest.moc"
