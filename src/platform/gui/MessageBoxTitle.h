#pragma once

class QMessageBox;

// A message box is as wide as its text asks, and the window manager cuts a title wider than
// that: the box is widened so that its whole title shows.
void widenForTitle(QMessageBox &box);
