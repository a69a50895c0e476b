#include "HostFixture.h"
#include "HostMainWindow.h"
#include "support/ScriptedUserInterface.h"

#include "expert/ExpertState.h"
#include "expert/THotKeyLog.h"
#include "platform/desktop/HotKeyActions.h"
#include "platform/desktop/HotKeys.h"
#include "platform/rtl/RegIniFile.h"
#include "review/gui/TfrmReviewLog.h"
#include "settings/gui/TfrmConfigLog.h"
#include "settings/SettingsStore.h"
#include "worklog/ENoCurrentProject.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace Desktop;

namespace {

// Delivers posted events at once, so that what the key sets off, a modal window included, is over
// when this returns and the caller can check the result directly.
void press(quint16 key) {
    simulateHotKeyPress(MOD_CONTROL, key);
    QCoreApplication::sendPostedEvents();
}

QMenu *toolsMenu(HostMainWindow &window) {
    return window.menuBar()->findChild<QMenu *>(QStringLiteral("ToolsMenu"));
}

// The fourth entry; value() gives null instead of reading past the end when the menu is shorter.
QAction *controlPanelItem(HostMainWindow &window) {
    return toolsMenu(window)->actions().value(3);
}

class ExpertTest : public testing::Test {
protected:
    // The package is loaded before each test body, so the hot keys and the menu item are in place
    // when it starts.
    void SetUp() override { host.loadPackage(); }

    HostFixture host;
    ScriptedUserInterface ui;
};

TEST_F(ExpertTest, HotKeysOpenTheirWindowsAndClearTheFlagAfterwards) {
    // Steps are used up in order, one for each modal window. This one is for the entry dialog and
    // has to be set before the key is pressed, because press() does not return until the dialog is
    // closed.
    ui.onNextModal([](QDialog &dialog) {
        EXPECT_EQ(&dialog, frmEntryLog);
        // Read while the dialog is open: the flag has to be set by then, since it is what keeps
        // the other hot key from opening a window on top.
        EXPECT_TRUE(entrylogopen);
        dialog.reject();
    });
    press('Q');
    ui.onNextModal([](QDialog &dialog) {
        EXPECT_EQ(&dialog, frmReviewLog);
        EXPECT_TRUE(reviewlogopen);
        dialog.reject();
    });
    press('W');

    EXPECT_EQ(ui.modalCount(), 2);
    EXPECT_TRUE(ui.allStepsUsed());
    EXPECT_FALSE(entrylogopen || reviewlogopen);
    // The form pointers are valid only while their windows are open and are null again afterwards.
    EXPECT_EQ(frmEntryLog, nullptr);
    EXPECT_EQ(frmReviewLog, nullptr);
}

// Hot keys reach the handlers from inside the open window's modal loop: whatever is open, a
// second window never opens over it. The menu item is guarded by the control panel's own flag
// only (over the other windows the host's menu is out of reach anyway).
TEST_F(ExpertTest, NoWindowOpensOverAnother) {
    struct Case {
        const char *what;
        std::function<void()> open; // opens the first window
    };
    const Case cases[] = {
        {"entry dialog", [] { press('Q'); }},
        {"review window", [] { press('W'); }},
        {"control panel", [this] { controlPanelItem(host.window())->trigger(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new script for each case, so that the count below starts from zero.
        ScriptedUserInterface local;
        local.onNextModal([this](QDialog &dialog) {
            // Both keys are pressed inside the first window's modal loop. Had either opened a
            // window, the count would be 2 and no step would be left for it.
            press('Q');
            press('W');
            // Tried over the control panel only: the item looks at no other flag, so over the
            // entry dialog or the review it would open a window.
            if (&dialog == frmConfigLog)
                controlPanelItem(host.window())->trigger();
            dialog.reject();
        });
        c.open();
        EXPECT_EQ(local.modalCount(), 1);
        EXPECT_TRUE(local.allStepsUsed());
    }
}

// Every caption and flag combination for the three ways in: the hot keys need a hyphen in
// the host's caption and all three flags clear; the menu item needs only its own flag clear.
TEST_F(ExpertTest, GuardsOfTheThreeWaysIn) {
    enum Way { EntryKey, ReviewKey, MenuItem };
    for (const bool hyphen : {false, true}) {
        // Three bits, one for each flag: 1 entry dialog, 2 review, 4 control panel. With the
        // caption and the three ways in, that makes 48 cases; flags 5 means that all but the
        // review are marked as open.
        for (int flags = 0; flags < 8; ++flags) {
            for (const Way way : {EntryKey, ReviewKey, MenuItem}) {
                SCOPED_TRACE(testing::Message()
                             << "hyphen " << hyphen << " flags " << flags << " way " << way);
                host.window().setWindowTitle(hyphen ? QStringLiteral("Delphi 5 - project1")
                                                    : QStringLiteral("Delphi 5"));
                entrylogopen = flags & 1;
                reviewlogopen = flags & 2;
                configlogopen = flags & 4;
                // With a hyphen and flags 3 the menu item still opens its window, as bit 4 is
                // clear, while both hot keys stay shut out.
                const bool opens = way == MenuItem ? !configlogopen : hyphen && flags == 0;
                ScriptedUserInterface local;
                // A step is given only where a window is due, as it would otherwise be left over.
                if (opens)
                    local.onNextModal([](QDialog &dialog) { dialog.reject(); });
                if (way == MenuItem)
                    controlPanelItem(host.window())->trigger();
                else
                    press(way == EntryKey ? 'Q' : 'W');
                EXPECT_EQ(local.modalCount(), opens ? 1 : 0);
                // A hot key pressed with no project open says so; over a window it is silent.
                EXPECT_EQ(local.messages().size(), way != MenuItem && !hyphen && flags == 0);
                // A window that opened clears its own flag; the others stay as they were.
                EXPECT_EQ(entrylogopen, bool(flags & 1));
                EXPECT_EQ(reviewlogopen, bool(flags & 2));
                EXPECT_EQ(configlogopen, bool(flags & 4));
            }
        }
    }
    // The flags are global and outlive the test; one left set would block the hot keys in the
    // tests that follow.
    entrylogopen = reviewlogopen = configlogopen = false;
}

TEST_F(ExpertTest, AHotKeyBeforeTheHostAskedForTheNameDoesNothing) {
    // The keys are already registered at this point, so their handlers do run and have to cope
    // with the null pointer, without a window and without a message.
    Form = nullptr;
    press('Q');
    press('W');
    EXPECT_EQ(ui.modalCount(), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ExpertTest, WithoutACurrentProjectTheUserIsToldAndNothingOpens) {
    host.window().services().closeAll();
    // The caption gets its hyphen back after the projects are closed. The caption check then lets
    // the key through, and the refusal has to come from the missing project itself.
    host.window().setWindowTitle(QStringLiteral("Delphi 5 - project1"));
    press('Q');
    EXPECT_EQ(ui.modalCount(), 0);
    // Fatal, because the first message is read below.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].caption, QStringLiteral("Jotrix Expert"));
    EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("no current project")));
    // The flag must be clear after a refusal too, or the next key press would take a window to be
    // open.
    EXPECT_FALSE(entrylogopen);
}

// An action asked for from outside the IDE (the desktop's key, jotrix-ide --new-entry) learns
// what the press led to: the window opened, or why nothing did.
TEST_F(ExpertTest, TheDesktopsActionIsAnsweredWithWhatThePressDid) {
    // An empty refusal stands for a window that opens; any other text is the exact answer
    // expected.
    struct Row {
        const char *what;
        const char *action;
        QString caption;
        bool reviewOpen;
        QString refusal;
    };
    const Row rows[] = {
        {"opens", "new-entry", QStringLiteral("Delphi 5 - project1"), false, QString()},
        {"opens", "review", QStringLiteral("Delphi 5 - project1"), false, QString()},
        {"no project", "review", QStringLiteral("Delphi 5"), false, ENoCurrentProject().Message()},
        {"another window open", "new-entry", QStringLiteral("Delphi 5 - project1"), true,
         QStringLiteral("Another window of Jotrix is open; close it first.")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        host.window().setWindowTitle(row.caption);
        // The flag alone plays the part of an open review window; none is really shown.
        reviewlogopen = row.reviewOpen;
        ScriptedUserInterface local;
        if (row.refusal.isEmpty())
            local.onNextModal([](QDialog &dialog) { dialog.reject(); });
        // An answer is kept as name, colon and refusal, so a window that opened gives "new-entry:
        // " with nothing after it.
        QStringList answers;
        const QMetaObject::Connection listening =
            QObject::connect(&HotKeyActions::instance(), &HotKeyActions::answered,
                             [&](const QString &name, const QString &refusal) {
                                 answers << name + QStringLiteral(": ") + refusal;
                             });
        // The return value only tells that the request was taken. The outcome arrives through the
        // answered signal, once the posted events have been delivered.
        ASSERT_TRUE(HotKeyActions::instance().trigger(QLatin1String(row.action)));
        QCoreApplication::sendPostedEvents();
        // The lambda refers to a list that ends with this pass, while the instance lives on, so
        // the connection must be cut here.
        QObject::disconnect(listening);
        // Comparing whole lists also makes sure that there was exactly one answer.
        EXPECT_EQ(answers,
                  QStringList{QLatin1String(row.action) + QStringLiteral(": ") + row.refusal});
        EXPECT_EQ(local.modalCount(), row.refusal.isEmpty() ? 1 : 0);
        // Cleared for the next row and for later tests.
        reviewlogopen = false;
    }
}

TEST_F(ExpertTest, TheMenuItemIsTheFourthToolsEntryUntilTheIdeShutsDown) {
    QMenu *tools = toolsMenu(host.window());
    // Six entries with the package's own among them; five remain after unloading.
    ASSERT_EQ(tools->actions().size(), 6);
    QAction *item = controlPanelItem(host.window());
    EXPECT_EQ(item->text(), QStringLiteral("&Jotrix Control Panel...")); // Alt+T J
    EXPECT_EQ(item->objectName(), QStringLiteral("AddInItemEn"));
    EXPECT_TRUE(item->shortcut().isEmpty());

    host.unloadPackage();
    EXPECT_EQ(tools->actions().size(), 5);
    // False means that nobody holds the key any more: unloading has given up both registrations.
    EXPECT_FALSE(simulateHotKeyPress(MOD_CONTROL, 'Q'));
    EXPECT_FALSE(simulateHotKeyPress(MOD_CONTROL, 'W'));
}

// Starts from an empty settings store and leaves none behind. Each test makes its host as a local,
// which is gone before TearDown runs, so the file is removed after the host has finished with it.
class ExpertStartUp : public testing::Test {
protected:
    void SetUp() override { QFile::remove(TRegIniFile::StoreFileName()); }
    void TearDown() override { QFile::remove(TRegIniFile::StoreFileName()); }
};

TEST_F(ExpertStartUp, DefaultsWithoutStoredSettings) {
    HostFixture host;
    host.loadPackage();
    // Compared as key codes, not as texts, so the spelling of a stored shortcut does not matter.
    EXPECT_EQ(logHotKey1->Key(), TextToShortCut(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(logHotKey2->Key(), TextToShortCut(QStringLiteral("Ctrl+W")));
    EXPECT_TRUE(logHotKey1->IsRegistered());
    EXPECT_TRUE(logHotKey2->IsRegistered());
    EXPECT_TRUE(savewindowPos);
    // The path ends with a separator, so a file name can be appended to it directly.
    EXPECT_TRUE(ConfigPath.endsWith(QLatin1Char('\\')));
}

} // namespace

namespace {

TEST_F(ExpertStartUp, StoredSettingsAreTakenAtConstruction) {
    // Everything is written before the host exists, because the package reads its settings while
    // it loads.
    SettingsStore::writeString(QStringLiteral("ConfigPath"), QStringLiteral("d:\\logs"));
    SettingsStore::writeString(QStringLiteral("newlogShortcut"), QStringLiteral("Shift+Ctrl+F5"));
    SettingsStore::writeString(QStringLiteral("logreviewShortcut"), QStringLiteral("NoSuchKey"));
    SettingsStore::writeBool(QStringLiteral("savewindowPos"), false);
    HostFixture host;
    host.loadPackage();
    // The separator missing from the stored path is added on reading.
    EXPECT_EQ(ConfigPath, QStringLiteral("d:\\logs\\"));
    EXPECT_EQ(logHotKey1->Key(), TextToShortCut(QStringLiteral("Shift+Ctrl+F5")));
    EXPECT_TRUE(logHotKey1->IsRegistered());
    // A text that names no key leaves that hot key unregistered and silent.
    EXPECT_EQ(logHotKey2->Key(), scNone);
    EXPECT_FALSE(logHotKey2->IsRegistered());
    EXPECT_FALSE(savewindowPos);
}

} // namespace
