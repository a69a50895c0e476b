/*
 * Runs the jotrix-log program as a child process and gathers its exit code, output and errors into
 * a LogRun. Runs over plain pipes end in finish(), while the two terminal variants share
 * runOnPseudoTerminal(), which reads standard output from a pseudo-terminal instead. Limits, user
 * changes and terminal descriptors are set in child process modifiers, between fork and exec, so
 * the test process itself keeps its own.
 */
#include "LogRun.h"

#include <QElapsedTimer>
#include <QProcess>

#include <grp.h>
#include <linux/capability.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Expects a process on which start() was already called. One that does not start within ten
// seconds yields a LogRun with its initial values.
LogRun finish(QProcess &process, const QByteArray &input) {
    LogRun result;
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    // Gives the child end of file on standard input; a program reading to the end would otherwise
    // wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        // Must be read before kill(): a run that timed out is still running here and does not
        // count as crashed, while one ended by a signal does.
        result.crashed = process.state() == QProcess::NotRunning;
        result.err = process.readAllStandardError();
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Changes to uid but keeps root's reach of files into the program it runs next: the build
// folder may lie where only root can enter (a checkout in /root). Only calls that are safe
// between fork and exec.
bool becomeKeepingReach(uid_t uid) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
    // Version 3 splits the capability bits over two 32-bit structs; CAP_DAC_OVERRIDE is number 1,
    // so its bit lies in the first.
    caps[0].effective = caps[0].permitted = caps[0].inheritable = 1u << CAP_DAC_OVERRIDE;
    // The order matters. Without PR_SET_KEEPCAPS, leaving uid 0 would clear the permitted set; the
    // change clears the effective set anyway, so capset restores it. The ambient set, which
    // survives exec, accepts only what is already permitted and inheritable.
    return ::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0) == 0 && ::setresuid(uid, uid, uid) == 0 &&
           ::syscall(SYS_capset, &header, caps) == 0 &&
           ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, CAP_DAC_OVERRIDE, 0, 0) == 0;
}

} // namespace

QString LogRun::program() {
    return QStringLiteral(JOTRIX_BIN_DIR "/jotrix-log");
}

QProcessEnvironment LogRun::environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The source texts: a language named here would win over LC_ALL.
    env.remove(QStringLiteral("LANGUAGE"));
    return env;
}

LogRun LogRun::run(const QStringList &arguments, const QByteArray &input,
                   const QString &workingDirectory) {
    QProcess process;
    process.setProcessEnvironment(environment());
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program(), arguments);
    return finish(process, input);
}

LogRun LogRun::runLimited(const QStringList &arguments, int resource, quint64 limit) {
    QProcess process;
    process.setProcessEnvironment(environment());
    // Soft and hard limit are equal, so an unprivileged program cannot raise its own bound again.
    process.setChildProcessModifier([resource, limit] {
        const rlimit bound{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(static_cast<decltype(RLIMIT_AS)>(resource), &bound);
    });
    process.start(program(), arguments);
    return finish(process, {});
}

LogRun LogRun::runOnTerminal(const QStringList &arguments, int columns, int rows,
                             const QProcessEnvironment &env, const QString &workingDirectory) {
    // Only standard output is the terminal here; standard input stays a pipe that is closed at
    // once.
    return runOnPseudoTerminal(arguments, columns, rows, env, workingDirectory, false);
}

LogRun LogRun::runAtTerminal(const QStringList &arguments, const QProcessEnvironment &env,
                             const QString &workingDirectory) {
    return runOnPseudoTerminal(arguments, 80, 24, env, workingDirectory, true);
}

LogRun LogRun::runOnPseudoTerminal(const QStringList &arguments, int columns, int rows,
                                   const QProcessEnvironment &env, const QString &workingDirectory,
                                   bool input) {
    LogRun result;
    int master = -1;
    int slave = -1;
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0)
        return result;
    // Raw, so that line ends arrive as written.
    termios mode{};
    ::tcgetattr(slave, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(slave, TCSANOW, &mode);

    QProcess process;
    QProcessEnvironment all = environment();
    // Inserted last, so the caller's values win over those of environment().
    all.insert(env);
    process.setProcessEnvironment(all);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    // Puts the terminal over the pipes QProcess prepared; standard error stays a pipe and is read
    // separately.
    process.setChildProcessModifier([master, slave, input] {
        if (input)
            ::dup2(slave, STDIN_FILENO);
        ::dup2(slave, STDOUT_FILENO);
        ::close(slave);
        ::close(master);
    });
    process.start(program(), arguments);
    ::close(slave);
    // Waits up to waitMs for the first bytes only, then takes whatever else is ready without
    // waiting.
    const auto drain = [&](int waitMs) {
        pollfd ready{master, POLLIN, 0};
        while (::poll(&ready, 1, waitMs) > 0 && (ready.revents & POLLIN)) {
            char buffer[4096];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            // On Linux, reading the master fails once no process holds the slave open, which also
            // ends the loop.
            if (got <= 0)
                break;
            result.out.append(buffer, got);
            waitMs = 0;
        }
    };
    if (process.waitForStarted(10000)) {
        process.closeWriteChannel();
        QElapsedTimer clock;
        clock.start();
        // Output is drained while the program runs: a terminal buffers little, and a program
        // blocked on a full one would never finish.
        while (!process.waitForFinished(20) && clock.elapsed() < 60000)
            drain(0);
        // Picks up what was written between the last drain and the exit.
        drain(50);
        if (process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit)
            result.exitCode = process.exitCode();
        else
            process.kill();
        process.waitForFinished();
        result.err = process.readAllStandardError();
    }
    ::close(master);
    return result;
}

// RLIMIT_NPROC counts a user's threads as well as processes, so with a limit of one the program
// runs but cannot start a thread. Root is exempt from it, hence the change to another user when
// the tests run as root.
LogRun LogRun::runWithoutThreads(const QStringList &arguments, const QString &workingDirectory) {
    // Looked up here: the child may call only what is safe between fork and exec.
    const passwd *nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    QProcess process;
    QProcessEnvironment env = environment();
    // A sanitizer build's leak check runs on a thread of its own at exit, which the limit
    // forbids; the other checks still watch the run.
    const QString options = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Appended last so that it overrides an earlier setting: "a=1" becomes "a=1:detect_leaks=0".
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               options.isEmpty() ? QStringLiteral("detect_leaks=0") : options + ":detect_leaks=0");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDirectory);
    // Groups change before the user, as only root may change them. Any failure ends the child with
    // 127 rather than running the program without the limit.
    process.setChildProcessModifier([uid, gid] {
        // The limit comes after the change of user, so the program itself still starts.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                                 !becomeKeepingReach(uid)))
            ::_exit(127);
        const rlimit one{1, 1};
        if (::setrlimit(RLIMIT_NPROC, &one) != 0)
            ::_exit(127);
    });
    process.start(program(), arguments);
    return finish(process, {});
}
