/*
 * Lists top-level windows from one of three sources, tried in order: a replacement set by
 * setTopLevelWindowSource(), the X11 connection, or the application's own widgets. For the last,
 * WindowOrder watches show and activate events from start-up on and remembers which window came
 * forward most recently. All three give TopLevelWindow values, so callers need not know which
 * source answered.
 */
#include "platform/desktop/WindowList.h"

#include "platform/desktop/XcbWindowList.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace Desktop {
namespace {

std::function<QList<TopLevelWindow>()> &source() {
    static std::function<QList<TopLevelWindow>()> replaced;
    return replaced;
}

// The application's top-level widgets in the order the user last brought them forward, by
// showing or activating them: what a window manager's stacking order says on X11, known here
// on every platform.
class WindowOrder : public QObject {
public:
    static WindowOrder &instance() {
        // The tracker is a child of the application object and is deleted with it; the QPointer
        // then turns null, and a later application object gets a new tracker.
        static QPointer<WindowOrder> order;
        if (!order)
            order = new WindowOrder(QCoreApplication::instance());
        return *order;
    }

    QList<QWidget *> frontFirst() const {
        QList<QWidget *> windows;
        for (const QPointer<QWidget> &window : m_order) {
            // Deleted widgets read as null here, and one since placed inside another window is no
            // longer a window itself.
            if (window && window->isWindow())
                windows.append(window);
        }
        return windows;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::WindowActivate) && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow()) {
                // Removing first keeps a widget in the list only once: with B before A, activating
                // A gives A, B.
                m_order.removeAll(widget);
                m_order.prepend(widget);
            }
        }
        return false;
    }

private:
    explicit WindowOrder(QObject *parent)
        : QObject(parent) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    QList<QPointer<QWidget>> m_order;
};

void startWindowOrder() {
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        WindowOrder::instance();
}
Q_COREAPP_STARTUP_FUNCTION(startWindowOrder)

TopLevelWindow describe(const QWidget *widget) {
    return {widget->windowTitle(), currentThreadId(), widget->isVisible()};
}

// Windows this application counts as shown but keeps off the screen: the display never hears
// of them, so they are added behind its own list.
QList<TopLevelWindow> withWindowsOffTheScreen(QList<TopLevelWindow> windows) {
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->testAttribute(Qt::WA_DontShowOnScreen) && widget->isVisible())
            windows.append(describe(widget));
    }
    return windows;
}

} // namespace

QList<TopLevelWindow> applicationWindows() {
    QList<QWidget *> widgets = WindowOrder::instance().frontFirst();
    // Widgets never shown or activated have no place in the order and go last; describe() marks
    // hidden ones as not visible.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widgets.contains(widget))
            widgets.append(widget);
    }
    if (QWidget *active = QApplication::activeWindow()) {
        widgets.removeAll(active);
        widgets.prepend(active);
    }
    QList<TopLevelWindow> windows;
    for (const QWidget *widget : std::as_const(widgets))
        windows.append(describe(widget));
    return windows;
}

QList<TopLevelWindow> topLevelWindows() {
    if (source())
        return source()();
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection())
        return withWindowsOffTheScreen(xcbTopLevelWindows(x11->connection()));
    return applicationWindows();
}

// An empty function brings the real sources back.
void setTopLevelWindowSource(std::function<QList<TopLevelWindow>()> replacement) {
    source() = std::move(replacement);
}

// Gives the process id, which on Linux is also the main thread's id, whichever thread asks; all
// windows from describe() therefore carry the same number.
quint32 currentThreadId() {
    return quint32(QCoreApplication::applicationPid());
}

} // namespace Desktop
