/*
 * Builds a private KDE Plasma desktop out of child processes and drives it for the tests. The
 * constructor checks what is installed, then starts the bus, KWin, the portal backend and the
 * portal frontend in that order, waiting for each to answer before the next. Programs get a
 * made-up environment that leads them to this bus and this Wayland socket. Questions about windows
 * go a roundabout way: a small script is loaded into KWin over D-Bus, prints a marked line, and
 * the line is read back from KWin's log. A missing package and a failed start are kept apart, so a
 * caller can skip on one and fail on the other.
 */
#include "KdeSession.h"

#include "support/PollUntil.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>

namespace {

// KWin creates this socket in the runtime folder, and clients find it through WAYLAND_DISPLAY, so
// the two uses must agree.
const QString socketName = QStringLiteral("jotrix-kde");
// Qt's name for the connection within this process, not a name on the bus; bus() looks the
// connection up by it.
const QString busName = QStringLiteral("jotrix-kde-bus");

// Debian's paths, where the multiarch folder holds the backend.
QString backendProgram() {
    // The first executable in the list wins; an empty result becomes the constructor's "not
    // installed" message.
    for (const char *path : {"/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde",
                             "/usr/lib/aarch64-linux-gnu/libexec/xdg-desktop-portal-kde",
                             "/usr/libexec/xdg-desktop-portal-kde"}) {
        if (QFileInfo(QLatin1String(path)).isExecutable())
            return QLatin1String(path);
    }
    return {};
}

bool qt5WaylandPluginInstalled() {
    for (const char *path :
         {"/usr/lib/x86_64-linux-gnu/qt5/plugins/platforms/libqwayland-generic.so",
          "/usr/lib/aarch64-linux-gnu/qt5/plugins/platforms/libqwayland-generic.so"}) {
        // A plugin is loaded, not run, so being there is enough; no execute bit is asked for.
        if (QFileInfo::exists(QLatin1String(path)))
            return true;
    }
    return false;
}

// The last 1500 bytes of a log, to quote in a failure message: a 4000-byte log gives its bytes
// from 2500 on, a shorter one all of it. An unreadable log gives empty text.
QString tail(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(1500))
                                          : QString();
}

} // namespace

// Each early return leaves its reason in m_missing or m_failure, and the later processes
// unstarted. The package checks come before any process starts, so a set m_missing means that
// nothing was launched.
KdeSession::KdeSession() {
    const QString kwin = QStringLiteral("/usr/bin/kwin_wayland");
    const QString frontend = QStringLiteral("/usr/libexec/xdg-desktop-portal");
    if (!QFileInfo(kwin).isExecutable()) {
        m_missing = QStringLiteral("kwin-wayland is not installed (no %1)").arg(kwin);
        return;
    }
    const QString backend = backendProgram();
    if (backend.isEmpty()) {
        m_missing = QStringLiteral("xdg-desktop-portal-kde is not installed");
        return;
    }
    if (!QFileInfo(frontend).isExecutable()) {
        m_missing = QStringLiteral("xdg-desktop-portal is not installed (no %1)").arg(frontend);
        return;
    }
    // KDE's backend is a Qt 5 program: without this plugin it aborts at once.
    if (!qt5WaylandPluginInstalled()) {
        m_missing = QStringLiteral("qtwayland5 is not installed: KDE's portal backend needs it");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        m_missing = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    const QDir root(m_root.path());
    for (const char *folder : {"runtime", "config", "cache", "data", "bin"})
        root.mkpath(QLatin1String(folder));
    // XDG_RUNTIME_DIR has to belong to the user alone, hence the mode 0700 set next.
    m_runtime = root.filePath(QStringLiteral("runtime"));
    ::chmod(QFile::encodeName(m_runtime).constData(), 0700);
    // The installed binary carries a file capability that a container's bounding set may lack
    // (then it does not start at all); a copy carries none. It keeps its name: KWin loads its
    // own platform plugin only into a program called so.
    const QString plainKwin = root.filePath(QStringLiteral("bin/kwin_wayland"));
    if (!QFile::copy(kwin, plainKwin)) {
        m_failure = QStringLiteral("cannot copy %1 to %2").arg(kwin, plainKwin);
        return;
    }
    // The bus comes first because environmentFor() hands its address to what is started later.
    if (!startBus()) {
        m_failure = QStringLiteral("the session bus did not start");
        return;
    }
    m_kwin = startLogged(
        plainKwin,
        {QStringLiteral("--virtual"), QStringLiteral("--width"), QStringLiteral("1280"),
         QStringLiteral("--height"), QStringLiteral("1024"), QStringLiteral("--socket"), socketName,
         QStringLiteral("--no-lockscreen")},
        {QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS=1")}, QStringLiteral("kwin.log"));
    const QString socket = QDir(m_runtime).filePath(socketName);
    // Two signs of life are needed: the socket, so that clients can connect, and the global
    // shortcuts name, so that key bindings can be stored. They are awaited in turn, 20 seconds for
    // each.
    if (!pollUntil([&] { return QFile::exists(socket); }, 20000) ||
        !waitForName(QStringLiteral("org.kde.kglobalaccel"), 20000)) {
        m_failure = QStringLiteral("KWin did not start: %1")
                        .arg(tail(root.filePath(QStringLiteral("kwin.log"))));
        return;
    }
    // startLogged() adds no display of its own, so the backend, a Wayland client, is told the
    // socket here.
    m_backend = startLogged(backend, {},
                            {QStringLiteral("WAYLAND_DISPLAY=") + socketName,
                             QStringLiteral("QT_QPA_PLATFORM=wayland")},
                            QStringLiteral("backend.log"));
    if (!waitForName(QStringLiteral("org.freedesktop.impl.portal.desktop.kde"), 20000)) {
        m_failure = QStringLiteral("KDE's portal backend did not start: %1")
                        .arg(tail(root.filePath(QStringLiteral("backend.log"))));
        return;
    }
    // With --replace the frontend takes the name over if the bus has already started another one
    // on demand.
    m_frontend =
        startLogged(frontend, {QStringLiteral("--replace")}, {}, QStringLiteral("frontend.log"));
    if (!waitForName(QStringLiteral("org.freedesktop.portal.Desktop"), 20000))
        m_failure = QStringLiteral("the portal frontend did not start: %1")
                        .arg(tail(root.filePath(QStringLiteral("frontend.log"))));
}

// Stops the processes in the reverse of their starting order, so the bus goes last, after those
// that talk over it. A pointer is null where the constructor returned early. A process gets 5
// seconds to end by itself before it is killed.
KdeSession::~KdeSession() {
    for (std::unique_ptr<QProcess> *process : {&m_frontend, &m_backend, &m_kwin, &m_bus}) {
        if (!*process || (*process)->state() == QProcess::NotRunning)
            continue;
        (*process)->terminate();
        if (!(*process)->waitForFinished(5000)) {
            (*process)->kill();
            (*process)->waitForFinished();
        }
    }
    // Qt keeps the connection under its name beyond this object's life, so it has to be dropped
    // explicitly.
    QDBusConnection::disconnectFromBus(busName);
}

// The complete environment of a child: QProcess passes on nothing else, so the desktop the tests
// run from does not leak in. The extra entries come last because a later entry replaces an earlier
// one of the same name; a caller's XDG_CONFIG_HOME thus wins over the session's.
QStringList KdeSession::environmentFor(const QStringList &extra) const {
    const QDir root(m_root.path());
    QStringList environment{
        QStringLiteral("PATH=") + qEnvironmentVariable("PATH"),
        QStringLiteral("HOME=") + m_files.path(),
        QStringLiteral("LC_ALL=C.UTF-8"),
        QStringLiteral("XDG_RUNTIME_DIR=") + m_runtime,
        QStringLiteral("XDG_CONFIG_HOME=") + root.filePath(QStringLiteral("config")),
        QStringLiteral("XDG_CACHE_HOME=") + root.filePath(QStringLiteral("cache")),
        QStringLiteral("XDG_DATA_HOME=") + root.filePath(QStringLiteral("data")),
        QStringLiteral("XDG_CURRENT_DESKTOP=KDE"),
        QStringLiteral("KDE_SESSION_VERSION=5"),
        QStringLiteral("XDG_SESSION_TYPE=wayland"),
    };
    // Not known yet while the bus itself is being started.
    if (!m_busAddress.isEmpty())
        environment.append(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + m_busAddress);
    return environment + extra;
}

bool KdeSession::startBus() {
    // What the bus starts on demand inherits its environment: the compositor's socket too.
    m_bus = std::make_unique<QProcess>();
    m_bus->setProgram(QStringLiteral("dbus-daemon"));
    m_bus->setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                         QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    m_bus->setEnvironment(environmentFor({QStringLiteral("WAYLAND_DISPLAY=") + socketName}));
    m_bus->setStandardErrorFile(QDir(m_root.path()).filePath(QStringLiteral("bus.log")));
    m_bus->start();
    QByteArray line;
    const QDeadlineTimer deadline(10000);
    // The address may arrive in pieces, so output is gathered until the line is complete, the
    // daemon ends or 10 seconds are over.
    while (!line.contains('\n') && !deadline.hasExpired() &&
           m_bus->state() != QProcess::NotRunning) {
        m_bus->waitForReadyRead(int(deadline.remainingTime()));
        line += m_bus->readAllStandardOutput();
    }
    m_busAddress = QString::fromUtf8(line.trimmed());
    // A daemon that ended without printing leaves the address empty, and no connection is tried.
    return !m_busAddress.isEmpty() &&
           QDBusConnection::connectToBus(m_busAddress, busName).isConnected();
}

QDBusConnection KdeSession::bus() const {
    return QDBusConnection(busName);
}

// Needs the connection that startBus() opened, since interface() is null without one.
bool KdeSession::waitForName(const QString &name, int timeoutMs) const {
    return pollUntil([&] { return bus().interface()->isServiceRegistered(name).value(); },
                     timeoutMs);
}

// For the session's own services: both output streams are appended to one log. A program that
// cannot be started is not reported here; the constructor notices when its socket or bus name
// fails to appear.
std::unique_ptr<QProcess> KdeSession::startLogged(const QString &program,
                                                  const QStringList &arguments,
                                                  const QStringList &environment,
                                                  const QString &log) const {
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(m_files.path());
    process->setStandardErrorFile(QDir(m_root.path()).filePath(log), QIODevice::Append);
    process->setStandardOutputFile(QDir(m_root.path()).filePath(log), QIODevice::Append);
    process->setEnvironment(environmentFor(environment));
    process->start(program, arguments);
    process->waitForStarted();
    return process;
}

// For programs on the desktop. Unlike in startLogged(), standard output stays with the returned
// QProcess, so the caller can read it; the errors go to a shared log. The caller owns the process
// and has to end it.
std::unique_ptr<QProcess> KdeSession::start(const QString &program, const QStringList &arguments,
                                            const QStringList &environment) const {
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(m_files.path());
    process->setStandardErrorFile(QDir(m_root.path()).filePath(QStringLiteral("programs.log")),
                                  QIODevice::Append);
    process->setEnvironment(
        environmentFor(QStringList{QStringLiteral("WAYLAND_DISPLAY=") + socketName,
                                   QStringLiteral("QT_QPA_PLATFORM=wayland")} +
                       environment));
    process->start(program, arguments);
    process->waitForStarted();
    return process;
}

// The log is read whole each time and is opened for appending, so a caller can remember its size
// and later look at just what was added.
QByteArray KdeSession::backendMessages() const {
    QFile log(QDir(m_root.path()).filePath(QStringLiteral("backend.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

bool KdeSession::press(const QStringList &chords) const {
    const std::unique_ptr<QProcess> presser =
        start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-test-fake-keys"), chords);
    // A crash counts as a failure as well as a non-zero exit code or 20 seconds without an end.
    return presser->waitForFinished(20000) && presser->exitStatus() == QProcess::NormalExit &&
           presser->exitCode() == 0;
}

// KWin's scripts see its windows; what they print goes to KWin's log.
bool KdeSession::runScript(const QString &code) const {
    const QString script = QDir(m_root.path()).filePath(QStringLiteral("script.js"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(code.toUtf8());
    // Closing writes the buffered text out, so KWin finds the whole script when it loads the path.
    file.close();
    const auto scripting = [&](const QString &method, const QVariantList &arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
            QStringLiteral("org.kde.kwin.Scripting"), method);
        call.setArguments(arguments);
        return bus().call(call, QDBus::Block, 5000);
    };
    const QString name = QStringLiteral("jotrix-test");
    // All scripts share one name, so the previous one is unloaded first. The reply is ignored, as
    // the first call has nothing to unload.
    scripting(QStringLiteral("unloadScript"), {name});
    // True means that KWin answered both calls, not that the script has had its effect; activate()
    // and evaluate() therefore poll for the result.
    return scripting(QStringLiteral("loadScript"), {script, name}).type() ==
               QDBusMessage::ReplyMessage &&
           scripting(QStringLiteral("start"), {}).type() == QDBusMessage::ReplyMessage;
}

namespace {

// The caption as a JavaScript string.
QString quoted(QString text) {
    // Backslashes must be doubled before the quotes are escaped, or the backslashes added for the
    // quotes would be doubled too. The caption a"b becomes "a\"b".
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + text + u'"';
}

} // namespace

// Captions are compared exactly. If several windows share one, the last in KWin's list ends up
// active.
bool KdeSession::activate(const QString &caption) const {
    return runScript(QStringLiteral("for (const client of workspace.clientList())\n"
                                    "    if (client.caption === %1)\n"
                                    "        workspace.activeClient = client;\n")
                         .arg(quoted(caption))) &&
           waitUntilActive(caption);
}

QString KdeSession::evaluate(const QString &expression) const {
    // The log keeps old answers, so each question gets a number of its own. The colon after it
    // keeps question 1 from matching the answer to question 12.
    static int asked = 0;
    const QByteArray marker = "jotrix-answer-" + QByteArray::number(++asked) + ':';
    if (!runScript(
            QStringLiteral("print(\"%1\" + (%2));\n").arg(QLatin1String(marker), expression)))
        return {};
    QByteArray said;
    pollUntil(
        [&] {
            QFile log(QDir(m_root.path()).filePath(QStringLiteral("kwin.log")));
            if (!log.open(QIODevice::ReadOnly))
                return false;
            const QByteArray text = log.readAll();
            const qsizetype at = text.lastIndexOf(marker);
            if (at < 0)
                return false;
            // For question 3, a log line ending in "jotrix-answer-3:Another program" yields
            // "Another program".
            said = text.mid(at + marker.size());
            said.truncate(said.indexOf('\n'));
            return true;
        },
        5000);
    return QString::fromUtf8(said);
}

// The script tests for an active window first, as reading the caption of none would raise an error
// instead of printing.
QString KdeSession::activeCaption() const {
    return evaluate(
        QStringLiteral("workspace.activeClient ? workspace.activeClient.caption : \"\""));
}

// Each try runs a script in KWin. An empty caption is no useful thing to wait for, as
// activeCaption() is also empty when the script did not run.
bool KdeSession::waitUntilActive(const QString &caption, int timeoutMs) const {
    return pollUntil([&] { return activeCaption() == caption; }, timeoutMs);
}

bool KdeSession::waitUntilPopupShown(int timeoutMs) const {
    // KWin lists a popup once it has drawn it, and a shown popup takes the keys.
    return pollUntil(
        [&] {
            // The answer is text, because the script joins the boolean to the marker. An empty
            // answer counts as not shown, and the poll goes on.
            return evaluate(QStringLiteral("(() => { for (const client of workspace.clientList())"
                                           " if (client.popupWindow) return true;"
                                           " return false; })()")) == QLatin1String("true");
        },
        timeoutMs);
}
