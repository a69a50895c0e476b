#include "IdeOnDesktop.h"
#include "XClient.h"

#include "platform/rtl/LoginName.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr xcb_keysym_t XK_q = 0x71;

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
    // moment of the press, in the locale's patterns, and the moment also in ISO 8601; the line
    // is the caret's in that editor, still at the text's start.
    const QString logName = folder.filePath(QStringLiteral("project1.log"));
    const QRegularExpression expected(
        QStringLiteral("^\\[DEFAULTS\\]\r\nLOGCOUNT=1\r\n(?:\r\n)?\\[LOGENTRY1\\]\r\n"
                       "USER=%1\r\nUNIT=%2\r\nDATE=\\d\\d/\\d\\d/\\d{2,4}\r\n"
                       "TIME=\\d\\d:\\d\\d [AP]M\r\n"
                       "MOMENT=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d\r\n"
                       "LINE=1\r\n"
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

// A minimised editor still holds the unit being edited: its entry names the unit, not the
// project.
TEST_F(IdeOnDesktop, WithEveryEditorMinimisedTheEntryStillNamesAUnit) {
    ASSERT_TRUE(
        session.run(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("\\.pas$"),
                     QStringLiteral("windowminimize"), QStringLiteral("%@")}));
    ASSERT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("\\.pas$")) == 0; }, 5000));
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.type(QStringLiteral("Minimised")));
    ASSERT_TRUE(session.key(QStringLiteral("Tab Return")));
    const QString log = folder.filePath(QStringLiteral("project1.log"));
    ASSERT_TRUE(waitForFileHolding(log, {"ENTRY=Minimised"}));
    const QByteArray text = readFile(log);
    const QByteArray unitPrefix = "UNIT=" + folder.path().toLower().toUtf8() + '/';
    EXPECT_TRUE(text.contains(unitPrefix + "invoices\r\n") ||
                text.contains(unitPrefix + "main\r\n"))
        << text.toStdString();
    exitIde();
}

TEST_F(IdeOnDesktop, TheToolsMenuItemOpensTheControlPanel) {
    openControlPanel();
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 0; }, 5000));
    exitIde();
}

// The window the add-in finds the IDE by is never mapped: no task bar or switcher lists it, while
// the entries still name the unit in front (the test above).
TEST_F(IdeOnDesktop, TheApplicationWindowIsNotOnTheDisplay) {
    EXPECT_EQ(visibleWindows(QStringLiteral("^Delphi 5$")), 0);
    QByteArray clients;
    ASSERT_TRUE(session.run(QStringLiteral("xprop"),
                            {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}, 5000,
                            &clients));
    for (const QByteArray &id : clients.mid(clients.indexOf('#') + 1).split(',')) {
        QByteArray name;
        session.run(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::fromLatin1(id.trimmed()),
                     QStringLiteral("_NET_WM_NAME")},
                    5000, &name);
        EXPECT_FALSE(name.trimmed().endsWith("= \"Delphi 5\"")) << name.toStdString();
    }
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

namespace {

// A project whose log already holds two entries.
class ReviewOnDesktop : public IdeOnDesktop {
protected:
    QByteArray logBeforeStart() const override {
        return "[DEFAULTS]\r\nLOGCOUNT=2\r\n"
               "[LOGENTRY1]\r\nUSER=amy\r\nUNIT=c:\\demo\\main\r\nDATE=12/20/26\r\n"
               "TIME=09:00 AM\r\nENTRY=Older entry\r\n"
               "[LOGENTRY2]\r\nUSER=bob\r\nUNIT=c:\\demo\\invoices\r\nDATE=12/21/26\r\n"
               "TIME=10:30 AM\r\nENTRY=Newer entry, with a comma\r\n";
    }

    void openReview() {
        ASSERT_TRUE(session.key(QStringLiteral("ctrl+w")));
        ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
        DesktopSession::pump(300);
    }

    // A real click at (x, y) of the review window.
    void clickInReview(int x, int y) {
        const quint32 review = windowId(QStringLiteral("^Jotrix Expert$"));
        ASSERT_NE(review, 0u);
        ASSERT_TRUE(session.run(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                 QString::number(review), QString::number(x), QString::number(y),
                                 QStringLiteral("click"), QStringLiteral("1")}));
        DesktopSession::pump(300);
    }

    // Delete, and Yes to the question.
    void deleteSelectedEntry() {
        ASSERT_TRUE(session.key(QStringLiteral("Delete")));
        ASSERT_TRUE(DesktopSession::pollUntil(
            [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 2; }, 5000));
        ASSERT_TRUE(session.key(QStringLiteral("alt+y")));
    }

    // Waits until the log has lost the one entry, and tells whether it still holds the other.
    bool entryGoneAndOtherKept(int gone, int kept) {
        const QString log = folder.filePath(QStringLiteral("project1.log"));
        const QByteArray goneSection = "[LOGENTRY" + QByteArray::number(gone) + "]";
        return DesktopSession::pollUntil([&] { return !readFile(log).contains(goneSection); }) &&
               readFile(log).contains("[LOGENTRY" + QByteArray::number(kept) + "]");
    }

    void closeReviewAndExit() {
        ASSERT_TRUE(session.key(QStringLiteral("Escape")));
        EXPECT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));
        exitIde();
    }
};

// The newest entry is listed first and selected: Delete asks, Yes removes it from the file.
TEST_F(ReviewOnDesktop, DeleteRemovesTheSelectedEntryAfterTheQuestion) {
    openReview();
    ASSERT_TRUE(session.key(QStringLiteral("Delete")));
    DesktopSession::pump(500);
    EXPECT_EQ(visibleWindows(QStringLiteral("^Jotrix Expert$")), 2); // the question over the review
    ASSERT_TRUE(session.key(QStringLiteral("alt+y")));
    const QString log = folder.filePath(QStringLiteral("project1.log"));
    EXPECT_TRUE(DesktopSession::pollUntil([&] { return !readFile(log).contains("[LOGENTRY2]"); }));
    const QByteArray text = readFile(log);
    EXPECT_TRUE(text.contains("[LOGENTRY1]")) << text.toStdString();
    EXPECT_TRUE(text.contains("LOGCOUNT=2")) << text.toStdString();
    closeReviewAndExit();
}

// A real click on the "Logged By" heading puts amy first; bob's entry stays selected where
// the new order puts it, so Ctrl+Home is needed to reach amy's, which Delete then removes.
TEST_F(ReviewOnDesktop, AClickOnAHeadingSortsTheGrid) {
    openReview();
    // The heading row lies under the 45-pixel heading band, its line, the 32-pixel tool bar and
    // the grid's 8-pixel margin; "Logged By" is the first column, 100 pixels wide.
    clickInReview(50, 97);
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+Home")));
    deleteSelectedEntry();
    EXPECT_TRUE(entryGoneAndOtherKept(1, 2));
    closeReviewAndExit();
}

// Ctrl+End selects the oldest entry; the one Insert adds comes first, and is the one selected.
TEST_F(ReviewOnDesktop, InsertSelectsTheNewEntry) {
    openReview();
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+End Insert")));
    ASSERT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 2; }, 5000));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.type(QStringLiteral("Brand new")));
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+Return")));
    const QString log = folder.filePath(QStringLiteral("project1.log"));
    ASSERT_TRUE(DesktopSession::pollUntil([&] { return readFile(log).contains("Brand new"); }));
    ASSERT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 1; }, 5000));
    deleteSelectedEntry();
    EXPECT_TRUE(entryGoneAndOtherKept(3, 1));
    closeReviewAndExit();
}

// An entry the command line adds while the review is open shows in it without a key pressed:
// newest, it comes first, and Ctrl+Home then Delete removes it.
TEST_F(ReviewOnDesktop, AnEntryAddedFromTheCommandLineShowsInTheOpenReview) {
    openReview();
    const QString log = folder.filePath(QStringLiteral("project1.log"));
    ASSERT_TRUE(session.run(QStringLiteral(JOTRIX_BIN_DIR "/jotrix-log"),
                            {QStringLiteral("add"), log, QStringLiteral("--unit"),
                             QStringLiteral("main"), QStringLiteral("From the shell")}));
    DesktopSession::pump(3 * 250 + 500); // the review gathers changes for a quarter second
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+Home")));
    deleteSelectedEntry();
    EXPECT_TRUE(entryGoneAndOtherKept(3, 2));
    EXPECT_FALSE(readFile(log).contains("From the shell"));
    closeReviewAndExit();
}

// Alt+O reaches the order box, where "u" chooses Unit, still descending: amy's entry of main
// comes before bob's of invoices, and a click on the first row then deletes amy's.
TEST_F(ReviewOnDesktop, AltOMovesToTheOrderBox) {
    openReview();
    ASSERT_TRUE(session.key(QStringLiteral("alt+o")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.type(QStringLiteral("u")));
    DesktopSession::pump(300);
    // The first row lies just under the heading row (see AClickOnAHeadingSortsTheGrid).
    clickInReview(50, 116);
    deleteSelectedEntry();
    EXPECT_TRUE(entryGoneAndOtherKept(1, 2));
    closeReviewAndExit();
}

// Alt+I, "d" for Dates, Tab into the from field and the day of amy's entry: only hers is left,
// and a click on the first row deletes it.
TEST_F(ReviewOnDesktop, TheDatesFilterKeepsTheEntriesOfItsDays) {
    openReview();
    ASSERT_TRUE(session.key(QStringLiteral("alt+i")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.type(QStringLiteral("d")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("Tab")));
    ASSERT_TRUE(session.type(QStringLiteral("2026-12-20")));
    ASSERT_TRUE(session.key(QStringLiteral("Tab")));
    ASSERT_TRUE(session.type(QStringLiteral("2026-12-20")));
    DesktopSession::pump(300);
    clickInReview(50, 116);
    deleteSelectedEntry();
    EXPECT_TRUE(entryGoneAndOtherKept(1, 2));
    closeReviewAndExit();
}

// Alt+R chooses the alternative name and puts the keys in its box: the name typed is the one
// the next entry is logged by.
TEST_F(IdeOnDesktop, AltRInTheControlPanelTypesTheAlternativeName) {
    openControlPanel();
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("Down"))); // the Logging user page
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("alt+r")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.type(QStringLiteral("zed")));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));

    ASSERT_TRUE(session.key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.type(QStringLiteral("by zed")));
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+Return")));
    EXPECT_TRUE(waitForFileHolding(folder.filePath(QStringLiteral("project1.log")),
                                   {"USER=zed", "ENTRY=by zed"}));
    exitIde();
}

// Ctrl+F and a name move the selection to that entry; Escape closes only the find bar.
TEST_F(ReviewOnDesktop, CtrlFMovesTheSelectionToTheEntryFound) {
    openReview();
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+f")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.type(QStringLiteral("amy")));
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    DesktopSession::pump(300);
    EXPECT_EQ(visibleWindows(QStringLiteral("^Jotrix Expert$")), 1);
    deleteSelectedEntry();
    EXPECT_TRUE(entryGoneAndOtherKept(1, 2));
    closeReviewAndExit();
}

// Without a printer the print dialog proposes a PDF file beside the project; the print that
// went through says where it went.
TEST_F(ReviewOnDesktop, PrintWritesTheReportThroughThePrintDialog) {
    openReview();
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+p")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Print$")));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    const QString pdf = folder.filePath(QStringLiteral("project1.pdf"));
    ASSERT_TRUE(DesktopSession::pollUntil([&] { return QFile::exists(pdf); }));
    QByteArray text;
    EXPECT_TRUE(DesktopSession::pollUntil([&] {
        session.run(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, 5000, &text);
        return text.contains("Newer entry, with a comma");
    }));
    EXPECT_TRUE(text.contains("Jotrix Report Log")) << text.toStdString();
    EXPECT_TRUE(text.contains("Older entry")) << text.toStdString();
    EXPECT_LT(text.indexOf("Newer entry"), text.indexOf("Older entry"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("home/print.pdf"))));
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 2; }, 5000));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    closeReviewAndExit();
}

TEST_F(ReviewOnDesktop, ExportFromTheContextMenuWritesTheChosenFile) {
    openReview();
    ASSERT_TRUE(session.key(QStringLiteral("Menu")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("x")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix: Export log details$")));
    ASSERT_TRUE(session.type(folder.filePath(QStringLiteral("entries.csv"))));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    EXPECT_TRUE(waitForFileHolding(
        folder.filePath(QStringLiteral("entries.csv")),
        {"Logged by,Project,Unit,Date,Time,Log Entry\r\n"
         "bob,project1.dpr,invoices,12/21/26,10:30 AM,\"Newer entry, with a comma\"\r\n"
         "amy,project1.dpr,main,12/20/26,09:00 AM,Older entry\r\n"}));
    // The outcome is told in a message box over the review.
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 2; }, 5000));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    closeReviewAndExit();
}

// Enter on the dialog as it opens: the project's name as a text report, in the project's
// folder, and the project file untouched.
TEST_F(ReviewOnDesktop, ExportAcceptedAsProposedWritesATextReportBesideTheProject) {
    const QByteArray project = readFile(folder.filePath(QStringLiteral("project1.dpr")));
    openReview();
    ASSERT_TRUE(session.key(QStringLiteral("Menu")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("x")));
    ASSERT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix: Export log details$")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    EXPECT_TRUE(waitForFileHolding(folder.filePath(QStringLiteral("project1.txt")),
                                   {"Jotrix Report Log\r\n", "Newer entry, with a comma"}));
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("project1.dpr"))), project);
    EXPECT_TRUE(DesktopSession::pollUntil(
        [this] { return visibleWindows(QStringLiteral("^Jotrix Expert$")) == 2; }, 5000));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    closeReviewAndExit();
}

// The control panel from the keyboard: the Shortcuts page, a new key for new entries, OK. The
// new key works at once and the old one is free.
TEST_F(IdeOnDesktop, ANewShortcutChosenInTheControlPanelWorksAtOnce) {
    openControlPanel();
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("Down Down")));
    DesktopSession::pump(300);
    ASSERT_TRUE(session.key(QStringLiteral("alt+n")));
    ASSERT_TRUE(session.type(QStringLiteral("Ctrl+Alt+J")));
    ASSERT_TRUE(session.key(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));

    ASSERT_TRUE(session.key(QStringLiteral("ctrl+q")));
    DesktopSession::pump(700);
    EXPECT_EQ(visibleWindows(QStringLiteral("^Jotrix Expert$")), 0);
    ASSERT_TRUE(session.key(QStringLiteral("ctrl+alt+j")));
    EXPECT_TRUE(session.waitForWindow(QStringLiteral("^Jotrix Expert$")));
    ASSERT_TRUE(session.key(QStringLiteral("Escape")));
    EXPECT_TRUE(waitUntilNoWindow(QStringLiteral("^Jotrix Expert$")));
    exitIde();
}

} // namespace
