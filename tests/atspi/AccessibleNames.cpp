// Prints what the programs on the session's accessibility bus show, one accessible name a
// line, as a screen reader reads them: on Wayland no other program can look into a window, so
// the tests read what a window says through this. Exits 1 while there is no accessibility bus.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSet>

#include <cstdio>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
constexpr int callTimeoutMs = 2000;
constexpr int deepest = 32;

QDBusMessage call(const QDBusConnection &bus, const QString &service, const QString &path,
                  const QString &interface, const QString &method,
                  const QVariantList &arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, callTimeoutMs);
}

class Reader {
public:
    explicit Reader(QDBusConnection bus)
        : m_bus(std::move(bus)) {}

    void read(const QString &service, const QString &path, int depth) {
        if (depth > deepest || m_seen.contains(service + path))
            return;
        m_seen.insert(service + path);
        const QDBusMessage name =
            call(m_bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {accessibleInterface, QStringLiteral("Name")});
        if (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty()) {
            const QString text =
                name.arguments().first().value<QDBusVariant>().variant().toString();
            if (!text.isEmpty())
                std::printf("%s\n", qPrintable(text));
        }
        const QDBusMessage children =
            call(m_bus, service, path, accessibleInterface, QStringLiteral("GetChildren"));
        if (children.type() != QDBusMessage::ReplyMessage || children.arguments().isEmpty())
            return;
        // a(so): where each child lives and its path
        const QDBusArgument list = children.arguments().first().value<QDBusArgument>();
        QList<QPair<QString, QString>> found;
        list.beginArray();
        while (!list.atEnd()) {
            QString childService;
            QDBusObjectPath childPath;
            list.beginStructure();
            list >> childService >> childPath;
            list.endStructure();
            found.append({childService, childPath.path()});
        }
        list.endArray();
        for (const auto &[childService, childPath] : std::as_const(found))
            read(childService.isEmpty() ? service : childService, childPath, depth + 1);
    }

private:
    QDBusConnection m_bus;
    QSet<QString> m_seen;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Asking for the address starts the accessibility bus where it does not run yet.
    const QDBusMessage address = call(QDBusConnection::sessionBus(), QStringLiteral("org.a11y.Bus"),
                                      QStringLiteral("/org/a11y/bus"),
                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
        std::fprintf(stderr, "no accessibility bus: %s\n", qPrintable(address.errorMessage()));
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.arguments().first().toString(),
                                                        QStringLiteral("accessibility"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "the accessibility bus does not answer: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    Reader reader(bus);
    for (const QString &name : bus.interface()->registeredServiceNames().value()) {
        if (name.startsWith(u':') && name != bus.baseService())
            reader.read(name, QStringLiteral("/org/a11y/atspi/accessible/root"), 0);
    }
    std::fflush(stdout);
    return 0;
}
