#include "WaylandSession.h"

#include "platform/rtl/RegIniFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString settingsKey = QStringLiteral("Software\\Borland\\Delphi\\5.0\\");
const QString settingsSection = QStringLiteral("JotrixExpert");
const QString entryCaption = QStringLiteral("Jotrix Expert");

// The real IDE on a Wayland compositor of its own, natively (no XWayland), with a copy of the
// demo project and settings of its own.
class IdeOnWayland : public testing::Test {
protected:
    void SetUp() override {
        if (!session.failure().isEmpty())
            GTEST_SKIP() << "no Wayland session on this machine: "
                         << session.failure().toStdString();
        const QDir demo(QStringLiteral(JOTRIX_SOURCE_DIR "/examples/demo"));
        for (const QString &name : demo.entryList(QDir::Files))
            QFile::copy(demo.filePath(name), file(name));
        QDir(session.folder()).mkdir(QStringLiteral("config"));
        writeSettings();
        session.handOver(session.folder());
        beforeIde();
        if (HasFatalFailure() || IsSkipped())
            return;
        startIde();
    }
    void TearDown() override { stopIde(); }

    void startIde() {
        ide = session.start(
            QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"), {file(QStringLiteral("project1.dpr"))},
            QStringList{QStringLiteral("XDG_CONFIG_HOME=") + configHome()} + ideEnvironment);
        ASSERT_TRUE(session.waitForWindow(QStringLiteral("Delphi 5 - project1"), false, 20000))
            << session.windows().join(u'|').toStdString();
    }
    void stopIde() {
        if (ide && ide->state() != QProcess::NotRunning) {
            ide->terminate();
            if (!ide->waitForFinished(5000)) {
                ide->kill();
                ide->waitForFinished();
            }
        }
    }

    // What the desktop runs before the IDE starts.
    virtual void beforeIde() {}

    QString file(const QString &name) const { return QDir(session.folder()).filePath(name); }
    QString configHome() const { return file(QStringLiteral("config")); }
    QString editorOf(const char *unit) const { return file(QLatin1String(unit)); }

    // Places stored from an X11 session, which Wayland must leave as they are.
    void writeSettings() {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        TRegIniFile settings(settingsKey);
        settings.WriteInteger(settingsSection, QStringLiteral("frmEntryLogLEFT"), 123);
        settings.WriteInteger(settingsSection, QStringLiteral("frmReviewLogLEFT"), 77);
        qputenv("XDG_CONFIG_HOME", saved);
    }
    int storedInteger(const QString &name) const {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        const int value = TRegIniFile(settingsKey).ReadInteger(settingsSection, name, -1);
        qputenv("XDG_CONFIG_HOME", saved);
        return value;
    }
    QByteArray log() const {
        QFile log(file(QStringLiteral("project1.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }
    bool waitForLogHolding(const QByteArray &text) const {
        const QDeadlineTimer deadline(10000);
        while (!log().contains(text)) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    WaylandSession session;
    QStringList ideEnvironment; // more of it, set before the IDE starts
    std::unique_ptr<QProcess> ide;
};

TEST_F(IdeOnWayland, CtrlQInAnEditorOpensTheEntryDialogAndTheEntryNamesThatUnit) {
    ASSERT_TRUE(session.focus(editorOf("main.pas")));
    ASSERT_TRUE(session.type({"-M", "ctrl", "q", "-m", "ctrl"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true))
        << session.windows().join(u'|').toStdString();
    ASSERT_TRUE(session.type({"Typed on Wayland", "-k", "Tab", "-k", "Return"}));

    const QByteArray unit = "UNIT=" + editorOf("main").toLower().toUtf8() + "\r\n";
    EXPECT_TRUE(waitForLogHolding("ENTRY=Typed on Wayland\r\n")) << log().toStdString();
    EXPECT_TRUE(log().contains(unit)) << log().toStdString();
    EXPECT_TRUE(session.waitUntilNoWindow(entryCaption));
    // The place stored from X11 stays: what Qt reports on Wayland is no place.
    EXPECT_EQ(storedInteger(QStringLiteral("frmEntryLogLEFT")), 123);
    EXPECT_EQ(storedInteger(QStringLiteral("frmEntryLogTOP")), -1);
}

TEST_F(IdeOnWayland, CtrlWOpensTheReviewWhoseSizeIsKeptAndPlaceLeftAlone) {
    ASSERT_TRUE(session.focus(editorOf("invoices.pas")));
    ASSERT_TRUE(session.type({"-M", "ctrl", "w", "-m", "ctrl"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true))
        << session.windows().join(u'|').toStdString();
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));

    const QDeadlineTimer deadline(5000);
    while (storedInteger(QStringLiteral("frmReviewLogWIDTH")) == -1 && !deadline.hasExpired())
        QThread::msleep(50);
    EXPECT_GT(storedInteger(QStringLiteral("frmReviewLogWIDTH")), 0);
    EXPECT_EQ(storedInteger(QStringLiteral("frmReviewLogLEFT")), 77);
    EXPECT_EQ(storedInteger(QStringLiteral("frmReviewLogTOP")), -1);
}

// The application window, which the discovery needs (the test above found the unit through
// it), is never shown: no window of the compositor is captioned "Delphi 5".
TEST_F(IdeOnWayland, TheApplicationWindowIsNotShown) {
    const QStringList shown = session.windows();
    EXPECT_FALSE(shown.contains(QStringLiteral("Delphi 5")) ||
                 shown.contains(QStringLiteral("*Delphi 5")))
        << shown.join(u'|').toStdString();
    EXPECT_EQ(shown.size(), 3) << shown.join(u'|').toStdString(); // the main window, 2 editors
}

// A tiling compositor tiles a main window and floats a dialog that names the window it belongs
// to: every dialog of the add-in and of the host floats, at the size it asked for.
TEST_F(IdeOnWayland, EveryDialogFloatsOverTheTiledIde) {
    const QString main = QStringLiteral("Delphi 5 - project1");
    const auto expectFloating = [this](const char *what, const QString &dialog,
                                       const QString &size = QString()) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(session.waitForWindow(dialog, true))
            << session.windows().join(u'|').toStdString();
        // Only the IDE's own windows tile: the main window and the editors.
        for (const QString &window : session.tiledWindows())
            EXPECT_TRUE(window.startsWith(QStringLiteral("Delphi 5 ")) ||
                        window.contains(QStringLiteral(".pas ")))
                << window.toStdString();
        const QStringList floating = session.floatingWindows();
        const auto named = [&](const QString &window) {
            return window.startsWith(dialog + u' ') &&
                   !window.mid(dialog.size() + 1).contains(u' ');
        };
        const auto found = std::find_if(floating.cbegin(), floating.cend(), named);
        ASSERT_NE(found, floating.cend()) << floating.join(u'|').toStdString();
        // A dialog of a fixed size gets it whole.
        if (!size.isEmpty())
            EXPECT_EQ(*found, dialog + u' ' + size);
    };
    ASSERT_TRUE(session.focus(main));
    ASSERT_TRUE(session.type({"-M", "ctrl", "q", "-m", "ctrl"}));
    expectFloating("entry dialog", entryCaption, QStringLiteral("394x310"));
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));

    // An entry to print, preview and export.
    QFile logFile(file(QStringLiteral("project1.log")));
    ASSERT_TRUE(logFile.open(QIODevice::WriteOnly));
    logFile.write("[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nUSER=amy\r\nUNIT=main\r\n"
                  "DATE=12/20/26\r\nTIME=09:00 AM\r\nENTRY=First\r\n");
    logFile.close();
    session.handOver(logFile.fileName());
    ASSERT_TRUE(session.type({"-M", "ctrl", "w", "-m", "ctrl"}));
    expectFloating("review", entryCaption);
    ASSERT_TRUE(session.type({"-M", "ctrl", "p", "-m", "ctrl"}));
    expectFloating("print dialog", QStringLiteral("Print"));
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    ASSERT_TRUE(session.type({"-k", "Menu", "-s", "300", "v"}));
    expectFloating("print preview", QStringLiteral("Jotrix Expert (Print Preview)"));
    ASSERT_TRUE(session.type({"-M", "alt", "c", "-m", "alt"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    ASSERT_TRUE(session.type({"-k", "Menu", "-s", "300", "x"}));
    expectFloating("export dialog", QStringLiteral("Jotrix: Export log details"));
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));

    ASSERT_TRUE(session.focus(main));
    ASSERT_TRUE(session.type({"-M", "alt", "t", "-m", "alt", "-s", "500", "-k", "Return"}));
    expectFloating("control panel", entryCaption, QStringLiteral("418x260"));
    ASSERT_TRUE(session.type({"-M", "alt", "a", "-m", "alt"}));
    expectFloating("about box", QStringLiteral("About Jotrix Expert"), QStringLiteral("380x221"));
    ASSERT_TRUE(session.type({"-k", "Return"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));

    // File > Close All, then the key: a message box says there is no project.
    ASSERT_TRUE(session.focus(main));
    ASSERT_TRUE(session.type({"-M", "alt", "f", "-m", "alt", "-s", "500", "a"}));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("Delphi 5"), true))
        << session.windows().join(u'|').toStdString();
    ASSERT_TRUE(session.type({"-M", "ctrl", "q", "-m", "ctrl"}));
    expectFloating("message box", entryCaption);
    ASSERT_TRUE(session.type({"-k", "Return"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));
}

TEST_F(IdeOnWayland, TheDesktopsActionFromASecondProcessOpensTheEntryDialog) {
    EXPECT_EQ(
        session.run(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"), {QStringLiteral("--new-entry")}),
        0);
    EXPECT_TRUE(session.waitForWindow(entryCaption, false))
        << session.windows().join(u'|').toStdString();
}

// The IDE as a screen reader reads it, through the accessibility bus: every control of every
// window the user can open has a name, without blanks around it.
class IdeReadByAScreenReader : public IdeOnWayland {
protected:
    void beforeIde() override {
        const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
        if (!QFileInfo(launcher).isExecutable())
            GTEST_SKIP() << "no accessibility bus to read the windows through here: "
                         << launcher.toStdString();
        ideEnvironment.append(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"));
    }

    QString read(bool badlyNamed) const {
        QByteArray output;
        session.run(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-test-accessible-names"),
                    badlyNamed ? QStringList{QStringLiteral("--badly-named")} : QStringList{},
                    &output);
        return QString::fromUtf8(output);
    }
    // Once the screen reader sees the text (a window's title or a control's name), what it
    // finds unnamed or badly named; empty when all is well.
    std::string badlyNamedOnceShowing(const QString &text) const {
        const QDeadlineTimer deadline(15000);
        while (!read(false).contains(text)) {
            if (deadline.hasExpired())
                return "the screen reader never saw " + text.toStdString();
            QThread::msleep(200);
        }
        QThread::msleep(300); // the window's controls follow its title on the bus
        return read(true).toStdString();
    }
};

TEST_F(IdeReadByAScreenReader, EveryControlOfEveryWindowHasAName) {
    const QString main = QStringLiteral("Delphi 5 - project1");
    EXPECT_EQ(badlyNamedOnceShowing(main), "");
    ASSERT_TRUE(session.focus(main));
    ASSERT_TRUE(session.type({"-M", "ctrl", "q", "-m", "ctrl"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    EXPECT_EQ(badlyNamedOnceShowing(QStringLiteral("Jotrix Log Entry")), "") << "entry dialog";
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));

    QFile logFile(file(QStringLiteral("project1.log")));
    ASSERT_TRUE(logFile.open(QIODevice::WriteOnly));
    logFile.write("[DEFAULTS]\r\nLOGCOUNT=1\r\n[LOGENTRY1]\r\nUSER=amy\r\nUNIT=main\r\n"
                  "DATE=12/20/26\r\nTIME=09:00 AM\r\nENTRY=First\r\n");
    logFile.close();
    session.handOver(logFile.fileName());
    ASSERT_TRUE(session.type({"-M", "ctrl", "w", "-m", "ctrl"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    ASSERT_TRUE(session.type({"-M", "ctrl", "f", "-m", "ctrl"}));
    EXPECT_EQ(badlyNamedOnceShowing(QStringLiteral("Close the find bar (Escape)")), "") << "review";
    ASSERT_TRUE(session.type({"-k", "Escape", "-s", "300", "-k", "Menu", "-s", "300", "v"}));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("Jotrix Expert (Print Preview)"), true));
    EXPECT_EQ(badlyNamedOnceShowing(QStringLiteral("Print All Pages")), "") << "print preview";
    ASSERT_TRUE(session.type({"-M", "alt", "c", "-m", "alt"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));

    ASSERT_TRUE(session.focus(main));
    ASSERT_TRUE(session.type({"-M", "alt", "t", "-m", "alt", "-s", "500", "-k", "Return"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    // Each page in turn: the tree's Down key chooses the next.
    const char *const pages[] = {"Use logged-in Windows username", "New log entry shortcut",
                                 "Save log window positions when closing."};
    for (const char *page : pages) {
        ASSERT_TRUE(session.type({"-k", "Down"}));
        EXPECT_EQ(badlyNamedOnceShowing(QLatin1String(page)), "") << page;
    }
    ASSERT_TRUE(session.type({"-M", "alt", "a", "-m", "alt"}));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("About Jotrix Expert"), true));
    EXPECT_EQ(badlyNamedOnceShowing(QStringLiteral("Comments and suggestions to")), "")
        << "about box";
    ASSERT_TRUE(session.type({"-k", "Return"}));
    ASSERT_TRUE(session.waitForWindow(entryCaption, true));
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));
}

// The desktop's shortcuts portal: the real frontend with a backend of the test's own, which
// binds each shortcut under a trigger of its choosing, remembers them as a desktop does, and
// reports the requests.
class IdeWithPortal : public IdeOnWayland {
protected:
    void beforeIde() override {
        const QString frontend = QStringLiteral("/usr/libexec/xdg-desktop-portal");
        if (!QFileInfo(frontend).isExecutable())
            GTEST_SKIP() << "no portal frontend here: " << frontend.toStdString();
        QDir(session.folder()).mkdir(QStringLiteral("portals"));
        QFile description(file(QStringLiteral("portals/jotrixtest.portal")));
        ASSERT_TRUE(description.open(QIODevice::WriteOnly));
        description.write("[portal]\nDBusName=org.example.JotrixTestPortal\n"
                          "Interfaces=org.freedesktop.impl.portal.GlobalShortcuts\n"
                          "UseIn=jotrixtest\n");
        description.close();
        session.handOver(file(QStringLiteral("portals")));
        backend = session.start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-test-shortcuts-portal"),
                                backendArguments());
        ASSERT_TRUE(waitForBackendSaying("ready"));
        startPortal();
        // Readable as a screen reader reads it, once the accessibility bus runs.
        ideEnvironment.append(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"));
    }
    virtual QStringList backendArguments() const { return {}; }
    void startPortal() {
        portal = session.start(
            QStringLiteral("/usr/libexec/xdg-desktop-portal"), {QStringLiteral("--replace")},
            {QStringLiteral("XDG_DESKTOP_PORTAL_DIR=") + file(QStringLiteral("portals")),
             QStringLiteral("XDG_CURRENT_DESKTOP=jotrixtest")});
        ASSERT_TRUE(waitForBackendSaying("frontend"));
    }
    void TearDown() override {
        IdeOnWayland::TearDown();
        for (std::unique_ptr<QProcess> *process : {&portal, &backend}) {
            if (*process && (*process)->state() != QProcess::NotRunning) {
                (*process)->terminate();
                if (!(*process)->waitForFinished(5000)) {
                    (*process)->kill();
                    (*process)->waitForFinished();
                }
            }
        }
    }

    // Waits for a line the backend prints, taking the lines before it.
    bool waitForBackendSaying(const QByteArray &line, int timeoutMs = 15000) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            while (backend->canReadLine()) {
                const QByteArray said = backend->readLine().trimmed();
                if (said == line)
                    return true;
                heard.append(said);
            }
            backend->waitForReadyRead(100);
        }
        return false;
    }
    std::string heardSoFar() const { return heard.join(" | ").toStdString(); }
    // Whether the backend is asked to bind anything within the time.
    bool bindAskedWithin(int timeoutMs) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            while (backend->canReadLine()) {
                const QByteArray said = backend->readLine().trimmed();
                heard.append(said);
                if (said.startsWith("bind"))
                    return true;
            }
            backend->waitForReadyRead(100);
        }
        return false;
    }
    bool callBackend(const char *method, const QStringList &arguments = {}) {
        return session.run(QStringLiteral("dbus-send"),
                           QStringList{"--session", "--dest=org.example.JotrixTestPortal",
                                       "--type=method_call", "/org/freedesktop/portal/desktop",
                                       QStringLiteral("org.freedesktop.impl.portal."
                                                      "GlobalShortcuts.") +
                                           QLatin1String(method)} +
                               arguments) == 0;
    }
    // Tools > Jotrix Control Panel..., the Shortcuts page, Ctrl+Alt+J for new entries, OK.
    void chooseANewEntryKeyInTheControlPanel() {
        ASSERT_TRUE(session.focus(QStringLiteral("Delphi 5 - project1")));
        // One run of the virtual keyboard: the menu's popup closes when its keyboard goes.
        ASSERT_TRUE(session.type({"-M", "alt", "t", "-m", "alt", "-s", "500", "-k", "Return"}));
        ASSERT_TRUE(session.waitForWindow(entryCaption, true))
            << session.windows().join(u'|').toStdString();
        ASSERT_TRUE(session.type({"-k", "Down", "-s", "300", "-k", "Down", "-s", "300", "-M", "alt",
                                  "n", "-m", "alt", "-s", "300", "Ctrl+Alt+J", "-k", "Return"}));
    }

    // Waits until a line the IDE's windows show holds the text; what they show then.
    bool waitForIdeShowing(const QString &text, QString *shown) const {
        const QDeadlineTimer deadline(15000);
        do {
            QByteArray names;
            session.run(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-test-accessible-names"), {}, &names);
            *shown = QString::fromUtf8(names);
            if (shown->contains(text))
                return true;
            QThread::msleep(200);
        } while (!deadline.hasExpired());
        return false;
    }

    std::unique_ptr<QProcess> backend, portal;
    QByteArrayList heard;
};

TEST_F(IdeWithPortal, BindsTheConfiguredKeysAndOpensTheDialogWhenTheDesktopSaysSo) {
    // Proposed in the portal's format, under stable ids.
    ASSERT_TRUE(waitForBackendSaying("bind new-entry=CTRL+q review=CTRL+w")) << heardSoFar();
    ASSERT_TRUE(callBackend("Press", {"string:new-entry"}));
    ASSERT_TRUE(waitForBackendSaying("pressed new-entry")) << heardSoFar();
    ASSERT_TRUE(session.waitForWindow(entryCaption, false))
        << session.windows().join(u'|').toStdString();
    ASSERT_TRUE(session.type({"-k", "Escape"}));
    ASSERT_TRUE(session.waitUntilNoWindow(entryCaption));

    // A new key chosen in the control panel is bound at once; the key left as it was is not
    // asked for again.
    chooseANewEntryKeyInTheControlPanel();
    EXPECT_TRUE(waitForBackendSaying("bind new-entry=CTRL+ALT+j")) << heardSoFar();
}

// The desktop remembers the shortcuts: the next start asks what it holds and binds nothing,
// so the triggers the user chose in the desktop's settings stay; the keys still work.
TEST_F(IdeWithPortal, ASecondStartBindsNothingAndItsKeysWork) {
    ASSERT_TRUE(waitForBackendSaying("bind new-entry=CTRL+q review=CTRL+w")) << heardSoFar();
    stopIde();
    startIde();
    ASSERT_TRUE(waitForBackendSaying("session")) << heardSoFar();
    ASSERT_TRUE(waitForBackendSaying("list")) << heardSoFar();
    EXPECT_FALSE(bindAskedWithin(1000)) << heardSoFar();
    ASSERT_TRUE(callBackend("Press", {"string:review"}));
    EXPECT_TRUE(session.waitForWindow(entryCaption, false))
        << session.windows().join(u'|').toStdString();
}

// The user binds the new-entry shortcut to another trigger in the desktop's settings: the
// hint band of the main window names the trigger now bound.
TEST_F(IdeWithPortal, ATriggerTheDesktopChangesIsShown) {
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    if (!QFileInfo(launcher).isExecutable())
        GTEST_SKIP() << "no accessibility bus to read the window through here: "
                     << launcher.toStdString();
    ASSERT_TRUE(waitForBackendSaying("bind new-entry=CTRL+q review=CTRL+w")) << heardSoFar();
    QString shown;
    ASSERT_TRUE(waitForIdeShowing(QStringLiteral("LOGO+CTRL+q: new work log entry"), &shown))
        << shown.toStdString();
    ASSERT_TRUE(callBackend("Rebind", {"string:new-entry", "string:Super+Shift+J"}));
    ASSERT_TRUE(waitForBackendSaying("rebound new-entry=Super+Shift+J")) << heardSoFar();
    EXPECT_TRUE(waitForIdeShowing(QStringLiteral("Super+Shift+J: new work log entry"), &shown))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("LOGO+CTRL+w: review the work log")))
        << shown.toStdString();
}

// The desktop's portal restarts (an update, a crash): the IDE opens a new session on the new
// one, where the desktop still holds its keys, and presses reach it through that session.
TEST_F(IdeWithPortal, APortalThatComesBackGetsANewSession) {
    ASSERT_TRUE(waitForBackendSaying("bind new-entry=CTRL+q review=CTRL+w")) << heardSoFar();
    portal->terminate();
    ASSERT_TRUE(portal->waitForFinished(10000));
    startPortal();
    ASSERT_TRUE(waitForBackendSaying("session")) << heardSoFar();
    ASSERT_TRUE(waitForBackendSaying("list")) << heardSoFar();
    EXPECT_FALSE(bindAskedWithin(500)) << heardSoFar();
    ASSERT_TRUE(callBackend("Press", {"string:new-entry"}));
    EXPECT_TRUE(session.waitForWindow(entryCaption, false))
        << session.windows().join(u'|').toStdString();
}

// A session the desktop ended is not used again: the next change opens a new one.
TEST_F(IdeWithPortal, AfterTheDesktopEndsTheSessionTheNextChangeOpensANewOne) {
    ASSERT_TRUE(waitForBackendSaying("bind new-entry=CTRL+q review=CTRL+w")) << heardSoFar();
    ASSERT_TRUE(callBackend("CloseSession"));
    ASSERT_TRUE(waitForBackendSaying("ended")) << heardSoFar();
    chooseANewEntryKeyInTheControlPanel();
    EXPECT_TRUE(waitForBackendSaying("session")) << heardSoFar();
    EXPECT_TRUE(waitForBackendSaying("bind new-entry=CTRL+ALT+j")) << heardSoFar();
}

// A desktop that binds only some of the keys: the hint band says which reach the desktop and
// how to reach the others.
class IdeWithAPortalThatLeavesOutTheReview : public IdeWithPortal {
protected:
    QStringList backendArguments() const override {
        return {QStringLiteral("--refuse"), QStringLiteral("review")};
    }
};

TEST_F(IdeWithAPortalThatLeavesOutTheReview, TheHintSaysWhichKeysReachTheDesktop) {
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    if (!QFileInfo(launcher).isExecutable())
        GTEST_SKIP() << "no accessibility bus to read the window through here: "
                     << launcher.toStdString();
    ASSERT_TRUE(waitForBackendSaying("bind new-entry=CTRL+q review=CTRL+w")) << heardSoFar();
    QString shown;
    EXPECT_TRUE(waitForIdeShowing(
        QStringLiteral("LOGO+CTRL+q: new work log entry    Ctrl+W: review the work log    (the "
                       "desktop bound only new work log entry; the others work in the IDE's "
                       "windows, elsewhere jotrix-ide --review)"),
        &shown))
        << shown.toStdString();
}

} // namespace
