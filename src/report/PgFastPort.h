#pragma once

#include "platform/desktop/ParallelPorts.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

// Where a text-mode page goes, by the name of the printer's FastPort: "LPT1" to "LPT9" are
// the parallel ports' devices, any other name a file, device or pipe of that name. Every write
// goes straight through and is checked.
class PgFastPort {
public:
    explicit PgFastPort(QString name);

    // The parallel port number, or 0 for a file port.
    int parallelPort() const { return m_parallelPort; }

    // Opens the port for one page. A file is created, or truncated unless append is set (the
    // later pages of one print); a parallel port's device must exist and is appended to.
    bool open(bool append);
    bool write(QByteArrayView bytes);
    // The printer's state through the open port.
    PrinterPortState state() const;
    bool close();

    // The port and why its last open or write failed.
    const QString &errorString() const { return m_error; }

private:
    bool fail(const QString &cause);

    QString m_name;
    int m_parallelPort;
    QFile m_file;
    QString m_error;
};
