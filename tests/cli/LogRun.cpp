#include "LogRun.h"

#include <QProcess>

#include <sys/resource.h>

namespace {

LogRun finish(QProcess &process, const QByteArray &input) {
    LogRun result;
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

QString LogRun::program() {
    return QStringLiteral(JOTRIX_BIN_DIR "/jotrix-log");
}

QProcessEnvironment LogRun::environment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

LogRun LogRun::run(const QStringList &arguments, const QByteArray &input,
                   const QString &workingDirectory) {
    QProcess process;
    process.setProcessEnvironment(environment());
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program(), arguments);
    return finish(process, input);
}

LogRun LogRun::runLimited(const QStringList &arguments, int resource, quint64 limit) {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setChildProcessModifier([resource, limit] {
        const rlimit bound{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(static_cast<decltype(RLIMIT_AS)>(resource), &bound);
    });
    process.start(program(), arguments);
    return finish(process, {});
}
