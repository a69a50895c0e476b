/*
 * Forks a child, narrows what it may do with files, runs the part there and brings its text back
 * over a pipe. Each runner gives runInChild its own prepare step, which must succeed before the
 * part runs. The parent drains the pipe, then reaps the child and turns its exit status into the
 * result.
 */
#include "support/ChildProcess.h"

#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's exit status when it could not take the view it was asked for.
constexpr int kCannot = 77;

// Groups go first: once the uid is dropped, the process may no longer change them.
bool dropToNobody() {
    const passwd *nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 &&
           ::setresuid(uid, uid, uid) == 0 && ::geteuid() == uid;
}

// The text goes out in one write, as the id map files take only one.
bool writeProcFile(const char *name, const QByteArray &text) {
    const int fd = ::open(name, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

bool enterMountNamespace() {
    if (::geteuid() == 0)
        return ::unshare(CLONE_NEWNS) == 0;
    // Read before unshare: in the new user namespace the ids are unmapped until the maps are
    // written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // The kernel takes an unprivileged gid_map only after setgroups is denied. Uid 1000 gives the
    // line "1000 1000 1".
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           writeProcFile("/proc/self/setgroups", "deny") &&
           writeProcFile("/proc/self/uid_map",
                         QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") &&
           writeProcFile("/proc/self/gid_map",
                         QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1");
}

bool mountReadOnly(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder);
    // Private first, so nothing spreads to the parent's mounts; then a bind onto itself makes the
    // folder a mount that can be remounted read-only.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
               0;
}

std::optional<QString> runInChild(const std::function<bool()> &prepare,
                                  const std::function<QString()> &part) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::close(pipeFds[0]);
        // _exit skips the exit handlers and stdio buffers copied from the parent.
        if (!prepare())
            ::_exit(kCannot);
        const QByteArray report = part().toUtf8();
        const bool sent =
            ::write(pipeFds[1], report.constData(), size_t(report.size())) == report.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeFds[1]);
    QByteArray report;
    char buffer[4096];
    // Draining before waitpid keeps a report larger than the pipe from blocking both sides; end of
    // file comes once the child's write end closes.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        report.append(buffer, got);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the child process failed");
    return QString::fromUtf8(report);
}

} // namespace

namespace ChildProcess {

std::optional<QString> runBoundByPermissions(const std::function<QString()> &part) {
    return runInChild([] { return ::geteuid() != 0 || dropToNobody(); }, part);
}

std::optional<QString> runOnReadOnlyMount(const QString &folder,
                                          const std::function<QString()> &part) {
    return runInChild([&folder] { return enterMountNamespace() && mountReadOnly(folder); }, part);
}

bool exitedCleanly(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace ChildProcess
