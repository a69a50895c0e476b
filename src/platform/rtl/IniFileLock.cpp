#include "platform/rtl/IniFileLock.h"

#include "platform/rtl/Exception.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock is held on the file that is at the lock's name: one that a releasing holder removed
// after this process opened it locks nothing any more.
bool stillInPlace(int fd, const QByteArray &lockName) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(lockName.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

IniFileLock::IniFileLock(const QString &fileName, std::chrono::milliseconds timeout)
    : m_lockName(QFile::encodeName(fileName + QStringLiteral(".lock"))) {
    const QDeadlineTimer deadline(timeout);
    QString cause;
    for (;;) {
        const int fd = ::open(m_lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            cause = errno == EACCES || errno == EPERM || errno == EROFS
                        ? QStringLiteral("permission denied")
                        : QStringLiteral("its lock file cannot be created");
            break;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (stillInPlace(fd, m_lockName)) {
                m_fd = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) {
            cause = QStringLiteral("its lock file cannot be locked");
            break;
        }
        if (deadline.hasExpired()) {
            cause = QStringLiteral("another program is changing it");
            break;
        }
        QThread::msleep(5);
    }
    throw EInOutError(
        QStringLiteral("Cannot lock %1: %2").arg(QDir::toNativeSeparators(fileName), cause));
}

// Removed while still held, so a waiter that opened this file sees it gone and opens afresh.
IniFileLock::~IniFileLock() {
    ::unlink(m_lockName.constData());
    ::close(m_fd);
}
