#include "KdeSession.h"

#include "platform/rtl/RegIniFile.h"
#include "support/PollUntil.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString settingsKey = QStringLiteral("Software\\Borland\\Delphi\\5.0\\");
const QString settingsSection = QStringLiteral("JotrixExpert");
const QString entryCaption = QStringLiteral("Jotrix Expert"); // the dialog's and the review's
// The keys as KDE keeps them: Qt's key code with its modifier bits.
constexpr int ctrl = 0x04000000, alt = 0x08000000, meta = 0x10000000;

// KDE's services answer slowly on a loaded machine.
bool waitFor(const std::function<bool()> &done) {
    return pollUntil(done, 15000);
}

// The real IDE on a KDE Plasma session started once for all these tests (KDE keeps what it
// learnt from one test to the next, as it would between two IDE starts), with a copy of the
// demo project and settings of its own that also last across the tests.
class IdeOnKde : public testing::Test {
protected:
    static void SetUpTestSuite() {
        session = new KdeSession;
        const QDir demo(QStringLiteral(JOTRIX_SOURCE_DIR "/examples/demo"));
        for (const QString &name : demo.entryList(QDir::Files))
            QFile::copy(demo.filePath(name), file(name));
    }
    static void TearDownTestSuite() {
        delete session;
        session = nullptr;
    }
    void SetUp() override {
        if (!session->missing().isEmpty())
            GTEST_SKIP() << "no KDE Plasma session on this machine: "
                         << session->missing().toStdString();
        // This machine has the packages: a session that does not start is a failure, which
        // says why.
        ASSERT_TRUE(session->failure().isEmpty()) << session->failure().toStdString();
        startIde();
    }
    void TearDown() override {
        stop(other);
        stop(ide);
    }

    static QString file(const QString &name) { return QDir(session->folder()).filePath(name); }
    static QString configHome() { return file(QStringLiteral("ide-config")); }

    void startIde() {
        ide = session->start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"),
                             {file(QStringLiteral("project1.dpr"))},
                             {QStringLiteral("XDG_CONFIG_HOME=") + configHome(),
                              // readable as a screen reader reads it
                              QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
        ASSERT_TRUE(pollUntil(
            [&] {
                ide->waitForReadyRead(50);
                return ide->readAllStandardOutput().contains("jotrix-ide: ready");
            },
            30000))
            << "the IDE did not start";
    }
    static void stop(std::unique_ptr<QProcess> &process) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
        process.reset();
    }

    // Another program takes the focus, as the user's browser or terminal would.
    void focusAnotherProgram() {
        other = session->start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-test-other-program"), {});
        ASSERT_TRUE(session->waitUntilActive(QStringLiteral("Another program")))
            << session->activeCaption().toStdString();
    }

    // The keys KDE's store holds for one of the IDE's shortcuts.
    static QList<int> heldByKde(const char *shortcut) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"),
            QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("shortcut"));
        call << QStringList{QStringLiteral("Jotrix"), QLatin1String(shortcut), QString(),
                            QString()};
        const QDBusMessage reply = session->bus().call(call, QDBus::Block, 5000);
        return reply.arguments().isEmpty() ? QList<int>()
                                           : qdbus_cast<QList<int>>(reply.arguments().first());
    }
    static bool waitUntilKdeHolds(const char *shortcut, int key) {
        return waitFor([&] { return heldByKde(shortcut) == QList<int>{key}; });
    }
    static std::string held() {
        QString text;
        for (const char *shortcut : {"new-entry", "review"}) {
            text += QLatin1String(shortcut) + u'=';
            for (int key : heldByKde(shortcut))
                text += QString::number(key, 16) + u' ';
        }
        return text.toStdString();
    }

    // Waits until a line the IDE's windows show holds the text; what they show then.
    static bool waitForIdeShowing(const QString &text, QString *shown) {
        return waitFor([&] {
            const std::unique_ptr<QProcess> reader =
                session->start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-test-accessible-names"), {});
            reader->waitForFinished(10000);
            *shown = QString::fromUtf8(reader->readAllStandardOutput());
            return shown->contains(text);
        });
    }

    static QByteArray log() {
        QFile log(file(QStringLiteral("project1.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }
    static int storedInteger(const QString &name) {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        const int value = TRegIniFile(settingsKey).ReadInteger(settingsSection, name, -1);
        qputenv("XDG_CONFIG_HOME", saved);
        return value;
    }
    static int bindsAskedOfKde() {
        return int(session->backendMessages().count("BindShortcuts called"));
    }

    static KdeSession *session;
    std::unique_ptr<QProcess> ide, other;
};

KdeSession *IdeOnKde::session = nullptr;

TEST_F(IdeOnKde, CtrlQPressedInAnotherProgramOpensTheEntryDialogAndTheNoteIsLogged) {
    ASSERT_TRUE(waitUntilKdeHolds("new-entry", ctrl | 'Q')) << held();
    EXPECT_TRUE(waitUntilKdeHolds("review", ctrl | 'W')) << held();
    // The hint band says so, in KDE's words.
    QString shown;
    EXPECT_TRUE(waitForIdeShowing(QStringLiteral("Ctrl+Q: new work log entry    Ctrl+W: review "
                                                 "the work log    (anywhere on the desktop, as "
                                                 "its keyboard settings bind them)"),
                                  &shown))
        << shown.toStdString();
    focusAnotherProgram();
    ASSERT_TRUE(session->press({"ctrl+q"}));
    ASSERT_TRUE(session->waitUntilActive(entryCaption)) << session->activeCaption().toStdString();
    ASSERT_TRUE(session->press({"text:Typed on KDE", "tab", "return"}));
    EXPECT_TRUE(waitFor([&] { return log().contains("ENTRY=Typed on KDE\r\n"); }))
        << log().toStdString();
}

TEST_F(IdeOnKde, CtrlWPressedInAnotherProgramOpensTheReview) {
    ASSERT_TRUE(waitUntilKdeHolds("review", ctrl | 'W')) << held();
    focusAnotherProgram();
    ASSERT_TRUE(session->press({"ctrl+w"}));
    // The review took the focus: Escape closes it, and it stores its size as it closes.
    ASSERT_TRUE(session->waitUntilActive(entryCaption)) << session->activeCaption().toStdString();
    ASSERT_TRUE(session->press({"escape"}));
    EXPECT_TRUE(waitFor([] { return storedInteger(QStringLiteral("frmReviewLogWIDTH")) > 0; }));
}

// Tools > Jotrix Control Panel..., the Shortcuts page, Ctrl+Alt+J for new entries, OK: KDE
// holds the new key at once, and it works from another program.
TEST_F(IdeOnKde, AKeyChangedInTheControlPanelIsTheKeyKdeHolds) {
    ASSERT_TRUE(waitUntilKdeHolds("new-entry", ctrl | 'Q')) << held();
    ASSERT_TRUE(session->activate(QStringLiteral("Delphi 5 - project1")));
    // The menu's popup takes the keys only once shown, which a busy machine may delay.
    ASSERT_TRUE(session->press({"alt+t"}));
    ASSERT_TRUE(session->waitUntilPopupShown());
    ASSERT_TRUE(session->press({"return"}));
    ASSERT_TRUE(session->waitUntilActive(entryCaption)) << session->activeCaption().toStdString();
    ASSERT_TRUE(session->press({"down", "down", "alt+n", "text:Ctrl+Alt+J", "return"}));
    EXPECT_TRUE(waitUntilKdeHolds("new-entry", ctrl | alt | 'J'))
        << held() << session->backendMessages().toStdString();
    EXPECT_EQ(heldByKde("review"), QList<int>{ctrl | 'W'});

    focusAnotherProgram();
    const int entries = int(log().count("ENTRY="));
    ASSERT_TRUE(session->press({"ctrl+alt+j"}));
    ASSERT_TRUE(session->waitUntilActive(entryCaption)) << session->activeCaption().toStdString();
    ASSERT_TRUE(session->press({"text:Chosen key", "tab", "return"}));
    EXPECT_TRUE(waitFor([&] { return log().count("ENTRY=") > entries; })) << log().toStdString();
}

// The user binds the review to Meta+R in KDE's settings; the IDE starts again: it asks KDE to
// bind nothing, and the user's key stays and works.
TEST_F(IdeOnKde, ASecondStartBindsNothingAndTheUsersKeyStays) {
    ASSERT_TRUE(waitUntilKdeHolds("review", ctrl | 'W')) << held();
    QDBusMessage rebind = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"),
        QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("setForeignShortcut"));
    rebind << QStringList{QStringLiteral("Jotrix"), QStringLiteral("review"),
                          QStringLiteral("Jotrix"), QStringLiteral("Review the work log")}
           << QVariant::fromValue(QList<int>{meta | 'R'});
    ASSERT_EQ(session->bus().call(rebind).type(), QDBusMessage::ReplyMessage);
    stop(ide);

    const int binds = bindsAskedOfKde();
    const QByteArray before = session->backendMessages();
    startIde();
    ASSERT_TRUE(waitFor([&] {
        return session->backendMessages().mid(before.size()).contains("ListShortcuts called");
    })) << session->backendMessages().mid(before.size()).toStdString();
    QThread::msleep(500); // a bind would follow the answer at once
    EXPECT_EQ(bindsAskedOfKde(), binds) << session->backendMessages().toStdString();
    EXPECT_EQ(heldByKde("review"), QList<int>{meta | 'R'}) << held();

    focusAnotherProgram();
    ASSERT_TRUE(session->press({"meta+r"}));
    EXPECT_TRUE(session->waitUntilActive(entryCaption)) << session->activeCaption().toStdString();
}

} // namespace
