#include "platform/desktop/PortalHotKeys.h"
#include "platform/rtl/VirtualKey.h"

#include <gtest/gtest.h>

namespace {

using namespace Desktop;
using namespace VirtualKey;

// The desktop is proposed the combinations in the XDG shortcuts format: modifiers, then the
// key's keysym name.
TEST(PortalHotKeys, ProposesTriggersInTheShortcutsFormat) {
    struct Row {
        quint32 modifiers;
        quint16 virtualKey;
        const char *trigger;
    };
    const Row rows[] = {
        {MOD_CONTROL, VK_A + ('Q' - 'A'), "CTRL+q"},
        {MOD_CONTROL | MOD_ALT, VK_A + ('J' - 'A'), "CTRL+ALT+j"},
        {MOD_SHIFT | MOD_CONTROL, VK_F1 + 4, "SHIFT+CTRL+F5"},
        {0, VK_F1 + 11, "F12"},
        {MOD_SHIFT, VK_INSERT, "SHIFT+Insert"},
        {MOD_CONTROL, VK_DELETE, "CTRL+Delete"},
        {MOD_SHIFT | MOD_ALT, VK_BACK, "SHIFT+ALT+BackSpace"},
        {MOD_CONTROL, VK_0 + 7, "CTRL+7"},
        {MOD_CONTROL, 0xFF, ""}, // no name: nothing to propose
    };
    for (const Row &row : rows)
        EXPECT_EQ(PortalHotKeys::triggerOf(row.modifiers, row.virtualKey).toStdString(),
                  row.trigger);
}

} // namespace
