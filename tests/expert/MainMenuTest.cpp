/*
 * Exercises the TOTA calls that search, run and extend the host's main menu, with a new
 * HostFixture for each test. Where a test adds a QAction of its own, the action lives on the stack
 * and is taken out of the menu again at the end of the test.
 */
#include "HostFixture.h"
#include "HostMainWindow.h"

#include "expert/TOTA.h"
#include "platform/gui/MenuItems.h"
#include "platform/gui/TImageList.h"
#include "platform/rtl/ShortCut.h"

#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

class MainMenuTest : public testing::Test {
protected:
    QMenu *menu(const char *name) { return host.window().menuBar()->findChild<QMenu *>(name); }

    HostFixture host;
};

TEST_F(MainMenuTest, ItemsFoundByCommandSubmenuOrShortcutAnywhereInTheMenu) {
    QAction extra(QStringLiteral("Extra"));
    MenuItems::insert(menu("ToolsMenu"), 2, &extra);
    // The shortcut case below relies on the first File entry having Ctrl+O.
    QAction *open = menu("FileMenu")->actions().first();
    const struct {
        const char *what;
        // What the number means depends on kind: a command number, the address of a QMenu or a
        // shortcut.
        quintptr value;
        TFindItemKind kind;
        QAction *found;
    } cases[] = {
        {"command in a submenu", quintptr(MenuItems::Command(&extra)), fkCommand, &extra},
        {"command of no item", 60000, fkCommand, nullptr},
        {"submenu", quintptr(menu("ToolsMenu")), fkHandle, menu("ToolsMenu")->menuAction()},
        {"handle of no submenu", quintptr(&extra), fkHandle, nullptr},
        {"shortcut", TextToShortCut(QStringLiteral("Ctrl+O")), fkShortCut, open},
        {"no shortcut", scNone, fkShortCut, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TOTA::FindMenuItem(c.value, c.kind), c.found);
    }
    MenuItems::remove(menu("ToolsMenu"), &extra);
}

TEST_F(MainMenuTest, DispatchRunsTheItemOrOpensTheSubmenu) {
    QAction extra(QStringLiteral("Extra"));
    MenuItems::add(menu("HelpMenu"), &extra);
    int triggered = 0;
    QObject::connect(&extra, &QAction::triggered, [&triggered] { ++triggered; });
    // Commands are dispatched as 16-bit numbers, hence the cast; 60000 still fits and belongs to
    // no item.
    EXPECT_TRUE(TOTA::DispatchCommand(quint16(MenuItems::Command(&extra))));
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(TOTA::DispatchCommand(60000));
    EXPECT_EQ(triggered, 1);

    int aboutToShow = 0;
    const QMetaObject::Connection shown =
        QObject::connect(menu("ToolsMenu"), &QMenu::aboutToShow, [&aboutToShow] { ++aboutToShow; });
    EXPECT_TRUE(TOTA::DispatchPopup(menu("ToolsMenu")));
    EXPECT_EQ(aboutToShow, 1);
    // The lambda refers to the local counter, while the menu lives on in the fixture, so the
    // connection is cut before the counter goes.
    QObject::disconnect(shown);
    QMenu stranger;
    EXPECT_FALSE(TOTA::DispatchPopup(&stranger));
    MenuItems::remove(menu("HelpMenu"), &extra);
}

TEST_F(MainMenuTest, TheMenuShowsTheIdesImages) {
    TImageList *images = TOTA::GetMenuImages();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images, TOTA::GetImageList());
    QPixmap glyph(16, 16);
    glyph.fill(Qt::magenta);
    const int index = TOTA::AddMasked(glyph, Qt::magenta);
    // Indexes count from 0, so the image just added sits at Count() - 1.
    EXPECT_EQ(images->Count(), index + 1);
    EXPECT_TRUE(TOTA::GetActionList().contains(menu("FileMenu")->actions().first()));
}

TEST_F(MainMenuTest, AcceleratorTablesAreNotSupported) {
    // Both start out empty and have to stay so when the call fails.
    void *table = nullptr;
    int count = 0;
    // Caught by hand because the message is checked too, which EXPECT_THROW does not allow.
    try {
        TOTA::GetOle2AcceleratorTable(table, count, {0, 1});
        ADD_FAILURE() << "no error";
    } catch (const EMenuError &error) {
        EXPECT_TRUE(error.Message().contains(QLatin1String("not supported by this host")));
    }
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(count, 0);
}

} // namespace
