#pragma once

#include <QString>

// The main window's line on how to reach the add-in: each hot key that the loaded package
// defined, with what it does, and how far the keys reach on this desktop. Empty while no
// package defined any.
QString hotKeyHintText();
