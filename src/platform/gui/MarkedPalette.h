#pragma once

#include <QPalette>

class QWidget;

// The palette of a field marked as holding what is nowhere or not understood, as the desktop's
// find bars mark it: its ground turned reddish, in the light palette and in a dark one alike,
// and its text kept readable on it.
QPalette markedPalette(const QWidget &field);
