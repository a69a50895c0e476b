/*
 * Runs a cupsd of its own in a temporary folder and drives it with the CUPS command-line tools and
 * libcups. The constructor calls start, which lays out the folder, writes both configuration
 * files, launches the daemon and waits for its socket; only then is CUPS_SERVER pointed at it.
 * Queues print through the capture backend into out/<queue>, with a job list beside it in
 * out/<queue>.jobs. The readers of those files first call waitIdle, so that they see finished
 * output. Failures leave their text in m_error, which later successes do not clear.
 */
#include "support/PrivateCupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <unistd.h>

namespace {

// In milliseconds, for each wait by itself: start can spend 30 seconds on the launch and 30 more
// on the socket.
constexpr int kWaitMs = 30000;

// CUPS's own programs (filters, the exec helper) from the installed scheduler.
QString cupsLibrary() {
    return QStringLiteral("/usr/lib/cups");
}

// Compares the bytes written with the length in UTF-8, not in characters, so a short write counts
// as a failure and a path with accents does not.
bool writeText(const QString &path, const QString &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

// CUPS_SERVER is saved before anything can change it, since the destructor puts it back even when
// start failed.
PrivateCupsServer::PrivateCupsServer(qint64 requestLimit)
    : m_savedServer(qgetenv("CUPS_SERVER")) {
    if (!start(requestLimit)) {
        // start fills m_unavailable only when cupsd is absent. Its other failures set m_error,
        // copied here so that unavailable() is non-empty after any failed start.
        if (m_unavailable.isEmpty())
            m_unavailable = m_error;
        return;
    }
    // The variable serves the programs started later, cupsSetServer the libcups calls of this
    // process, which may have looked up their server already.
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
    cupsSetServer(QFile::encodeName(socketPath()).constData());
}

// Stops the daemon before the members go, because m_dir removes the folder that holds its socket,
// spool and log. It gets 10 seconds to end by itself before it is killed.
PrivateCupsServer::~PrivateCupsServer() {
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }
    // A null value means that the variable was not set, which differs from set but empty, so it is
    // removed again instead of being set to nothing.
    if (m_savedServer.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", m_savedServer);
    // Comes after the variable is restored, so that libcups, back on its default server, finds the
    // old setting.
    cupsSetServer(nullptr);
}

// Each step needs the ones before it: the folders exist before links and files go into them, and
// both configuration files before cupsd reads them. A requestLimit of 0 or less adds no
// LimitRequestBody line.
bool PrivateCupsServer::start(qint64 requestLimit) {
    // With a path list given, only /usr/sbin is searched and not PATH, which often leaves that
    // folder out for ordinary users.
    const QString cupsd =
        QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    if (cupsd.isEmpty()) {
        m_unavailable = QStringLiteral("the CUPS scheduler (cupsd) is not installed");
        return false;
    }
    const QString backend =
        QStringLiteral(JOTRIX_BIN_DIR) + QStringLiteral("/jotrix-test-cups-capture");
    if (!m_dir.isValid() || !QFileInfo::exists(backend)) {
        m_error = QStringLiteral("no temporary folder or no capture backend at ") + backend;
        return false;
    }
    const QDir dir(m_dir.path());
    // As root the scheduler runs the filters as its own user, which must reach them here.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
    // mkpath makes the parents too, so "etc/ppd" also gives the etc folder for the configuration
    // files and "bin/backend" the bin folder for the links below.
    for (const char *sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "bin/backend", "out"})
        dir.mkpath(QString::fromLatin1(sub));
    // The scheduler runs the programs of its own folder only; CUPS's filters are taken as
    // they are, the backend folder holds the capture backend alone.
    for (const char *sub : {"daemon", "filter", "cgi-bin", "notifier", "monitor"}) {
        QFile::link(cupsLibrary() + u'/' + QString::fromLatin1(sub),
                    dir.filePath(QStringLiteral("bin/") + QString::fromLatin1(sub)));
    }
    // CUPS picks a backend by the scheme of the device URI, so this file name must stay equal to
    // the "capture:" prefix used by addRawQueue and addPdfQueue.
    const QString capture = dir.filePath(QStringLiteral("bin/backend/capture"));
    // As root the scheduler runs a backend that others may not read as root, so it can
    // write into this folder; as anyone else, everything runs as that user.
    if (!QFile::copy(backend, capture) ||
        !QFile::setPermissions(capture, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        m_error = QStringLiteral("cannot install the capture backend");
        return false;
    }
    const QString root = m_dir.path();
    const QString files = QStringLiteral("ServerRoot %1/etc\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "ServerBin %1/bin\n"
                                         "DataDir /usr/share/cups\n"
                                         "DocumentRoot /usr/share/cups/doc-root\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\n"
                                         "Printcap %1/printcap\n"
                                         "FileDevice Yes\n")
                              .arg(root) +
                          (getuid() == 0 ? QStringLiteral("SystemGroup root\n") : QString());
    // Anyone local may do anything: it is a scheduler of one test, with no printer.
    const QString server =
        QStringLiteral("Listen %1\n"
                       "LogLevel debug\n"
                       "WebInterface No\n"
                       "Browsing No\n"
                       "PreserveJobHistory Yes\n"
                       "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                       "<Policy default>\n<Limit All>\nOrder allow,deny\n"
                       "Allow all\n</Limit>\n</Policy>\n"
                       "DefaultPolicy default\n")
            .arg(socketPath()) +
        (requestLimit > 0 ? QStringLiteral("LimitRequestBody %1\n").arg(requestLimit) : QString());
    // Both files must be complete before the launch, since their paths are given to cupsd as
    // arguments.
    if (!writeText(dir.filePath(QStringLiteral("etc/cups-files.conf")), files) ||
        !writeText(dir.filePath(QStringLiteral("etc/cupsd.conf")), server)) {
        m_error = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so that m_cupsd is the scheduler itself and terminate
    // reaches it; a daemon that detached would outlive the object.
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                          dir.filePath(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                          dir.filePath(QStringLiteral("etc/cups-files.conf"))});
    if (!m_cupsd.waitForStarted(kWaitMs)) {
        m_error = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return false;
    }
    // Up once it listens.
    const QDeadlineTimer deadline(kWaitMs);
    // waitForStarted tells only that the program was launched. Clients need the socket, so its
    // file is looked for every 20 ms until the deadline.
    while (!QFileInfo::exists(socketPath())) {
        if (m_cupsd.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_error = QStringLiteral("cupsd did not come up: ") +
                      QString::fromLocal8Bit(m_cupsd.readAll());
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// Runs one admin command against this scheduler, naming the socket in the child's environment, and
// waits for it to end. On failure m_error holds the program's name, its merged output and Qt's own
// error text.
bool PrivateCupsServer::run(const QString &program, const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The exit code means something only after a normal exit, so a crash is tested first. A
    // command still running after the wait is killed when process is destroyed.
    if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = program + QStringLiteral(" failed: ") +
                  QString::fromLocal8Bit(process.readAll()) + process.errorString();
        return false;
    }
    return true;
}

// Gives at most the last 4000 bytes, to keep failure messages readable, or an empty string when
// the log cannot be opened.
QString PrivateCupsServer::logTail() const {
    QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(4000)) : QString();
}

// Serves both sides: it is the path in the queue's device URI and the path the test reads. A queue
// "q1" prints to capture:<folder>/out/q1.
QString PrivateCupsServer::outputFile(const QString &name) const {
    return m_dir.filePath(QStringLiteral("out/") + name);
}

// Without -P the queue has no driver, which makes it raw. -E must follow -p: there it enables the
// queue and lets it accept jobs, while before -p it asks for encryption.
bool PrivateCupsServer::addRawQueue(const QString &name) {
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-v"),
                QStringLiteral("capture:") + outputFile(name), QStringLiteral("-E")});
}

// Needs the PPD at this path; without it lpadmin fails, the result is false and errorString()
// tells why.
bool PrivateCupsServer::addPdfQueue(const QString &name, const QString &paper) {
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-v"),
                QStringLiteral("capture:") + outputFile(name), QStringLiteral("-E"),
                QStringLiteral("-P"),
                QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"),
                QStringLiteral("-o"), QStringLiteral("PageSize=") + paper});
}

bool PrivateCupsServer::setDefault(const QString &name) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

// A disabled queue still takes jobs but does not print them. They stay active, so waitIdle on such
// a queue runs to its deadline unless resume comes first.
bool PrivateCupsServer::pause(const QString &name) {
    return run(QStringLiteral("cupsdisable"), {name});
}

bool PrivateCupsServer::resume(const QString &name) {
    return run(QStringLiteral("cupsenable"), {name});
}

// Refuses new jobs only; those already queued go on printing.
bool PrivateCupsServer::rejectJobs(const QString &name) {
    return run(QStringLiteral("cupsreject"), {name});
}

bool PrivateCupsServer::remove(const QString &name) {
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

// Polls every 50 ms until the queue has no active job, counting the jobs of all users. A negative
// count is a failed query and ends the wait at once.
bool PrivateCupsServer::waitIdle(const QString &name) {
    const QByteArray queue = name.toUtf8();
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
        cups_job_t *jobs = nullptr;
        const int active =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        // Frees the list before any return. The count can be -1 on an error, which must not reach
        // cupsFreeJobs.
        cupsFreeJobs(std::max(active, 0), jobs);
        if (active == 0)
            return true;
        if (active < 0 || deadline.hasExpired()) {
            m_error = QStringLiteral("the jobs of %1 did not finish: %2\nThe scheduler's log "
                                     "ends:\n%3")
                          .arg(name, QString::fromUtf8(cupsLastErrorString()), logTail());
            return false;
        }
        QThread::msleep(50);
    }
}

// An empty result can mean a failed wait, no output file or an empty file; the first two set
// m_error.
QByteArray PrivateCupsServer::output(const QString &name) {
    if (!waitIdle(name))
        return QByteArray();
    QFile file(outputFile(name));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    m_error =
        QStringLiteral("%1 printed nothing. The scheduler's log ends:\n%2").arg(name, logTail());
    return QByteArray();
}

QList<PrivateCupsServer::CapturedJob> PrivateCupsServer::capturedJobs(const QString &name) {
    QList<CapturedJob> jobs;
    if (!waitIdle(name))
        return jobs;
    QFile file(outputFile(name) + QStringLiteral(".jobs"));
    if (!file.open(QIODevice::ReadOnly))
        return jobs;
    // A line holds job, format and size, so "7 application/pdf 1234" gives {7, "application/pdf",
    // 1234}. The empty piece after the final newline has one field and is skipped.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3)
            jobs.append({fields[0].toInt(), QString::fromUtf8(fields[1]), fields[2].toLongLong()});
    }
    return jobs;
}

// Counts even when the wait failed.
int PrivateCupsServer::completedJobs(const QString &name) {
    waitIdle(name);
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.toUtf8().constData(), 0,
                                   CUPS_WHICHJOBS_COMPLETED);
    int completed = 0;
    // The list of completed jobs also holds cancelled and aborted ones, hence the check of each
    // state: two printed and one aborted give 2. A count of -1 skips the loop and gives 0.
    for (int i = 0; i < count; ++i)
        completed += jobs[i].state == IPP_JSTATE_COMPLETED;
    cupsFreeJobs(std::max(count, 0), jobs);
    return completed;
}

// Does not wait, and includes waiting, printing and ended jobs. A failed query returns -1, not 0.
int PrivateCupsServer::jobCount(const QString &name) {
    cups_job_t *jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(std::max(count, 0), jobs);
    return count;
}

// Takes one look without waiting, so a test can watch a paused queue fill up. It also returns -1
// when the query fails.
int PrivateCupsServer::activeJobs(const QString &name) {
    cups_job_t *jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(std::max(count, 0), jobs);
    return count;
}
