/*
 * Defines the globals that the expert and its windows share.
 */
#include "expert/ExpertState.h"

#include "platform/rtl/LoginName.h"

// While this is null, hot keys open nothing and answer that the IDE is still starting.
QWidget *Form = nullptr;
TApplication *App = nullptr;
QString ConfigPath;
quint32 Count = 257;
// Read once when the package loads.
QString loggedinusername = LoginName();
bool configlogopen = false;
bool entrylogopen = false;
bool reviewlogopen = false;
bool savewindowPos = true;
QString lastExportFolder;
THotKeyLog *logHotKey1 = nullptr;
THotKeyLog *logHotKey2 = nullptr;
