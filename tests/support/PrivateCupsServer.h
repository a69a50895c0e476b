#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of one test: its own configuration, spool and log in a temporary folder,
// listening only on a socket there, so runs beside each other never meet and the machine's
// own CUPS is never touched. While it lives, this process and the programs it starts talk to
// it. Queues print into files of the folder through a capture backend, whose bytes the test
// reads back.
class PrivateCupsServer {
public:
    // requestLimit, when not 0, is the most bytes the scheduler takes in one request
    // (LimitRequestBody): a larger job fails on the way in.
    explicit PrivateCupsServer(qint64 requestLimit = 0);
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer &) = delete;
    PrivateCupsServer &operator=(const PrivateCupsServer &) = delete;

    // Empty when the server runs; else why it cannot run on this machine (the test skips).
    const QString &unavailable() const { return m_unavailable; }
    QString socketPath() const { return m_dir.filePath(QStringLiteral("cups.sock")); }

    // A queue that passes the bytes of a job to its device unchanged.
    bool addRawQueue(const QString &name);
    // A queue with a generic PDF driver, which keeps the PDF it is sent, on that default paper
    // (a PPD page size name: "Letter", "A4", "Legal").
    bool addPdfQueue(const QString &name, const QString &paper);
    bool setDefault(const QString &name);
    bool pause(const QString &name);
    bool resume(const QString &name);
    bool rejectJobs(const QString &name);
    bool remove(const QString &name);

    // Waits until the queue has no job left to do, then gives what its device got so far.
    QByteArray output(const QString &name);
    // The jobs the queue's device took to their end, in order, as the backend recorded them.
    struct CapturedJob {
        int job;
        QString format; // the document format the scheduler gave the backend
        qint64 bytes;
    };
    QList<CapturedJob> capturedJobs(const QString &name);
    // How many jobs the queue has finished, and has held at all.
    int completedJobs(const QString &name);
    int jobCount(const QString &name);
    // How many jobs wait or print, at once.
    int activeJobs(const QString &name);
    // What the last admin command or wait said when it failed.
    const QString &errorString() const { return m_error; }

private:
    bool start(qint64 requestLimit);
    bool run(const QString &program, const QStringList &arguments);
    QString outputFile(const QString &name) const;
    QString logTail() const;
    bool waitIdle(const QString &name);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_unavailable;
    QString m_error;
    QByteArray m_savedServer;
};
