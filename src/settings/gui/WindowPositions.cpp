#include "settings/gui/WindowPositions.h"

#include "platform/desktop/WindowSystem.h"
#include "settings/SettingsStore.h"

#include <QGuiApplication>
#include <QScreen>

namespace SettingsStore {

QPoint centredPosition(const QSize &windowSize) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPoint();
    const QSize screenSize = screen->size();
    return QPoint((screenSize.width() - windowSize.width()) / 2,
                  (screenSize.height() - windowSize.height()) / 2);
}

QPoint readPosition(const QString &formName, const QSize &windowSize) {
    const QPoint centred = centredPosition(windowSize);
    const int left = readInteger(formName + QStringLiteral("LEFT"), centred.x());
    const int top = readInteger(formName + QStringLiteral("TOP"), centred.y());
    return QPoint(left, top);
}

void writePosition(const QString &formName, const QPoint &topLeft) {
    // Not a place where windows cannot be placed: the one stored from X11 stays.
    if (!WindowSystem::canPlaceWindows())
        return;
    writeInteger(formName + QStringLiteral("LEFT"), topLeft.x());
    writeInteger(formName + QStringLiteral("TOP"), topLeft.y());
}

} // namespace SettingsStore
