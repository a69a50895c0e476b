#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

// The desktop's top-level windows, as a window list of the original platform gives them. On
// X11 the process that owns a window stands in for the thread that created it.
namespace Desktop {

struct TopLevelWindow {
    QString caption;
    quint32 threadId;
    // Shown or minimised, as the original platform counts a window visible; a hidden
    // (withdrawn) window is not.
    bool visible;
};

// Every top-level window of the desktop, topmost first. On X11 these are the window manager's
// client windows in stacking order (without a window manager: the root's mapped children);
// elsewhere (Wayland, offscreen), where a program sees only its own windows, this application's
// top-level widgets: the active one first, then the others as they were last shown or
// activated, the latest first. A widget kept off the screen (Qt::WA_DontShowOnScreen) while
// shown counts as visible on every platform, behind the desktop's windows on X11.
QList<TopLevelWindow> topLevelWindows();
// This application's own top-level windows in that order, on every platform: what
// topLevelWindows() gives where the desktop's windows cannot be read.
QList<TopLevelWindow> applicationWindows();
// Replaces where topLevelWindows() takes its list from; an empty function restores the desktop.
void setTopLevelWindowSource(std::function<QList<TopLevelWindow>()> source);
// The thread id that this process's own windows carry in the list.
quint32 currentThreadId();

} // namespace Desktop
