/*
 * Chooses where the list of top-level windows comes from: a replacement function if one is set,
 * else the X server, else this application's own widgets. The replacement lives in one static that
 * the setter writes and each query reads.
 */
#include "platform/desktop/WindowList.h"

#include "platform/desktop/XcbWindowList.h"

#include <QApplication>
#include <QWidget>

namespace Desktop {
namespace {

std::function<QList<TopLevelWindow>()> &source() {
    static std::function<QList<TopLevelWindow>()> replaced;
    return replaced;
}

QList<TopLevelWindow> applicationWindows() {
    const quint32 thread = currentThreadId();
    QList<TopLevelWindow> windows;
    QWidget *active = QApplication::activeWindow();
    // The active widget goes in first and is skipped in the loop below, so it is not listed twice.
    if (active)
        windows.append({active->windowTitle(), thread, active->isVisible()});
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget != active)
            windows.append({widget->windowTitle(), thread, widget->isVisible()});
    }
    return windows;
}

} // namespace

QList<TopLevelWindow> topLevelWindows() {
    if (source())
        return source()();
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection())
        return xcbTopLevelWindows(x11->connection());
    return applicationWindows();
}

void setTopLevelWindowSource(std::function<QList<TopLevelWindow>()> replacement) {
    source() = std::move(replacement);
}

quint32 currentThreadId() {
    // The process id, because the X11 list also identifies a window's owner by process.
    return quint32(QCoreApplication::applicationPid());
}

} // namespace Desktop
