#pragma once

#include "platform/ota/Services.h"

class HostMainWindow;

// The IDE's file commands, as its File menu runs them. Each tells the user in the message
// view when it fails, and returns false.
class HostActionServices : public TInterfacedObject<IOTAActionServices> {
public:
    explicit HostActionServices(HostMainWindow &window);

    bool CloseFile(const QString &fileName) override;
    bool OpenFile(const QString &fileName) override;
    // A project or project group replaces what is open.
    bool OpenProject(const QString &projName, bool newProjGroup) override;
    bool ReloadFile(const QString &fileName) override;
    bool SaveFile(const QString &fileName) override;

private:
    HostMainWindow &m_window;
};
