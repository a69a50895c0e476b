#include "settings/gui/HotKeyReachNote.h"

#include <gtest/gtest.h>

namespace {

using Desktop::HotKeyReach;

TEST(HotKeyReachNote, SaysWhatTheDesktopDoesWithTheKeys) {
    const QList<HotKeyReachNote::Bound> bound{{"New work log entry", "Logo+Ctrl+Q"},
                                              {"Review the work log", ""}};
    const QList<HotKeyReachNote::Bound> unanswered{{"New work log entry", ""}};
    struct Row {
        const char *what;
        HotKeyReach reach;
        QList<HotKeyReachNote::Bound> bound;
        const char *text;
    };
    const Row rows[] = {
        {"X11: the chosen keys are global as they are", HotKeyReach::Desktop, bound, ""},
        {"the portal bound a trigger of its own", HotKeyReach::DesktopPortal, bound,
         "The desktop bound New work log entry: Logo+Ctrl+Q. Its keyboard settings change "
         "them."},
        {"the portal has not answered yet", HotKeyReach::DesktopPortal, unanswered,
         "The desktop binds these keys and may choose others; its keyboard settings change "
         "them."},
        {"no global keys", HotKeyReach::Application, bound,
         "This desktop gives programs no global keys: these work in the IDE's windows. "
         "Elsewhere, bind keys to \"jotrix-ide --new-entry\" and \"jotrix-ide --review\" in the "
         "desktop's keyboard settings."},
    };
    for (const Row &row : rows)
        EXPECT_EQ(HotKeyReachNote::text(row.reach, row.bound).toStdString(), row.text) << row.what;
}

} // namespace
