/*
 * Checks how a TIDEMenuItem enters and leaves the menus of a host window, and how the TOTA menu
 * functions find, count, insert and remove entries of the menu bar. Each fixture test gets its own
 * HostFixture, whose window supplies the bar, and reaches the tools submenu through it by object
 * name. The last test uses no fixture, because it needs the absence of a host.
 */
#include "HostFixture.h"
#include "HostMainWindow.h"

#include "expert/TIDEMenuItem.h"
#include "expert/TOTA.h"
#include "platform/gui/MenuItems.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

QStringList texts(const QList<QAction *> &actions) {
    QStringList result;
    for (const QAction *action : actions)
        result.append(action->text());
    return result;
}

class TIDEMenuItemTest : public testing::Test {
protected:
    QMenu *tools() { return host.window().menuBar()->findChild<QMenu *>("ToolsMenu"); }
    HostFixture host;
};

TEST_F(TIDEMenuItemTest, GoesInFourthAndLeavesTheOthersInTheirOrder) {
    const QStringList before = texts(tools()->actions());
    ASSERT_EQ(before.size(), 5);
    // Both spellings have to reach the same menu. Index 3 counts from zero, so among the six
    // entries the item stands fourth, and deleting it must bring back the five texts in their old
    // order.
    for (const char *name : {"ToolsMenu", "toolsmenu"}) {
        SCOPED_TRACE(name);
        auto *item = new TIDEMenuItem(QString::fromLatin1(name), 3);
        EXPECT_EQ(tools()->actions().size(), 6);
        EXPECT_EQ(tools()->actions().value(3), item);
        delete item;
        EXPECT_EQ(texts(tools()->actions()), before);
    }
}

TEST_F(TIDEMenuItemTest, AnEmptyMenuNamePutsItIntoTheMenuBar) {
    auto *item = new TIDEMenuItem(QString(), 0);
    EXPECT_EQ(TOTA::MenuIndexOf(item), 0);
    delete item;
    EXPECT_EQ(TOTA::MenuIndexOf(item), -1);
    EXPECT_EQ(host.window().menuBar()->actions().first()->objectName(), "FileMenu");
}

TEST_F(TIDEMenuItemTest, AnItemAlreadyTakenOutIsDestroyedQuietly) {
    auto *item = new TIDEMenuItem(QStringLiteral("ToolsMenu"), 3);
    MenuItems::remove(tools(), item);
    EXPECT_NO_THROW(delete item);
    EXPECT_EQ(tools()->actions().size(), 5);
}

TEST_F(TIDEMenuItemTest, APositionOutsideTheMenuFailsAndLeavesNothingBehind) {
    // A menu of five entries has no position 7, and no menu goes by the second name. The count of
    // five afterwards shows that a failed constructor leaves no entry behind.
    EXPECT_THROW(TIDEMenuItem(QStringLiteral("ToolsMenu"), 7), EMenuError);
    EXPECT_THROW(TIDEMenuItem(QStringLiteral("NoSuchMenu"), 0), EMenuError);
    EXPECT_EQ(tools()->actions().size(), 5);
}

TEST_F(TIDEMenuItemTest, FindMenuItemSearchesTheMenuBarOnlyByComponentName) {
    QMenuBar *bar = host.window().menuBar();
    tools()->actions().first()->setObjectName(QStringLiteral("EnvironmentItem"));
    EXPECT_EQ(TOTA::FindMenuItem(QString()), nullptr); // every entry has a name

    QAction accented(QStringLiteral("Editor"));
    accented.setObjectName(QString::fromUtf8("Éditeur"));
    QAction firstUnnamed(QStringLiteral("One"));
    QAction secondUnnamed(QStringLiteral("Two"));
    TOTA::MenuInsert(1, &accented);
    TOTA::MenuInsert(2, &firstUnnamed);
    // Inserted one after another, the unnamed items end up at indexes 2 and 4, so the empty name
    // in the cases below has two matches and must give the leftmost.
    TOTA::MenuInsert(4, &secondUnnamed);
    const struct {
        const char *name;
        QAction *found;
    } cases[] = {
        {"helpmenu", bar->actions().last()},
        {"TOOLSmenu", tools()->menuAction()},
        {"&Tools", nullptr},          // a caption, not a name
        {"EnvironmentItem", nullptr}, // inside a submenu
        {"", &firstUnnamed},
        {"Éditeur", &accented},
        {"éditeur", nullptr},   // only A to Z fold
        {"ÉDITEUR", &accented}, // A to Z still fold around the accent
        {"éDITEUR", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TOTA::FindMenuItem(QString::fromUtf8(c.name)), c.found);
    }
    for (QAction *item : {&accented, &firstUnnamed, &secondUnnamed})
        TOTA::MenuRemove(item);
}

TEST_F(TIDEMenuItemTest, MenuOperationsWorkOnTheMenuBar) {
    QAction item(QStringLiteral("Extra"));
    TOTA::MenuInsert(3, &item);
    EXPECT_EQ(TOTA::MenuIndexOf(&item), 3);
    TOTA::MenuRemove(&item);
    EXPECT_EQ(TOTA::MenuIndexOf(&item), -1);
    TOTA::MenuAdd(&item);
    const int last = int(host.window().menuBar()->actions().size()) - 1;
    EXPECT_EQ(TOTA::MenuIndexOf(&item), last);
    // item is a local object, so MenuDelete may only detach it; freeing it would delete something
    // that never came from new.
    TOTA::MenuDelete(last);
    EXPECT_EQ(TOTA::MenuIndexOf(&item), -1);
}

TEST(TOTA, WithoutTheMenuServiceTheCastFails) {
    EXPECT_THROW(TOTA::GetMainMenu(), EIntfCastError); // no host: no services object
}

} // namespace
