#pragma once

#include <QString>

// The name the user logged in with: the account of the process's effective user, else the USER
// or LOGNAME variable of the environment; empty text when none of them gives a name.
QString LoginName();
