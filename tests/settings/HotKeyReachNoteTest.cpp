#include "settings/gui/HotKeyReachNote.h"

#include <gtest/gtest.h>

namespace {

using Desktop::HotKeyReach;

TEST(HotKeyReachNote, SaysWhatTheDesktopDoesWithTheKeys) {
    const QList<HotKeyReachNote::Bound> both{{"New work log entry", "--new-entry", "Logo+Ctrl+Q"},
                                             {"Review the work log", "--review", "Ctrl+W"}};
    const QList<HotKeyReachNote::Bound> one{{"New work log entry", "--new-entry", "Logo+Ctrl+Q"},
                                            {"Review the work log", "--review", ""}};
    const QList<HotKeyReachNote::Bound> none{{"New work log entry", "--new-entry", ""},
                                             {"Review the work log", "--review", ""}};
    struct Row {
        const char *what;
        HotKeyReach reach;
        QList<HotKeyReachNote::Bound> bound;
        const char *text;
    };
    const Row rows[] = {
        {"X11: the chosen keys are global as they are", HotKeyReach::Desktop, one, ""},
        {"the portal bound both, one under a trigger of its own", HotKeyReach::DesktopPortal, both,
         "The desktop bound New work log entry: Logo+Ctrl+Q; Review the work log: Ctrl+W. Its "
         "keyboard settings change them."},
        {"the portal bound one of the two", HotKeyReach::DesktopPortal, one,
         "The desktop bound New work log entry: Logo+Ctrl+Q. Review the work log works in the "
         "IDE's windows only: elsewhere, bind a key to \"jotrix-ide --review\" in the desktop's "
         "keyboard settings."},
        {"the portal bound none (or has not answered yet)", HotKeyReach::DesktopPortal, none,
         "The desktop has bound none of these keys: they work in the IDE's windows. Elsewhere, "
         "bind keys to \"jotrix-ide --new-entry\" and \"jotrix-ide --review\" in the desktop's "
         "keyboard settings."},
        {"no global keys", HotKeyReach::Application, one,
         "This desktop gives programs no global keys: these work in the IDE's windows. "
         "Elsewhere, bind keys to \"jotrix-ide --new-entry\" and \"jotrix-ide --review\" in the "
         "desktop's keyboard settings."},
    };
    for (const Row &row : rows)
        EXPECT_EQ(HotKeyReachNote::text(row.reach, row.bound).toStdString(), row.text) << row.what;
}

} // namespace
