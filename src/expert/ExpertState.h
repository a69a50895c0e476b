#pragma once

#include <QString>

class QWidget;
class TApplication;
class THotKeyLog;

// State the expert shares with its windows. Everything runs on the host's main thread; the
// three open flags keep one window of the system from opening over another.
extern QWidget *Form; // the host's main form, known from the first GetName
extern TApplication *App;
extern QString ConfigPath;
extern quint32 Count;
extern QString loggedinusername;
extern bool configlogopen;
extern bool entrylogopen;
extern bool reviewlogopen;
extern bool savewindowPos;
// Where the export dialog opens after the first export: the folder last exported to.
extern QString lastExportFolder;
extern THotKeyLog *logHotKey1;
extern THotKeyLog *logHotKey2;
