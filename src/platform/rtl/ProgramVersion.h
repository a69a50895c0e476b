#pragma once

#include <QString>

// What "--version" prints: the program and its version, then the licence in one line.
QString programVersionText(const char *program, const char *version);
