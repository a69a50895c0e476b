#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a top-level window opens. Places are the frame's outer corner, as pos() reads them back
// at close, so a window reopens where the user left it; and a stored place or size that no
// longer suits the desktop (a monitor unplugged, another scale factor) is fitted onto the
// screen instead of opening out of reach.
namespace WindowPlacement {

// frame moved, and where it is larger shrunk, so that it lies inside area. A frame that must
// stay larger than area (minimum) keeps its top-left corner, and so its title bar, in it.
QRect fitted(const QRect &frame, const QRect &area, const QSize &minimum = QSize());

// The available area (without panels and docks) of the screen under the frame's centre, else
// of the screen nearest to it.
QRect availableArea(const QRect &frame);

// The decoration the window manager puts around a window. It is known only once a window is
// shown, so it is taken from a shown window of the application, else from the platform.
QMargins expectedFrameMargins();

// Sizes window's client area to clientSize and puts its frame's corner at frameTopLeft, both
// fitted onto the screen. Call it before the window is first shown: only a place given then is
// taken as the frame's by the window manager. Where windows cannot be placed, only the size is
// applied.
void place(QWidget &window, const QPoint &frameTopLeft, const QSize &clientSize);

} // namespace WindowPlacement
