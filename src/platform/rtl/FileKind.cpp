/*
 * Finds out what a path leads to by asking the system. finalTarget follows links by name, one
 * readlink at a time, while openRegular opens first and judges the descriptor, so the file judged
 * is the very file read. notRegular puts the refusal into words.
 */
#include "platform/rtl/FileKind.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace FileKind {

QString finalTarget(const QString &fileName) {
    QString path = fileName;
    for (int step = 0; step < 40; ++step) {
        char target[PATH_MAX];
        const ssize_t length =
            ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
        // An error means the path is no link or cannot be read as one. A full buffer may hold a
        // target cut short, since readlink cuts silently, so it is not followed.
        if (length < 0 || length == ssize_t(sizeof target))
            return path;
        QString next = QFile::decodeName(QByteArray(target, length));
        if (!next.startsWith(u'/'))
            next = QFileInfo(path).path() + u'/' + next;
        // The links of /proc/self/fd name pipes and sockets by no path; opened, they lead there.
        struct stat info {};
        if (::lstat(QFile::encodeName(next).constData(), &info) != 0 &&
            ::stat(QFile::encodeName(path).constData(), &info) == 0)
            return path;
        path = next;
    }
    return path;
}

QString notRegular(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileKind", "it is a folder");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileKind", "it is a device");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileKind", "it is a pipe");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileKind", "it is a socket");
    return QCoreApplication::translate("FileKind", "it is not a regular file");
}

bool openRegular(QFile &file, QString *cause) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before its kind could
    // be checked.
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Kept aside because building the text may change errno, which the caller reads.
        const int error = errno;
        *cause = QString::fromLocal8Bit(std::strerror(error));
        errno = error;
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *cause = notRegular(info.st_mode);
        ::close(fd);
        // The open itself succeeded, so errno is set by hand for callers that look at it.
        errno = EINVAL;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds, the QFile owns the descriptor and closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *cause = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace FileKind
