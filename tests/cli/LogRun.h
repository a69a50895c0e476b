#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of the built jotrix-log, as a shell would start it, in the C locale (month-first
// dates, "MM/DD/YY" in the log) unless the caller's environment says otherwise.
struct LogRun {
    int exitCode = -1;    // -1 when it did not start, crashed or ran out of time
    bool crashed = false; // ended by a signal
    QByteArray out;
    QByteArray err;

    static LogRun run(const QStringList &arguments, const QByteArray &input = {},
                      const QString &workingDirectory = {});
    // The same with one resource of the process limited (setrlimit's RLIMIT_AS, ...).
    static LogRun runLimited(const QStringList &arguments, int resource, quint64 limit);
    // The same with standard output on a terminal of the size given (a pseudo-terminal; its
    // output passed on as written). env is added to environment().
    static LogRun runOnTerminal(const QStringList &arguments, int columns, int rows,
                                const QProcessEnvironment &env = {},
                                const QString &workingDirectory = {});
    // The same with standard input and output on a terminal, as a user at one starts it.
    static LogRun runAtTerminal(const QStringList &arguments, const QProcessEnvironment &env,
                                const QString &workingDirectory = {});
    // The same where the process can start no thread: as the user nobody when run as root (a
    // limit on processes binds no root), with RLIMIT_NPROC at 1. The files it reads or writes
    // must be open to everyone.
    static LogRun runWithoutThreads(const QStringList &arguments, const QString &workingDirectory);
    static QProcessEnvironment environment();
    static QString program();

private:
    static LogRun runOnPseudoTerminal(const QStringList &arguments, int columns, int rows,
                                      const QProcessEnvironment &env,
                                      const QString &workingDirectory, bool input);
};
