#pragma once

#include "platform/desktop/CupsConnection.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

// One job of bytes that a CUPS queue passes to its printer as they are (the raw format): the
// text-mode printer's escape sequences and line drawing reach the printer untouched. A job
// not finished is cancelled when the object goes, so a failed print leaves nothing half done
// in the queue.
class RawPrintJob {
public:
    explicit RawPrintJob(QString queue);
    ~RawPrintJob();
    RawPrintJob(const RawPrintJob &) = delete;
    RawPrintJob &operator=(const RawPrintJob &) = delete;

    bool begin(const QString &title);
    bool isStarted() const { return m_job > 0; }
    bool write(QByteArrayView bytes);
    // Closes the document: the queue has every byte.
    bool finish();
    void cancel();
    // The job's number in its queue, 0 before begin.
    int jobId() const { return m_job; }
    const QString &errorString() const { return m_error; }

private:
    bool fail(const QString &cause);

    QString m_queue;
    std::unique_ptr<CupsConnection> m_connection;
    int m_job = 0;
    bool m_open = false;
    QString m_error;
};
