#include "platform/rtl/SafeWrite.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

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

} // namespace

SafeWrite::SafeWrite(const QString &fileName)
    : m_file(fileName) {}

bool SafeWrite::fail() {
    if (!m_failed && m_error.isEmpty())
        m_error = m_file.errorString();
    m_failed = true;
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}

bool SafeWrite::open() {
    if (m_failed)
        return false;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail();
    return true;
}

bool SafeWrite::write(QByteArrayView bytes) {
    if (m_failed)
        return false;
    if (!writeAll(m_file, bytes, &m_error))
        return fail();
    return true;
}

bool SafeWrite::commit() {
    if (m_failed)
        return false;
    // A failed write may have reached the device without passing through write().
    if (m_file.error() != QFileDevice::NoError || !m_file.commit())
        return fail();
    syncFolder(m_file.fileName());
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
