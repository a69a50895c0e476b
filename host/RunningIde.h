#pragma once

#include <QString>

// Asks the IDE that runs in this session to perform one of its actions, as the desktop would.
namespace RunningIde {

// False, with error saying why, when no IDE runs, the session has no bus, or the IDE refused
// the request or could not open the window (no project open, another window of it open).
bool activateAction(const QString &actionName, QString *error);

} // namespace RunningIde
