#pragma once

#include <QString>

// The class library's LowerCase: only the letters A to Z change, whatever the locale, so names
// compare the same everywhere.
QString LowerCase(const QString &text);
