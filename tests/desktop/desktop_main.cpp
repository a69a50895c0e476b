#include "DesktopSession.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// These tests run on the shared virtual desktop through X11, not offscreen. Without a session
// (listing the tests while building) they start offscreen and fail when run.
int main(int argc, char **argv) {
    const QString display = DesktopSession::displayFromEnvironment();
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
