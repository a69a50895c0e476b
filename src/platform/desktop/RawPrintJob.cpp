/*
 * Sends raw bytes to a CUPS queue as one job with one document: begin() creates the job and opens
 * the document, write() streams into it over the same connection, and finish() closes it. m_open
 * stays true until finish() succeeds or cancel() runs, and the destructor cancels on it, so an
 * error on the way needs no clean-up by the caller.
 */
#include "platform/desktop/RawPrintJob.h"

#include "platform/desktop/PrinterQueues.h"

#include <QCoreApplication>

#include <cups/cups.h>

RawPrintJob::RawPrintJob(QString queue)
    : m_queue(std::move(queue)) {}

RawPrintJob::~RawPrintJob() {
    if (m_open)
        cancel();
}

bool RawPrintJob::fail(const QString &cause) {
    m_error = QStringLiteral("%1: %2").arg(m_queue, cause);
    return false;
}

bool RawPrintJob::begin(const QString &title) {
    m_connection = std::make_unique<CupsConnection>();
    if (!m_connection->http())
        return fail(m_connection->errorString());
    const QByteArray queue = m_queue.toUtf8();
    const QByteArray name = title.toUtf8();
    m_job = cupsCreateJob(m_connection->http(), queue.constData(), name.constData(), 0, nullptr);
    if (m_job <= 0) {
        m_job = 0;
        // The library's words for a queue that went are about files; the server's list says.
        const QString cause = CupsConnection::lastError();
        // The cause is already saved, because find() makes requests of its own that replace the
        // library's last error.
        QString gone;
        return fail(PrinterQueues::find(m_queue, &gone) ? cause : gone);
    }
    // Marked open before the document starts: the job exists from here on, and a failed start must
    // still get it cancelled.
    m_open = true;
    if (cupsStartDocument(m_connection->http(), queue.constData(), m_job, name.constData(),
                          CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
        return fail(CupsConnection::lastError());
    return true;
}

bool RawPrintJob::write(QByteArrayView bytes) {
    if (!m_open)
        return fail(QCoreApplication::translate("RawPrintJob", "the job is not open"));
    if (bytes.isEmpty())
        return true;
    if (cupsWriteRequestData(m_connection->http(), bytes.data(), size_t(bytes.size())) !=
        HTTP_STATUS_CONTINUE)
        return fail(CupsConnection::lastError());
    return true;
}

bool RawPrintJob::finish() {
    if (!m_open)
        return fail(QCoreApplication::translate("RawPrintJob", "the job is not open"));
    const QByteArray queue = m_queue.toUtf8();
    const ipp_status_t status = cupsFinishDocument(m_connection->http(), queue.constData());
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return fail(CupsConnection::lastError());
    m_open = false;
    return true;
}

// m_job keeps its number, so jobId() still answers afterwards, and a job already finished can be
// cancelled as well.
void RawPrintJob::cancel() {
    if (!m_job)
        return;
    m_open = false;
    // The document's request may be cut off mid-way: the cancel goes on a connection afresh.
    const CupsConnection connection;
    if (connection.http())
        cupsCancelJob2(connection.http(), m_queue.toUtf8().constData(), m_job, 0);
}
