#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// Where the windows that remember their place are put, kept in the settings store beside the
// other values (SettingsStore.h).
namespace SettingsStore {

// (screen − window) / 2 on each axis, rounding toward zero, on the primary screen's size; the
// origin when there is no screen.
QPoint centredPosition(const QSize &windowSize);
// "<formName>LEFT" then "<formName>TOP", each read with its centred default.
QPoint readPosition(const QString &formName, const QSize &windowSize);
// "<formName>LEFT" then "<formName>TOP"; nothing where windows cannot be placed.
void writePosition(const QString &formName, const QPoint &topLeft);

} // namespace SettingsStore
