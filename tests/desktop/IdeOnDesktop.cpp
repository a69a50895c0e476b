/*
 * Runs the jotrix-ide program on a copy of the demo project and drives it with real key presses,
 * as a user would. SetUp lays out files, settings and environment first, since the process gets
 * them at its start, and then waits until the IDE is ready and its window shows. The helpers look
 * at the IDE from outside: xdotool finds its windows, and its files are read again and again until
 * they hold what is expected. A test normally ends with exitIde, which checks an orderly exit;
 * TearDown kills a process that is still running.
 */
#include "IdeOnDesktop.h"

#include "XClient.h"

#include "platform/rtl/RegIniFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const QString settingsKey = QStringLiteral("Software\\Borland\\Delphi\\5.0\\");
const QString settingsSection = QStringLiteral("JotrixExpert");

// Reads or writes the settings of a folder other than this process's own.
class ConfigHomeSwitch {
public:
    // The variable counts for the whole process, so settings are to be opened and used while this
    // object lives.
    explicit ConfigHomeSwitch(const QString &folder)
        : m_saved(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    // A variable that was not set before comes back as an empty one.
    ~ConfigHomeSwitch() { qputenv("XDG_CONFIG_HOME", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

void IdeOnDesktop::SetUp() {
    ASSERT_TRUE(session.isValid()) << "runs on the test desktop: ctest -L desktop";
    ASSERT_TRUE(bus.isValid()) << "needs dbus-daemon for the IDE's session bus";
    const QDir demo(QStringLiteral(JOTRIX_SOURCE_DIR "/examples/demo"));
    for (const QString &name : demo.entryList(QDir::Files))
        QFile::copy(demo.filePath(name), folder.filePath(name));
    {
        // Destroyed after the settings object, which is declared later, so the variable still
        // names the IDE's folder until the settings are closed.
        const ConfigHomeSwitch home(configHome());
        TRegIniFile settings(settingsKey);
        for (const auto &[name, value] : settingsBeforeStart())
            settings.WriteInteger(settingsSection, name, value);
    }
    // Changes to this copy reach the IDE alone; the test process keeps its own environment.
    QProcessEnvironment environment = session.environment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    // Dates in the C locale's patterns, whatever the machine's locale.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The print dialog proposes a PDF file in the home folder when there is no printer.
    QDir(folder.path()).mkdir(QStringLiteral("home"));
    environment.insert(QStringLiteral("HOME"), folder.filePath("home"));
    // Written after the demo files were copied, so that it replaces a log of that name; with an
    // empty one the folder stays as copied.
    writeFile(QStringLiteral("project1.log"), logBeforeStart());
    ide = std::make_unique<QProcess>();
    ide->setProcessEnvironment(environment);
    // Errors go straight to the test's own output, while standard output stays readable for
    // output().
    ide->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ide->setWorkingDirectory(folder.path());
    ide->start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"),
               {folder.filePath(QStringLiteral("project1.dpr"))});
    ASSERT_TRUE(ide->waitForStarted());
    ASSERT_TRUE(
        DesktopSession::pollUntil([this] { return output().contains("jotrix-ide: ready"); }, 20000))
        << output().toStdString();
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Delphi 5 - project1$")));
}

// Runs a second jotrix-ide with one option on the same session bus as the first. True means it
// ended normally with exit code 0 within 20 seconds.
bool IdeOnDesktop::requestFromTheDesktop(const QString &option, QByteArray *errors) {
    QProcess request;
    QProcessEnvironment environment = session.environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    request.setProcessEnvironment(environment);
    // Forwarded errors could not be read back, so they are forwarded only when the caller does not
    // ask for them.
    if (!errors)
        request.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    request.start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"), {option});
    const bool finished = request.waitForFinished(20000);
    if (errors)
        *errors = request.readAllStandardError();
    // The exit status and code mean something only once the process has finished, so that is
    // tested first.
    return finished && request.exitStatus() == QProcess::NormalExit && request.exitCode() == 0;
}

// GoogleTest calls this even after SetUp failed, when ide may still be null.
void IdeOnDesktop::TearDown() {
    if (ide && ide->state() != QProcess::NotRunning) {
        ide->kill();
        ide->waitForFinished();
    }
}

// Reading empties the process's buffer, so the pieces are joined: a "ready" line that arrives in
// two parts is still found by a later call.
QByteArray IdeOnDesktop::output() {
    m_output += ide->readAllStandardOutput();
    return m_output;
}

int IdeOnDesktop::storedInteger(const QString &name, int def) const {
    const ConfigHomeSwitch home(configHome());
    // The temporary settings object is gone at the end of this statement, before home puts the
    // variable back.
    return TRegIniFile(settingsKey).ReadInteger(settingsSection, name, def);
}

// Empty bytes create no file at all, rather than an empty one.
void IdeOnDesktop::writeFile(const QString &name, const QByteArray &bytes) {
    if (bytes.isEmpty())
        return;
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be opened reads as empty. A wait for some text to vanish is
// therefore also met by a vanished file, and needs a second check on text that should remain.
QByteArray IdeOnDesktop::readFile(const QString &path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IdeOnDesktop::waitForFileHolding(const QString &path, const QList<QByteArray> &texts) {
    return DesktopSession::pollUntil([&] {
        const QByteArray bytes = readFile(path);
        // All texts must be found in the same reading of the file, not one after another in
        // different states of it.
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QByteArray &text) { return bytes.contains(text); });
    });
}

bool IdeOnDesktop::waitUntilNoWindow(const QString &captionRegex) {
    return DesktopSession::pollUntil([&] { return visibleWindows(captionRegex) == 0; }, 5000);
}

QByteArray IdeOnDesktop::searchVisible(const QString &captionRegex) {
    QByteArray found;
    // The result of the run is not used: finding no window is a valid answer, told by the empty
    // output.
    session.run(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), captionRegex},
                5000, &found);
    return found;
}

int IdeOnDesktop::visibleWindows(const QString &captionRegex) {
    // Each id ends with a line break, so splitting gives one part too many: "12\n34\n" makes three
    // parts, hence 2 windows, and empty output makes one, hence 0.
    return int(searchVisible(captionRegex).split('\n').count() - 1);
}

// Gives the first window listed, or 0 when none matches, because an empty text converts to 0.
quint32 IdeOnDesktop::windowId(const QString &captionRegex) {
    return searchVisible(captionRegex).split('\n').constFirst().trimmed().toUInt();
}

void IdeOnDesktop::activateMainWindow() {
    // A window that goes away during the search (a dialog closing) fails it: try again.
    ASSERT_TRUE(DesktopSession::pollUntil([this] {
        return session.run(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"), QStringLiteral("^Delphi 5 - project1$"),
                            QStringLiteral("windowactivate"), QStringLiteral("--sync")});
    }));
}

void IdeOnDesktop::openMenu(const QString &keys) {
    ASSERT_TRUE(session.key(keys));
    // The menu is looked for over a separate X connection. Without this wait the next key could
    // arrive before the menu is there to take it.
    const XClient display(session.display().toLocal8Bit());
    ASSERT_TRUE(DesktopSession::pollUntil([&] { return display.showsMenu(); }, 20000))
        << "no menu opened on " << keys.toStdString();
}

void IdeOnDesktop::openControlPanel() {
    activateMainWindow();
    // A failed ASSERT leaves only the function it stands in; this wrapper makes the failure end
    // this one too, before "j" goes to whatever has the focus.
    ASSERT_NO_FATAL_FAILURE(openMenu(QStringLiteral("alt+t")));
    ASSERT_TRUE(session.key(QStringLiteral("j")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
}

void IdeOnDesktop::exitIde() {
    activateMainWindow();
    ASSERT_NO_FATAL_FAILURE(openMenu(QStringLiteral("alt+f")));
    ASSERT_TRUE(session.key(QStringLiteral("x")));
    // The process must have ended before its exit status and code are compared; TearDown then has
    // nothing left to kill.
    ASSERT_TRUE(
        DesktopSession::pollUntil([this] { return ide->state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(ide->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ide->exitCode(), 0);
}
