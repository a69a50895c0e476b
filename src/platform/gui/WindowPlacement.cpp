/*
 * Turns a wanted frame corner and client size into a place that suits the screens present now.
 * place() adds the expected decoration to the client size, picks a screen by the resulting frame's
 * centre and fits the frame there. It resizes before it moves, because the window may keep another
 * size than the one asked for, and the corner depends on the size it took.
 */
#include "platform/gui/WindowPlacement.h"

#include "platform/desktop/WindowSystem.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace WindowPlacement {

namespace {

int fittedStart(int start, int length, int areaStart, int areaLength) {
    // Leaving here also keeps the clamp's bounds in order. In an area from 0 of length 1920, start
    // 1800 and length 400 give 1520.
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

qint64 squaredDistance(const QRect &area, const QPoint &point) {
    const qint64 dx = point.x() < area.left()    ? area.left() - point.x()
                      : point.x() > area.right() ? point.x() - area.right()
                                                 : 0;
    const qint64 dy = point.y() < area.top()      ? area.top() - point.y()
                      : point.y() > area.bottom() ? point.y() - area.bottom()
                                                  : 0;
    return dx * dx + dy * dy;
}

} // namespace

QRect fitted(const QRect &frame, const QRect &area, const QSize &minimum) {
    // The minimum comes last, so it wins over the area; the default QSize() is -1 by -1 and
    // changes nothing.
    const QSize size = frame.size().boundedTo(area.size()).expandedTo(minimum);
    return QRect(QPoint(fittedStart(frame.x(), size.width(), area.x(), area.width()),
                        fittedStart(frame.y(), size.height(), area.y(), area.height())),
                 size);
}

QRect availableArea(const QRect &frame) {
    const QPoint centre = frame.center();
    const QScreen *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QScreen *screen : QGuiApplication::screens()) {
        // Zero when the centre lies on the screen. Full geometry is measured, so a centre under a
        // panel still counts, and the first screen wins a tie.
        const qint64 distance = squaredDistance(screen->geometry(), centre);
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    // With no screen the frame is its own area, which leaves its position unchanged.
    return nearest ? nearest->availableGeometry() : frame;
}

QMargins expectedFrameMargins() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        if (frame != client)
            return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                            frame.right() - client.right(), frame.bottom() - client.bottom());
    }
    // Platforms that draw no real decoration know their frame before a window shows.
    QWindow probe;
    probe.create();
    return probe.frameMargins();
}

void place(QWidget &window, const QPoint &frameTopLeft, const QSize &clientSize) {
    const QMargins margins = expectedFrameMargins();
    const QRect wanted(frameTopLeft, clientSize.grownBy(margins));
    const QRect area = availableArea(wanted);
    // minimumSize() leaves out the decoration, while fitted() works on whole frames.
    const QSize frameMinimum = window.minimumSize().grownBy(margins);
    const QRect frame = fitted(wanted, area, frameMinimum);
    window.resize(frame.size().shrunkBy(margins));
    if (!WindowSystem::canPlaceWindows())
        return;
    // The size the window took (a fixed-size dialog keeps its own) decides the place.
    const QRect taken = fitted(QRect(frame.topLeft(), window.size().grownBy(margins)), area);
    window.move(taken.topLeft());
}

} // namespace WindowPlacement
