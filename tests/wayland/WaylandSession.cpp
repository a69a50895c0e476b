/*
 * Runs a private headless sway compositor and a session bus, and lets the caller start programs in
 * them, type keys and ask which windows are shown. The constructor starts sway first and then the
 * bus, and leaves a reason in m_failure if a step fails. Every program goes through start, which
 * wraps it by commandFor in a cleared environment and, for root, in a change to the user "nobody".
 * Window queries run swaymsg, parse its JSON tree and walk it recursively. The waiting methods
 * repeat these queries until the answer fits or time runs out.
 */
#include "WaylandSession.h"

#include "support/PollUntil.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const needed[] = {"sway", "swaymsg", "wtype", "dbus-daemon"};

// Appends the title of each window at or below node, with a "*" before it if it has the focus. A
// focused "Notes" gives "*Notes", so callers that look for a title must allow for both forms.
void collect(const QJsonObject &node, QStringList *titles) {
    const QString name = node.value(QStringLiteral("name")).toString();
    // The substring test takes both "con" and "floating_con". Containers that only arrange others
    // have no "app_id" key and are skipped, but their children are still visited below.
    if (node.value(QStringLiteral("type")).toString().contains(QLatin1String("con")) &&
        node.contains(QStringLiteral("app_id")))
        titles->append(
            (node.value(QStringLiteral("focused")).toBool() ? QStringLiteral("*") : QString()) +
            name);
    for (const char *children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            collect(child.toObject(), titles);
    }
}

// Windows under node, tiled or floating as asked: floating nodes lie in a workspace's
// "floating_nodes", everything a workspace tiles in its "nodes".
void collectPlaced(const QJsonObject &node, bool floating, bool underFloating, QStringList *found) {
    // Adds "name WxH", for example "Notes 640x480". The size comes from "geometry", not from the
    // rectangle the layout gives the window; a missing number reads as 0.
    if (node.contains(QStringLiteral("app_id")) && underFloating == floating) {
        const QJsonObject geometry = node.value(QStringLiteral("geometry")).toObject();
        found->append(QStringLiteral("%1 %2x%3")
                          .arg(node.value(QStringLiteral("name")).toString())
                          .arg(geometry.value(QStringLiteral("width")).toInt())
                          .arg(geometry.value(QStringLiteral("height")).toInt()));
    }
    for (const QJsonValue child : node.value(QStringLiteral("nodes")).toArray())
        collectPlaced(child.toObject(), floating, underFloating, found);
    // Once below a floating node, the flag stays true for the whole subtree, so windows tiled
    // inside a floating container count as floating.
    for (const QJsonValue child : node.value(QStringLiteral("floating_nodes")).toArray())
        collectPlaced(child.toObject(), floating, true, found);
}

} // namespace

// Each early return leaves m_failure set and the processes not yet started as null pointers, which
// the destructor accepts.
WaylandSession::WaylandSession() {
    for (const char *program : needed) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            m_failure = QStringLiteral("%1 is not installed").arg(QLatin1String(program));
            return;
        }
    }
    // Must be set before the first handOver or start, since both act on it. The check for "nobody"
    // here is what lets handOver and commandFor use the result of getpwnam without testing it.
    m_asNobody = ::geteuid() == 0;
    if (m_asNobody && (!::getpwnam("nobody") ||
                       QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())) {
        m_failure = QStringLiteral("runs as root without a user \"nobody\" and setpriv");
        return;
    }
    // The compositor's user must reach the session's folders.
    ::chmod(QFile::encodeName(m_root.path()).constData(), 0755);
    ::chmod(QFile::encodeName(m_files.path()).constData(), 0755);
    m_runtime = QDir(m_root.path()).filePath(QStringLiteral("runtime"));
    QDir().mkpath(m_runtime);
    ::chmod(QFile::encodeName(m_runtime).constData(), 0700);
    // Sway creates its sockets in the runtime folder, and programs use the files folder as home
    // and working directory, so both must belong to the user they run as. The root folder keeps
    // its owner; the config in it only has to be readable.
    handOver(m_runtime);
    handOver(m_files.path());
    const QString config = QDir(m_root.path()).filePath(QStringLiteral("sway.config"));
    QFile configFile(config);
    if (!configFile.open(QIODevice::WriteOnly)) {
        m_failure = QStringLiteral("cannot write %1").arg(config);
        return;
    }
    // Passing this file with -c keeps sway from reading the user's or the system's config, so
    // window sizes and placement don't depend on the machine.
    configFile.write("output HEADLESS-1 resolution 1280x1024\n");
    configFile.close();
    ::chmod(QFile::encodeName(config).constData(), 0644);

    // The headless backend needs no screen, pixman renders without a GPU, and the libinput setting
    // lets sway start without input devices.
    m_sway =
        start(QStringLiteral("sway"), {QStringLiteral("-c"), config},
              {QStringLiteral("WLR_BACKENDS=headless"), QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1"),
               QStringLiteral("WLR_RENDERER=pixman")});
    // The same name is fixed as WAYLAND_DISPLAY in environmentFor; the two must change together.
    const QString socket = QDir(m_runtime).filePath(QStringLiteral("wayland-1"));
    const bool up = pollUntil(
        [&] {
            // Both sockets are needed: clients connect to the first, swaymsg to the second.
            // QDir::System is required, as entryList leaves out sockets without it.
            return QFile::exists(socket) &&
                   !QDir(m_runtime)
                        .entryList({QStringLiteral("sway-ipc.*")}, QDir::System)
                        .isEmpty();
        },
        20000);
    if (!up) {
        QFile messages(QDir(m_root.path()).filePath(QStringLiteral("messages.log")));
        messages.open(QIODevice::ReadOnly);
        // Only the last 2000 bytes are quoted, where the cause of the exit is likeliest to stand.
        m_failure = QStringLiteral("sway did not start: %1")
                        .arg(QString::fromLocal8Bit(messages.readAll().right(2000)));
        return;
    }
    if (!startBus())
        m_failure = QStringLiteral("the session bus did not start");
}

WaylandSession::~WaylandSession() {
    // The bus ends before the compositor. Each process gets five seconds to end by itself before
    // it is killed.
    for (std::unique_ptr<QProcess> *process : {&m_bus, &m_sway}) {
        if (!*process || (*process)->state() == QProcess::NotRunning)
            continue;
        (*process)->terminate();
        if (!(*process)->waitForFinished(5000)) {
            (*process)->kill();
            (*process)->waitForFinished();
        }
    }
}

bool WaylandSession::startBus() {
    // With --nofork the daemon stays the process that QProcess holds, so the destructor can end
    // it. The address is printed to standard output, which is read below.
    m_bus = start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QByteArray line;
    const QDeadlineTimer deadline(10000);
    // The address may arrive in pieces, so reading goes on until the line is complete, ten seconds
    // have passed or the daemon has ended.
    while (!line.contains('\n') && !deadline.hasExpired() &&
           m_bus->state() != QProcess::NotRunning) {
        m_bus->waitForReadyRead(int(deadline.remainingTime()));
        line += m_bus->readAllStandardOutput();
    }
    m_busAddress = QString::fromUtf8(line.trimmed());
    return !m_busAddress.isEmpty();
}

// Gives path and everything in it, hidden entries included, to "nobody"; does nothing unless
// running as root. Files created later keep their creator as owner and need another call.
void WaylandSession::handOver(const QString &path) const {
    if (!m_asNobody)
        return;
    const passwd *nobody = ::getpwnam("nobody");
    ::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid);
    QDirIterator inside(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
    while (inside.hasNext())
        ::chown(QFile::encodeName(inside.next()).constData(), nobody->pw_uid, nobody->pw_gid);
}

QStringList WaylandSession::environmentFor(const QStringList &extra) const {
    QStringList environment{
        QStringLiteral("PATH=") + qEnvironmentVariable("PATH"),
        QStringLiteral("XDG_RUNTIME_DIR=") + m_runtime,
        QStringLiteral("WAYLAND_DISPLAY=wayland-1"),
        QStringLiteral("QT_QPA_PLATFORM=wayland"),
        QStringLiteral("HOME=") + m_files.path(),
        QStringLiteral("LC_ALL=C.UTF-8"),
    };
    // The socket and the bus address are added only once they exist: sway starts with neither, the
    // bus with SWAYSOCK alone, later programs with both.
    const QStringList sockets =
        QDir(m_runtime).entryList({QStringLiteral("sway-ipc.*")}, QDir::System);
    if (!sockets.isEmpty())
        environment.append(QStringLiteral("SWAYSOCK=") + QDir(m_runtime).filePath(sockets.first()));
    if (!m_busAddress.isEmpty())
        environment.append(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + m_busAddress);
    // The extra entries come last, so they win over a default of the same name: env applies
    // assignments in order.
    return environment + extra;
}

QStringList WaylandSession::commandFor(const QString &program, const QStringList &arguments,
                                       const QStringList &extra) const {
    QStringList command;
    // setpriv changes the user and runs the program in its own place (runuser would stay as a
    // parent between), so ending the process ends the program. It keeps root's reach of files:
    // the build folder may lie where only root can enter (a checkout in /root).
    if (m_asNobody) {
        const passwd *nobody = ::getpwnam("nobody");
        // A capability can be ambient only if it is inheritable too, hence both options; the
        // ambient set is what survives the exec of a plain program.
        command << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(nobody->pw_uid)
                << QStringLiteral("--regid=%1").arg(nobody->pw_gid)
                << QStringLiteral("--clear-groups") << QStringLiteral("--inh-caps=+dac_override")
                << QStringLiteral("--ambient-caps=+dac_override") << QStringLiteral("--");
    }
    // env -i drops the caller's variables, so the desktop and bus of whoever runs the tests can't
    // leak in. What a program needs must be listed in environmentFor or passed as extra.
    command << QStringLiteral("env") << QStringLiteral("-i") << environmentFor(extra) << program
            << arguments;
    return command;
}

std::unique_ptr<QProcess> WaylandSession::start(const QString &program,
                                                const QStringList &arguments,
                                                const QStringList &environment) const {
    const QStringList command = commandFor(program, arguments, environment);
    auto process = std::make_unique<QProcess>();
    process->setWorkingDirectory(m_files.path());
    // A full pipe would stop a talkative program (sway logs much); its messages go to a file
    // that a failure quotes.
    process->setStandardErrorFile(QDir(m_root.path()).filePath(QStringLiteral("messages.log")),
                                  QIODevice::Append);
    process->start(command.first(), command.mid(1));
    // This confirms only that setpriv or env started. A program that env can't find shows up later
    // as exit code 127.
    process->waitForStarted();
    return process;
}

// For programs that end by themselves within 20 seconds. Returns the exit code, or -1 on a
// timeout, a crash or a failed start; output is left untouched when the wait fails.
int WaylandSession::run(const QString &program, const QStringList &arguments, QByteArray *output,
                        const QStringList &environment) const {
    const std::unique_ptr<QProcess> process = start(program, arguments, environment);
    if (!process->waitForFinished(20000)) {
        process->kill();
        process->waitForFinished();
        return -1;
    }
    if (output)
        *output = process->readAllStandardOutput();
    return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
}

// An empty object stands for a failed swaymsg or unreadable JSON, and the window lists made from
// it are empty.
QJsonObject WaylandSession::tree() const {
    QByteArray tree;
    if (run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}, &tree) !=
        0)
        return {};
    return QJsonDocument::fromJson(tree).object();
}

QStringList WaylandSession::windows() const {
    QStringList titles;
    collect(tree(), &titles);
    return titles;
}

QStringList WaylandSession::tiledWindows() const {
    QStringList found;
    collectPlaced(tree(), false, false, &found);
    return found;
}

QStringList WaylandSession::floatingWindows() const {
    QStringList found;
    collectPlaced(tree(), true, false, &found);
    return found;
}

bool WaylandSession::waitForWindow(const QString &title, bool focused, int timeoutMs) const {
    return pollUntil(
        [&] {
            const QStringList shown = windows();
            // With focused set only "*Notes" will do for "Notes"; otherwise either form counts.
            // The whole title must match, not a part.
            return shown.contains(QStringLiteral("*") + title) ||
                   (!focused && shown.contains(title));
        },
        timeoutMs);
}

bool WaylandSession::waitUntilNoWindow(const QString &title, int timeoutMs) const {
    return pollUntil(
        [&] {
            const QStringList shown = windows();
            return !shown.contains(title) && !shown.contains(QStringLiteral("*") + title);
        },
        timeoutMs);
}

bool WaylandSession::focus(const QString &title) const {
    // The title is escaped and anchored, so "a.b" doesn't also select "axb" or "a.b.c".
    const QString criteria =
        QStringLiteral("[title=\"^%1$\"] focus").arg(QRegularExpression::escape(title));
    // Success of the command isn't enough: the tree must also show the window as focused, so that
    // keys sent next reach it.
    return run(QStringLiteral("swaymsg"), {criteria}) == 0 && waitForWindow(title, true);
}

bool WaylandSession::type(const QStringList &wtypeArguments) const {
    // The virtual keyboard is new to the client at each run: a short wait lets it take the
    // keymap and the focus before the first key.
    return run(QStringLiteral("wtype"),
               QStringList{QStringLiteral("-s"), QStringLiteral("300")} + wtypeArguments) == 0;
}
