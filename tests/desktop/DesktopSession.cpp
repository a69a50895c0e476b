/*
 * Starts programs on the shared test display and drives them through xdotool, one short-lived
 * process per search or key press. The display's name is read once, at construction, and put into
 * the environment of each program started. Waiting goes through pollUntil(), which alternates
 * between asking a condition and running the event loop, so windows and receivers in this process
 * keep getting their events meanwhile.
 */
#include "DesktopSession.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

QString DesktopSession::displayFromEnvironment() {
    const QString folder = qEnvironmentVariable("JOTRIX_DESKTOP_SESSION");
    if (folder.isEmpty())
        return QString();
    QFile file(folder + QStringLiteral("/display"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The name is trimmed because a line break at the end of the file would otherwise become part
    // of DISPLAY.
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

DesktopSession::DesktopSession()
    : m_display(displayFromEnvironment()) {}

QProcessEnvironment DesktopSession::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    return environment;
}

std::unique_ptr<QProcess> DesktopSession::start(const QString &program,
                                                const QStringList &arguments,
                                                const QString &workingDirectory) const {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    // Standard error goes straight to the test's own, where it can be read at once; standard
    // output stays captured for finish().
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!workingDirectory.isEmpty())
        process->setWorkingDirectory(workingDirectory);
    process->start(program, arguments);
    return process;
}

// Polls the state and does not block in waitForFinished(), because the program may be waiting for
// an answer from this very process.
bool DesktopSession::finish(QProcess &process, int timeoutMs, QByteArray *output) const {
    const bool ended =
        pollUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    if (!ended) {
        process.kill();
        // Waits for the killed process to be gone, since a QProcess must not be destroyed while
        // its program still runs. The output collected until then is still handed over.
        process.waitForFinished();
    }
    if (output)
        *output = process.readAllStandardOutput();
    // After a crash the exit code has no meaning, so the exit status is asked first.
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool DesktopSession::run(const QString &program, const QStringList &arguments, int timeoutMs,
                         QByteArray *output) const {
    std::unique_ptr<QProcess> process = start(program, arguments);
    // Fails at once when the program cannot be started, for example because xdotool is not
    // installed.
    if (!process->waitForStarted())
        return false;
    return finish(*process, timeoutMs, output);
}

bool DesktopSession::waitForWindow(const QString &captionRegex, int timeoutMs) const {
    // A search walks the window tree; a window that goes away during the walk (a menu closing)
    // makes xdotool fail, so each search is one try and the wait repeats it.
    return pollUntil(
        [&] {
            // xdotool exits with 0 when it found a window and with another status when it found
            // none, so the result of run() is the answer of the search.
            return run(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), captionRegex},
                       timeoutMs);
        },
        timeoutMs);
}

bool DesktopSession::key(const QString &keys) const {
    // Each combination becomes an argument of its own: "alt+f Down Return" gives three. Empty
    // parts are dropped, so a leading blank does no harm.
    return run(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key")} + keys.split(u' ', Qt::SkipEmptyParts));
}

bool DesktopSession::type(const QString &text) const {
    // The "--" ends the options, so a text that starts with a dash is typed and not read as an
    // option.
    return run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--"), text});
}

bool DesktopSession::pollUntil(const std::function<bool()> &done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // The condition may have come true during the last pump, so it is asked once more after
        // the time is up. It is called repeatedly, at least once even with a timeout of 0, and
        // must bear that.
        if (deadline.hasExpired())
            return done();
        pump(10);
    }
    return true;
}

void DesktopSession::pump(int milliseconds) {
    // A nested loop: slots and event handlers of this process can run before the call returns, so
    // callers must expect their state to change.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
