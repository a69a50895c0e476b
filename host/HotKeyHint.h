#pragma once

#include "platform/desktop/HotKeys.h"

#include <QString>

// The main window's line on how to reach the add-in: each hot key that the loaded package
// defined, with what it does, and how far the keys reach on this desktop. Empty while no
// package defined any.
QString hotKeyHintText();
// The same where the keys reach as far as reach says.
QString hotKeyHintText(Desktop::HotKeyReach reach);
