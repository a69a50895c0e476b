#include "platform/rtl/IniFileLock.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FileKind.h"
#include "platform/rtl/SafeWrite.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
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
    return ::fstat(fd, &opened) == 0 && ::lstat(lockName.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// Why the lock file could not be opened, in the words of someone who wants to write the file.
QString openFailure(int error, const QString &fileName, const QString &lockName) {
    const QString folder = QFileInfo(fileName).absolutePath();
    switch (error) {
    case EROFS:
        return QCoreApplication::translate("IniFileLock",
                                           "Cannot write %1: the file system is read-only")
            .arg(native(fileName));
    case ELOOP:
        return QCoreApplication::translate(
                   "IniFileLock",
                   "Cannot lock %1: its lock file %2 is a symbolic link, which is not "
                   "followed")
            .arg(native(fileName), native(lockName));
    case EACCES:
    case EPERM:
        if (QFileInfo(lockName).exists() || QFileInfo(lockName).isSymLink())
            return QCoreApplication::translate(
                       "IniFileLock",
                       "Cannot lock %1: its lock file %2 cannot be opened: permission "
                       "denied")
                .arg(native(fileName), native(lockName));
        return QCoreApplication::translate(
                   "IniFileLock", "Cannot write %1: the folder %2 is read-only for this user")
            .arg(native(fileName), native(folder));
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("IniFileLock",
                                           "Cannot write %1: the folder %2 does not exist")
            .arg(native(fileName), native(folder));
    default:
        return QCoreApplication::translate("IniFileLock",
                                           "Cannot lock %1: its lock file %2 cannot be created: %3")
            .arg(native(fileName), native(lockName), QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace

IniFileLock::IniFileLock(const QString &fileName, std::chrono::milliseconds timeout)
    : m_lockName(QFile::encodeName(FileKind::finalTarget(fileName) + QStringLiteral(".lock"))) {
    const QDeadlineTimer deadline(timeout);
    QString cause;
    for (;;) {
        // A lock file planted as a symbolic link would make this create or truncate its target.
        const int fd =
            ::open(m_lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
            throw EInOutError(openFailure(errno, fileName, QFile::decodeName(m_lockName)));
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (stillInPlace(fd, m_lockName)) {
                m_fd = fd;
                // No other writer of the file is at work now: what a killed one left can go.
                SafeWrite::removeLeftovers(fileName);
                return;
            }
            ::close(fd);
        } else {
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK && error != EINTR) {
                cause =
                    QCoreApplication::translate("IniFileLock", "its lock file cannot be locked");
                break;
            }
        }
        if (deadline.hasExpired()) {
            cause = QCoreApplication::translate("IniFileLock", "another program is changing it");
            break;
        }
        QThread::msleep(5);
    }
    throw EInOutError(QCoreApplication::translate("IniFileLock", "Cannot lock %1: %2")
                          .arg(native(fileName), cause));
}

// Removed while still held, so a waiter that opened this file sees it gone and opens afresh.
IniFileLock::~IniFileLock() {
    ::unlink(m_lockName.constData());
    ::close(m_fd);
}
