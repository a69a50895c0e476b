/*
 * Sends text-mode pages to a file, a parallel port's device or a CUPS queue, the kind being
 * settled once, when the object is built. A page is opened, written and closed, and finish ends
 * the whole print. Files and devices go through m_file, opened afresh for a page; a queue goes
 * through m_job, which outlives close so that later pages join the same job. A step that fails
 * returns false and leaves its text in m_error.
 */
#include "report/gui/PgFastPort.h"

#include "platform/desktop/CupsConnection.h"
#include "platform/desktop/PrinterQueues.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// There is no default case, so a compiler can warn of a state added later; Unknown leaves the
// switch and becomes Desconocido.
TStatus statusOf(PrinterPortState state) {
    switch (state) {
    case PrinterPortState::Ready:
        return Lista;
    case PrinterPortState::OffLine:
        return OffLine;
    case PrinterPortState::PaperOut:
        return SinPapel;
    case PrinterPortState::PoweredOff:
        return Apagada;
    case PrinterPortState::Unknown:
        break;
    }
    return Desconocido;
}

// A name that may be a CUPS queue: no parallel port, no path.
bool isBareName(const QString &name) {
    return !ParallelPorts::portNumber(name) && !name.isEmpty() && !name.contains(u'/');
}
} // namespace

PgFastPort::Kind PgFastPort::kindOf(const QString &name, QString *why) {
    // Tested first, so a parallel port's name is never looked up among the queues.
    if (ParallelPorts::portNumber(name))
        return Parallel;
    if (!isBareName(name))
        return File;
    bool absent = false;
    const std::optional<QList<PrinterQueues::Queue>> queues = PrinterQueues::list(why, &absent);
    // Without CUPS there is no queue; a CUPS that does not answer may have one by that name.
    if (!queues)
        return absent ? File : Unknown;
    for (const PrinterQueues::Queue &queue : *queues) {
        if (queue.name.compare(name, Qt::CaseInsensitive) == 0)
            return Queue;
    }
    return File;
}

QString PgFastPort::fileForWantOfService(const QString &name) {
    if (!isBareName(name))
        return {};
    const CupsConnection connection;
    return !connection.http() && connection.serverAbsent() ? connection.errorString() : QString();
}

PgFastPort::PgFastPort(QString name)
    : m_name(std::move(name))
    , m_kind(kindOf(m_name, &m_error))
    , m_parallelPort(ParallelPorts::portNumber(m_name))
    , m_device(m_kind == File && ParallelPorts::isDevice(m_name)) {
    // kindOf can leave a reason here even when it settles on File, as with no print service at
    // all; only Unknown keeps it, for open to report.
    if (m_kind != Unknown)
        m_error.clear();
}

bool PgFastPort::fail(const QString &cause) {
    const QString port =
        m_parallelPort ? QStringLiteral("%1 (%2)").arg(m_name, m_file.fileName()) : m_name;
    // A parallel port is shown with its device in brackets, so m_file must have its name before
    // this is called.
    m_error = port + QStringLiteral(": ") + cause;
    return false;
}

bool PgFastPort::open(bool append, const QString &title) {
    if (m_kind == Unknown)
        return fail(m_error + QCoreApplication::translate(
                                  "PgFastPort", " Whether it has a printer of this name cannot be "
                                                "told, so nothing was written."));
    if (m_kind == Queue) {
        // From the second page on the job is already there, and append and title have no effect.
        if (m_job)
            return true;
        m_job = std::make_unique<RawPrintJob>(m_name);
        if (m_job->begin(title))
            return true;
        m_error = m_job->errorString();
        return false;
    }
    // Unbuffered, so a full disk or a dead device shows in the write that meets it, not in a later
    // flush.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (m_kind == File) {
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
    // The descriptor belongs to this function until QFile has taken it with AutoCloseHandle, so a
    // refusal has to close it here.
    if (!m_file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return fail(m_file.errorString());
    }
    return true;
}

bool PgFastPort::write(QByteArrayView bytes) {
    if (m_kind == Queue) {
        if (m_job && m_job->write(bytes))
            return true;
        m_error = m_job
                      ? m_job->errorString()
                      : m_name + QCoreApplication::translate("PgFastPort", ": the job is not open");
        return false;
    }
    // A short write leaves no error behind; the next one says why it stopped.
    while (!bytes.isEmpty()) {
        const qint64 written = m_file.write(bytes.data(), bytes.size());
        // Zero counts as a failure too, or a device that takes nothing would keep the loop running
        // for ever.
        if (written <= 0)
            return fail(m_file.errorString());
        // If 60 of 100 bytes were taken, the loop goes on with the other 40.
        bytes = bytes.sliced(written);
    }
    return true;
}

PrinterPortState PgFastPort::state() const {
    if (m_kind == Queue) {
        // A queue gone or refusing jobs is told by the job itself, with the server's words.
        const std::optional<PrinterQueues::Queue> queue = PrinterQueues::find(m_name);
        return queue && queue->state == PrinterQueues::State::Paused ? PrinterPortState::OffLine
                                                                     : PrinterPortState::Ready;
    }
    // The handle is -1 while m_file is closed.
    if (m_kind == File)
        return ParallelPorts::current().deviceState(m_name, m_file.handle());
    return ParallelPorts::current().state(m_parallelPort, m_file.handle());
}

TStatus PgFastPort::status(bool opened) const {
    return statusOf(opened || m_kind != Parallel
                        ? state()
                        : ParallelPorts::current().state(m_parallelPort, -1));
}

bool PgFastPort::close() {
    // A queue never opens m_file, so for a queue this ends here and the job stays open.
    if (!m_file.isOpen())
        return true;
    m_file.close();
    // The error is read after closing, since closing can itself fail.
    return m_file.error() == QFileDevice::NoError || fail(m_file.errorString());
}

bool PgFastPort::finish() {
    if (m_kind != Queue)
        return close();
    // Without a job no page was opened, so there is nothing to hand over.
    if (!m_job || m_job->finish())
        return true;
    m_error = m_job->errorString();
    return false;
}
