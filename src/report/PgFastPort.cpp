#include "report/PgFastPort.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

PgFastPort::PgFastPort(QString name)
    : m_name(std::move(name))
    , m_parallelPort(ParallelPorts::portNumber(m_name)) {}

bool PgFastPort::fail(const QString &cause) {
    const QString port =
        m_parallelPort ? QStringLiteral("%1 (%2)").arg(m_name, m_file.fileName()) : m_name;
    m_error = port + QStringLiteral(": ") + cause;
    return false;
}

bool PgFastPort::open(bool append) {
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (!m_parallelPort) {
        m_file.setFileName(m_name);
        if (!m_file.open(mode | (append ? QIODevice::Append : QIODevice::Truncate)))
            return fail(m_file.errorString());
        return true;
    }
    // Never created: a missing device is a printer that is not there. A device has nothing to
    // truncate; appending keeps a stand-in file in page order.
    m_file.setFileName(ParallelPorts::current().deviceName(m_parallelPort));
    const int handle =
        ::open(QFile::encodeName(m_file.fileName()).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (handle < 0)
        return fail(qt_error_string(errno));
    if (!m_file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return fail(m_file.errorString());
    }
    return true;
}

bool PgFastPort::write(QByteArrayView bytes) {
    // A short write leaves no error behind; the next one says why it stopped.
    while (!bytes.isEmpty()) {
        const qint64 written = m_file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return fail(m_file.errorString());
        bytes = bytes.sliced(written);
    }
    return true;
}

PrinterPortState PgFastPort::state() const {
    return ParallelPorts::current().state(m_parallelPort, m_file.handle());
}

bool PgFastPort::close() {
    if (!m_file.isOpen())
        return true;
    m_file.close();
    return m_file.error() == QFileDevice::NoError || fail(m_file.errorString());
}
