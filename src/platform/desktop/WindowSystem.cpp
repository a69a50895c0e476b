#include "platform/desktop/WindowSystem.h"

#include <QGuiApplication>

namespace WindowSystem {

bool canPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

} // namespace WindowSystem
