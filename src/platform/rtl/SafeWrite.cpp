#include "platform/rtl/SafeWrite.h"

#include "platform/rtl/FileKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTempInfix = QStringLiteral(".jotrix-save-");
constexpr int kRandomLetters = 8;
// How many bytes a save file gathers before their writing out is started.
constexpr qint64 writeOutStep = 8 << 20;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString tempName(const QString &fileName) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = fileName + kTempInfix;
    for (int i = 0; i < kRandomLetters; ++i)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// A rename is durable only once the folder that holds the entry is on disk too. Best effort: the
// file itself is already synced, and no error here can undo the replace.
void syncFolder(const QString &fileName) {
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The mode a new file gets.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

qint64 SafeWrite::SaveFile::writeData(const char *data, qint64 size) {
    const qint64 written = QFile::writeData(data, size);
    if (written <= 0)
        return written;
    m_written += written;
    if (m_written - m_writtenOut >= writeOutStep) {
        // Only a hint: where it fails, the sync at commit still writes everything.
        ::sync_file_range(int(handle()), m_writtenOut, m_written - m_writtenOut,
                          SYNC_FILE_RANGE_WRITE);
        m_writtenOut = m_written;
    }
    return written;
}

SafeWrite::SafeWrite(const QString &fileName)
    : m_fileName(fileName)
    , m_target(FileKind::finalTarget(fileName)) {}

SafeWrite::~SafeWrite() {
    discard();
}

void SafeWrite::discard() {
    if (m_file.isOpen())
        m_file.close();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_tempName.isEmpty())
        ::unlink(QFile::encodeName(m_tempName).constData());
    m_tempName.clear();
}

bool SafeWrite::fail(const QString &cause) {
    if (!m_failed && m_error.isEmpty())
        m_error = cause.isEmpty() ? m_file.errorString() : cause;
    m_failed = true;
    discard();
    return false;
}

bool SafeWrite::open() {
    if (m_failed)
        return false;
    const QFileInfo target(m_target);
    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(m_target).constData(), &existing) == 0;
    // A terminal, /dev/null or a pipe takes the bytes as they come; a rename would put a file
    // in the device's place.
    if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode)))
        return openDirect();
    if (exists && !S_ISREG(existing.st_mode))
        return fail(FileKind::notRegular(existing.st_mode));
    // The replace itself would succeed (the folder allows it); the file's mode is what says no.
    if (exists && !target.isWritable())
        return fail(QCoreApplication::translate("SafeWrite", "the file is read-only"));
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const mode_t mode = exists ? existing.st_mode & 07777 : newFileMode();
    // Unnamed while written; it is named through /proc at commit, so that is needed too.
    int error = EOPNOTSUPP;
    if (::access("/proc/self/fd", X_OK) == 0) {
        m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        error = errno;
    }
    if (m_fd < 0 && (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)) {
        for (int attempt = 0; m_fd < 0 && attempt < 16; ++attempt) {
            m_tempName = tempName(m_target);
            m_fd = ::open(QFile::encodeName(m_tempName).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            error = errno;
            if (m_fd < 0 && error != EEXIST)
                break;
        }
        if (m_fd < 0)
            m_tempName.clear();
    }
    if (m_fd < 0)
        return fail(systemError(error));
    // Written by root (or by a member of the file's group), the file stays its owner's; the
    // mode comes after, as a change of owner clears the set-id bits.
    if (exists) [[maybe_unused]]
        const int kept = ::fchown(m_fd, existing.st_uid, existing.st_gid);
    ::fchmod(m_fd, mode); // the mode given to open is cut by the umask
    if (!m_file.open(m_fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle))
        return fail();
    return true;
}

bool SafeWrite::write(QByteArrayView bytes) {
    if (m_failed || m_fd < 0)
        return false;
    QString cause;
    if (!writeAll(m_file, bytes, &cause))
        return fail(cause);
    return true;
}

bool SafeWrite::copyFrom(int fd, qint64 offset, qint64 length) {
    if (m_failed || m_fd < 0)
        return false;
    // What QFile wrote it wrote through m_fd, so the system's copy goes on from there.
    const qint64 start = m_file.pos();
    qint64 done = 0;
    while (!m_direct && done < length) {
        loff_t from = offset + done;
        const ssize_t copied =
            ::copy_file_range(fd, &from, m_fd, nullptr, std::size_t(length - done), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0 &&
            (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL) &&
            done == 0)
            break; // no copy by the system here: the bytes pass through this process
        if (copied < 0)
            return fail(systemError(errno));
        if (copied == 0)
            return fail(QCoreApplication::translate("SafeWrite",
                                                    "the file was cut short while it was copied"));
        done += copied;
    }
    if (done > 0) {
        if (!m_file.seek(start + done))
            return fail();
        // Only a hint, as for the bytes written: the sync at commit writes them all.
        ::sync_file_range(m_fd, start, done, SYNC_FILE_RANGE_WRITE);
        m_file.wroteOutTo(start + done);
    }
    QByteArray buffer;
    while (done < length) {
        buffer.resize(std::min<qint64>(length - done, writeOutStep));
        const ssize_t got = ::pread(fd, buffer.data(), std::size_t(buffer.size()), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(systemError(errno));
        if (got == 0)
            return fail(QCoreApplication::translate("SafeWrite",
                                                    "the file was cut short while it was copied"));
        if (!write(QByteArrayView(buffer.constData(), got)))
            return false;
        done += got;
    }
    return true;
}

bool SafeWrite::openDirect() {
    // Without a reader a pipe would hold the writer for ever; the open tells instead.
    m_fd = ::open(QFile::encodeName(m_target).constData(),
                  O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0)
        return fail(errno == ENXIO
                        ? QCoreApplication::translate("SafeWrite", "no program reads from the pipe")
                        : systemError(errno));
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    m_direct = true;
    if (!m_file.open(m_fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle))
        return fail();
    return true;
}

bool SafeWrite::commit() {
    if (m_failed || m_fd < 0)
        return false;
    // A failed write may have reached the device without passing through write().
    if (m_file.error() != QFileDevice::NoError)
        return fail();
    if (m_direct) {
        m_file.close();
        const int closed = ::close(m_fd);
        m_fd = -1;
        return closed == 0 || fail(systemError(errno));
    }
    if (::fsync(m_fd) != 0)
        return fail(systemError(errno));
    if (m_tempName.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int attempt = 0; m_tempName.isEmpty() && attempt < 16; ++attempt) {
            const QString name = tempName(m_target);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                m_tempName = name;
            else if (errno != EEXIST)
                return fail(systemError(errno));
        }
        if (m_tempName.isEmpty())
            return fail(systemError(EEXIST));
    }
    if (::rename(QFile::encodeName(m_tempName).constData(),
                 QFile::encodeName(m_target).constData()) != 0)
        return fail(systemError(errno));
    m_tempName.clear();
    m_file.close();
    ::close(m_fd);
    m_fd = -1;
    syncFolder(m_target);
    return true;
}

bool SafeWrite::writeAll(QIODevice &device, QByteArrayView bytes, QString *error) {
    while (!bytes.isEmpty()) {
        const qint64 written = device.write(bytes.data(), bytes.size());
        if (written <= 0) {
            if (error)
                *error = device.errorString();
            return false;
        }
        bytes = bytes.sliced(written);
    }
    return true;
}

bool SafeWrite::replace(const QString &fileName, QByteArrayView bytes, QString *error) {
    SafeWrite file(fileName);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

void SafeWrite::removeLeftovers(const QString &fileName) {
    const QFileInfo target(FileKind::finalTarget(fileName));
    QDir folder = target.absoluteDir();
    // Matched by their exact start: the name is no pattern ("a*.log" is not "abc.log").
    const QString prefix = target.fileName() + kTempInfix;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.startsWith(prefix) && name.size() == prefix.size() + kRandomLetters)
            folder.remove(name);
    }
}
