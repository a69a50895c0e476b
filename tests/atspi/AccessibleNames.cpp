// Prints what the programs on the session's accessibility bus show, one accessible name a
// line, as a screen reader reads them: on Wayland no other program can look into a window, so
// the tests read what a window says through this. With --badly-named it prints instead the
// controls shown (buttons, edits, boxes, tables, trees) that a screen reader has no name for
// or whose name starts or ends with a blank, as "role 'name'". Exits 1 while there is no
// accessibility bus.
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
// The roles of the controls that need a name, as AT-SPI names them.
const QStringList controlRoles = {
    QStringLiteral("push button"),  QStringLiteral("toggle button"), QStringLiteral("check box"),
    QStringLiteral("radio button"), QStringLiteral("combo box"),     QStringLiteral("text"),
    QStringLiteral("entry"),        QStringLiteral("password text"), QStringLiteral("spin button"),
    QStringLiteral("table"),        QStringLiteral("tree"),          QStringLiteral("tree table"),
};
constexpr int stateShowing = 25; // ATSPI_STATE_SHOWING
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
    Reader(QDBusConnection bus, bool badlyNamed)
        : m_bus(std::move(bus))
        , m_badlyNamed(badlyNamed) {}

    void read(const QString &service, const QString &path, int depth) {
        if (depth > deepest || m_seen.contains(service + path))
            return;
        m_seen.insert(service + path);
        const QDBusMessage name =
            call(m_bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {accessibleInterface, QStringLiteral("Name")});
        const QString text =
            name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty()
                ? name.arguments().first().value<QDBusVariant>().variant().toString()
                : QString();
        if (!m_badlyNamed && !text.isEmpty())
            std::printf("%s\n", qPrintable(text));
        if (m_badlyNamed) {
            const QDBusMessage role =
                call(m_bus, service, path, accessibleInterface, QStringLiteral("GetRoleName"));
            const QString roleName = role.arguments().value(0).toString();
            if (controlRoles.contains(roleName)) {
                if (showing(service, path) && (text.isEmpty() || text.trimmed() != text))
                    std::printf("%s '%s'\n", qPrintable(roleName), qPrintable(text));
                // A table's or tree's rows and cells are its own; the control is what is named.
                if (roleName == QLatin1String("table") || roleName == QLatin1String("tree") ||
                    roleName == QLatin1String("tree table"))
                    return;
            }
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
    bool showing(const QString &service, const QString &path) const {
        const QDBusMessage state =
            call(m_bus, service, path, accessibleInterface, QStringLiteral("GetState"));
        const QList<uint> words =
            qdbus_cast<QList<uint>>(state.arguments().value(0).value<QDBusArgument>());
        return !words.isEmpty() && (words.first() & (1u << stateShowing));
    }

    QDBusConnection m_bus;
    bool m_badlyNamed;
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
    Reader reader(bus, app.arguments().contains(QStringLiteral("--badly-named")));
    for (const QString &name : bus.interface()->registeredServiceNames().value()) {
        if (name.startsWith(u':') && name != bus.baseService())
            reader.read(name, QStringLiteral("/org/a11y/atspi/accessible/root"), 0);
    }
    std::fflush(stdout);
    return 0;
}
