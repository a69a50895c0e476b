#pragma once

#include <QStringList>

// The commands that draw, run inside the drawing module: print, and export or summary into a
// PDF file.
int printCommand(const QStringList &arguments);
