#include "platform/gui/OwnerWindow.h"

#include "platform/desktop/WindowSystem.h"
#include "platform/ota/Expert.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace OwnerWindow {

QWidget *forNewDialog(const QWidget *dialog, QWidget *parent) {
    QWidget *const candidates[] = {
        parent ? parent->window() : nullptr,
        QApplication::activeModalWidget(),
        QApplication::activeWindow(),
        Application ? Application->MainForm : nullptr,
    };
    for (QWidget *candidate : candidates) {
        if (candidate && candidate != dialog && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

void name(QWidget &window, QWidget *parent) {
    // Where programs place their windows (X11) the window type already marks a dialog, which
    // tiling managers float, and a transient may be put over its owner instead of its place.
    if (window.parentWidget() || WindowSystem::canPlaceWindows())
        return;
    QWidget *owner = forNewDialog(&window, parent);
    if (!owner)
        return;
    // The native window exists only once asked for; its parent must be named before it maps.
    window.winId();
    if (QWindow *handle = window.windowHandle(); handle && !handle->transientParent())
        handle->setTransientParent(owner->windowHandle());
}

} // namespace OwnerWindow
