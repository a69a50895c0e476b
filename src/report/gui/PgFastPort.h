#pragma once

#include "platform/desktop/ParallelPorts.h"
#include "platform/desktop/RawPrintJob.h"
#include "report/PgPrintDevice.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <memory>

// Where a text-mode print goes, by the name of the printer's FastPort: "LPT1" to "LPT9" are
// the parallel ports' devices; a name with a slash is a file, device or pipe (/dev/usb/lp0);
// a bare name is the CUPS queue of that name when there is one, which gets the bytes raw,
// else a file in the current folder; while a print service that is there does not answer, a
// bare name is neither, and nothing is written. Every write goes straight through and is
// checked.
//
// One object serves one print: a queue gets one job for all its pages and copies, a file or
// device is opened afresh for each page.
class PgFastPort : public PgFastOutput {
public:
    enum Kind { File, Parallel, Queue, Unknown };

    explicit PgFastPort(QString name);
    // The kind a port name stands for; asks the print service about a bare name, and tells in
    // why what kept it from knowing (Unknown).
    static Kind kindOf(const QString &name, QString *why = nullptr);
    // Why a bare name would be written as a file only because no print service is there to
    // have a queue of that name; empty when it names no queue for another reason or is no
    // bare name. Connects to the service but asks it nothing.
    static QString fileForWantOfService(const QString &name);

    Kind kind() const { return m_kind; }
    // The parallel port number, or 0 for any other port.
    int parallelPort() const { return m_parallelPort; }
    // Whether the printer can be asked for its state: a parallel port, a queue, or a printer
    // device named by its path; a plain file cannot.
    bool tellsState() const override { return (m_kind != File && m_kind != Unknown) || m_device; }

    // Opens the port for one page. A file is created, or truncated unless append is set (the
    // later pages of one print); a parallel port's device must exist and is appended to; a
    // queue's job starts with the first page, titled title.
    bool open(bool append, const QString &title) override;
    bool write(QByteArrayView bytes) override;
    // The printer's state, through the port when it is open.
    PrinterPortState state() const;
    // The state as the printer reports it. A parallel port's driver lets one process open it
    // at a time: before the page it is asked on a handle of its own.
    TStatus status(bool opened) const override;
    // Ends a page. A queue's job stays open for the next page.
    bool close() override;
    // Ends the print: a queue's job is handed to its printer. A print not finished is dropped
    // from the queue.
    bool finish() override;

    // The port and why its last open or write failed.
    const QString &errorString() const override { return m_error; }

private:
    bool fail(const QString &cause);

    QString m_name;
    QString m_error; // before m_kind, which tells it why it is Unknown
    Kind m_kind;
    int m_parallelPort;
    bool m_device;
    QFile m_file;
    std::unique_ptr<RawPrintJob> m_job;
};
