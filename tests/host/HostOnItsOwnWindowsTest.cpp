#include "EditorWindow.h"
#include "HostMainWindow.h"
#include "HotKeyHint.h"
#include "support/host/HostFixture.h"

#include "expert/ExpertState.h"
#include "expert/THotKeyLog.h"
#include "platform/rtl/ShortCut.h"
#include "worklog/gui/TfrmEntryLog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

QString hint(HostMainWindow &window) {
    return window.findChild<QLabel *>(QStringLiteral("HotKeyHint"))->text();
}

// Offscreen, as on Wayland, the desktop's window list cannot be read: the IDE's own windows
// stand in for it, with the editor activated last in front.
TEST(HostOnItsOwnWindows, TheUnitIsTheEditorActivatedLast) {
    HostFixture host;
    host.loadPackage();
    const QList<EditorWindow *> editors = host.window().editors();
    ASSERT_EQ(editors.size(), 2);
    for (EditorWindow *front : {editors[0], editors[1], editors[0]}) {
        QApplication::setActiveWindow(front);
        EXPECT_EQ(TfrmEntryLog::getSelectedUnit(), front->fileName().chopped(4));
    }
    // While a dialog of the add-in is active, the editor behind it still counts.
    QWidget dialog;
    dialog.setWindowTitle(QStringLiteral("Jotrix Expert"));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(TfrmEntryLog::getSelectedUnit(), editors[0]->fileName().chopped(4));
}

TEST(HostOnItsOwnWindows, TheApplicationWindowIsKeptOffTheScreen) {
    HostFixture host;
    QWidget *applicationWindow = host.window().applicationWindow();
    EXPECT_TRUE(applicationWindow->isVisible());
    EXPECT_TRUE(applicationWindow->testAttribute(Qt::WA_DontShowOnScreen));
}

TEST(HostOnItsOwnWindows, TheHintNamesTheConfiguredKeysAndHowFarTheyReach) {
    HostFixture host;
    EXPECT_EQ(hint(host.window()), QString());
    host.loadPackage();
    const QString reach =
        QStringLiteral("(in the IDE's windows; elsewhere jotrix-ide --new-entry or --review)    "
                       "Tools > Jotrix Control Panel...: settings");
    EXPECT_EQ(hint(host.window()),
              "Ctrl+Q: new work log entry    Ctrl+W: review the work log    " + reach);
    // A portal that bound neither key (or has not answered yet) gives them no wider reach.
    EXPECT_EQ(hotKeyHintText(Desktop::HotKeyReach::DesktopPortal),
              "Ctrl+Q: new work log entry    Ctrl+W: review the work log    (in the IDE's "
              "windows: the desktop bound none of them; elsewhere jotrix-ide --new-entry or "
              "--review)    Tools > Jotrix Control Panel...: settings");

    logHotKey1->SetHotKey(TextToShortCut(QStringLiteral("Shift+Ctrl+F5")));
    logHotKey2->SetHotKey(TextToShortCut(QStringLiteral("Shift+Ctrl+F5"))); // held already
    EXPECT_EQ(hint(host.window()), "Shift+Ctrl+F5: new work log entry    Review the work log: "
                                   "no hot key    " +
                                       reach);
    host.unloadPackage();
    EXPECT_EQ(hint(host.window()), QString());
}

// Where another program holds every key (a second IDE beside one that grabbed them), the hint
// claims no reach for keys that reach nowhere.
TEST(HostOnItsOwnWindows, TheHintClaimsNoReachWhileNoKeyIsHeld) {
    HostFixture host;
    host.loadPackage();
    logHotKey1->SetHotKey(0);
    logHotKey2->SetHotKey(0);
    for (const Desktop::HotKeyReach reach :
         {Desktop::HotKeyReach::Desktop, Desktop::HotKeyReach::DesktopPortal,
          Desktop::HotKeyReach::Application})
        EXPECT_EQ(hotKeyHintText(reach), "New work log entry: no hot key    Review the work log: "
                                         "no hot key    Tools > Jotrix Control Panel...: settings")
            << int(reach);
    logHotKey1->SetHotKey(TextToShortCut(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(hotKeyHintText(Desktop::HotKeyReach::Desktop),
              "Ctrl+Q: new work log entry    Review the work log: no hot key    (anywhere on the "
              "desktop)    Tools > Jotrix Control Panel...: settings");
}

} // namespace
