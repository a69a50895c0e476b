#include "platform/rtl/ShortCut.h"
#include "platform/rtl/VirtualKey.h"
#include "settings/gui/TfrmConfigLog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The texts both shortcut lists offer, in the order the user sees them.
const char *const listTexts[] = {
    "Ctrl+A",
    "Ctrl+B",
    "Ctrl+C",
    "Ctrl+D",
    "Ctrl+E",
    "Ctrl+F",
    "Ctrl+G",
    "Ctrl+H",
    "Ctrl+I",
    "Ctrl+J",
    "Ctrl+K",
    "Ctrl+L",
    "Ctrl+M",
    "Ctrl+N",
    "Ctrl+O",
    "Ctrl+P",
    "Ctrl+Q",
    "Ctrl+R",
    "Ctrl+S",
    "Ctrl+T",
    "Ctrl+U",
    "Ctrl+V",
    "Ctrl+W",
    "Ctrl+X",
    "Ctrl+Y",
    "Ctrl+Z",
    "Ctrl+Alt+A",
    "Ctrl+Alt+B",
    "Ctrl+Alt+C",
    "Ctrl+Alt+D",
    "Ctrl+Alt+E",
    "Ctrl+Alt+F",
    "Ctrl+Alt+G",
    "Ctrl+Alt+H",
    "Ctrl+Alt+I",
    "Ctrl+Alt+J",
    "Ctrl+Alt+K",
    "Ctrl+Alt+L",
    "Ctrl+Alt+M",
    "Ctrl+Alt+N",
    "Ctrl+Alt+O",
    "Ctrl+Alt+P",
    "Ctrl+Alt+Q",
    "Ctrl+Alt+R",
    "Ctrl+Alt+S",
    "Ctrl+Alt+T",
    "Ctrl+Alt+U",
    "Ctrl+Alt+V",
    "Ctrl+Alt+W",
    "Ctrl+Alt+X",
    "Ctrl+Alt+Y",
    "Ctrl+Alt+Z",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Ctrl+F1",
    "Ctrl+F2",
    "Ctrl+F3",
    "Ctrl+F4",
    "Ctrl+F5",
    "Ctrl+F6",
    "Ctrl+F7",
    "Ctrl+F8",
    "Ctrl+F9",
    "Ctrl+F10",
    "Ctrl+F11",
    "Ctrl+F12",
    "Shift+F1",
    "Shift+F2",
    "Shift+F3",
    "Shift+F4",
    "Shift+F5",
    "Shift+F6",
    "Shift+F7",
    "Shift+F8",
    "Shift+F9",
    "Shift+F10",
    "Shift+F11",
    "Shift+F12",
    "Shift+Ctrl+F1",
    "Shift+Ctrl+F2",
    "Shift+Ctrl+F3",
    "Shift+Ctrl+F4",
    "Shift+Ctrl+F5",
    "Shift+Ctrl+F6",
    "Shift+Ctrl+F7",
    "Shift+Ctrl+F8",
    "Shift+Ctrl+F9",
    "Shift+Ctrl+F10",
    "Shift+Ctrl+F11",
    "Shift+Ctrl+F12",
    "Ins",
    "Shift+Ins",
    "Ctrl+Ins",
    "Del",
    "Shift+Del",
    "Ctrl+Del",
    "Alt+BkSp",
    "Shift+Alt+BkSp",
};

// Needs no members, as the parameter is all a test uses. The parameters point to string literals,
// which live as long as the program.
class ShortcutText : public testing::TestWithParam<const char *> {};

// Every text is a shortcut of the menu notation: it converts, and converts back unchanged,
// which is how the hot keys and the stored setting meet.
TEST_P(ShortcutText, ConvertsToAShortcutAndBack) {
    const QString text = QString::fromLatin1(GetParam());
    const TShortCut shortCut = TextToShortCut(text);
    // Stops if the text was not recognised, as the way back would then say nothing.
    ASSERT_NE(shortCut, scNone);
    EXPECT_EQ(ShortCutToText(shortCut), text);
}

// Makes a separate test of each text, so a failure points to one shortcut and the others still
// run.
INSTANTIATE_TEST_SUITE_P(ControlPanelLists, ShortcutText, testing::ValuesIn(listTexts));

TEST(ControlPanelLists, BothListsHoldTheTextsInOrderAndNoTwoAreOneKey) {
    QStringList expected;
    for (const char *text : listTexts)
        expected << QString::fromLatin1(text);
    // 26 letters with Ctrl and 26 with Ctrl+Alt, 12 function keys in four forms, and 8 entries for
    // Ins, Del and BkSp: 26 + 26 + 48 + 8 = 108.
    ASSERT_EQ(expected.size(), 108);

    TfrmConfigLog dialog;
    for (const char *name : {"ComboBox1", "ComboBox2"}) {
        SCOPED_TRACE(name);
        auto *list = dialog.findChild<QComboBox *>(QLatin1StringView(name));
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isEditable());
        QStringList items;
        for (int index = 0; index < list->count(); ++index)
            items << list->itemText(index);
        // Comparing the whole lists catches a missing, extra, repeated or misplaced entry alike.
        EXPECT_EQ(items, expected);
    }

    // A set keeps equal codes once, so two texts that meant the same key would make it smaller
    // than the table.
    QSet<TShortCut> keys;
    for (const QString &text : expected)
        keys.insert(TextToShortCut(text));
    EXPECT_EQ(keys.size(), expected.size());
    // Spot checks of the key codes behind the less obvious names.
    EXPECT_EQ(TextToShortCut(QStringLiteral("Alt+BkSp")), scAlt | VirtualKey::VK_BACK);
    EXPECT_EQ(TextToShortCut(QStringLiteral("Shift+Ins")), scShift | VirtualKey::VK_INSERT);
    // The function keys have consecutive codes, so F12 is F1 plus 11.
    EXPECT_EQ(TextToShortCut(QStringLiteral("Shift+Ctrl+F12")),
              scShift | scCtrl | (VirtualKey::VK_F1 + 11));
}

// A list of 108 opens a popup of about twenty rows that scrolls, not one as high as the screen.
TEST(ControlPanelLists, OpenAPopupOfTwentyRowsWithAScrollBar) {
    TfrmConfigLog dialog;
    dialog.show();
    for (const char *name : {"ComboBox1", "ComboBox2"}) {
        SCOPED_TRACE(name);
        auto *list = dialog.findChild<QComboBox *>(QLatin1StringView(name));
        ASSERT_NE(list, nullptr);
        list->showPopup();
        const QAbstractItemView *view = list->view();
        ASSERT_TRUE(view->isVisible());
        // Qt gives -1 for a view without rows, so the check below also guards the division.
        const int rowHeight = view->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        // Whole rows only: a viewport of 345 pixels with rows of 17 gives 20. The bounds leave one
        // row of play either way.
        const int rows = view->viewport()->height() / rowHeight;
        EXPECT_GE(rows, 19);
        EXPECT_LE(rows, 21);
        EXPECT_TRUE(view->verticalScrollBar()->isVisible());
        // Closes this popup before the next list opens its own.
        list->hidePopup();
    }
}

} // namespace
