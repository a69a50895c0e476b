#pragma once

#include <QString>

// The report engine's error message box, over the active window, with an OK button.
void ShowPgError(const QString &text);
