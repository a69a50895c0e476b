#pragma once

#include "platform/desktop/WindowList.h"

#include <xcb/xcb.h>

namespace Desktop {

// The top-level windows of the first screen of an X display, topmost first.
QList<TopLevelWindow> xcbTopLevelWindows(xcb_connection_t *connection);

} // namespace Desktop
