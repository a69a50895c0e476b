#include "DesktopSession.h"
#include "XClient.h"

#include "platform/rtl/LoginName.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr xcb_keysym_t XK_q = 0x71;

// The real stand-in IDE on the virtual desktop, on a copy of the demo project, with settings
// of its own; the package is loaded once it says it is ready.
class IdeOnDesktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.isValid()) << "runs on the test desktop: ctest -L desktop";
        const QDir demo(QStringLiteral(JOTRIX_SOURCE_DIR "/examples/demo"));
        for (const QString &name : demo.entryList(QDir::Files))
            QFile::copy(demo.filePath(name), folder.filePath(name));
        QProcessEnvironment environment = session.environment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath("config"));
        ide = std::make_unique<QProcess>();
        ide->setProcessEnvironment(environment);
        ide->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ide->setWorkingDirectory(folder.path());
        ide->start(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-ide"),
                   {folder.filePath(QStringLiteral("project1.dpr"))});
        ASSERT_TRUE(ide->waitForStarted());
        ASSERT_TRUE(DesktopSession::pollUntil(
            [this] { return output().contains("jotrix-ide: ready"); }, 20000))
            << output().toStdString();
        ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Delphi 5 - project1$")));
    }

    void TearDown() override {
        if (ide && ide->state() != QProcess::NotRunning) {
            ide->kill();
            ide->waitForFinished();
        }
    }

    QByteArray output() {
        m_output += ide->readAllStandardOutput();
        return m_output;
    }

    int visibleWindows(const QString &captionRegex) {
        QByteArray found;
        session.run(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), captionRegex},
                    5000, &found);
        return int(found.split('\n').count() - 1);
    }

    // File > Exit from the keyboard, as a user closes the IDE.
    void exitIde() {
        ASSERT_TRUE(session.run(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral("^Delphi 5 - project1$"),
                                 QStringLiteral("windowactivate"), QStringLiteral("--sync")}));
        ASSERT_TRUE(session.key(QStringLiteral("alt+f")));
        DesktopSession::pump(300);
        ASSERT_TRUE(session.key(QStringLiteral("x")));
        ASSERT_TRUE(DesktopSession::pollUntil(
            [this] { return ide->state() == QProcess::NotRunning; }, 10000));
        EXPECT_EQ(ide->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(ide->exitCode(), 0);
    }

    DesktopSession session;
    QTemporaryDir folder;
    std::unique_ptr<QProcess> ide;

private:
    QByteArray m_output;
};

TEST_F(IdeOnDesktop, CtrlQOpensOneEntryDialogAndTheIdeReleasesTheKeyAtExit) {
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    // Pressed again while the dialog shows: ignored, as is the review key.
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+q ctrl+w")));
    DesktopSession::pump(700);
    EXPECT_EQ(visibleWindows(QStringLiteral("^Jotrix Expert$")), 1);
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 0; }, 5000));

    exitIde();
    XClient other(session.display().toLocal8Bit());
    ASSERT_TRUE(other.isConnected());
    EXPECT_TRUE(other.grabKey(other.keycode(XK_q), XCB_MOD_MASK_CONTROL));
}

TEST_F(IdeOnDesktop, AnEntryTypedAndConfirmedLandsInTheProjectsLog) {
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.type(QStringLiteral("Fixed the invoice total")));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    ASSERT_TRUE(session.type(QStringLiteral("Tax now applied once")));
    ASSERT_TRUE(session.key(QStringLiteral("Tab Return")));

    // The unit is the editor in front, lower-cased, without ".pas"; date and time are the
    // moment of the press, in the locale's patterns.
    const QString logName = folder.filePath(QStringLiteral("project1.log"));
    const QRegularExpression expected(
        QStringLiteral("^\\[DEFAULTS\\]\r\nLOGCOUNT=1\r\n(?:\r\n)?\\[LOGENTRY1\\]\r\n"
                       "USER=%1\r\nUNIT=%2\r\nDATE=\\d\\d/\\d\\d/\\d{2,4}\r\n"
                       "TIME=\\d\\d:\\d\\d [AP]M\r\n"
                       "ENTRY=Fixed the invoice total\\\\rTax now applied once\r\n$")
            .arg(
                QRegularExpression::escape(LoginName()),
                QRegularExpression::escape(folder.filePath(QStringLiteral("invoices")).toLower())));
    QString text;
    EXPECT_TRUE(DesktopSession::pollUntil(
        [&] {
            QFile log(logName);
            text = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
            return expected.match(text).hasMatch();
        },
        5000))
        << text.toStdString();
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 0; }, 5000));
    exitIde();
}

// The Tools menu's own first entries are greyed out, so the keyboard lands on the add-in's
// item first.
TEST_F(IdeOnDesktop, TheToolsMenuItemOpensTheControlPanel) {
    ASSERT_TRUE(session.run(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), QStringLiteral("^Delphi 5 - project1$"),
                             QStringLiteral("windowactivate"), QStringLiteral("--sync")}));
    ASSERT_TRUE(session.key(QStringLiteral("alt+t")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 0; }, 5000));
    exitIde();
}

TEST_F(IdeOnDesktop, CtrlWOpensTheReviewWindow) {
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+w")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 0; }, 5000));
    exitIde();
}

} // namespace
